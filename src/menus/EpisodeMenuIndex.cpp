#include "menus/EpisodeMenuIndex.hpp"

#include <string>

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"

namespace game {

// Up to and with the furthest episode's own index: one lock more than the episodes open, as shipped.
void EpisodeMenuIndex::onFirstFrame() {
    const int furthest = GameConstants::getMaximumEpisodePlayed();
    for (int i = 0; i <= furthest && i < static_cast<int>(lockBase.size()); ++i) {
        engine::Log::debug("EpisodeMenuIndex: MaximumEpisodePlayed " + std::to_string(furthest));
        if (auto& lock = lockBase[static_cast<std::size_t>(i)]) lock->setActive(false);
    }
}

void EpisodeMenuIndex::remapHandles(engine::HandleRemap& r) { r(lockBase); }

} // namespace game
