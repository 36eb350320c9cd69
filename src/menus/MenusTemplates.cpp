#include "menus/MenusTemplates.hpp"

#include <string>

#include "menus/CoinCollectFx.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MainMenuListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::image;
using engine::label;
using engine::stretched;
using engine::widget;

constexpr const char* kCoinPath = "Prefabs/Coin";

// The five level markers, each with its three looks stacked in one place.
void levelMarkers(Object& bar, HeaderMenuListener& header) {
    auto markers = widget(bar, "LevelMarkers", {0.5f, 0.5f}, {300, 48});
    for (int i = 0; i < 5; ++i) {
        auto marker = widget(*markers, "Marker" + std::to_string(i), {0.1f + 0.2f * static_cast<float>(i), 0.5f}, {40, 40});
        const auto look = [&](const char* name, const char* sprite) {
            return image(*marker, name, {0.5f, 0.5f}, {40, 40}, sprite)->objectHandle();
        };
        header.locked.push_back(look("Locked", "marker_locked"));
        header.unlocked.push_back(look("Unlocked", "marker_done"));
        header.current.push_back(look("Current", "marker_current"));
    }
}

void buildHeader(Object& root) {
    root.setTag("Header");
    root.add<engine::RectBox>()->stretch();
    auto header = root.add<HeaderMenuListener>();

    // The first child holds the screens opened inside the header; its seventh is the coin slot.
    auto screens = stretched(root, "Screens");
    for (int i = 0; i < 6; ++i) stretched(*screens, "Slot" + std::to_string(i));
    stretched(*screens, "CoinSlot");

    auto& bar = image(root, "Bar", {0.5f, 0.955f}, {1920, 96}, {}, engine::Color(0.08f, 0.08f, 0.12f, 0.85f))->object();
    header->CoinsImage = image(bar, "CoinsImage", {0.72f, 0.5f}, {64, 64}, "coin");
    header->coinsLabel = label(bar, "CoinsLabel", {0.79f, 0.5f}, {160, 64}, "100");
    header->plusBtn = engine::button(bar, "PlusBtn", {0.85f, 0.5f}, {64, 64}, "plus", header, "OnGetCoins")->objectHandle();

    header->PlayerAvatar = image(bar, "PlayerAvatar", {0.04f, 0.5f}, {80, 80});
    auto nameField = widget(bar, "NameField", {0.14f, 0.5f}, {260, 64});
    auto input = nameField->add<engine::InputField>();
    input->onEndEdit.push_back({Handle<engine::Component>(header), {}, "LockInput", engine::Arg(nameField)});
    header->playerName = label(*nameField, "PlayerName", {0.5f, 0.5f}, {260, 64});

    header->levelCounter = label(bar, "LevelCounter", {0.3f, 0.5f}, {160, 64}, " 1 / 9");
    header->startBelt = image(bar, "StartBelt", {0.4f, 0.5f}, {72, 40})->objectHandle();
    header->endBelt = image(bar, "EndBelt", {0.6f, 0.5f}, {72, 40})->objectHandle();
    for (int b = 0; b < 15; ++b) header->BeltRenders.push_back("BeltRender" + std::to_string(b));
    for (int b = 0; b < 9; ++b) header->belts[static_cast<std::size_t>(b)] = "Belt" + std::to_string(b);
    header->belt = image(bar, "Belt", {0.355f, 0.5f}, {72, 40});
    levelMarkers(bar, *header);

    // The arenas: exactly one is switched on before each fight.
    auto stageRoot = root.addChild("Stages");
    for (int s = 0; s < 6; ++s) header->stages.push_back(stageRoot->addChild("Stage" + std::to_string(s)));

    auto fx = root.addChild("CoinCollectFx");
    auto coinFx = fx->add<CoinCollectFx>();
    coinFx->parent = fx->addChild("FlyingCoins");
    coinFx->coin = engine::Engine::current().loadTemplate(kCoinPath);
}

void buildCoin(Object& root) {
    root.add<engine::RectBox>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{48, 48});
    root.add<engine::Image>("coin");
}


// ---------------------------------------------------------------- the main menu

// A button of the main menu with its caption, at a font size that fits the button.
Handle<engine::Button> menuButton(Object& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                                  const Handle<MainMenuListener>& menu, const char* operation, const char* text,
                                  int fontSize = 40) {
    auto b = engine::button(parent, name, anchor, size, name, menu, operation);
    engine::caption(b, text)->fontSize = fontSize;
    return b;
}

Handle<Object> lockIcon(Object& button) { return image(button, "Lock", {0.93f, 0.5f}, {48, 48}, "lock")->objectHandle(); }
void offerBadge(Object& button) { image(button, "OfferBadge", {0.1f, 0.88f}, {64, 32}, "AdBadge"); }

// The side modes: each lock sits on its button, and the button's offer badge at the place the
// listener looks for it (child 2, 0 and 5).
void sideModeButtons(Object& root, MainMenuListener& menu, const Handle<MainMenuListener>& target) {
    const engine::Vec2 size{420, 110};
    auto& selfDefence = menuButton(root, "SelfDefenceButton", {0.14f, 0.74f}, size, target, "HyperMode", "SELF DEFENCE", 34)->object();
    menu.selfDefLock = lockIcon(selfDefence);
    offerBadge(selfDefence);

    auto& stack = engine::button(root, "StackBreakerButton", {0.14f, 0.61f}, size, "StackBreakerButton", target, "StackBreakerMode")->object();
    offerBadge(stack);
    engine::caption(stack.get<engine::Button>(), "STACK BREAKER")->fontSize = 34;
    menu.stackLock = lockIcon(stack);

    auto& practice = menuButton(root, "PracticeButton", {0.14f, 0.48f}, size, target, "PracticeLevelAnimatorController", "PRACTICE", 34)->object();
    menu.robotLock = lockIcon(practice);
    // How hard the machine hits, in stars along the bottom edge.
    for (int star = 0; star < 3; ++star)
        image(practice, "Star" + std::to_string(star + 1), {0.42f + 0.08f * static_cast<float>(star), 0.14f}, {26, 26}, "star");
    offerBadge(practice);
}

// The row of small buttons along the bottom edge.
void bottomRow(Object& root, MainMenuListener& menu, const Handle<MainMenuListener>& target) {
    struct Small {
        const char* name;
        const char* operation;
        const char* text;
    };
    constexpr Small kRow[] = {
        {"StoreButton", "OnStoreButton", "STORE"},         {"OfferButton", "OfferMenu", "OFFERS"},
        {"RemoveAdsButton", "RemoveAds1", "NO ADS"},        {"FreeCoinsButton", "WatchVideoAdsClicked", "FREE COINS"},
        {"SettingsButton", "settingButtonClicked", "SETTINGS"}, {"RateUsButton", "RateUsButtonClicked", "RATE US"},
        {"MoreGamesButton", "moreGames", "MORE GAMES"},      {"VideoButton", "VideoChannelLink", "VIDEOS"},
        {"SocialButton", "SocialPageLink", "SOCIAL"},        {"MusicCreditButton", "MusicCreditClicked", "MUSIC"},
    };
    float x = 0.06f;
    for (const Small& small : kRow) {
        auto b = menuButton(root, small.name, {x, 0.06f}, {150, 84}, target, small.operation, small.text, 24);
        if (std::string_view(small.name) == "RemoveAdsButton") menu.adsBtn = b->objectHandle();
        x += 0.088f;
    }
    auto promo = engine::button(root, "CrossPromoButton", {x, 0.06f}, {96, 96}, {}, target, "CrossPromoClick");
    menu.cp_Icon = promo->object().get<engine::Image>();
    menu.cp_Images = {"promo0", "promo1", "promo2"};
}

void buildMainMenu(Object& root) {
    // Under the header's canvas: the coins and the name stay in sight, even behind the first
    // play's highlight, and the screens opened inside the header come above the menu.
    engine::screenRoot(root, -1);
    auto target = root.add<MainMenuListener>();
    MainMenuListener& menu = *target;

    // The header bar stays visible above the menu.
    image(root, "Background", {0.5f, 0.455f}, {1920, 983}, "MainMenuBackground");
    menu.basePlayer = root.addChild("PlayerStand");
    image(root, "StandFloor", {0.5f, 0.2f}, {560, 64}, "FighterStand");
    menu.belt = image(root, "Belt", {0.5f, 0.84f}, {144, 64});

    menu.playButton = menuButton(root, "PlayButton", {0.8f, 0.74f}, {440, 120}, target, "GotoModeSelectionMenu", "PLAY")->objectHandle();
    menuButton(root, "QuickStartButton", {0.8f, 0.61f}, {440, 110}, target, "quickStartButtonClicked", "QUICK START");
    menuButton(root, "KnockoutButton", {0.8f, 0.49f}, {440, 110}, target, "GoToCareerModeScreen", "KNOCKOUT");
    menuButton(root, "MultiEnemiesButton", {0.8f, 0.37f}, {440, 110}, target, "MultiEnemiesButtonClicked", "ENDLESS RUN");
    menuButton(root, "MultiplayerButton", {0.8f, 0.25f}, {440, 110}, target, "MultiplayerMode", "MULTIPLAYER");
    sideModeButtons(root, menu, target);
    menuButton(root, "GlovesButton", {0.08f, 0.33f}, {170, 100}, target, "GlovesMenu", "GLOVES", 32);
    menuButton(root, "ProfileButton", {0.2f, 0.33f}, {170, 100}, target, "editPlayerButtonClicked", "PROFILE", 32);
    menuButton(root, "SpinButton", {0.08f, 0.21f}, {170, 100}, target, "SpinningWheelClicked", "SPIN", 32);
    menuButton(root, "DailyRewardButton", {0.2f, 0.21f}, {170, 100}, target, "ShowDailyReward", "DAILY", 32);
    bottomRow(root, menu, target);
    menu.extracoins = menuButton(root, "ExtraCoinsButton", {0.5f, 0.9f}, {200, 64}, target, "GetExtraCoins", "+1000", 28)->objectHandle();

    menu.MusicText = label(root, "MusicText", {0.5f, 0.15f}, {900, 56}, "Music by the Dojo sound team")->objectHandle();
    menu.MusicText->setActive(false);
    // The daily-reward window fills its panel later; for now the panel is an empty place.
    menu.dailyRewardCanvas = stretched(root, "DailyRewardCanvas");
    menu.dailyRewardCanvas->addChild("Panel")->setActive(false);

    auto& search = image(root, "MultiplayerSearch", {0.5f, 0.5f}, {820, 360}, "SearchPanel")->object();
    label(search, "SearchText", {0.5f, 0.5f}, {760, 72}, "Searching for an opponent...");
    menu.multiPlayerPenalParent = search.handle();
    search.setActive(false);

    // Drawn over everything but its children: the finger and, on the first play, the play button.
    menu.tutorialImage = image(root, "TutorialHighlight", {0.5f, 0.5f}, {1920, 1080}, {}, engine::Color(0, 0, 0, 0.7f));
    menu.tutorialImage->setEnabled(false);
    menu.tutorialPointer = image(menu.tutorialImage->object(), "TutorialPointer", {0.72f, 0.66f}, {96, 96}, "finger")->objectHandle();
    menu.tutorialPointer->setActive(false);
    menu.tutorialImage->object().setActive(false);

    for (int glove = 0; glove < 16; ++glove)
        menu.materials.push_back(engine::Material::make("Glove" + std::to_string(glove), "GloveTexture" + std::to_string(glove)));
}

} // namespace

void registerMenusTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, HeaderMenuListener::kTemplatePath, buildHeader);
    engine::registerScreen(engine, kCoinPath, buildCoin);
    engine::registerScreen(engine, MainMenuListener::kTemplatePath, buildMainMenu);
}

} // namespace game
