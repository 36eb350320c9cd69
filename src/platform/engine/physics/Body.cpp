/*
 * Keeps a body's velocities and gathers what acts on it between fixed steps. Forces and torques
 * add up in pending sums, which applyForces() turns into velocity and then clears, while impulses
 * change velocity at once. Kinematic bodies ignore all of these, and nothing here moves the object
 * itself.
 */
#include "platform/engine/physics/Body.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/physics/PhysicsMath.hpp"
#include "platform/engine/physics/PhysicsWorld.hpp"

namespace engine {

using physics::cross;

void Body::onWake() {
    // The world steps from the next frame on; a scene with bodies needs no other set-up.
    engine().system<PhysicsWorld>();
}

void Body::setKinematic(bool on) {
    kinematic_ = on;
    if (on) pendingForce_ = pendingTorque_ = {};
}

void Body::addForce(const Vec3& force) {
    if (!kinematic_) pendingForce_ += force;
}

void Body::addForceAtPosition(const Vec3& force, const Vec3& worldPoint) {
    addForce(force);
    // The arm starts at the object's position, which thus serves as the centre of mass. A force
    // along the arm has a zero cross product and causes no turn.
    addTorque(cross(worldPoint - object().position(), force));
}

void Body::addImpulse(const Vec3& impulse) {
    if (!kinematic_) velocity_ += impulse / mass_;
}

void Body::addImpulseAtPosition(const Vec3& impulse, const Vec3& worldPoint) {
    addImpulse(impulse);
    addAngularImpulse(cross(worldPoint - object().position(), impulse));
}

void Body::addTorque(const Vec3& torque) {
    if (!kinematic_) pendingTorque_ += torque;
}

void Body::addAngularImpulse(const Vec3& angularImpulse) {
    if (!kinematic_) angularVelocity_ = capped(angularVelocity_ + angularImpulse / inertia());
}

void Body::applyForces(float step, const Vec3& gravity) {
    if (kinematic_) return;
    if (useGravity_) velocity_ += gravity * step;
    // A force of 10 on a mass of 2 over 0.02 s adds 0.1; gravity is already an acceleration, so
    // mass does not enter there.
    velocity_ += pendingForce_ * (step / mass_);
    angularVelocity_ = capped(angularVelocity_ + pendingTorque_ * (step / inertia()));
    pendingForce_ = pendingTorque_ = {};
}

Vec3 Body::capped(const Vec3& w) const {
    const float speed = w.length();
    // Scaling the whole vector keeps the axis: (6, 8, 0) has length 10 and under a limit of 7
    // becomes (4.2, 5.6, 0).
    return speed > maxAngularSpeed_ ? w * (maxAngularSpeed_ / speed) : w;
}

} // namespace engine
