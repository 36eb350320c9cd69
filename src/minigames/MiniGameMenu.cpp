/*
 * Hides the control pad while the panel is enabled, and on a play press sets the timer, brings the
 * pad back and starts the firing by way of onDisabled.
 */
#include "minigames/MiniGameMenu.hpp"

#include "fight/HudLookup.hpp"
#include "minigames/playerController.hpp"
#include "minigames/shootingSystem.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

void MiniGameMenu::showPad(bool on) {
    if (const auto p = playerControllerRef.lock()) hud::setShown(p->controller, on);
}

void MiniGameMenu::onEnabled() { showPad(false); }

void MiniGameMenu::onDisabled() {
    // The panel also goes with the game's removal; only a press of play starts the shooting.
    if (!started_) return;
    showPad(true);
    if (const auto game = shootingSystemRef.lock()) game->StartFiring();
}

void MiniGameMenu::ResumeButton() {
    if (const auto game = shootingSystemRef.lock()) game->setTimer();
    // Raised only around setActive(false), whose onDisabled call reads it. Lowering it again keeps
    // a later removal of the panel from starting the game.
    started_ = true;
    object().setActive(false);
    started_ = false;
}

void MiniGameMenu::remapHandles(engine::HandleRemap& r) {
    r(Timer);
    r(shootingSystemRef);
    r(playerControllerRef);
}

void MiniGameMenu::declareOperations(engine::Operations<MiniGameMenu>& ops) {
    ops.add("ResumeButton", &MiniGameMenu::ResumeButton);
}

} // namespace game
