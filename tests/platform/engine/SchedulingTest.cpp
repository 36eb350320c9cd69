/*
 * Checks when delayed calls, routines, fixed steps and posted tasks run, and which clock each one
 * follows. Most tests set a time scale, advance the engine by a span of real time and read
 * counters on a timer component. Delayed calls, fixed steps and waits in seconds follow scaled
 * time, while real-time waits and delayed posts do not. Errors inside scheduled work are expected
 * in the log, whereas bad spans and settings throw at the caller.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/Settings.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

class Timer : public ComponentOf<Timer> {
public:
    int ticks = 0;
    int rings = 0;
    // Negative until the routine has finished, so it also tells whether the wait is over.
    double routineEndedAtUnscaled = -1;
    std::vector<std::string> steps;
    bool startSequenceOnFrame = false;

    void onFrame() override {
        // Clears the flag as it reads it, so the sequence starts on one frame only.
        if (std::exchange(startSequenceOnFrame, false)) startRoutine(sequence());
    }

    void tick() { ++ticks; }
    void ring() { ++rings; }
    void fail() { throw std::runtime_error("fail called"); }

    Routine tinyScaledWait() {
        co_await seconds(0.00025);
        routineEndedAtUnscaled = engine().clock().preciseUnscaledTime();
    }
    Routine sequence() {
        steps.push_back("start");
        co_await nextFrame();
        steps.push_back("next");
        co_await realSeconds(1.0);
        steps.push_back("real");
        // Captures the component itself, which holds because routines end with the component that
        // runs them.
        co_await until([this] { return rings > 0; });
        steps.push_back("rung");
    }
    Routine throwing() {
        // Waiting first puts the throw inside a later frame, where the engine has to catch it, and
        // not inside the call that starts the routine.
        co_await nextFrame();
        throw std::runtime_error("routine broke");
    }
    Routine forever() {
        for (;;) {
            ++ticks;
            co_await nextFrame();
        }
    }

    // Delayed calls and routines started by name refer to these strings, so renaming one here
    // breaks the calls below at run time and not at compile time.
    static void declareOperations(Operations<Timer>& ops) {
        ops.add("tick", &Timer::tick);
        ops.add("ring", &Timer::ring);
        ops.add("fail", &Timer::fail);
        ops.add("sequence", &Timer::sequence);
    }
};

class Stepper : public ComponentOf<Stepper> {
public:
    int steps = 0;
    void onFixedStep() override { ++steps; }
};

class SchedulingTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    Handle<Timer> timer = eng->createObject("Clock")->add<Timer>();
};

TEST_F(SchedulingTest, DelayedCallsRunInScaledTimeAndStandStillAtScaleZero) {
    timer->callLater("tick", 1.f);
    eng->clock().setTimeScale(0);
    eng->advance(5);
    EXPECT_EQ(timer->ticks, 0);
    eng->clock().setTimeScale(1);
    // The five seconds at scale zero must not count: 0.9 s is still short of the delay, and 0.2 s
    // more passes it. The longer span at the end shows that the call fires once.
    eng->advance(0.9);
    EXPECT_EQ(timer->ticks, 0);
    eng->advance(0.2);
    EXPECT_EQ(timer->ticks, 1);
    eng->advance(3);
    EXPECT_EQ(timer->ticks, 1);
}

TEST_F(SchedulingTest, DelayedCallsFireOnInactiveObjectsRepeatAndCancel) {
    timer->object().setActive(false);
    timer->callRepeating("tick", 0.5f, 0.5f);
    // Due at 0.5, 1.0, 1.5 and 2.0 s; the extra 0.01 keeps the fourth call from hanging on
    // rounding at the last frame.
    eng->advance(2.01);
    EXPECT_EQ(timer->ticks, 4);
    EXPECT_TRUE(timer->isCallPending("tick"));
    timer->cancelCalls();
    eng->advance(2);
    EXPECT_EQ(timer->ticks, 4);
}

TEST_F(SchedulingTest, DelayedCallsAndRoutinesDieWithTheirComponent) {
    timer->callLater("tick", 1.f);
    timer->startRoutine(timer->forever());
    eng->step();
    timer->object().destroy();
    eng->step();  // the destroy takes effect at the end of this frame
    // Read only after the frame of the destroy, since the routine may still tick during it.
    const int before = timer->ticks;
    eng->advance(2);
    EXPECT_EQ(timer->ticks, before);
    EXPECT_EQ(eng->routineCount(), 0u);
}

TEST_F(SchedulingTest, AThrowingDelayedCallIsLoggedAndTheNextStillRuns) {
    LogCapture log;
    timer->callLater("fail", 0.1f);
    timer->callLater("tick", 0.1f);
    // Unlike a direct call of an unknown operation, which throws, this one ends in a log line.
    timer->callLater("noSuchOperation", 0.1f);
    eng->advance(0.5);
    EXPECT_EQ(timer->ticks, 1);
    EXPECT_TRUE(log.contains("fail called"));
    EXPECT_TRUE(log.contains("noSuchOperation"));
}

TEST_F(SchedulingTest, TinyScaledWaitAtTinyTimeScaleLastsItsRealLength) {
    eng->clock().setTimeScale(0.0001);
    const double start = eng->clock().preciseUnscaledTime();
    timer->startRoutine(timer->tinyScaledWait());
    // Each frame adds less than two millionths of a scaled second, so the wait takes about 150
    // frames and a clock that rounds such small amounts away would miss the mark.
    eng->advance(4);
    // Stops the test if the wait never ended, since the subtraction below would then use the -1
    // marker.
    ASSERT_GE(timer->routineEndedAtUnscaled, 0);
    // 0.00025 s at a scale of 0.0001 is 2.5 s of real time, to the frame.
    EXPECT_NEAR(timer->routineEndedAtUnscaled - start, 2.5, 1.0 / 60 + 1e-6);
}

TEST_F(SchedulingTest, RoutineWaitsOfEachKind) {
    timer->startRoutine("sequence");
    EXPECT_EQ(timer->steps, (std::vector<std::string>{"start"}));  // runs to its first wait at once
    eng->step();
    EXPECT_EQ(timer->steps.back(), "next");
    eng->clock().setTimeScale(0);  // real-time waits ignore the scale
    eng->advance(1.05);
    EXPECT_EQ(timer->steps.back(), "real");
    // A further second changes nothing, because the routine now waits for a condition and not for
    // time.
    eng->advance(1);
    EXPECT_EQ(timer->steps.back(), "real");
    timer->ring();
    eng->step();
    EXPECT_EQ(timer->steps.back(), "rung");
}

TEST_F(SchedulingTest, NextFrameWaitBegunInsideAFrameResumesOnTheNextFrame) {
    eng->step();  // the timer's first frame
    timer->startSequenceOnFrame = true;
    eng->step();  // routines run after the frame calls: this frame must not count as the next one
    EXPECT_EQ(timer->steps, (std::vector<std::string>{"start"}));
    eng->step();
    EXPECT_EQ(timer->steps, (std::vector<std::string>{"start", "next"}));
}

TEST_F(SchedulingTest, ThrowingRoutineEndsWithALogLineAndStoppedRoutineNeverResumes) {
    LogCapture log;
    timer->startRoutine(timer->throwing(), "throwing");
    eng->step();
    EXPECT_TRUE(log.contains("routine broke"));
    EXPECT_EQ(eng->routineCount(), 0u);

    auto id = timer->startRoutine(timer->forever());
    eng->step();
    const int ticks = timer->ticks;
    timer->stopRoutine(id);
    eng->advance(1);
    EXPECT_EQ(timer->ticks, ticks);
}

TEST_F(SchedulingTest, FixedStepsFollowScaledTime) {
    auto s = eng->createObject("S")->add<Stepper>();
    eng->step();  // first frame
    s->steps = 0;
    eng->advance(1.0);
    // Steps are 0.02 s long, so a second holds 50; the tolerance of one covers a remainder carried
    // in or out.
    EXPECT_NEAR(s->steps, 50, 1);
    eng->clock().setTimeScale(0);
    eng->advance(1.0);
    EXPECT_NEAR(s->steps, 50, 1);
}

// A hold (an ad covering the screen) stands every scaled thing still while real time runs on; the
// game's own time scale is neither lost nor overwritten, and time runs again at what the game set
// meanwhile once the last of the nested holds is let go.
TEST_F(SchedulingTest, HoldsStandScaledTimeStillAndKeepTheGamesOwnTimeScale) {
    auto s = eng->createObject("S")->add<Stepper>();
    eng->step();
    Clock& clock = eng->clock();
    clock.setTimeScale(0.5);
    // Taken at the start of a frame that has steps due: that frame's steps wait too.
    Clock::HoldId first = 0;
    // Posted tasks run in the next frame, which puts the start of the hold inside the frame
    // stepped below.
    eng->post("cover", [&] { first = clock.holdStill(); });
    s->steps = 0;
    // 0.2 s at a scale of 0.5 is 0.1 s of scaled time, or five fixed steps. The hold keeps them
    // back, and they are made up once it is over.
    eng->step(0.2);
    EXPECT_EQ(s->steps, 0) << "the frame the hold begins in";
    EXPECT_EQ(clock.deltaTime(), 0.f);
    const Clock::HoldId second = clock.holdStill();
    timer->callLater("tick", 0.1f);
    // Started under the hold, so its short scaled wait must not end until both holds are gone.
    timer->startRoutine(timer->tinyScaledWait());
    clock.setTimeScale(2.0);  // the game changes its own scale under the hold
    const double scaledBefore = clock.preciseTime();
    const double realBefore = clock.preciseUnscaledTime();
    eng->advance(3.0);
    EXPECT_EQ(s->steps, 0) << "no fixed step";
    EXPECT_EQ(timer->ticks, 0) << "delayed calls wait";
    EXPECT_LT(timer->routineEndedAtUnscaled, 0) << "scaled waits wait";
    EXPECT_EQ(clock.preciseTime(), scaledBefore);
    EXPECT_EQ(clock.deltaTime(), 0.f);
    EXPECT_NEAR(clock.preciseUnscaledTime() - realBefore, 3.0, 1e-6) << "real time runs on";
    EXPECT_EQ(clock.timeScale(), 2.0) << "the game reads back what it set";
    EXPECT_EQ(clock.effectiveTimeScale(), 0.0);

    clock.letGo(first);
    clock.letGo(first);  // twice: the other hold stays
    // Zero is what an unset hold id contains; letting it go must not touch the remaining hold.
    clock.letGo(0);
    EXPECT_EQ(clock.holdCount(), 1u);
    eng->advance(1.0);
    EXPECT_EQ(s->steps, 0) << "one hold is enough";

    clock.letGo(second);
    EXPECT_FALSE(clock.isHeldStill());
    eng->advance(1.0);
    // One second at scale 2 gives 2 / 0.02 = 100 steps, plus the five owed.
    EXPECT_NEAR(s->steps, 105, 1) << "at the game's scale of 2, with the 5 steps the hold kept back";
    EXPECT_EQ(timer->ticks, 1);
    EXPECT_GE(timer->routineEndedAtUnscaled, 0);
    EXPECT_EQ(clock.effectiveTimeScale(), 2.0);
}

TEST_F(SchedulingTest, SpansAndTimeScalesNoFrameLoopCanFinishAreRefusedOrCutShort) {
    auto s = eng->createObject("S")->add<Stepper>();
    eng->step();
    const auto frames = eng->clock().frameCount();
    // Frames of 1/60 s make no dent in these: refused before a single frame runs.
    EXPECT_THROW(eng->advance(1e300), std::invalid_argument);
    EXPECT_THROW(eng->advance(std::numeric_limits<double>::infinity()), std::invalid_argument);
    EXPECT_EQ(eng->clock().frameCount(), frames);
    // A frame at an absurd time scale runs the most fixed steps a frame may, and returns.
    s->steps = 0;
    eng->clock().setTimeScale(1e30);
    eng->step();
    EXPECT_EQ(s->steps, 17);
    // Not a number is stored as zero, so time stands still instead of spreading the bad value
    // through the clock.
    eng->clock().setTimeScale(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(eng->clock().timeScale(), 0.0);
    eng->clock().setTimeScale(1);
    s->steps = 0;
    // Steps beyond the cap must have been dropped: a backlog carried over from the absurd scale
    // would push this count far above 50.
    eng->advance(1.0);
    EXPECT_NEAR(s->steps, 50, 1) << "the clock counts steps as before";
}

// Does without the fixture, since each case needs to build an engine with settings of its own.
TEST(EngineFrameRate, ARateOutsideOneToAThousandNamesTheSettingsField) {
    for (const char* fps : {"0", "0.5", "-60", "1001", "1e12"}) {
        SCOPED_TRACE(fps);
        try {
            testing_support::makeEngine(std::string(R"({"game": {"framesPerSecond": )") + fps + "}}");
            ADD_FAILURE() << "accepted";
        } catch (const SettingsError& e) {
            const std::string message = e.what();
            // A reverse search that may only match at position 0 tests whether the message starts
            // with this text; the rejected value follows it.
            EXPECT_EQ(message.rfind("test-settings.json: field 'game.framesPerSecond' must be between 1 and 1000, not ", 0), 0u)
                << message;
        }
    }
    // A refused engine leaves none behind: the next one starts.
    EXPECT_NEAR(testing_support::makeEngine(R"({"game": {"framesPerSecond": 1000}})")->frameLength(), 0.001, 1e-12);
}

TEST_F(SchedulingTest, PostedTasksRunOnALaterFrame) {
    int ran = 0;
    eng->post("task", [&] { ++ran; });
    EXPECT_EQ(ran, 0);
    eng->step();
    EXPECT_EQ(ran, 1);
    // The delay is counted in real time: with the scale at zero it is still pending after 0.5 s
    // and has run by 1.1 s.
    eng->post("delayed", [&] { ++ran; }, 1.0);
    eng->clock().setTimeScale(0);
    eng->advance(0.5);
    EXPECT_EQ(ran, 1);
    eng->advance(0.6);
    EXPECT_EQ(ran, 2);
}

TEST_F(SchedulingTest, NamedOperationsConvertTheirArgument) {
    class Target : public ComponentOf<Target> {
    public:
        int i = 0;
        float f = 0;
        std::string s;
        void setI(int v) { i = v; }
        void setF(float v) { f = v; }
        void setS(const std::string& v) { s = v; }
        static void declareOperations(Operations<Target>& ops) {
            ops.add("setI", &Target::setI);
            ops.add("setF", &Target::setF);
            ops.add("setS", &Target::setS);
        }
    };
    auto t = eng->createObject("T")->add<Target>();
    // The argument is converted to the parameter's type in both directions, text to number and
    // number to text. Text that is no number throws instead of becoming 0.
    t->callOperation("setI", std::string("42"));
    t->callOperation("setF", 3);
    t->callOperation("setS", 1.5f);
    EXPECT_EQ(t->i, 42);
    EXPECT_FLOAT_EQ(t->f, 3.f);
    EXPECT_EQ(t->s, "1.5");
    EXPECT_THROW(t->callOperation("setI", std::string("forty")), OperationError);
    EXPECT_THROW(t->callOperation("missing"), OperationError);
    LogCapture log;
    // Sent through the object, an unknown name gives 0 and a log line, where the direct call on
    // the component above throws.
    EXPECT_EQ(t->object().sendOperation("missing"), 0);
    EXPECT_TRUE(log.contains("unknown operation 'missing'"));
}

} // namespace
