#include "state/StateTemplates.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/FillAnimation.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "state/ItemCollectingController.hpp"
#include "state/LoadingMenuMap.hpp"
#include "state/LoadingMenuMultiplayer.hpp"
#include "state/loadingMapTut.hpp"
#include "state/loadingMenuStory.hpp"

namespace game {

namespace {

using engine::Color;
using engine::image;
using engine::label;
using engine::Object;

constexpr int kLoadingLayer = 90;  // over every menu and the header, under the ad break
// The bar fills a little before the screen leaves, so the player sees it full.
constexpr float kBarSeconds = LoadingScreen::kWaitSeconds - 0.3f;

// What every loading screen shows: the logo, a caption, the bar and its percentage.
void loadingLook(Object& root, LoadingScreen& screen) {
    engine::screenRoot(root, kLoadingLayer);
    engine::dimmer(root, 1.f)->color = Color(0.06f, 0.05f, 0.1f, 1.f);

    // The native banner takes the logo's place when it shows.
    screen.logoImage = image(root, "Logo", {0.5f, 0.62f}, {760, 300}, {}, Color(0.62f, 0.12f, 0.1f, 1.f));
    label(screen.logoImage->object(), "Title", {0.5f, 0.5f}, {720, 260}, "DOJO", 140);

    label(root, "Caption", {0.5f, 0.36f}, {800, 70}, "Loading...", 48);
    auto& frame = image(root, "BarFrame", {0.5f, 0.27f}, {1000, 44}, {}, Color(0.2f, 0.2f, 0.25f, 1.f))->object();
    screen.loadingBar = image(frame, "LoadingBar", {0.5f, 0.5f}, {984, 28}, {}, Color(0.95f, 0.68f, 0.12f, 1.f));
    screen.loadingBar->fillMethod = engine::Image::Fill::Horizontal;
    screen.loadingBar->setFillAmount(0.f);
    auto fill = screen.loadingBar->object().add<engine::FillAnimation>();
    fill->duration = kBarSeconds;
    screen.loadingText = label(root, "LoadingText", {0.5f, 0.2f}, {300, 60}, "0%", 40);
}

template <class Screen>
void loadingScreen(Object& root) {
    loadingLook(root, *root.add<Screen>());
}

void loadingMenuMultiplayerScreen(Object& root) { loadingScreen<LoadingMenuMultiplayer>(root); }
void loadingMenuStoryScreen(Object& root) { loadingScreen<loadingMenuStory>(root); }
void loadingMenuMapScreen(Object& root) { loadingScreen<LoadingMenuMap>(root); }
void loadingMapTutScreen(Object& root) { loadingScreen<loadingMapTut>(root); }

// One flying coin of the collect effect.
void collectItem(Object& root) {
    root.add<engine::RectBox>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{56, 56});
    root.add<engine::Image>("coin");
    root.add<engine::ItemCollectingAnimation>();
}

} // namespace

void registerStateTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, ItemCollectingController::kItemTemplatePath, collectItem);
    engine::registerScreen(engine, LoadingMenuMultiplayer::kTemplatePath, loadingMenuMultiplayerScreen);
    engine::registerScreen(engine, loadingMenuStory::kTemplatePath, loadingMenuStoryScreen);
    engine::registerScreen(engine, LoadingMenuMap::kTemplatePath, loadingMenuMapScreen);
    engine::registerScreen(engine, loadingMapTut::kTemplatePath, loadingMapTutScreen);
}

} // namespace game
