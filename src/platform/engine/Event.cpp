/*
 * Ties a subscription to its owner's lifetime through a weak reference, which the event stores on
 * subscribing and tests on each raise.
 */
#include "platform/engine/Event.hpp"

#include <stdexcept>

#include "platform/engine/Component.hpp"

namespace engine::event_owner {

std::weak_ptr<const Component> held(const Component& owner) {
    // Still empty inside the component's constructor, so subscribing there throws.
    std::weak_ptr<const Component> weak = owner.weak_from_this();
    // A component the engine did not make could never be checked for being destroyed.
    if (weak.expired())
        throw std::invalid_argument(std::string(owner.typeName()) +
                                    " subscribed to an event before the engine held it");
    return weak;
}

// A destroyed component can still be locked while something holds it, so a successful lock alone
// is not enough.
bool alive(const Component& owner) { return owner.isAlive(); }

bool same(const std::weak_ptr<const Component>& held, const Component& owner) {
    const std::weak_ptr<const Component> other = owner.weak_from_this();
    // Compares control blocks without locking, so expired references still match.
    return !held.owner_before(other) && !other.owner_before(held);
}

// Built once on subscribing.
std::string label(std::string_view eventName, const Component& owner) {
    return std::string(eventName) + " -> " + std::string(owner.typeName());
}

} // namespace engine::event_owner
