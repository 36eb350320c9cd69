/*
 * Checks that a routine can be stopped only through the component that started it, and that a
 * clone takes over no hold on its original's routine. A spinner counts its turns once per frame,
 * so a rising count shows that its routine is alive, next to what the engine says about the id.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Routine.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Keeps its routine's id to stop it later.
class Spinner : public ComponentOf<Spinner> {
public:
    int turns = 0;
    HeldRoutine spin;

    void startSpinning() { spin = startRoutine(turn(), "turn"); }
    void stopSpinning() { stopRoutine(spin); }

private:
    Routine turn() {
        for (;;) {
            ++turns;
            co_await nextFrame();
        }
    }
};

class RoutineOwnerTest : public ::testing::Test {
protected:
    // Runs a frame and tells whether the spinner turned in it.
    static bool turnsInNextFrame(Engine& e, const Spinner& s) {
        const int before = s.turns;
        e.step();
        return s.turns > before;
    }

    // Starting the routine runs its first turn at once, so tests compare counts across a frame and
    // do not expect zero.
    void SetUp() override { original->startSpinning(); }

    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    // Must stay below the engine, because members are initialised in declaration order and this
    // one uses it.
    Handle<Spinner> original = eng->createObject("Wheel")->add<Spinner>();
};

TEST_F(RoutineOwnerTest, OnlyTheComponentThatStartedARoutineStopsIt) {
    auto other = eng->createObject("Other")->add<Spinner>();
    other->startSpinning();
    const RoutineId id = original->spin;
    ASSERT_TRUE(id);

    // A foreign id is ignored without an error.
    other->stopRoutine(id);
    EXPECT_TRUE(eng->isRoutineRunning(id));
    EXPECT_TRUE(turnsInNextFrame(*eng, *original));

    original->stopSpinning();
    EXPECT_FALSE(eng->isRoutineRunning(id));
    EXPECT_FALSE(turnsInNextFrame(*eng, *original));
    EXPECT_TRUE(turnsInNextFrame(*eng, *other));
}

TEST_F(RoutineOwnerTest, ACloneOfALiveObjectStartsWithNoRoutineOfItsOriginal) {
    const RoutineId originalId = original->spin;
    auto copy = eng->clone(original->objectHandle())->get<Spinner>();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->spin);

    // Stopping with an empty hold must do nothing.
    copy->stopSpinning();
    copy->stopRoutine(originalId);  // the original's id, however the copy came by it
    EXPECT_TRUE(eng->isRoutineRunning(originalId));
    EXPECT_TRUE(turnsInNextFrame(*eng, *original));

    copy->startSpinning();
    EXPECT_TRUE(copy->spin);
    // Guards against the copy's new routine reusing the id that is still running for the original.
    EXPECT_FALSE(static_cast<RoutineId>(copy->spin) == originalId);
    copy->stopSpinning();
    EXPECT_TRUE(eng->isRoutineRunning(originalId));
    EXPECT_FALSE(eng->isRoutineRunning(copy->spin));
}

} // namespace
