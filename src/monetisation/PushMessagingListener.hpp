#pragma once
// PushMessagingListener: hears the push-message service of the analytics suite. A new registration
// token and each message are logged; the game does nothing else with them (the service shows the
// notifications itself). The token is this device's secret: it never reaches the log.
#include <optional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

namespace sdk {
struct PushMessage;
}

namespace game {

class PushMessagingListener : public engine::ComponentOf<PushMessagingListener> {
public:
    // Subscribes after 2 s of game time.
    engine::Routine PushMessagingInitialization();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const sdk::PushMessage& message);

    bool subscribed() const { return tokenListener_.has_value(); }

    void onFirstFrame() override;
    // The service outlives every scene; it must not call a listener that is gone.
    void onDestroyed() override;

    static void declareOperations(engine::Operations<PushMessagingListener>& ops);

private:
    std::optional<int> tokenListener_;
    std::optional<int> messageListener_;
};

} // namespace game
