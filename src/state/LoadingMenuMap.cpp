#include "state/LoadingMenuMap.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/ui/ScreenKit.hpp"

namespace game {

bool LoadingMenuMap::openDestination() {
    LevelsMenu = open(kLevelsMenu);
    if (!LevelsMenu) return false;
    // The level list lives in the header's screen holder, filling it.
    auto holder = header();
    if (!holder || holder->childCount() == 0)
        engine::Log::warning(who() + ": the header has no screen holder; the level list stays at the roots");
    engine::fillHolder(*LevelsMenu, holder ? holder->child(0) : engine::Handle<engine::Object>{});
    return true;
}

} // namespace game
