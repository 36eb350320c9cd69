#pragma once
// Subscription: how a subscriber that is not a component (a test, a plain object) holds its place
// on an Event. The subscription lasts as long as this token: it ends when the token is reset or
// goes out of scope, so nothing keyed by an address can outlive its subscriber.
#include <memory>

namespace engine {

template <class... Args>
class Event;

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;
    ~Subscription() = default;

    // Ends the subscription now; the event stops calling at once.
    void reset() { anchor_.reset(); }
    // True while the subscription lasts.
    explicit operator bool() const { return anchor_ != nullptr; }

private:
    template <class... Args>
    friend class Event;

    // The event holds this weakly: when the token lets go, the event's entry is dead.
    std::shared_ptr<const void> anchor_;
};

} // namespace engine
