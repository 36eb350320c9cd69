#pragma once
// A component that wants to hear about its object's contacts derives from this as well. The physics
// world calls these after each fixed step, for every shape pair that touches, on the components of
// both objects; a trigger pair calls the trigger hooks instead and pushes nothing apart.
#include "platform/engine/physics/Contact.hpp"

namespace engine {

class ContactListener {
public:
    virtual ~ContactListener() = default;
    virtual void onContactBegin(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactEnd(const Contact&) {}
    virtual void onTriggerBegin(const Contact&) {}
    virtual void onTriggerStay(const Contact&) {}
    virtual void onTriggerEnd(const Contact&) {}
};

} // namespace engine
