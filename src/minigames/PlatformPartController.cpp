/*
 * Moves bad parts and throws parts off when their ring breaks. Waking caches the sibling
 * components and draws the leg time, then a bad part starts a chain of swing legs that books its
 * own next leg, while the frame step adds the spin. Breaking turns the fixed part into a free body
 * before pushing it.
 */
#include "minigames/PlatformPartController.hpp"

#include <utility>

#include "minigames/PlatformController.hpp"
#include "platform/engine/Ease.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"

namespace game {

void PlatformPartController::onWake() {
    _rb = object().get<engine::Body>();
    _mr = object().get<engine::Renderer>();
    _collider = object().get<engine::CollisionShape>();
    time = engine().random().rangeFloat(kShortestLeg, kLongestLeg);
    if (const auto ring = object().parent())
        if (const auto c = ring->get<PlatformController>()) platformController = c;
    if (isBadPlateform) MotionController();
}

void PlatformPartController::onFrame() {
    if (!isBadPlateform) return;
    // Only the angle is written here and only the position by the swing, so the two don't disturb
    // each other. At 100 degrees a second a full turn takes 3.6 s.
    engine::Vec3 e = object().localEulerAngles();
    e.y += kSpinDegreesPerSecond * engine().clock().deltaTime();
    object().setLocalEulerAngles(e);
}

void PlatformPartController::MotionController() {
    // Starting each leg exactly at its end point keeps small timing errors from adding up. The
    // swap makes the first leg run from -2 to 2 and the next from 2 to -2; `time` is both the
    // move's length and the wait, so legs neither overlap nor pause.
    object().setLocalPosition({minValue, 0.f, kSwingDepth});
    engine::Tweens::current().move(objectHandle(), {maxValue, 0.f, kSwingDepth}, time).ease(engine::Ease::InOutQuad);
    std::swap(minValue, maxValue);
    callLater("MotionController", time);
}

void PlatformPartController::BreakingPlatforms(engine::Vec3 ringPosition) {
    // Marked now, gone at the frame's end: the push below still moves it until then.
    if (isBadPlateform) object().destroy();
    // Must come before the push, as a kinematic body does not answer to impulses.
    if (_rb) _rb->setKinematic(false);
    if (_collider) _collider->setEnabled(false);
    if (!_rb) return;
    const engine::Vec3 centre = _mr ? _mr->boundsCentre() : object().position();
    // A part level with the ring's centre in x goes left. With `_moveSpeed` 1.5 a right-hand part
    // gets (1, 1.5, 0), length about 1.80, so the impulse is about (5.5, 8.3, 0): the speed sets
    // the angle, `kImpulse` the strength.
    const engine::Vec3 side = centre.x > ringPosition.x ? engine::Vec3{1.f, 0.f, 0.f} : engine::Vec3{-1.f, 0.f, 0.f};
    engine::Vec3 direction = side + engine::Vec3{0.f, 1.f, 0.f} * _moveSpeed;
    const float length = direction.length();
    direction = length > 0.00001f ? direction * (1.f / length) : engine::Vec3{};
    _rb->addImpulseAtPosition(direction * kImpulse, ringPosition);
    const float torque = static_cast<float>(engine().random().range(kLeastTorque, kMostTorque));
    _rb->addTorque({-torque, 0.f, 0.f});
    _rb->setVelocity({0.f, -1.f, 0.f});
}

void PlatformPartController::remapHandles(engine::HandleRemap& r) {
    r(_rb);
    r(_mr);
    r(_collider);
}

std::string PlatformPartController::describe() const {
    return object().tag() + (isBadPlateform ? ", swings every " + std::to_string(time).substr(0, 4) + " s" : "");
}

void PlatformPartController::declareOperations(engine::Operations<PlatformPartController>& ops) {
    ops.add("MotionController", &PlatformPartController::MotionController);
}

} // namespace game
