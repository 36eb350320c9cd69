#include "menus/MenusTemplates.hpp"

#include <string>

#include "menus/AlertDialogManager.hpp"
#include "menus/CoinCollectFx.hpp"
#include "menus/CoinsAlertDialog.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/SettingMenuController.hpp"
#include "menus/UnlockBeltMenuListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/engine/ui/Toggle.hpp"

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

// ---------------------------------------------------------------- the shared dialogs and settings

constexpr int kMenuLayer = 10;    // a full screen of the menus, over the header
constexpr int kDialogLayer = 90;  // over the menus and the fight, under the ad break and the notices
constexpr engine::Vec2 kDialogButton{360, 110};

Handle<Object> hidden(Handle<Object> o) {
    o->setActive(false);
    return o;
}

template <class Widget>
Handle<Widget> hidden(Handle<Widget> w) {
    w->object().setActive(false);
    return w;
}

// The unlock panel's children by place: 0 its title, 1 the coin button, 2 the ad button.
void alertUnlockPanel(Object& box, AlertDialogManager& alert, const Handle<AlertDialogManager>& target) {
    auto panel = widget(box, "UnlockEpisode", {0.5f, 0.4f}, {1000, 220});
    label(*panel, "Title", {0.5f, 0.9f}, {1000, 60}, "Unlock it with coins or with ads", 34);
    auto coins = engine::button(*panel, "CoinButton", {0.27f, 0.45f}, kDialogButton, "button_coins", target, "unlockModeCoins");
    alert.coinNum = engine::caption(coins, "1000");
    label(coins->object(), "Unit", {0.5f, -0.3f}, {380, 44}, "COINS", 28);
    auto ads = engine::button(*panel, "AdButton", {0.73f, 0.45f}, kDialogButton, "button_video", target, "unlockModeAds");
    alert.adNum = engine::caption(ads, "2");
    label(ads->object(), "Unit", {0.5f, -0.3f}, {380, 44}, "ADS TO WATCH", 28);
    alert.unlockEpisode = hidden(panel);
}

void buildAlertDialog(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    auto alert = root.add<AlertDialogManager>();
    engine::dimmer(root, 0.6f);
    auto box = image(root, "AlertBoxBody", {0.5f, 0.5f}, {1100, 800}, "popup_panel");
    alert->alertBoxBody = box->objectHandle();
    auto& body = box->object();
    alert->descriptionLabel = label(body, "Description", {0.5f, 0.72f}, {1000, 240}, {}, 40);
    alert->cardimg = hidden(image(body, "CardImg", {0.5f, 0.72f}, {380, 220}, "mode_card")->objectHandle());
    alert->belt = hidden(image(body, "Belt", {0.5f, 0.72f}, {320, 180}));
    alert->videoIcon = hidden(image(body, "VideoIcon", {0.5f, 0.4f}, {110, 110}, "icon_video"));
    alert->coinIcon = hidden(image(body, "CoinIcon", {0.5f, 0.4f}, {110, 110}, "coin"));
    alertUnlockPanel(body, *alert, alert);
    engine::caption(engine::button(body, "OkButton", {0.5f, 0.1f}, kDialogButton, "button", alert, "okButtonClicked"), "OK");
    auto close = engine::button(body, "CloseButton", {0.95f, 0.92f}, {90, 90}, "button_close", alert, "closeButtonClicked");
    engine::caption(close, "X");
    alert->closeButton = close->objectHandle();
}

void buildCoinsAlertDialog(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    auto dialog = root.add<CoinsAlertDialog>();
    engine::dimmer(root, 0.6f);
    auto& box = image(root, "Panel", {0.5f, 0.5f}, {1000, 600}, "popup_panel")->object();
    label(box, "Title", {0.5f, 0.82f}, {900, 80}, "Not enough coins!", 48);
    label(box, "Needed", {0.5f, 0.62f}, {900, 60}, "Coins needed:", 36);
    dialog->requiredCoinsLabel = label(box, "RequiredCoins", {0.5f, 0.5f}, {400, 80}, "0", 52);
    engine::caption(engine::button(box, "WatchVideoButton", {0.28f, 0.2f}, kDialogButton, "button_video", dialog,
                                   "WatchVideoAdsClicked"),
                    "FREE COINS");
    engine::caption(engine::button(box, "ShopButton", {0.72f, 0.2f}, kDialogButton, "button_coins", dialog, "OnClickShop"),
                    "STORE");
    engine::caption(engine::button(box, "ExitButton", {0.95f, 0.92f}, {90, 90}, "button_close", dialog, "exitButton"), "X");
}

// One name per belt picture of the header, white to black, with the tips between.
const char* const kBeltNames[] = {"White",        "Yellow",       "Yellow Tip",  "Orange",      "Orange Tip",
                                  "Green",        "Green Tip",    "Blue",        "Blue Tip",    "Purple",
                                  "Purple Tip",   "Brown",        "Brown Tip",   "Red",         "Black"};

void buildUnlockBeltMenu(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    auto popup = root.add<UnlockBeltMenuListener>();
    engine::dimmer(root, 0.7f);
    popup->baseImage = image(root, "BaseImage", {0.5f, 0.6f}, {600, 600}, "rays")->objectHandle();
    popup->baseImage2 = image(root, "BaseImage2", {0.5f, 0.6f}, {500, 500}, "rays_soft")->objectHandle();
    popup->belt = image(root, "Belt", {0.5f, 0.6f}, {420, 240});
    popup->description = label(root, "Description", {0.5f, 0.24f}, {1200, 90}, {}, 52);
    popup->beltNames.assign(std::begin(kBeltNames), std::end(kBeltNames));
    engine::caption(engine::button(root, "OKButton", {0.5f, 0.1f}, kDialogButton, "button", popup, "OKClick"), "OK");
}

// A switch row: the toggle, titled for what ticking it does (it silences its channel), and the
// pictures of the channel on and off.
Handle<engine::Toggle> settingSwitch(Object& panel, const std::string& name, const char* title, float y, const Handle<SettingMenuController>& menu,
                                     const char* operation, Handle<Object>& onPicture, Handle<Object>& offPicture) {
    auto row = widget(panel, name + "Row", {0.5f, y}, {900, 120});
    label(*row, "Title", {0.3f, 0.5f}, {480, 100}, title, 44);
    onPicture = image(*row, name + "On", {0.62f, 0.5f}, {100, 100}, "icon_" + name + "_on")->objectHandle();
    offPicture = image(*row, name + "Off", {0.62f, 0.5f}, {100, 100}, "icon_" + name + "_off")->objectHandle();
    auto toggleObject = widget(*row, name + "Toggle", {0.82f, 0.5f}, {110, 110});
    auto toggle = toggleObject->add<engine::Toggle>();
    toggle->onChange.push_back({Handle<engine::Component>(menu), {}, operation, {}});
    return toggle;
}

void buildSettingMenu(Object& root) {
    engine::screenRoot(root, kMenuLayer);
    auto menu = root.add<SettingMenuController>();
    engine::dimmer(root, 0.92f);
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {1300, 900}, "settings_panel")->object();
    label(panel, "Title", {0.5f, 0.92f}, {800, 90}, "SETTINGS", 60);
    menu->musicToggle = settingSwitch(panel, "Sound", "Mute sound", 0.74f, menu, "SoundOnOff", menu->soundImg, menu->soundOffImg);
    menu->vibrationToggle =
        settingSwitch(panel, "Vibration", "No vibration", 0.58f, menu, "VibrationOnOff", menu->vibrationImg, menu->vibrationOffImg);

    struct Link {
        const char* name;
        const char* operation;
        const char* caption;
        engine::Vec2 anchor;
    };
    const Link links[] = {
        {"CreditButton", "MusicCreditClicked", "MUSIC", {0.2f, 0.4f}},
        {"RestoreButton", "Restore", "RESTORE", {0.5f, 0.4f}},
        {"PrivacyButton", "PrivacyPolicy", "PRIVACY", {0.8f, 0.4f}},
        {"RateUsButton", "RateUsButtonClicked", "RATE US", {0.2f, 0.26f}},
        {"MoreGamesButton", "MoreGamesLink", "MORE GAMES", {0.5f, 0.26f}},
        {"VideoButton", "VideoChannelLink", "VIDEOS", {0.8f, 0.26f}},
        {"SocialButton", "SocialPageLink", "FOLLOW US", {0.35f, 0.12f}},
        {"BackButton", "GoBack", "BACK", {0.65f, 0.12f}},
    };
    for (const Link& l : links) engine::caption(engine::button(panel, l.name, l.anchor, kDialogButton, "button", menu, l.operation), l.caption);
    menu->MusicText = image(root, "MusicText", {0.5f, 0.5f}, {1000, 200}, {}, engine::Color(0.f, 0.f, 0.f, 0.9f))->objectHandle();
    label(*menu->MusicText, "Credit", {0.5f, 0.5f}, {960, 180}, "Music: the dojo's own drums, free to use", 36);
}

} // namespace

void registerMenusTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, HeaderMenuListener::kTemplatePath, buildHeader);
    engine::registerScreen(engine, kCoinPath, buildCoin);
    engine::registerScreen(engine, AlertDialogManager::kTemplatePath, buildAlertDialog);
    engine::registerScreen(engine, CoinsAlertDialog::kTemplatePath, buildCoinsAlertDialog);
    engine::registerScreen(engine, UnlockBeltMenuListener::kTemplatePath, buildUnlockBeltMenu);
    engine::registerScreen(engine, SettingMenuController::kTemplatePath, buildSettingMenu);
}

} // namespace game
