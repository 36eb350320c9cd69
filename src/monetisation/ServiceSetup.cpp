#include "monetisation/ServiceSetup.hpp"

#include "monetisation/InternetCheckScript.hpp"
#include "monetisation/PushMessagingListener.hpp"
#include "monetisation/TavoSessionAnalyticsManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

constexpr int kNoInternetLayer = 140;  // above every screen, the waiting overlays included
constexpr engine::Vec2 kButtonSize{360, 110};

// Hidden until the first check finds no network.
engine::Handle<engine::Object> noInternetPanel(engine::Object& holder, const engine::Handle<InternetCheckScript>& check) {
    auto panel = holder.addChild("timeoutMenu");
    panel->setActive(false);
    engine::screenRoot(*panel, kNoInternetLayer);
    engine::dimmer(*panel, 0.85f);
    auto& box = engine::image(*panel, "Panel", {0.5f, 0.5f}, {1100, 520}, "popup_panel")->object();
    engine::label(box, "Message", {0.5f, 0.7f}, {1000, 200}, "No internet connection. Please check your network.");
    engine::caption(engine::button(box, "TryAgainButton", {0.3f, 0.2f}, kButtonSize, "button", check, "TryAgain"),
                    "TRY AGAIN");
    engine::caption(engine::button(box, "CheckButton", {0.7f, 0.2f}, kButtonSize, "button", check, "InternetCheckButton"),
                    "CHECK");
    return panel;
}

} // namespace

void placeServiceListeners(engine::Engine& eng) {
    // Each object stays off while its component is set up, so it wakes with the scene's values.
    // The count and the listener go on in every later scene: the managers' scene lasts 3 s.
    auto session = eng.createObject("TavoSessionAnalyticsManager");
    session->setActive(false);
    session->add<TavoSessionAnalyticsManager>()->configure(eng.settings());
    session->setActive(true);
    eng.keepAcrossScenes(session);

    auto push = eng.createObject("PushMessagingListener");
    push->add<PushMessagingListener>();
    eng.keepAcrossScenes(push);

    auto internet = eng.createObject("InternetCheckScript");
    internet->setActive(false);
    auto check = internet->add<InternetCheckScript>();
    check->timeoutMenu = noInternetPanel(*internet, check);
    internet->setActive(true);
}

} // namespace game
