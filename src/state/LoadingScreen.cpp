/*
 * Runs the shared life of a loading screen. onEnabled clears the view and listens for
 * native-banner events, onFirstFrame starts the timed routine, and onFrame mirrors the bar's fill
 * as text. After the wait, leave() calls the derived class's openDestination() and checks what is
 * really open before it destroys its own root. onDisabled drops the subscriptions and brings the
 * header back, so it has to stay the counterpart of onEnabled.
 */
#include "state/LoadingScreen.hpp"

#include <functional>

#include "fight/FightBridgeScript.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MathUtil.hpp"

namespace game {

namespace {

constexpr const char* kMainMenu = "Menus/MainMenu";

// Searching back from position 0 makes rfind a starts-with test: "SubMenus/VersusMenu" passes on
// the second prefix, "Old/Menus/A" fails both.
bool isScreenPath(const std::string& path) { return path.rfind("Menus/", 0) == 0 || path.rfind("SubMenus/", 0) == 0; }

// Open screens are copies of "Menus/" and "SubMenus/" templates, at the roots or inside the header.
bool anyScreenBut(const engine::Object& o, const engine::Object& except) {
    // A skipped object takes its whole subtree with it, so nothing nested in the closing screen
    // counts. Inactive objects do count: the level list may sit inside the header, which is still
    // hidden when leave() asks.
    if (&o == &except || !o.isAlive() || o.isDestroyPending()) return false;
    if (isScreenPath(o.templatePath())) return true;
    for (const auto& child : o.children())
        if (child && anyScreenBut(*child, except)) return true;
    return false;
}

} // namespace

void LoadingScreen::onWake() { targetProgress = 1.f; }

void LoadingScreen::onEnabled() {
    AdController::TryHideBannerAd(AdController::BannerAdTypes::MREC_ADNETWORK);
    showHeader(false);
    if (!listensToNativeBanner()) return;
    AdController::nativeBannerShowMethod.subscribe(*this, &LoadingScreen::nativeBannerShow);
    AdController::nativeBannerLoadingFailedMethod.subscribe(*this, &LoadingScreen::nativeBannerLoadingFailed);
}

void LoadingScreen::onFirstFrame() { startRoutine(FillLoadingBarSmoothly(), "FillLoadingBarSmoothly"); }

void LoadingScreen::onFrame() {
    if (!loadingBar || !loadingText) return;
    // A full bar keeps the last percentage it showed.
    const float fill = loadingBar->fillAmount();
    if (fill == 1.f) return;
    // A fill of 0.25 reads "25%"; 0.125 gives 12.5, a tie that goes to the even 12.
    loadingText->text = std::to_string(engine::math::roundHalfToEven(fill * 100.f)) + "%";
}

void LoadingScreen::onDisabled() {
    AdController::nativeBannerShowMethod.unsubscribe(*this);
    AdController::nativeBannerLoadingFailedMethod.unsubscribe(*this);
    showHeader(true);
}

void LoadingScreen::onDestroyed() { AdController::nativeBannerShowMethod.unsubscribe(*this); }

void LoadingScreen::nativeBannerShow() { setLogo(false); }
void LoadingScreen::nativeBannerLoadingFailed() { setLogo(true); }

engine::Routine LoadingScreen::FillLoadingBarSmoothly() {
    co_await engine::seconds(kWaitSeconds);
    engine::Log::debug(AdController::instance ? "here in if" : "here in else");
    leave();
}

void LoadingScreen::leave() {
    openDestination();
    // The result of openDestination() is not what decides: any other open screen lets this one
    // close, even when the destination failed.
    if (anotherScreenOpen()) {
        object().root()->destroy();
        return;
    }
    // Nothing in view once this closes: the main menu, through the bridge as every return does.
    if (!engine().loadTemplate(kMainMenu)) {
        engine::Log::warning(who() + ": no screen to go to and no main menu; the loading screen stays");
        return;
    }
    engine::Log::warning(who() + ": no screen to go to; back to the main menu");
    // The template was checked above, so this screen is not given up for a main menu that does not
    // exist. Without a bridge the menu is spawned directly.
    if (auto bridge = FightBridgeScript::bInstance) bridge->MainMenu();
    else engine().spawn(kMainMenu);
    object().root()->destroy();
}

engine::Handle<engine::Object> LoadingScreen::open(const char* path) {
    auto screen = engine().spawn(path);
    if (!screen) engine::Log::warning(who() + ": \"" + path + "\" is not there");
    return screen;
}

// A missing bridge and an expired header both come back as null, so callers have one case to test.
engine::Handle<engine::Object> LoadingScreen::header() {
    auto bridge = FightBridgeScript::bInstance;
    return bridge ? bridge->HeaderMenu.lock() : engine::Handle<engine::Object>{};
}

void LoadingScreen::showHeader(bool on) {
    if (auto h = header()) h->setActive(on);
    else engine::Log::debug(who() + ": no header to " + (on ? "show" : "hide"));
}

void LoadingScreen::setLogo(bool on) {
    if (logoImage) logoImage->object().setActive(on);
}

bool LoadingScreen::anotherScreenOpen() const {
    const auto own = object().root();
    for (const auto& root : engine().roots())
        if (root && anyScreenBut(*root, *own)) return true;
    return false;
}

void LoadingScreen::remapHandles(engine::HandleRemap& remap) {
    remap(loadingBar);
    remap(loadingText);
    remap(LevelsMenu);
    remap(logoImage);
}

std::string LoadingScreen::describe() const { return loadingText ? "loading " + loadingText->text : std::string(); }

void LoadingScreen::declareOperations(engine::Operations<LoadingScreen>& ops) {
    ops.add("nativeBannerShow", &LoadingScreen::nativeBannerShow);
    ops.add("nativeBannerLoadingFailed", &LoadingScreen::nativeBannerLoadingFailed);
}

} // namespace game
