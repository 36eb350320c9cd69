/*
 * Freezes the game by holding the time scale at 0 while enabled. onEnabled hides the two controls
 * and sets holding_; onDisabled and onDestroyed both end in giveBack, which that flag lets act
 * once per opening.
 */
#include "fight/SpecialMovesDialog.hpp"

#include "fight/HudLookup.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"

namespace game {

void SpecialMovesDialog::onEnabled() {
    engine().clock().setTimeScale(0.0);
    holding_ = true;
    touchPad_ = hud::tagged(hud::kControlPadTag);
    hud::setShown(touchPad_, false);
    SpecialControl = hud::tagged(kSpecialControlTag);
    if (!SpecialControl) engine::Log::info("SpecialMovesDialog: there is no special-move control to hide");
    hud::setShown(SpecialControl, false);
}

// Set again each frame, so time that other code starts while the dialog shows is stopped at the
// next one.
void SpecialMovesDialog::onFrame() { engine().clock().setTimeScale(0.0); }

void SpecialMovesDialog::onDisabled() { giveBack(); }

void SpecialMovesDialog::onDestroyed() { giveBack(); }

void SpecialMovesDialog::OnExite() { object().setActive(false); }

void SpecialMovesDialog::giveBack() {
    // A destroy after a disable finds holding_ already false. At shutdown the engine can be gone,
    // and current() must not be reached.
    if (!holding_ || !engine::Engine::exists()) return;
    holding_ = false;
    engine::Engine::current().clock().setTimeScale(1.0);
    hud::setShown(SpecialControl, true);
    hud::setShown(touchPad_, true);
}

void SpecialMovesDialog::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<SpecialMovesDialog>::remapHandles(remap);
    remap(SpecialControl);
    remap(touchPad_);
}

void SpecialMovesDialog::declareOperations(engine::Operations<SpecialMovesDialog>& ops) {
    ops.add("OnExite", &SpecialMovesDialog::OnExite);
}

} // namespace game
