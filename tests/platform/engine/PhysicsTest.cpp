/*
 * Drives the physics world through a real engine and checks what bodies and contact hooks report.
 * The fixture builds named objects, gives balls a shape, a body and a log, and advances the engine
 * by whole fixed steps. The log turns contact hooks into strings, so a test compares the order of
 * begins and ends as a list and reads the newest contact's point and normal separately. Expected
 * numbers are worked out from a step of 0.02 s, so changing the step length or the default gravity
 * shifts many of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "platform/engine/physics/ContactListener.hpp"
#include "platform/engine/physics/PhysicsWorld.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Writes down every contact hook as "<hook> <other object>".
class ContactLog : public ComponentOf<ContactLog>, public ContactListener {
public:
    std::vector<std::string> events;
    Contact last;
    void onContactBegin(const Contact& c) override { note("begin", c); }
    void onContactStay(const Contact& c) override { note("stay", c); }
    void onContactEnd(const Contact& c) override { note("end", c); }
    void onTriggerBegin(const Contact& c) override { note("trigger begin", c); }
    void onTriggerStay(const Contact& c) override { note("trigger stay", c); }
    void onTriggerEnd(const Contact& c) override { note("trigger end", c); }
    // Events other than stays, which come every step and only pad the record.
    std::vector<std::string> changes() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e.find("stay") == std::string::npos) out.push_back(e);
        return out;
    }
    int count(const std::string& event) const {
        int n = 0;
        // The comparison yields 0 or 1, so adding it counts exact matches; "begin Floor" does not
        // count "trigger begin Floor".
        for (const auto& e : events) n += e == event;
        return n;
    }

private:
    void note(const char* what, const Contact& c) {
        events.push_back(std::string(what) + " " + (c.other.assigned() ? c.other->name() : "?"));
        // Overwritten by stays and ends as well as begins, so a test that wants the data of one
        // particular hook must read it before another arrives.
        last = c;
    }
};

void expectNear(const Vec3& got, const Vec3& want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

class PhysicsTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();

    // Angles are in degrees, as the 45-degree box in the shape table shows.
    Handle<Object> object(const std::string& name, Vec3 at, Vec3 euler = {}) {
        auto o = eng->createObject(name);
        o->setPosition(at);
        o->setEulerAngles(euler);
        return o;
    }
    // A dynamic ball with a log, gravity off unless asked.
    Handle<Object> ball(Vec3 at, Vec3 velocity, bool gravity = false) {
        auto o = object("Ball", at);
        CollisionShape::sphere(*o, 0.5f);
        auto body = o->add<Body>();
        body->setUseGravity(gravity);
        body->setVelocity(velocity);
        o->add<ContactLog>();
        return o;
    }
    void steps(int n) {
        // One engine frame per fixed step, so at a time scale of 1 the argument can be read as a
        // number of physics steps: 50 of them make one second.
        for (int i = 0; i < n; ++i) eng->step(Clock::kFixedStep);
    }
};

using Kind = CollisionShape::Kind;

// One shape of a pair, written flat so that the table stays readable. Fields that the kind does
// not use are left at zero, and an axis of 0 lays a capsule along x while 1 stands it along y.
struct Placement {
    Kind kind;
    Vec3 at;
    Vec3 euler;
    Vec3 size;     // box
    float radius;  // sphere, capsule
    float height;  // capsule
    int axis;      // capsule
};

struct PairCase {
    const char* name;
    Placement first, second;
    bool hit;
    // Compared only for pairs that should touch; a miss leaves them empty.
    Vec3 point, normal;  // normal from the second towards the first
};

TEST_F(PhysicsTest, ShapePairsTouchAtAPointWithANormalOrNotAtAll) {
    const Placement unitBox{Kind::Box, {}, {}, {1, 1, 1}, 0, 0, 1};
    const Placement bigBox{Kind::Box, {}, {}, {2, 2, 2}, 0, 0, 1};
    const Placement lyingCapsule{Kind::Capsule, {}, {}, {}, 0.25f, 2.5f, 0};
    // The near misses are tight on purpose. A unit box turned by 45 degrees reaches 0.707 below
    // its centre, so at 1.2 its corner is at 0.493, inside the lower box's top of 0.5, while at
    // 1.25 it is at 0.543 and clear. A capsule's height includes its round ends: the standing one
    // of height 2 reaches down to 0.4 from 1.4, but only to 0.6 from 1.6. For the sphere past the
    // capsule's end, the point is midway between 1.1 and 1.25, which is 1.175.
    const PairCase cases[] = {
        {"sphere on a box", {Kind::Sphere, {0, 1.4f, 0}, {}, {}, 0.5f, 0, 1}, bigBox, true, {0, 1, 0}, {0, 1, 0}},
        {"sphere clear of a box", {Kind::Sphere, {0, 1.6f, 0}, {}, {}, 0.5f, 0, 1}, bigBox, false, {}, {}},
        {"sphere beside a box's edge", {Kind::Sphere, {1.3f, 1.3f, 0}, {}, {}, 0.5f, 0, 1}, bigBox, true, {1, 1, 0},
         {0.7071f, 0.7071f, 0}},
        {"corner of a turned box into a box", {Kind::Box, {0, 1.2f, 0}, {0, 0, 45}, {1, 1, 1}, 0, 0, 1}, unitBox, true,
         {0, 0.5f, 0}, {0, 1, 0}},
        {"turned box just clear", {Kind::Box, {0, 1.25f, 0}, {0, 0, 45}, {1, 1, 1}, 0, 0, 1}, unitBox, false, {}, {}},
        {"the same box unturned is clear", {Kind::Box, {0, 1.1f, 0}, {}, {1, 1, 1}, 0, 0, 1}, unitBox, false, {}, {}},
        {"box beside a box", {Kind::Box, {0.9f, 0.3f, 0}, {}, {1, 1, 1}, 0, 0, 1}, unitBox, true, {0.45f, 0.15f, 0},
         {1, 0, 0}},
        {"standing capsule on a box", {Kind::Capsule, {0, 1.4f, 0}, {}, {}, 0.25f, 2, 1}, unitBox, true, {0, 0.5f, 0},
         {0, 1, 0}},
        {"standing capsule clear", {Kind::Capsule, {0, 1.6f, 0}, {}, {}, 0.25f, 2, 1}, unitBox, false, {}, {}},
        {"lying capsule on a box", {Kind::Capsule, {0, 0.7f, 0}, {}, {}, 0.25f, 2.5f, 0}, unitBox, true, {0, 0.5f, 0},
         {0, 1, 0}},
        {"sphere over a capsule's side", lyingCapsule, {Kind::Sphere, {0.8f, 0.7f, 0}, {}, {}, 0.5f, 0, 1}, true,
         {0.8f, 0.225f, 0}, {0, -1, 0}},
        {"sphere past a capsule's end", lyingCapsule, {Kind::Sphere, {1.6f, 0, 0}, {}, {}, 0.5f, 0, 1}, true,
         {1.175f, 0, 0}, {-1, 0, 0}},
        {"sphere clear of a capsule", lyingCapsule, {Kind::Sphere, {0.8f, 0.8f, 0}, {}, {}, 0.5f, 0, 1}, false, {}, {}},
    };
    auto place = [&](const Placement& p) {
        auto o = object("Shape", p.at, p.euler);
        CollisionShape& s = p.kind == Kind::Sphere ? CollisionShape::sphere(*o, p.radius)
                            : p.kind == Kind::Box  ? CollisionShape::box(*o, p.size)
                                                   : CollisionShape::capsule(*o, p.radius, p.height, p.axis);
        // The placed shape is handed straight to the collision function. No step runs in this
        // test, so the objects left over from earlier rows cannot affect later ones.
        return s.placed();
    };
    for (const PairCase& c : cases) {
        const physics::Touch t = physics::collide(place(c.first), place(c.second));
        EXPECT_EQ(t.hit, c.hit) << c.name;
        // A wrong hit or miss has been recorded just above; without a touch on both sides there is
        // no point or normal worth comparing.
        if (!c.hit || !t.hit) continue;
        expectNear(t.point, c.point, 0.02f, std::string(c.name) + ": point");
        expectNear(t.normal, c.normal, 0.01f, std::string(c.name) + ": normal");
        EXPECT_GE(t.depth, 0.f) << c.name;
    }
}

TEST_F(PhysicsTest, AFallingBallBeginsStaysAndEndsItsContactWithTheFloor) {
    auto floor = object("Floor", {0, -0.5f, 0});
    CollisionShape::box(*floor, {10, 1, 10});
    // The ball's underside starts 0.1 above the floor's top at 0. Gravity closes that gap in about
    // seven steps, which leaves well over ten of the thirty for stays.
    auto b = ball({0, 0.6f, 0}, {}, true);
    auto& log = *b->get<ContactLog>();
    steps(30);
    ASSERT_EQ(log.count("begin Floor"), 1);
    EXPECT_GT(log.count("stay Floor"), 10);
    // Resting on the floor, not sinking into it and not bouncing off it.
    EXPECT_NEAR(b->position().y, 0.5f, 0.01f);
    EXPECT_NEAR(b->get<Body>()->velocity().y, 0.f, 0.2f);
    expectNear(log.last.point, {0, 0, 0}, 0.02f, "point");
    expectNear(log.last.normal, {0, 1, 0}, 0.01f, "normal");

    // Ten steps at 5 m/s upwards, less about 0.22 m lost to gravity, lift the centre from 0.5 to
    // roughly 1.28. That clears the floor, so the contact has to end.
    b->get<Body>()->setVelocity({0, 5, 0});
    steps(10);
    EXPECT_EQ(log.changes(), (std::vector<std::string>{"begin Floor", "end Floor"}));
    EXPECT_GT(b->position().y, 1.f);
}

TEST_F(PhysicsTest, SwitchingAShapeOffEndsItsContactsAndOnAgainBeginsANewOne) {
    auto floor = object("Floor", {0, -0.5f, 0});
    auto& shape = CollisionShape::box(*floor, {10, 1, 10});
    auto floorLog = floor->add<ContactLog>();
    auto b = ball({0, 0.5f, 0}, {}, true);
    steps(5);
    ASSERT_EQ(floorLog->changes(), std::vector<std::string>{"begin Ball"});

    // Off and on within one frame, as a chop swung again does: a new contact, with its point.
    shape.setEnabled(false);
    shape.setEnabled(true);
    // Cleared so that the point and normal checked below must come from the new contact and not
    // from the first one.
    floorLog->last = {};
    steps(1);
    EXPECT_EQ(floorLog->changes(), (std::vector<std::string>{"begin Ball", "end Ball", "begin Ball"}));
    expectNear(floorLog->last.point, {0, 0, 0}, 0.02f, "point of the new contact");
    // The normal points towards the object whose log receives it: down for the floor here, up for
    // the ball in the test before.
    expectNear(floorLog->last.normal, {0, -1, 0}, 0.01f, "normal towards the floor");

    shape.setEnabled(false);
    // Ten steps of free fall drop the ball by about 0.22 m, from 0.5 to about 0.28, which is under
    // the limit checked below.
    steps(10);
    EXPECT_EQ(floorLog->changes().back(), "end Ball");
    EXPECT_LT(b->position().y, 0.4f) << "nothing holds the ball up";
}

TEST_F(PhysicsTest, ATriggerReportsItsOwnHooksAndPushesNothing) {
    auto gate = object("Gate", {2, 0, 0});
    // The gate spans x from 1.75 to 2.25, so a ball of radius 0.5 overlaps it while its centre is
    // between 1.25 and 2.75. At 0.1 m a step it is well past the gate after fifty steps.
    CollisionShape::box(*gate, {0.5f, 3, 3}).isTrigger = true;
    auto b = ball({0, 0, 0}, {5, 0, 0});
    auto& log = *b->get<ContactLog>();
    steps(50);
    EXPECT_EQ(log.changes(), (std::vector<std::string>{"trigger begin Gate", "trigger end Gate"}));
    EXPECT_GT(log.count("trigger stay Gate"), 0);
    // Compared exactly: even a tiny push from the trigger, or any damping of the body, would show
    // here.
    EXPECT_EQ(b->get<Body>()->velocity().x, 5.f);
    EXPECT_NEAR(b->position().x, 5.f, 0.01f);
}

TEST_F(PhysicsTest, AKinematicShapeUnderAMovingParentPushesABallAside) {
    auto arm = object("Arm", {0, 0, 0});
    auto fist = arm->addChild("Fist");
    fist->setLocalPosition({1, 0, 0});
    CollisionShape::box(*fist, {0.5f, 0.5f, 0.5f});
    // The kinematic body sits on the child while only the parent is moved, so the physics has to
    // pick up the fist's world position from the hierarchy.
    fist->add<Body>()->setKinematic(true);
    auto b = ball({2.5f, 0, 0}, {});
    // The fist's face starts at 1.25 and the ball's side at 2, so the first fifteen moves only
    // close the gap. The last five push the ball by 0.25, from 2.5 to 2.75.
    for (int i = 0; i < 20; ++i) {
        arm->setPosition(arm->position() + Vec3{0.05f, 0, 0});
        steps(1);
    }
    // The fist's face ends at 1 + 1 + 0.25 = 2.25; the ball's left side stays at it.
    EXPECT_NEAR(b->position().x, 2.75f, 0.02f);
    EXPECT_EQ(b->get<ContactLog>()->changes(), std::vector<std::string>{"begin Fist"});
    EXPECT_NEAR(fist->position().x, 2.f, 1e-4f) << "kinematic: the ball does not push back";
}

TEST_F(PhysicsTest, ForcesActOverTheNextStepImpulsesAtOnceAndGravityIsSettable) {
    struct Case {
        const char* name;
        float mass;
        bool useForce;
        Vec3 push;
        Vec3 velocityAtOnce, velocityAfterAStep;
    };
    // A force is spread over one step and divided by the mass: 1750 × 0.02 / 1 = 35, and 7 for a
    // mass of 5. An impulse is divided by the mass alone, at once: 10 / 2 = 5.
    const Case cases[] = {
        {"the shooter's single push of 1750", 1, true, {0, 0, 1750}, {}, {0, 0, 35}},
        {"a force on a heavier body", 5, true, {0, 0, 1750}, {}, {0, 0, 7}},
        {"the jumper's drop as an impulse", 1, false, {0, -10, 0}, {0, -10, 0}, {0, -10, 0}},
        {"an impulse on a heavier body", 2, false, {10, 0, 0}, {5, 0, 0}, {5, 0, 0}},
    };
    // Without gravity the push is the only thing that can change the velocity.
    eng->system<PhysicsWorld>().setGravity({});
    for (const Case& c : cases) {
        auto o = object(c.name, {});
        auto body = o->add<Body>();
        body->setMass(c.mass);
        if (c.useForce)
            body->addForce(c.push);
        else
            body->addImpulse(c.push);
        expectNear(body->velocity(), c.velocityAtOnce, 1e-4f, std::string(c.name) + " at once");
        steps(1);
        expectNear(body->velocity(), c.velocityAfterAStep, 1e-3f, std::string(c.name) + " after a step");
        // A force left in the accumulator would double the velocity here, to 70 instead of 35 in
        // the first case.
        steps(1);
        expectNear(body->velocity(), c.velocityAfterAStep, 1e-3f, std::string(c.name) + ": spent after one step");
        o->destroy();
    }
    eng->system<PhysicsWorld>().setGravity({0, -9.81f, 0});
    auto falling = object("Falling", {});
    auto body = falling->add<Body>();
    steps(1);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.02f, 1e-5f);
    EXPECT_NEAR(falling->position().y, -9.81f * 0.02f * 0.02f, 1e-6f) << "semi-implicit: moved by the new velocity";
}

TEST_F(PhysicsTest, APushAtAPointTurnsTheBodyUpToItsAngularCap) {
    eng->system<PhysicsWorld>().setGravity({});
    auto o = object("Projectile", {});
    auto body = o->add<Body>();
    body->addTorque({0, 50 * 1750.f, 50 * 1750.f});
    steps(1);
    // The length matters as well as the direction: limiting y and z separately to the cap would
    // keep them equal, yet give a vector √2 times too long.
    EXPECT_NEAR(body->angularVelocity().length(), Body::kDefaultMaxAngularSpeed, 1e-4f);
    EXPECT_NEAR(body->angularVelocity().y, body->angularVelocity().z, 1e-4f) << "capped along the torque's axis";

    body->setAngularVelocity({});
    // Raised well above the expected speed of 2, so that the cap cannot hide a wrong result.
    body->setMaxAngularSpeed(100);
    // Both expected values equal the raw impulse, so they rely on a fresh body having a mass of 1
    // and a moment of inertia of 1 about y.
    body->addImpulseAtPosition({0, 0, 2}, {1, 0, 0});  // r × J = (0, -2, 0)
    expectNear(body->angularVelocity(), {0, -2, 0}, 1e-4f, "angular impulse");
    expectNear(body->velocity(), {0, 0, 2}, 1e-4f, "linear share of the impulse");
}

TEST_F(PhysicsTest, NothingMovesAtTimeScaleZero) {
    auto b = ball({0, 0, 0}, {3, 0, 0}, true);
    eng->clock().setTimeScale(0);
    // A full second of real time passes, with gravity on and a velocity set, yet position and
    // velocity must stay exactly as they were.
    eng->advance(1.0);
    EXPECT_EQ(b->position(), Vec3{});
    EXPECT_EQ(b->get<Body>()->velocity(), (Vec3{3, 0, 0}));
    eng->clock().setTimeScale(1);
    steps(1);
    EXPECT_GT(b->position().x, 0.f);
}

TEST_F(PhysicsTest, AFastBoxDoesNotPassAThinFist) {
    eng->system<PhysicsWorld>().setGravity({});
    auto fist = object("Fist", {3, 0, 0});
    CollisionShape::box(*fist, {0.1f, 1, 1});
    auto shot = object("Shot", {0, 0, 0});
    CollisionShape::box(*shot, {0.3f, 0.3f, 0.3f});
    auto body = shot->add<Body>();
    auto log = shot->add<ContactLog>();
    body->addForce({1750, 0, 0});  // 35 m/s: 0.7 m a step, seven fists' widths
    // Unhindered, the shot would be at 14 after twenty steps, and the step from 2.8 to 3.5 would
    // carry it right over the fist, whose near face is at 2.95. Checking for overlap only at the
    // end of each step is therefore not enough.
    steps(20);
    EXPECT_LT(shot->position().x, 3.f);
    EXPECT_EQ(log->changes(), std::vector<std::string>{"begin Fist"});
    EXPECT_NEAR(log->last.point.x, 2.95f, 0.02f);
}

TEST_F(PhysicsTest, ADestroyedObjectsShapeLeavesWithItAndEndsItsContacts) {
    auto floor = object("Floor", {0, -0.5f, 0});
    CollisionShape::box(*floor, {10, 1, 10});
    auto b = ball({0, 0.5f, 0}, {}, true);
    steps(3);
    floor->destroy();  // between frames: gone before the next frame's steps
    // The ball's log must still be able to read the name of the destroyed floor during the end
    // hook; otherwise the entry would be "end ?".
    steps(1);
    EXPECT_EQ(b->get<ContactLog>()->changes(), (std::vector<std::string>{"begin Floor", "end Floor"}));
    // Checks the world's own bookkeeping too: a pair left behind would not show in the ball's log.
    EXPECT_EQ(eng->system<PhysicsWorld>().contactCount(), 0u);
}

} // namespace
