/*
 * Looks up one promoted game by the music player's promotion order, opens its store link and
 * reports the press. An order outside the settings list ends the call with an error and no report.
 */
#include "menus/CrossPromotion.hpp"

#include <vector>

#include "monetisation/AnalyticsManager.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"
#include "state/BackgroundMusicController.hpp"

namespace game {

void openPromotedGame(std::string_view who, const std::string& source) {
    const auto music = BackgroundMusicController::mInstance;
    const int order = music ? music->promOrder : 0;
    const auto& settings = engine::Engine::current().settings();
    // A missing entry becomes an empty list, so even order 0 then fails the range check below.
    const auto games = settings.has("links.crossPromotion") ? settings.objects("links.crossPromotion")
                                                             : std::vector<engine::Settings>{};
    if (order < 0 || static_cast<std::size_t>(order) >= games.size()) {
        engine::Log::error(std::string(who) + ": no promoted game " + std::to_string(order) + " in the settings");
        return;
    }
    const engine::Settings& game = games[static_cast<std::size_t>(order)];
    const std::string link = game.textOr("storeLink", "");
    // A missing link is only logged; the press still goes to analytics.
    if (link.empty()) engine::Log::error(std::string(who) + ": promoted game " + std::to_string(order) + " has no store link");
    else engine::Device::current().openUrl(link);
    AnalyticsManager::Instance()->ButtonCrossPromo(source, game.textOr("name", ""));
}

} // namespace game
