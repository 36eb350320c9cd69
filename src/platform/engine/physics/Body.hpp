#pragma once
// Body: makes its object move under the physics world. A dynamic body is integrated on every fixed
// step and pushed out of what it runs into; a kinematic one goes wherever its object is put
// (parents, tweens, game code) and pushes dynamic bodies without being pushed. The shapes on the
// body's object and below it are the body's.
#include "platform/engine/Component.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {

class Body : public ComponentOf<Body> {
public:
    static constexpr float kDefaultMaxAngularSpeed = 7.f;  // rad/s

    void onWake() override;

    float mass() const { return mass_; }
    // Non-positive masses would divide by zero; they are kept at a gram.
    void setMass(float kg) { mass_ = kg > 0.001f ? kg : 0.001f; }
    // The body turns like a unit sphere of its mass: torque and angular impulse divide by the mass.
    float inertia() const { return mass_; }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on) { useGravity_ = on; }
    bool isKinematic() const { return kinematic_; }
    // Pending forces are dropped on the switch: a kinematic body is moved, not pushed.
    void setKinematic(bool on);

    Vec3 velocity() const { return velocity_; }
    void setVelocity(const Vec3& v) { velocity_ = v; }
    Vec3 angularVelocity() const { return angularVelocity_; }  // rad/s about world axes
    void setAngularVelocity(const Vec3& w) { angularVelocity_ = capped(w); }
    float maxAngularSpeed() const { return maxAngularSpeed_; }
    void setMaxAngularSpeed(float radPerSecond) { maxAngularSpeed_ = radPerSecond > 0 ? radPerSecond : 0; }

    // A force acts over the next fixed step (its velocity change is F × step / mass); an impulse
    // changes the velocity at once (J / mass). At a point, each also turns the body about its centre.
    void addForce(const Vec3& force);
    void addForceAtPosition(const Vec3& force, const Vec3& worldPoint);
    void addImpulse(const Vec3& impulse);
    void addImpulseAtPosition(const Vec3& impulse, const Vec3& worldPoint);
    void addTorque(const Vec3& torque);
    void addAngularImpulse(const Vec3& angularImpulse);

    // Called by the physics world: applies gravity and the step's forces, then forgets them.
    void applyForces(float step, const Vec3& gravity);

private:
    Vec3 capped(const Vec3& w) const;

    float mass_ = 1.f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    float maxAngularSpeed_ = kDefaultMaxAngularSpeed;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    Vec3 pendingForce_;   // summed until the next fixed step
    Vec3 pendingTorque_;
};

} // namespace engine
