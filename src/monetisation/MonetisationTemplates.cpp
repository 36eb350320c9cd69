#include "monetisation/MonetisationTemplates.hpp"

#include "monetisation/InAppLoadingMenu.hpp"
#include "monetisation/InappALertDialogListener.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/RateUsMenuListener.hpp"
#include "monetisation/RewardLoadingMenuListiner.hpp"
#include "monetisation/SliderScript.hpp"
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
}

} // namespace game
