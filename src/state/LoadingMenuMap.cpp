#include "state/LoadingMenuMap.hpp"

#include "platform/engine/Log.hpp"
#include "platform/engine/ui/RectBox.hpp"

namespace game {

bool LoadingMenuMap::openDestination() {
    LevelsMenu = open(kLevelsMenu);
    if (!LevelsMenu) return false;
    // The level list lives in the header's screen holder, filling it.
    auto holder = header();
    if (holder && holder->childCount() > 0) LevelsMenu->setParent(holder->child(0));
    else engine::Log::warning(who() + ": the header has no screen holder; the level list stays at the roots");
    LevelsMenu->setLocalPosition({0, 0, 0});
    if (auto rect = LevelsMenu->get<engine::RectBox>()) {
        rect->sizeDelta = {0, 0};
        rect->setAnchoredPosition({0, 0});
    }
    LevelsMenu->setLocalScale({1, 1, 1});
    return true;
}

} // namespace game
