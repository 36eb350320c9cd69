#pragma once
// CollisionShape: a sphere, oriented box or capsule on an object, placed by the object's world
// transform (so it follows parents and tweens). The component's enabled flag is the shape's on
// switch: switching it off ends its contacts, and switching it on over another shape begins a new
// contact even within one frame. A trigger reports overlaps and pushes nothing.
#include <cstdint>

#include "platform/engine/Component.hpp"
#include "platform/engine/Vec3.hpp"
#include "platform/engine/physics/ShapeCollision.hpp"

namespace engine {

class CollisionShape : public ComponentOf<CollisionShape> {
public:
    using Kind = physics::ShapeKind;

    static CollisionShape& sphere(Object& on, float radius, Vec3 centre = {});
    static CollisionShape& box(Object& on, Vec3 size, Vec3 centre = {});
    // A capsule of that total height along the local axis 0 (x), 1 (y) or 2 (z).
    static CollisionShape& capsule(Object& on, float radius, float height, int axis = 1, Vec3 centre = {});

    void onWake() override;
    void onDisabled() override { ++switchedOff_; }

    Kind kind = Kind::Sphere;
    Vec3 centre;               // local offset from the object
    float radius = 0.5f;       // sphere and capsule
    Vec3 size{1.f, 1.f, 1.f};  // box, full sizes along the local axes
    float height = 2.f;        // capsule, end to end
    int axis = 1;              // capsule
    bool isTrigger = false;

    // The shape where its object stands now.
    physics::WorldShape placed() const;

    // How often the shape has been switched off; the world ends a contact across such a gap.
    std::uint64_t timesSwitchedOff() const { return switchedOff_; }
    // The world numbers shapes as it first meets them, which orders its contact reports. A copy
    // is a new shape and is numbered afresh.
    std::uint64_t worldId() const { return id_.value; }
    void setWorldId(std::uint64_t id) { id_.value = id; }

private:
    struct FreshNumber {
        std::uint64_t value = 0;
        FreshNumber() = default;
        FreshNumber(const FreshNumber&) {}
        FreshNumber& operator=(const FreshNumber&) { return *this; }
    };
    FreshNumber id_;
    std::uint64_t switchedOff_ = 0;
};

} // namespace engine
