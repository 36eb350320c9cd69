#pragma once
// What a contact listener is told about one shape pair.
#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {

class Object;
class CollisionShape;

struct Contact {
    Handle<Object> other;             // the other shape's object
    Handle<CollisionShape> ownShape;  // the listener's side of the pair
    Handle<CollisionShape> otherShape;
    Vec3 point;   // world point where the pair first touched in this contact
    Vec3 normal;  // unit, from the other shape towards this one (the way out for this side)
};

} // namespace engine
