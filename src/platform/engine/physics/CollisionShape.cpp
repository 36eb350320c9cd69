/*
 * Puts spheres, boxes and capsules on objects and turns their local measures into world-space
 * shapes. The factories fill in the fields, and placed() combines them with the object's transform
 * on each call, so later moves and field changes count without any refresh.
 */
#include "platform/engine/physics/CollisionShape.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/physics/PhysicsWorld.hpp"

namespace engine {

CollisionShape& CollisionShape::sphere(Object& on, float radius, Vec3 centre) {
    auto s = on.add<CollisionShape>();
    s->kind = Kind::Sphere;
    s->radius = radius;
    s->centre = centre;
    return *s;
}

CollisionShape& CollisionShape::box(Object& on, Vec3 size, Vec3 centre) {
    auto s = on.add<CollisionShape>();
    s->kind = Kind::Box;
    s->size = size;
    s->centre = centre;
    return *s;
}

CollisionShape& CollisionShape::capsule(Object& on, float radius, float height, int axis, Vec3 centre) {
    auto s = on.add<CollisionShape>();
    s->kind = Kind::Capsule;
    s->radius = radius;
    s->height = height;
    // Clamped because placed() uses the axis as an index into arrays of three.
    s->axis = std::clamp(axis, 0, 2);
    s->centre = centre;
    return *s;
}

void CollisionShape::onWake() { engine().system<PhysicsWorld>(); }

physics::WorldShape CollisionShape::placed() const {
    const Object& o = object();
    const Quat rot = o.rotation();
    const Vec3 scale = o.lossyScale();
    // Sizes take the absolute scale, so a mirrored object gets no negative radius, while the
    // centre offset below keeps the sign and is mirrored too.
    const Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    physics::WorldShape w;
    w.kind = kind;
    w.centre = o.position() + rot.rotate(centre.scaled(scale));
    w.axes[0] = rot.rotate({1, 0, 0});
    w.axes[1] = rot.rotate({0, 1, 0});
    w.axes[2] = rot.rotate({0, 0, 1});
    switch (kind) {
    case Kind::Sphere:
        // A sphere stays round under uneven scale: radius 0.5 at scale (1, 2, 3) becomes 1.5.
        w.radius = radius * std::max({s.x, s.y, s.z});
        break;
    case Kind::Box:
        w.half = size.scaled(s) * 0.5f;
        break;
    case Kind::Capsule: {
        const float along[3] = {s.x, s.y, s.z};
        float across = 0;
        for (int i = 0; i < 3; ++i)
            if (i != axis) across = std::max(across, along[i]);
        w.radius = radius * across;
        // The height includes the round caps, so height 2 with radius 0.5 puts the segment's ends
        // 0.5 from the centre. If the caps alone fill the height, both ends meet at the centre and
        // the capsule is a sphere.
        const float reach = std::max(height * along[axis] * 0.5f - w.radius, 0.f);
        w.a = w.centre - w.axes[axis] * reach;
        w.b = w.centre + w.axes[axis] * reach;
        break;
    }
    }
    w.computeBounds();
    return w;
}

} // namespace engine
