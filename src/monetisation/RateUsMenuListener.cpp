/*
 * Answers the two buttons of the rate-us menu, which reach it by operation name, and ends both
 * paths by destroying the whole menu.
 */
#include "monetisation/RateUsMenuListener.hpp"

#include <string>

#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Settings.hpp"
#include "state/ControllerScript.hpp"

namespace game {

void RateUsMenuListener::RateNowButtonClicked() {
    const std::string link = engine().settings().textOr(kRateLinkSetting, "");
    if (link.empty()) {
        // Without a link the player never reached the store, so we may ask again another time.
        engine::Log::error(std::string("RateUsMenuListener.RateNowButtonClicked: the settings have no ") + kRateLinkSetting);
    } else {
        engine::Device::current().openUrl(link);
        // Recorded once the link has been handed to the device; whether the player really left a
        // rating is not known here.
        ControllerScript::userHasRatedApp();
    }
    close();
}

void RateUsMenuListener::LaterButtonClicked() { close(); }

// Destroying from the root takes the backdrop and the panel along with the listener.
void RateUsMenuListener::close() { object().root()->destroy(); }

void RateUsMenuListener::declareOperations(engine::Operations<RateUsMenuListener>& ops) {
    ops.add("RateNowButtonClicked", &RateUsMenuListener::RateNowButtonClicked);
    ops.add("LaterButtonClicked", &RateUsMenuListener::LaterButtonClicked);
}

} // namespace game
