/*
 * Unlocks the map's frontier level against coins or a rewarded ad, then swaps this dialog for a
 * newly spawned map. The coin path does the unlock itself; the ad path hands over a callback with
 * its request and closes. With too few coins the store is spawned and the dialog stays.
 */
#include "menus/WatchAddAlertDialog.hpp"

#include <string>

#include "menus/AlertDialogManager.hpp"
#include "menus/BridgeMapListener.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/LevelsMap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

// The stars go to a level of the belt shown, while the saved maximum counts the levels overall, so
// the two numbers can differ. At lastMapLevel the maximum stays put.
void WatchAddAlertDialog::openFrontierLevel() {
    engine::LevelsMap::CompleteLevel(MapProgressManager::progress(), BridgeMapListener::frontier(), engine::LevelsMap::kMaxStars);
    const int level = GameConstants::getMaximumLevelPlayed();
    if (level < GameConstants::lastMapLevel) GameConstants::saveMaximumLevelPlayed(level + 1);
}

void WatchAddAlertDialog::backToMap() {
    object().root()->destroy();
    if (!engine().spawn(BridgeMapListener::kTemplatePath))
        engine::Log::error(std::string("WatchAddAlertDialog: no \"") + BridgeMapListener::kTemplatePath + "\" to go back to");
}

void WatchAddAlertDialog::UnlockNextLevelCoins() {
    // Exactly 100 coins are enough and leave 0. The text and coinAdded are set before the store is
    // spawned, so they are in place when it opens.
    if (GameConstants::getCoins() < kPrice) {
        AlertDialogManager::descriptionText = kNotEnoughCoins;
        AlertDialogManager::coinAdded = 1;
        if (!engine().spawn(kStorePath))
            engine::Log::warning(std::string("WatchAddAlertDialog.UnlockNextLevelCoins: \"") + kStorePath +
                                 "\" is not there yet; the dialog stays");
        return;
    }
    // Stars, level and price go to disk in one flush (the coins' own), before the screens change.
    openFrontierLevel();
    GameConstants::updateCoins(GameConstants::getCoins() - kPrice);
    HeaderMenuListener::refreshCoins();
    backToMap();
}

// The result of the request is not looked at: the map comes back with or without an ad.
void WatchAddAlertDialog::UnlockNextLevelAdds() {
    PluginCallBacksManager::RequestReward(&PluginCallBacksManager::LevelUnlock);
    backToMap();
}

void WatchAddAlertDialog::MovetoNextLevel() {
    if (const auto map = engine::LevelsMap::instance) map->WalkToLevelInternal(BridgeMapListener::frontier());
    else engine::Log::info("WatchAddAlertDialog.MovetoNextLevel: no map is open");
}

void WatchAddAlertDialog::Closed() { backToMap(); }

void WatchAddAlertDialog::declareOperations(engine::Operations<WatchAddAlertDialog>& ops) {
    ops.add("UnlockNextLevelAdds", &WatchAddAlertDialog::UnlockNextLevelAdds);
    ops.add("UnlockNextLevelCoins", &WatchAddAlertDialog::UnlockNextLevelCoins);
    ops.add("MovetoNextLevel", &WatchAddAlertDialog::MovetoNextLevel);
    ops.add("Closed", &WatchAddAlertDialog::Closed);
}

} // namespace game
