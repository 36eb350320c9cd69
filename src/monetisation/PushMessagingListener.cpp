/*
 * Subscribes to push messages two seconds after the first frame and gives both subscriptions back
 * when the component is destroyed. The routine stores the ids it gets for its two callbacks, and
 * onDestroyed returns those same ids. The callbacks go from the service to the member handlers
 * through a weak pointer, so the service never owns the component.
 */
#include "monetisation/PushMessagingListener.hpp"

#include <memory>

#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

void PushMessagingListener::declareOperations(engine::Operations<PushMessagingListener>& ops) {
    // onFirstFrame starts the routine by this text, so the two strings must stay equal.
    ops.add("PushMessagingInitialization", &PushMessagingListener::PushMessagingInitialization);
}

void PushMessagingListener::onFirstFrame() { startRoutine("PushMessagingInitialization"); }

engine::Routine PushMessagingListener::PushMessagingInitialization() {
    co_await engine::seconds(2.0);
    if (!sdk::Sdks::exists()) {
        engine::Log::error("PushMessagingListener: no push-message service in this run");
        co_return;
    }
    engine::guarded("PushMessagingListener.PushMessagingInitialization", [&] {
        sdk::PushMessaging& push = sdk::Sdks::current().analytics().push();
        std::weak_ptr<PushMessagingListener> weak = selfAs<PushMessagingListener>().shared();
        tokenListener_ = push.addTokenListener([weak](const std::string& token) {
            // A successful lock shows only that the memory still exists, so isAlive() is asked as
            // well.
            if (const auto self = weak.lock(); self && self->isAlive()) self->OnTokenReceived(token);
        });
        messageListener_ = push.addMessageListener([weak](const sdk::PushMessage& message) {
            if (const auto self = weak.lock(); self && self->isAlive()) self->OnMessageReceived(message);
        });
    });
}

void PushMessagingListener::OnTokenReceived(const std::string&) {
    engine::Log::info("PushMessagingListener: received a registration token");
}

void PushMessagingListener::OnMessageReceived(const sdk::PushMessage& message) {
    engine::Log::info("Received a new message from: " + message.from);
}

void PushMessagingListener::onDestroyed() {
    if (!sdk::Sdks::exists()) return;
    sdk::PushMessaging& push = sdk::Sdks::current().analytics().push();
    // Either id is empty if the component goes before the subscription was made, and an empty
    // optional must not be dereferenced.
    if (tokenListener_) push.removeTokenListener(*tokenListener_);
    if (messageListener_) push.removeMessageListener(*messageListener_);
    tokenListener_.reset();
    messageListener_.reset();
}

} // namespace game
