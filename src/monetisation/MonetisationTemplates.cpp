#include "monetisation/MonetisationTemplates.hpp"

#include "monetisation/FindAdsPluginFolder.hpp"
#include "monetisation/IOSRateMenuSupportManager.hpp"
#include "monetisation/InAppLoadingMenu.hpp"
#include "monetisation/InappALertDialogListener.hpp"
#include "monetisation/NativeAndroidRateDialogListener.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/RateUsMenuListener.hpp"
#include "monetisation/RewardLoadingMenuListiner.hpp"
#include "monetisation/SliderScript.hpp"
#include "monetisation/TestingAds.hpp"
#include "monetisation/interstitalad.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::caption;
using engine::dimmer;
using engine::image;
using engine::label;
using engine::Object;
using engine::screenRoot;
using engine::Vec2;

constexpr int kAdBreakLayer = 100;  // above every menu and the fight
constexpr int kNoticeLayer = 120;   // above the ad break
constexpr int kOverlayLayer = 130;  // above the notices: nothing is tapped while it waits
constexpr Vec2 kButtonSize{360, 110};

void adBreak(Object& root) {
    screenRoot(root, kAdBreakLayer);
    root.add<interstitalad>();
    dimmer(root, 0.8f);
    label(root, "LoadingText", {0.5f, 0.5f}, {800, 120}, "Loading Ad...");
}

void notice(Object& root, const char* text) {
    screenRoot(root, kNoticeLayer);
    auto dialog = root.add<PopUpDialog>();
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {900, 220}, "popup_panel")->object();
    dialog->PopupText = label(panel, "PopupText", {0.5f, 0.5f}, {860, 200}, text);
}

void rewardLoadingMenu(Object& root) {
    screenRoot(root, kOverlayLayer);
    root.add<RewardLoadingMenuListiner>();
    dimmer(root, 0.8f);
    label(root, "LoadingText", {0.5f, 0.5f}, {900, 120}, "Loading Video...");
}

void inappAlert(Object& root) {
    screenRoot(root, kNoticeLayer);
    root.add<InappALertDialogListener>();
    dimmer(root, 0.6f);
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {1000, 420}, "popup_panel")->object();
    label(panel, "Message", {0.5f, 0.6f}, {940, 200}, "Purchase in progress");
}

void rateUsMenu(Object& root) {
    screenRoot(root, kNoticeLayer);
    auto listener = root.add<RateUsMenuListener>();
    dimmer(root, 0.6f);
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {1100, 560}, "popup_panel")->object();
    label(panel, "Message", {0.5f, 0.72f}, {1000, 200}, "Enjoying the dojo? Rate us!");
    caption(engine::button(panel, "RateNowButton", {0.3f, 0.22f}, kButtonSize, "button", listener, "RateNowButtonClicked"),
            "RATE NOW");
    caption(engine::button(panel, "LaterButton", {0.7f, 0.22f}, kButtonSize, "button", listener, "LaterButtonClicked"),
            "LATER");
}

// The bar runs from -289 to 289 in the needle's own space; the template sweeps it about once a second.
void multiplierNeedle(Object& root) {
    screenRoot(root, kNoticeLayer);
    auto needle = root.add<SliderScript>();
    auto& bar = image(root, "Bar", {0.5f, 0.55f}, {578, 60}, "multiplier_bar")->object();
    auto tip = image(bar, "SliderTip", {0.5f, 0.5f}, {24, 90}, "multiplier_needle")->objectHandle();
    tip->setLocalPosition({-289.f, 0.f, 0.f});
    needle->sliderTip = tip;
    needle->OriginPoint = {-289.f, 0.f};
    needle->DestinationPoint = {289.f, 0.f};
    needle->Speed = 578.f;
    needle->rewardedCoins = label(root, "RewardedCoins", {0.5f, 0.4f}, {300, 80}, "0");
    needle->ClaimButton = engine::button(root, "ClaimButton", {0.7f, 0.2f}, kButtonSize, "button");
    caption(needle->ClaimButton, "CLAIM");
    caption(engine::button(root, "StopButton", {0.3f, 0.2f}, kButtonSize, "button", needle, "ButtonClicked"), "STOP");
}

void inAppLoadingMenu(Object& root) {
    screenRoot(root, kOverlayLayer);
    root.add<InAppLoadingMenu>();
    dimmer(root, 0.8f);
    label(root, "LoadingText", {0.5f, 0.5f}, {900, 120}, "Please wait...");
}

// Five stars in a row, named "1" to "5": each passes its own object, whose name is its number.
void nativeRateDialog(Object& root) {
    screenRoot(root, kNoticeLayer);
    auto dialog = root.add<NativeAndroidRateDialogListener>();
    dimmer(root, 0.6f);
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {1100, 700}, "popup_panel")->object();
    dialog->passiveStar = "star_passive";
    dialog->activeStar = "star_active";
    dialog->title = label(panel, "Title", {0.5f, 0.85f}, {1000, 120});
    auto row = engine::widget(panel, "Stars", {0.5f, 0.6f}, {900, 160});
    for (int n = 1; n <= 5; ++n) {
        const float x = 0.1f + 0.2f * static_cast<float>(n - 1);
        auto star = engine::button(*row, std::to_string(n), {x, 0.5f}, {150, 150}, dialog->passiveStar);
        star->addClick(dialog, "starsClicked", star->objectHandle());
        dialog->stars.push_back(star->object().template get<engine::Image>());
    }
    auto final = engine::widget(panel, "FinalPanel", {0.5f, 0.4f}, {1000, 100});
    label(*final, "Message", {0.5f, 0.5f}, {1000, 100}, "Thank you! Please rate us in the store");
    final->setActive(false);
    dialog->finalPanel = final;
    dialog->rateButton = engine::button(panel, "RateButton", {0.3f, 0.15f}, kButtonSize, "button", dialog, "rateInStoreClicked");
    caption(dialog->rateButton, "RATE");
    dialog->exitButton = engine::button(panel, "LaterButton", {0.7f, 0.15f}, kButtonSize, "button", dialog, "laterBtnClicked");
    caption(dialog->exitButton, "LATER");
}

void iosRateMenu(Object& root) {
    screenRoot(root, kNoticeLayer);
    auto panel = root.add<IOSRateMenuSupportManager>();
    dimmer(root, 0.6f);
    panel->txt_Loading = label(root, "LoadingText", {0.5f, 0.55f}, {800, 120}, "Loading...");
    panel->txt_Ok = label(root, "OkText", {0.5f, 0.55f}, {800, 120}, "OK");
    caption(engine::button(root, "OkButton", {0.5f, 0.3f}, kButtonSize, "button", panel, "okButtonCLicked"), "OK");
}

// One button per entry, in rows; the text field under them shows the latest log line.
void testingAds(Object& root) {
    static constexpr const char* kButtons[] = {
        "showBannerad",       "hideBannerad",          "showMrecBannerad",           "hideMrecBannerad",
        "showAdNetworkBannerad", "hideAdNetworkBannerad", "showMrecAdNetworkBannerad", "hideMrecAdNetworkBannerad",
        "showIntersititial",  "showRewarded",          "showIntersititialAdNetwork", "showRewardedAdNetwork",
        "showStaticAdNetwork", "showRewardedIntersititialAdNetwork", "CheckAndShowRewardedAd",
    };
    screenRoot(root, kNoticeLayer);
    root.add<FindAdsPluginFolder>();
    auto panel = root.add<TestingAds>();
    dimmer(root, 0.8f);
    int slot = 0;
    for (const char* operation : kButtons) {
        const float x = 0.125f + 0.25f * static_cast<float>(slot % 4);
        const float y = 0.9f - 0.12f * static_cast<float>(slot / 4);
        caption(engine::button(root, operation, {x, y}, {440, 90}, "button", panel, operation), operation);
        ++slot;
    }
    panel->debugText = label(root, "DebugText", {0.5f, 0.2f}, {1800, 260});
}

} // namespace

void registerMonetisationTemplates(engine::Engine& eng) {
    using engine::registerScreen;
    registerScreen(eng, interstitalad::kTemplatePath, adBreak);
    registerScreen(eng, PopUpDialog::kNoVideoPath, [](Object& root) { notice(root, "No Video Available!"); });
    registerScreen(eng, PopUpDialog::kPurchasePath, [](Object& root) { notice(root, "You've Successfully Purchased"); });
    registerScreen(eng, RewardLoadingMenuListiner::kTemplatePath, rewardLoadingMenu);
    registerScreen(eng, InappALertDialogListener::kTemplatePath, inappAlert);
    registerScreen(eng, RateUsMenuListener::kTemplatePath, rateUsMenu);
    registerScreen(eng, SliderScript::kTemplatePath, multiplierNeedle);
    registerScreen(eng, InAppLoadingMenu::kTemplatePath, inAppLoadingMenu);
    registerScreen(eng, NativeAndroidRateDialogListener::kTemplatePath, nativeRateDialog);
    registerScreen(eng, IOSRateMenuSupportManager::kTemplatePath, iosRateMenu);
    registerScreen(eng, TestingAds::kTemplatePath, testingAds);
}

} // namespace game
