#pragma once
// loadingMapTut: the loading screen before the versus screen. It shows the logo the template
// gives it and leaves native banners alone.
#include "state/LoadingScreen.hpp"

namespace game {

class loadingMapTut : public engine::ComponentOf<loadingMapTut, LoadingScreen> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/LoadingMapTut";
    static constexpr const char* kVersusMenu = "SubMenus/VersusMenu";

protected:
    bool openDestination() override { return static_cast<bool>(open(kVersusMenu)); }
    bool listensToNativeBanner() const override { return false; }
};

} // namespace game
