#pragma once
// LoadingMenuMap: the loading screen before the level list, which it opens inside the header.
#include "state/LoadingScreen.hpp"

namespace game {

class LoadingMenuMap : public engine::ComponentOf<LoadingMenuMap, LoadingScreen> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/LoadingMenuMap";
    static constexpr const char* kLevelsMenu = "Menus/LevelsMenuScreen";

protected:
    bool openDestination() override;
};

} // namespace game
