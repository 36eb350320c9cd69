#include "cutscenes/CutSceneCamera.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/MathUtil.hpp"

namespace game {

namespace {

using engine::Vec3;

// The shortest signed turn from one yaw to another: the difference wrapped into 0..360, then
// taken the other way round when it is more than half a turn.
float shortestTurn(float from, float to) {
    float d = std::fmod(to - from, 360.f);
    if (d < 0.f) d += 360.f;
    return d > 180.f ? d - 360.f : d;
}

// Euler angles (degrees) that point the forward axis along `direction`, world up kept up; straight
// above or below the target the yaw cannot be read from it and stays `yaw`.
Vec3 lookAlong(const Vec3& direction, float yaw) {
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (flat > 1e-6f) yaw = std::atan2(direction.x, direction.z) * engine::kRadToDeg;
    const float pitch = -std::atan2(direction.y, flat) * engine::kRadToDeg;
    return {pitch, yaw, 0.f};
}

} // namespace

void CutSceneCamera::onLateFrame() {
    if (cameraState == GameCameraState::OWN_FOCUS) smoothFollow(target, distance, height, heightDamping, rotationDamping);
    else if (cameraState == GameCameraState::PLAYING) cameraState = GameCameraState::OWN_FOCUS;
}

void CutSceneCamera::smoothFollow(const engine::Handle<engine::Object>& followed, float wantedDistance, float wantedHeight,
                                  float heightDamp, float rotationDamp) {
    if (!followed) return;
    const float dt = engine().clock().deltaTime();
    engine::Object& self = object();
    const Vec3 at = followed->position();
    const float wantedYaw = followed->eulerAngles().y - kYawOffset;
    const float heightAbove = at.y + wantedHeight;
    const float currentYaw = self.eulerAngles().y;
    const float currentHeight = self.position().y;

    const float yaw = currentYaw + shortestTurn(currentYaw, wantedYaw) * engine::math::clamp01(rotationDamp * dt);
    if (timeSpan < wantedDistance) timeSpan += kApproachSpeed * dt;
    else if (timeSpan > wantedDistance + kDistanceSlack) timeSpan -= kRetreatSpeed * dt;
    else timeSpan = wantedDistance;

    const Vec3 forward = engine::Quat::fromEulerDegrees({0.f, yaw, 0.f}).rotate({0.f, 0.f, 1.f});
    Vec3 position = at - forward * timeSpan;
    position.y = currentHeight + (heightAbove - currentHeight) * engine::math::clamp01(heightDamp * dt);
    self.setPosition(position);
    self.setEulerAngles(lookAlong(at - position, yaw));
}

void CutSceneCamera::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<CutSceneCamera>::remapHandles(remap);
    remap(target);
    remap(enemyPlayer);
    remap(ownPlayer);
    remap(centralPath);
}

} // namespace game
