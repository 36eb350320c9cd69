#include "fight/FightSetup.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "fight/DefaultCharacterSelectionScreen.hpp"
#include "fight/DefaultLoadingBattleScreen.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/GameRoundHooks.hpp"
#include "fight/GameRouteHooks.hpp"
#include "fight/GameScreenHooks.hpp"
#include "fight/MenuFighterModel.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/StageSelectScreen.hpp"

namespace game {

using engine::Handle;
using engine::Object;
using engine::Vec2;
using fightkit::FightFramework;

namespace {

Handle<Object> widget(Object& parent, const std::string& name, Vec2 anchor, Vec2 size) {
    auto o = parent.addChild(name);
    o->add<engine::RectBox>(anchor, size);
    return o;
}

Handle<engine::Text> label(Object& parent, const std::string& name, Vec2 anchor, Vec2 size, std::string text = {}) {
    return widget(parent, name, anchor, size)->add<engine::Text>(std::move(text));
}

Handle<engine::Image> picture(Object& parent, const std::string& name, Vec2 anchor, Vec2 size, std::string sprite = {}) {
    return widget(parent, name, anchor, size)->add<engine::Image>(std::move(sprite));
}

// One portrait button per roster place, in rows of ten.
std::vector<Handle<engine::Image>> portraitRow(Object& parent, const std::string& name, int count, float top) {
    auto row = parent.addChild(name);
    std::vector<Handle<engine::Image>> images;
    for (int i = 0; i < count; ++i) {
        const Vec2 at{0.05f + 0.09f * static_cast<float>(i % 10), top - 0.1f * static_cast<float>(i / 10)};
        images.push_back(picture(*row, name + std::to_string(i), at, {96, 96}));
    }
    return images;
}

Handle<engine::Animator> marker(Object& parent, const std::string& name) {
    return widget(parent, name, {0.5f, 0.5f}, {104, 104})->add<engine::Animator>();
}

void buildFightBridge(Object& root) {
    FightFramework::EnsureFightData();
    const auto& config = FightFramework::fightConfig;
    const int places = static_cast<int>(std::max(config.characters.size(), config.opponents.size()));

    // The game never shows this screen: its canvas stays off unless the framework shows it.
    root.add<engine::Canvas>()->setEnabled(false);
    auto screen = root.add<DefaultCharacterSelectionScreen>();
    root.add<fightkit::StageSelectScreen>();
    // The game shows the fighters as models on the menu stands.
    screen->displayMode = DefaultCharacterSelectionScreen::DisplayMode::CharacterModel;
    screen->namePlayer1 = label(root, "NamePlayer1", {0.2f, 0.9f}, {480, 64});
    screen->namePlayer2 = label(root, "NamePlayer2", {0.8f, 0.9f}, {480, 64});
    screen->portraitPlayer1 = picture(root, "PortraitPlayer1", {0.2f, 0.6f}, {400, 400});
    screen->portraitPlayer2 = picture(root, "PortraitPlayer2", {0.8f, 0.6f}, {400, 400});
    screen->characters = portraitRow(root, "Characters", places, 0.4f);
    screen->opponnents = portraitRow(root, "Opponents", places, 0.4f);
    screen->hudPlayer1 = marker(root, "HudPlayer1");
    screen->hudPlayer2 = marker(root, "HudPlayer2");
    screen->hudBothPlayers = marker(root, "HudBothPlayers");
    screen->noCharacterSprite = "Portrait_Empty";
}

void buildBattleLoadingScreen(Object& root) {
    root.add<engine::Canvas>()->sortOrder = 50;
    root.add<engine::RectBox>()->stretch();
    auto screen = root.add<DefaultLoadingBattleScreen>();

    auto withAd = picture(root, "BgOrig", {0.5f, 0.5f}, {1920, 1080}, "LoadingBackground_Ad");
    withAd->object().get<engine::RectBox>()->stretch();
    screen->bgOrig = withAd->objectHandle();
    auto plain = picture(root, "Bg2", {0.5f, 0.5f}, {1920, 1080}, "LoadingBackground");
    plain->object().get<engine::RectBox>()->stretch();
    screen->bg2 = plain->objectHandle();

    screen->portraitPlayer1 = picture(root, "PortraitPlayer1", {0.2f, 0.55f}, {520, 620});
    screen->portraitPlayer2 = picture(root, "PortraitPlayer2", {0.8f, 0.55f}, {520, 620});
    screen->namePlayer1 = label(root, "NamePlayer1", {0.2f, 0.15f}, {520, 72});
    screen->namePlayer2 = label(root, "NamePlayer2", {0.8f, 0.15f}, {520, 72});
    screen->screenshotStage = picture(root, "ScreenshotStage", {0.5f, 0.6f}, {480, 270});
    screen->text1 = label(root, "Text1", {0.5f, 0.3f}, {900, 64}, "Getting your fight ready...")->objectHandle();
    screen->text2 = label(root, "Text2", {0.5f, 0.3f}, {900, 64}, "Get ready to fight!")->objectHandle();
    // Neither caption shows until the screen picks its look.
    screen->text1->setActive(false);
    screen->text2->setActive(false);
    screen->loading = picture(root, "Loading", {0.5f, 0.2f}, {64, 64}, "LoadingSpinner")->objectHandle();
    auto bar = picture(root, "Bar", {0.5f, 0.12f}, {900, 32}, "LoadingBarFrame");
    screen->filler = picture(bar->object(), "Filler", {0.5f, 0.5f}, {900, 32}, "LoadingBarFill");
    screen->filler->fillMethod = engine::Image::Fill::Horizontal;
    screen->filler->setFillAmount(0.f);
    screen->loadingText = label(root, "LoadingCount", {0.5f, 0.06f}, {240, 56}, "0 %");

    auto fight = picture(root, "FightButton", {0.5f, 0.12f}, {360, 120}, "FightButton");
    fight->object().add<engine::Button>()->addClick(engine::Handle<engine::Component>(screen), "next");
    fight->object().setActive(false);
    screen->button = fight->objectHandle();
}

// The menu models' controller: the player's side stands in "State2", the opponent's in "State3".
engine::AnimationGraph menuModelController() {
    engine::AnimationGraph graph;
    graph.name = MenuFighterModel::kControllerPath;
    graph.states = {{.name = "State2", .clip = {"Idle", 1.f, true}, .loop = true},
                    {.name = "State3", .clip = {"Idle", 1.f, true}, .loop = true}};
    return graph;
}

template <class Hooks, class Base>
void installIfNotGame(std::shared_ptr<Base>& slot) {
    if (!std::dynamic_pointer_cast<Hooks>(slot)) slot = std::make_shared<Hooks>();
}

void nameIfEmpty(std::string& path, const char* gamePath) {
    if (path.empty()) path = gamePath;
}

} // namespace

void registerFightTemplates(engine::Engine& engine) {
    engine.registerTemplate(FightBridgeScript::kTemplatePath, buildFightBridge);
    engine.registerTemplate(kBattleLoadingScreenPath, buildBattleLoadingScreen);
    auto& assets = engine.system<engine::Assets>();
    if (!assets.has<engine::AnimationGraph>(MenuFighterModel::kControllerPath))
        assets.add(MenuFighterModel::kControllerPath, menuModelController());
}

void installFightHooks() {
    installIfNotGame<GameRouteHooks>(FightFramework::routeHooks);
    installIfNotGame<GameScreenHooks>(FightFramework::screenHooks);
    installIfNotGame<GameRoundHooks>(FightFramework::hooks.round);
    auto& screens = FightFramework::fightConfig.screenOptions;
    // The framework's main menu is never shown; the name only tells its routes there is one.
    nameIfEmpty(screens.mainMenuScreen, kMainMenuScreenPath);
    nameIfEmpty(screens.loadingScreen, kBattleLoadingScreenPath);
    nameIfEmpty(screens.afterBattleScreen, kAfterBattleScreenPath);
    FightFramework::BindFighterTemplates();
}

} // namespace game
