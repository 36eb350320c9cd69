#pragma once
// PhysicsWorld: steps every body and shape of the engine once per fixed step, after the
// components' own fixed-step calls, so velocities the game sets in its step act in the same step.
// At time scale 0 there are no fixed steps and nothing moves.
//
// A step: gravity and pending forces change the dynamic bodies' velocities; each dynamic body moves
// (semi-implicit Euler), in sub-steps no longer than its thinnest shape so it cannot cross a thin
// shape in one step, and is pushed out of static and kinematic shapes along the normal, losing the
// velocity into them (no bounce, no friction: the games set their own velocities); two dynamic
// bodies push each other apart by their masses. Then every shape pair that touched is reported to
// both objects' ContactListeners as begun, staying or ended, and triggers through their own hooks.
// A pair is only looked at when one side has a body; two body-less shapes never touch, nor do two
// solid shapes neither of which is dynamic.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/EngineSystem.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec3.hpp"
#include "platform/engine/physics/ShapeCollision.hpp"

namespace engine {

class Body;
class CollisionShape;
class Object;
struct Contact;

class PhysicsWorld : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    Vec3 gravity() const { return gravity_; }
    void setGravity(const Vec3& g) { gravity_ = g; }
    // Shape pairs in contact after the last step, triggers included.
    std::size_t contactCount() const { return pairs_.size(); }

    void onFixedStep() override;

private:
    struct Entry {
        Handle<CollisionShape> shape;
        physics::WorldShape placed;
        Handle<Body> body;  // null for a body-less shape
        bool dynamic = false;
        bool trigger = false;
    };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // world ids, lower first
    struct Pair {
        Handle<CollisionShape> first, second;  // first has the lower id
        Handle<Object> firstObject, secondObject;
        std::uint64_t firstOffs = 0, secondOffs = 0;  // switch-offs seen when the contact began
        bool trigger = false;
        Vec3 point;
        Vec3 normal;  // from second towards first
    };
    struct Report {
        enum Phase { Begin, Stay, End } phase;
        Pair pair;
    };

    std::vector<Entry> gather();
    // The entries of the body's shapes.
    static std::vector<std::size_t> shapesOf(const std::vector<Entry>& entries, const Handle<Body>& body);
    void moveDynamic(std::vector<Entry>& entries, const Handle<Body>& body, const std::vector<std::size_t>& own, float step);
    void touchRemaining(std::vector<Entry>& entries);
    void record(const Entry& a, const Entry& b, const physics::Touch& touch);
    static void replace(std::vector<Entry>& entries, const std::vector<std::size_t>& own);
    std::vector<Report> compare() const;
    void deliver(const Report& report) const;
    static Handle<Object> bodyAbove(const Handle<Object>& shapeObject);
    void deliverTo(const Handle<Object>& to, Report::Phase phase, bool trigger, const Contact& contact) const;

    Vec3 gravity_{0.f, -9.81f, 0.f};
    std::uint64_t nextId_ = 1;
    std::map<PairKey, Pair> pairs_;    // after the last step
    std::map<PairKey, Pair> touched_;  // during this step
};

} // namespace engine
