/*
 * Builds the object trees of the reward and purchase screens in code and registers one builder per
 * template path. A builder receives a root object, gives it a canvas on a fixed layer, adds the
 * component that runs the screen and hangs the visible widgets below. Where a component needs a
 * widget later, the builder stores the handle in it. Buttons find their action by operation name,
 * which must match a name in the listener's declareOperations.
 */
#include "monetisation/RewardTemplates.hpp"

#include <string>

#include "monetisation/InAppLoadingMenu.hpp"
#include "monetisation/InappALertDialogListener.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/RateUsMenuListener.hpp"
#include "monetisation/RewardLoadingMenuListiner.hpp"
#include "monetisation/SliderScript.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Vec2;

constexpr int kNoticeLayer = 120;  // above every menu and the fight
constexpr int kOverlayLayer = 130; // above the notices: nothing is tapped while it waits

// The base of label() and button(): a named child with its box, to which the caller adds what is
// to be seen.
Handle<Object> widget(Object& parent, const char* name, Vec2 anchor, Vec2 size) {
    auto o = parent.addChild(name);
    o->add<engine::RectBox>(anchor, size);
    return o;
}

// Returns the text component, not its object, so a caller can keep the handle and change the words
// later, as the needle's coin text does.
Handle<engine::Text> label(Object& parent, const char* name, Vec2 anchor, Vec2 size, std::string text) {
    return widget(parent, name, anchor, size)->add<engine::Text>(std::move(text));
}

void screenRoot(Object& root, int layer) {
    root.add<engine::Canvas>()->sortOrder = layer;
    root.add<engine::RectBox>()->stretch();
}

void dimmer(Object& root, float alpha) {
    auto backdrop = root.addChild("Background");
    backdrop->add<engine::RectBox>()->stretch();
    backdrop->add<engine::Image>()->color = engine::Color{0.f, 0.f, 0.f, alpha};
}

// An empty listener handle is allowed and gives a button without a click operation; the operation
// name is then not used.
template <class Listener>
Handle<Object> button(Object& parent, const char* name, Vec2 anchor, const char* caption,
                      const Handle<Listener>& listener, const char* operation) {
    auto o = widget(parent, name, anchor, {360, 110});
    o->template add<engine::Image>("button");
    auto b = o->template add<engine::Button>();
    // The operation travels as plain text, so the compiler does not notice a misspelt or renamed
    // one.
    if (listener) b->addClick(Handle<engine::Component>(listener), operation);
    label(*o, "Label", {0.5f, 0.5f}, {340, 100}, caption);
    return o;
}

// Serves both one-line notices, which differ only in their text. PopupText is filled last because
// its label needs the panel first.
void notice(Object& root, const char* text) {
    screenRoot(root, kNoticeLayer);
    auto dialog = root.add<PopUpDialog>();
    auto panel = widget(root, "Panel", {0.5f, 0.5f}, {900, 220});
    panel->add<engine::Image>("popup_panel");
    dialog->PopupText = label(*panel, "PopupText", {0.5f, 0.5f}, {860, 200}, text);
}

// There is no button here: the component closes the overlay itself, after an ad result or when its
// wait runs out.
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
    auto panel = widget(root, "Panel", {0.5f, 0.5f}, {1000, 420});
    panel->add<engine::Image>("popup_panel");
    label(*panel, "Message", {0.5f, 0.6f}, {940, 200}, "Purchase in progress");
}

void rateUsMenu(Object& root) {
    screenRoot(root, kNoticeLayer);
    // The handle is kept because both buttons below send their clicks to this one component.
    auto listener = root.add<RateUsMenuListener>();
    dimmer(root, 0.6f);
    auto panel = widget(root, "Panel", {0.5f, 0.5f}, {1100, 560});
    panel->add<engine::Image>("popup_panel");
    label(*panel, "Message", {0.5f, 0.72f}, {1000, 200}, "Enjoying the dojo? Rate us!");
    button(*panel, "RateNowButton", {0.3f, 0.22f}, "RATE NOW", listener, "RateNowButtonClicked");
    button(*panel, "LaterButton", {0.7f, 0.22f}, "LATER", listener, "LaterButtonClicked");
}

// The bar runs from -289 to 289 in the needle's own space; the template sweeps it about once a second.
void multiplierNeedle(Object& root) {
    screenRoot(root, kNoticeLayer);
    auto needle = root.add<SliderScript>();
    // The width 578 is the distance from -289 to 289, so the needle's path covers the bar from end
    // to end. The zone bounds in SliderScript.cpp use the same range and must change with it.
    auto bar = widget(root, "Bar", {0.5f, 0.55f}, {578, 60});
    bar->add<engine::Image>("multiplier_bar");
    auto tip = widget(*bar, "SliderTip", {0.5f, 0.5f}, {24, 90});
    tip->add<engine::Image>("multiplier_needle");
    // The tip is a child of the bar, so this position is in the bar's space; it equals
    // OriginPoint, where the first sweep starts.
    tip->setLocalPosition({-289.f, 0.f, 0.f});
    needle->sliderTip = tip;
    needle->OriginPoint = {-289.f, 0.f};
    needle->DestinationPoint = {289.f, 0.f};
    // Replaces the component's default of 20, at which one sweep of 578 would take about 29
    // seconds.
    needle->Speed = 578.f;
    needle->rewardedCoins = label(root, "RewardedCoins", {0.5f, 0.4f}, {300, 80}, "0");
    needle->ClaimButton = button(root, "ClaimButton", {0.7f, 0.2f}, "CLAIM", Handle<SliderScript>{}, "")->get<engine::Button>();
    button(root, "StopButton", {0.3f, 0.2f}, "STOP", needle, "ButtonClicked");
}

void inAppLoadingMenu(Object& root) {
    screenRoot(root, kOverlayLayer);
    root.add<InAppLoadingMenu>();
    dimmer(root, 0.8f);
    label(root, "LoadingText", {0.5f, 0.5f}, {900, 120}, "Please wait...");
}

} // namespace

// Each path is a constant of the component that runs the screen, so a path is changed in one
// place.
void registerRewardAndPurchaseTemplates(engine::Engine& eng) {
    // A builder takes only the root, so a small lambda supplies the text that tells the two
    // notices apart.
    eng.registerTemplate(PopUpDialog::kNoVideoPath, [](Object& root) { notice(root, "No Video Available!"); });
    eng.registerTemplate(PopUpDialog::kPurchasePath, [](Object& root) { notice(root, "You've Successfully Purchased"); });
    eng.registerTemplate(RewardLoadingMenuListiner::kTemplatePath, rewardLoadingMenu);
    eng.registerTemplate(InappALertDialogListener::kTemplatePath, inappAlert);
    eng.registerTemplate(RateUsMenuListener::kTemplatePath, rateUsMenu);
    eng.registerTemplate(SliderScript::kTemplatePath, multiplierNeedle);
    eng.registerTemplate(InAppLoadingMenu::kTemplatePath, inAppLoadingMenu);
}

} // namespace game
