/*
 * Places the camera anew each late frame: yaw and height ease from their current values, the
 * position follows from them, and the rotation is then aimed at the target.
 */
#include "state/SmoothFollow.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/MathUtil.hpp"

namespace game {

namespace {

// Pitch and yaw (degrees, roll 0) that face from one point to another with world up.
engine::Vec3 facing(const engine::Vec3& from, const engine::Vec3& to) {
    const engine::Vec3 d = to - from;
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    if (flat == 0.f && d.y == 0.f) return {};
    // Pitch is negated so that looking down is positive: 5 above and 10 behind gives about 26.6
    // degrees.
    return {-std::atan2(d.y, flat) * engine::kRadToDeg, std::atan2(d.x, d.z) * engine::kRadToDeg, 0.f};
}

} // namespace

void SmoothFollow::onLateFrame() {
    if (!target) return;
    const float dt = engine().clock().deltaTime();
    const engine::Vec3 goal = target->position();
    // Damping times frame time is the share of the gap closed: 3 * 0.02 s closes 6% this frame.
    const float yaw = engine::math::lerpAngle(object().eulerAngles().y, target->eulerAngles().y, rotationDamping * dt);
    const float currentHeight = engine::math::lerp(object().position().y, goal.y + height, heightDamping * dt);

    const float radians = yaw * engine::kDegToRad;
    // A yaw of 90 degrees with distance 10 gives (10, 0, 0), so the camera stands 10 below the
    // target in x.
    const engine::Vec3 back{std::sin(radians) * distance, 0.f, std::cos(radians) * distance};
    engine::Vec3 place = goal - back;
    place.y = currentHeight;
    object().setPosition(place);
    object().setEulerAngles(facing(place, goal));
}

void SmoothFollow::remapHandles(engine::HandleRemap& remap) { remap(target); }

} // namespace game
