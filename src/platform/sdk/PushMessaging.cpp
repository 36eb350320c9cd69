/*
 * Hands a device token and incoming messages to registered listeners through posted callbacks.
 * start makes the token after a delay and tells the listeners present at that moment; one added
 * later gets it by a post of its own. Messages are not kept: receive reaches only the listeners
 * registered when its callback runs.
 */
#include "platform/sdk/PushMessaging.hpp"

#include <random>

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

namespace {

// A registration token is a secret of this device: random, never derived from the game's seed,
// never written to the log.
std::string newToken() {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::random_device device;
    std::mt19937_64 generator(device());
    std::string token;
    for (int i = 0; i < 64; ++i) token += kDigits[generator() % 16];
    return token;
}

} // namespace

int PushMessaging::addTokenListener(std::function<void(const std::string&)> listener) {
    const int id = nextId_++;
    tokenListeners_[id] = std::move(listener);
    if (token_) {
        // The listener is looked up by id when the post runs, since it may be gone by then.
        context_.post("push token", [this, id] {
            if (const auto it = tokenListeners_.find(id); it != tokenListeners_.end())
                notify("push token", it->second, *token_);
        });
    }
    return id;
}

int PushMessaging::addMessageListener(std::function<void(const PushMessage&)> listener) {
    const int id = nextId_++;
    messageListeners_[id] = std::move(listener);
    return id;
}

void PushMessaging::start() {
    if (started_) return;
    started_ = true;
    context_.post("push registration", [this] {
        // Set before the loop, so a listener added from inside a callback finds the token and gets
        // its own post; the copied map leaves it out, so it is not told twice.
        token_ = newToken();
        engine::Log::debug("push: device registered");
        const auto listeners = tokenListeners_;
        for (const auto& [id, listener] : listeners) notify("push token", listener, *token_);
    }, context_.timing().tokenSeconds);
}

void PushMessaging::receive(PushMessage message) {
    context_.post("push message", [this, message = std::move(message)] {
        const auto listeners = messageListeners_;
        for (const auto& [id, listener] : listeners) notify("push message", listener, message);
    });
}

} // namespace sdk
