#pragma once
// LoadingScreen: what the four short loading screens between a menu choice and the next screen
// share. While open it hides the header and the second network's medium rectangle, shows the game
// logo unless a native banner fills its place, shows the bar's fill (animated by the template) as
// a percentage, and after 3 s of game time opens its destination and closes.
//
// A destination that is not there is logged. The screen then closes only when the player is left
// on a screen: one behind it, else the main menu through the bridge; with neither it stays open.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class LoadingScreen : public engine::ComponentOf<LoadingScreen> {
public:
    static constexpr float kWaitSeconds = 3.f;

    engine::Handle<engine::Image> loadingBar;  // its fill (0 to 1) is the template's animation
    engine::Handle<engine::Text> loadingText;
    float targetProgress = 0.f;   // 1 once created; nothing reads it
    float currentProgress = 0.f;  // nothing reads or writes it
    engine::Handle<engine::Object> LevelsMenu;  // the level list LoadingMenuMap opened
    engine::Handle<engine::Image> logoImage;

    void onWake() override;
    void onEnabled() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDisabled() override;
    void onDestroyed() override;

    // Handlers of the ad controller's native-banner events.
    void nativeBannerShow();
    void nativeBannerLoadingFailed();

    engine::Routine FillLoadingBarSmoothly();

    void remapHandles(engine::HandleRemap& remap) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<LoadingScreen>& ops);

protected:
    // Opens the screen this one leads to; false when it could not.
    virtual bool openDestination() = 0;
    // loadingMapTut leaves the logo to the template.
    virtual bool listensToNativeBanner() const { return true; }
    // The component's name for log lines.
    std::string who() const { return std::string(typeName()); }
    // Opens a template at the scene's roots; a missing one is logged under this screen's name.
    engine::Handle<engine::Object> open(const char* path);
    // The bridge's header object, or null.
    static engine::Handle<engine::Object> header();

private:
    void showHeader(bool on);
    void setLogo(bool on);
    // True when a screen other than this one is open, so closing this one leaves one in view.
    bool anotherScreenOpen() const;
    void leave();
};

} // namespace game
