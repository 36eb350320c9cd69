#include "app/Scenes.hpp"

#include "monetisation/AppTrackingConsent.hpp"
#include "monetisation/TrackingPromptStub.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"

namespace app {

void buildConsentScene(engine::Engine& e) {
    // Off while it is configured, so it starts with the settings' values.
    auto holder = e.createObject("AppTrackingConsent");
    holder->setActive(false);
    holder->add<game::AppTrackingConsent>()->configure(e.settings());
    holder->add<game::TrackingPromptStub>();
    holder->setActive(true);
}

} // namespace app
