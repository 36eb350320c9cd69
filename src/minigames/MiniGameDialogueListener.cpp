/*
 * Offers a bonus game in return for a rewarded ad and leads back to the map afterwards. Waking and
 * pressing start both choose the picture through offersPractice, and the press picks the reward by
 * the same answer. Closing leaves through the fight bridge and then removes the dialogue.
 */
#include "minigames/MiniGameDialogueListener.hpp"

#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

// Both tests must hold: highest episode 2 at level 5 gives practice, while episode 3, or any other
// level, does not.
bool MiniGameDialogueListener::offersPractice() {
    return GameConstants::getMaximumEpisodePlayed() <= kLastPracticeEpisode && GameConstants::MapLevelNo == kOfferLevel;
}

void MiniGameDialogueListener::showPicture(bool practice) {
    hud::setShown(robotMode, practice);
    hud::setShown(breakStack, !practice);
}

void MiniGameDialogueListener::onWake() {
    Share = selfAs<MiniGameDialogueListener>();
    showPicture(offersPractice());
}

void MiniGameDialogueListener::startBonusGame() {
    if (GameConstants::MapLevelNo != kOfferLevel) {
        engine::Log::info("MiniGameDialogueListener.startBonusGame: no bonus game after level " +
                          std::to_string(GameConstants::MapLevelNo));
        return;
    }
    // Asked again at the press, and just once, so the picture and the reward agree even if
    // progress has moved since waking.
    const bool practice = offersPractice();
    showPicture(practice);
    PluginCallBacksManager::RequestReward(practice ? &PluginCallBacksManager::UnlockModeRobot
                                                   : &PluginCallBacksManager::UnlockModeStackBreak);
}

void MiniGameDialogueListener::close() {
    if (const auto bridge = FightBridgeScript::bInstance)
        bridge->GoToMapModeScreen();
    else
        engine::Log::warning("MiniGameDialogueListener.close: no bridge to go back to the map through");
    // Comes after the bridge call, which sets the episode itself and would overwrite an earlier
    // step.
    MapProgressManager::Episode += 1;
    // Destroying the parent takes the dialogue with it; a dialogue without one destroys itself.
    const auto parent = object().parent();
    (parent ? parent : objectHandle())->destroy();
}

void MiniGameDialogueListener::remapHandles(engine::HandleRemap& r) {
    r(breakStack);
    r(hyperMode);
    r(robotMode);
}

void MiniGameDialogueListener::declareOperations(engine::Operations<MiniGameDialogueListener>& ops) {
    ops.add("startBonusGame", &MiniGameDialogueListener::startBonusGame);
    ops.add("close", &MiniGameDialogueListener::close);
}

} // namespace game
