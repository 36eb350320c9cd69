/*
 * Handles a tap on a map node by moving the character, opening a promoted game's link or offering
 * to unlock the next level. TeleportToLevelInternal decides by the node's lock and that of the
 * level before it. Missing nodes, links or dialogs are logged and leave the map open.
 */
#include "menus/LevelPathMap.hpp"

#include <string>
#include <vector>

#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MapLevel.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Settings.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

void LevelPathMap::onWake() {
    // The map always reads the stars of the belt it shows.
    progress = &MapProgressManager::progress();
    // Comes after progress is set, so the base class already has the right source if it reads
    // stars while waking.
    engine::LevelsMap::onWake();
}

void LevelPathMap::openPromotedGame() const {
    const auto& settings = engine().settings();
    const auto games = settings.has("links.crossPromotion") ? settings.objects("links.crossPromotion")
                                                           : std::vector<engine::Settings>{};
    // Rejects a negative index before the cast, which would turn it into a huge number. With no
    // configured list, games is empty and index 0 ends here too.
    if (randomPromo < 0 || static_cast<std::size_t>(randomPromo) >= games.size()) {
        engine::Log::info("LevelPathMap: no promoted game " + std::to_string(randomPromo) + "; the node opens nothing");
        return;
    }
    const std::string link = games[static_cast<std::size_t>(randomPromo)].textOr("storeLink", "");
    if (link.empty()) engine::Log::error("LevelPathMap: promoted game " + std::to_string(randomPromo) + " has no store link");
    else engine::Device::current().openUrl(link);
}

void LevelPathMap::TeleportToLevelInternal(int level, bool isQuietly) {
    const auto node = FindLevel(level);
    if (!node) {
        engine::Log::warning("LevelPathMap.TeleportToLevelInternal: the map has no level " + std::to_string(level));
        return;
    }
    const bool locked = IsLevelLocked(level);
    if (!locked) {
        PlaceCharacter(*node);
        if (!isQuietly) LevelReached.raise(level);
    } else if (level == kPromotionNode) {
        openPromotedGame();
    }
    // The first locked level can be bought; the ones after it wait their turn.
    if (!IsLevelLocked(level - 1) && locked) {
        engine::Log::info("..............LOCKED NEXT........");
        // With level 6 open and 7 locked, a tap on 7 gets here and a tap on 8 does not. While
        // FirstPlay is 0 nothing is offered; otherwise the map is destroyed only once the dialog
        // has spawned.
        if (engine().store().getInt("FirstPlay", 0) != 0) {
            if (!engine().spawn(kUnlockDialogPath))
                engine::Log::warning(std::string("LevelPathMap: \"") + kUnlockDialogPath + "\" is not there; the map stays");
            else object().root()->destroy();
        }
    }
}

} // namespace game
