#include "state/MapProgressManager.hpp"

#include <cstdio>
#include <cstdlib>

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"

namespace game {
namespace {
// The level in at least three digits, a minus sign in front of the digits like the key format did.
std::string threeDigits(int level) {
    char buf[16];
    std::snprintf(buf, sizeof buf, level < 0 ? "-%03d" : "%03d", std::abs(level));
    return buf;
}
} // namespace

std::string MapProgressManager::GetLevelKey(int level) {
    return "Level." + threeDigits(level) + ".StarsCount" + std::to_string(PlayerNumber) + std::to_string(PlayerNumber2) +
           std::to_string(Episode);
}

std::string MapProgressManager::EpisodeKey(int episode) {
    return "Episode" + std::to_string(PlayerNumber) + std::to_string(PlayerNumber2) + std::to_string(episode);
}

int MapProgressManager::LoadLevelStars(int level) { return engine::Engine::current().store().getInt(GetLevelKey(level), 0); }
void MapProgressManager::SaveLevelStars(int level, int stars) {
    engine::Engine::current().store().setInt(GetLevelKey(level), stars);
}
void MapProgressManager::ClearLevelStars(int level) { engine::Engine::current().store().remove(GetLevelKey(level)); }

namespace {
// Holds nothing: every read and write goes to the keys of the statics as they are at the call.
class EpisodeStars : public engine::LevelProgress {
public:
    int LoadLevelStars(int level) const override { return MapProgressManager::LoadLevelStars(level); }
    void SaveLevelStars(int level, int stars) override { MapProgressManager::SaveLevelStars(level, stars); }
};
} // namespace

engine::LevelProgress& MapProgressManager::progress() {
    static EpisodeStars stars;
    return stars;
}

} // namespace game
