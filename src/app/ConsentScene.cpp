#include "app/Scenes.hpp"

#include "monetisation/AppTrackingConsent.hpp"
#include "platform/engine/Engine.hpp"

namespace app {

void buildConsentScene(engine::Engine& e) { e.createObject("AppTrackingConsent")->add<game::AppTrackingConsent>(); }

} // namespace app
