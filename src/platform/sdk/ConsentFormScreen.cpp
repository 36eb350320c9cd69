/*
 * Builds a yes/no panel in code and reports the chosen button through one callback. open fills an
 * inactive root object, ties each button to an operation name and then shows it; a click runs
 * Consent or DoNotConsent, and both end in answer. answer and close both destroy the screen, but
 * only answer calls the callback.
 */
#include "platform/sdk/ConsentFormScreen.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace sdk {

namespace {

constexpr int kFormLayer = 150;  // another app's window: above everything the game draws
constexpr engine::Vec2 kButtonSize{420, 110};

} // namespace

// These names must match the strings that open hands to the two buttons, since a button knows its
// operation only by name.
void ConsentFormScreen::declareOperations(engine::Operations<ConsentFormScreen>& ops) {
    ops.add("Consent", &ConsentFormScreen::Consent);
    ops.add("DoNotConsent", &ConsentFormScreen::DoNotConsent);
}

engine::Handle<ConsentFormScreen> ConsentFormScreen::open(engine::Engine& engine, std::function<void(bool)> answered) {
    auto root = engine.createObject(kRootName);
    // Stays inactive until the panel, texts and buttons are in place and answered_ is set.
    root->setActive(false);
    engine::screenRoot(*root, kFormLayer);
    auto form = root->add<ConsentFormScreen>();
    form->answered_ = std::move(answered);
    engine::dimmer(*root, 0.9f);
    auto& panel = engine::image(*root, "Panel", {0.5f, 0.5f}, {1300, 640}, "popup_panel")->object();
    engine::label(panel, "Title", {0.5f, 0.84f}, {1200, 110}, "Your privacy", 56);
    engine::label(panel, "Message", {0.5f, 0.55f}, {1200, 240},
                  "We and our partners use data from this device to show ads that suit you and to measure them. "
                  "You can say no and still play.");
    engine::caption(engine::button(panel, "ConsentButton", {0.28f, 0.16f}, kButtonSize, "button", form, "Consent"),
                    "CONSENT");
    engine::caption(engine::button(panel, "DoNotConsentButton", {0.72f, 0.16f}, kButtonSize, "button", form, "DoNotConsent"),
                    "DO NOT CONSENT");
    root->setActive(true);
    engine.keepAcrossScenes(root);
    return form;
}

void ConsentFormScreen::answer(bool given) {
    // The callback moves to a local because destroying the object can end this component and its
    // members. With the member cleared, a second click finds nothing to call.
    auto answered = std::move(answered_);
    answered_ = nullptr;
    if (hasObject()) object().destroy();
    if (answered) answered(given);
}

void ConsentFormScreen::close() {
    answered_ = nullptr;
    if (hasObject()) object().destroy();
}

} // namespace sdk
