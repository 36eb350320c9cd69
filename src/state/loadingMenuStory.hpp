#pragma once
// loadingMenuStory: the loading screen over the level list that mode selection's map button has
// already opened behind it; leaving only closes it.
#include "state/LoadingScreen.hpp"

namespace game {

class loadingMenuStory : public engine::ComponentOf<loadingMenuStory, LoadingScreen> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/LoadingMenuStory";

protected:
    bool openDestination() override { return true; }
};

} // namespace game
