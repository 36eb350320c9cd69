/*
 * Runs a timed offer to stand up again. Counting reschedules itself until the number reaches zero
 * and then calls Close, which counts fighter 1 out and sets the lose flag. StandUp asks for the ad
 * and stops the clock, and onFrame starts the clock again once the request has ended.
 */
#include "fight/PinUpDialogListener.hpp"

#include <string>

#include "fight/FighterCountOut.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

void setTimeScale(double scale) { engine::Engine::current().clock().setTimeScale(scale); }

engine::Handle<engine::Button> buttonOf(const engine::Handle<engine::Object>& object) {
    return object ? object->get<engine::Button>() : engine::Handle<engine::Button>();
}

} // namespace

void PinUpDialogListener::onWake() { Share = selfAs<PinUpDialogListener>(); }

void PinUpDialogListener::onFirstFrame() {
    setTimeScale(1.0);
    callLater("Counting", kFirstCount);
    callLater("ShowCross", kCrossDelay);
}

void PinUpDialogListener::onFrame() {
    // An ad that did not pay leaves the fight frozen otherwise.
    if (request_.ended()) setTimeScale(1.0);
}

// count falls before it is shown: from 5 the first call shows 4 at 0.2 s, then 3, 2 and 1 follow
// at 1.5, 2.8 and 4.1 s, and the call at 5.4 s closes the dialog.
void PinUpDialogListener::Counting() {
    --count;
    if (count == 0) {
        Close();
    } else {
        if (CounterText) CounterText->setText(std::to_string(count));
        callLater("Counting", kCountStep);
    }
    if (count == 1)
        if (const auto button = buttonOf(continueBtn)) button->setEnabled(false);
}

void PinUpDialogListener::ShowCross() {
    if (crossBtn) crossBtn->setActive(true);
}

void PinUpDialogListener::StandUp() {
    if (request_.waiting()) return;  // the ad asked for is still to answer
    if (const auto button = buttonOf(continueBtn)) button->interactable = false;
    // The clock stops only for an accepted request; stopping it for a refused one would freeze the
    // fight with no ad to wait for.
    if (request_.ask(objectHandle())) setTimeScale(0.0);
}

void PinUpDialogListener::Close() {
    // A count may still be scheduled when Close is called from elsewhere; dropping it keeps Close
    // from running twice.
    cancelCalls();
    if (const auto fighter1 = fightkit::FightFramework::GetFighter(1)) FighterCountOut::Continue(*fighter1);
    else engine::Log::warning("PinUpDialogListener.Close: no fighter 1 to count out");
    GameConstants::lose = true;
    object().root()->destroy();
}

// Removes the dialog without counting the player out or setting lose; on a dialog already being
// destroyed it does nothing.
void PinUpDialogListener::GlobalClose() {
    if (hasObject() && object().isAlive() && !object().isDestroyPending()) object().root()->destroy();
}

void PinUpDialogListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<PinUpDialogListener>::remapHandles(remap);
    remap(fillImage);
    remap(CounterText);
    remap(crossBtn);
    remap(continueBtn);
}

void PinUpDialogListener::declareOperations(engine::Operations<PinUpDialogListener>& ops) {
    ops.add("Counting", &PinUpDialogListener::Counting);
    ops.add("ShowCross", &PinUpDialogListener::ShowCross);
    ops.add("StandUp", &PinUpDialogListener::StandUp);
    ops.add("Close", &PinUpDialogListener::Close);
    ops.add("GlobalClose", &PinUpDialogListener::GlobalClose);
}

} // namespace game
