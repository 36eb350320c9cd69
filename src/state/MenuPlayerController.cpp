/*
 * Sets the model's active flag from the bridge's shared menu state on every frame, so a change
 * made elsewhere is overwritten at the next onFrame.
 */
#include "state/MenuPlayerController.hpp"

#include "fight/FightBridgeScript.hpp"
#include "platform/engine/HandleRemap.hpp"

namespace game {

void MenuPlayerController::onFrame() {
    if (!player) return;
    using State = FightBridgeScript::MenuState;
    const State state = FightBridgeScript::state;
    player->setActive(state != State::VERSUS_MENU && state != State::FIGHT_MENU);
}

void MenuPlayerController::remapHandles(engine::HandleRemap& remap) { remap(player); }

} // namespace game
