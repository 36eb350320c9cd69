/*
 * Tests the animator's state machine and the simpler clip player on a real engine stepped by hand.
 * Most tests share one small graph, registered under a path, with a looping Idle, a one-shot Punch
 * and a double-speed Dodge. Parameters set on an animator take effect when the engine next steps,
 * while play() changes the state at once. A clip event calls a named operation on the animator's
 * object, and state behaviours write to the fixture's log, so the tests can check both the order
 * and the number of calls.
 */
#include <gtest/gtest.h>

#include "platform/engine/Animator.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/ClipPlayer.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// A marker on the robot's hit state, as the practice machine's markers are.
struct HitMarker : StateBehaviour {
    // The callbacks are const because the marker belongs to a shared graph, so it writes through a
    // pointer to the fixture's log and keeps no state of its own.
    std::vector<std::string>* log;
    explicit HitMarker(std::vector<std::string>* l) : log(l) {}
    void onStateEnter(Animator&, const AnimatorStateInfo& i) const override { log->push_back("enter " + i.name); }
    void onStateExit(Animator&, const AnimatorStateInfo& i) const override { log->push_back("exit " + i.name); }
};

class Scorer : public ComponentOf<Scorer> {
public:
    int hits = 0;
    void hit() { ++hits; }
    // Registers the method under the name that the punch clip's event uses. The two strings must
    // match for the event to reach it.
    static void declareOperations(Operations<Scorer>& ops) { ops.add("hit", &Scorer::hit); }
};

class AnimationTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    std::vector<std::string> log;

    // Builds the shared graph and registers it under "Players/Practice". Call it before any
    // setGraph with that path. The returned pointer serves the tests that hand the graph straight
    // to an Animator.
    std::shared_ptr<const AnimationGraph> practiceGraph() {
        AnimationGraph g;
        g.name = "Practice";
        g.parameters = {{"btn1", AnimationParameter::Trigger}, {"DodgeLoop", AnimationParameter::Bool},
                        {"Punch", AnimationParameter::Float}};
        AnimationState idle{.name = "Idle", .tag = "Rest", .clip = {"idle", 2.f}, .loop = true};
        // Punch does not loop: when its 0.8 s are over it goes on to Idle through `next`, with no
        // transition needed.
        AnimationState punch{.name = "Punch", .tag = "Attack", .clip = {"punch", 0.8f}, .next = "Idle"};
        punch.clip.events = {{0.4f, "hit", {}}};
        punch.behaviours = {std::make_shared<HitMarker>(&log)};
        // At speed 2 the 0.5 s clip takes 0.25 s a pass.
        AnimationState dodge{.name = "Dodge", .tag = "Evade", .clip = {"dodge", 0.5f}, .speed = 2.f, .loop = true};
        g.states = {idle, punch, dodge};
        // An empty `from` matches any state, so DodgeLoop can interrupt whatever is playing. An
        // exitTime of 1 holds the way back to Idle until a full pass has played, even when the
        // bool is already off.
        g.transitions = {
            {.from = "Idle", .to = "Punch", .conditions = {{"btn1"}}},
            {.from = "", .to = "Dodge", .conditions = {{"DodgeLoop", AnimationCondition::If}}},
            {.from = "Dodge", .to = "Idle", .conditions = {{"DodgeLoop", AnimationCondition::IfNot}}, .exitTime = 1.f},
        };
        return eng->system<Assets>().add("Players/Practice", std::move(g));
    }
};

TEST_F(AnimationTest, ATriggerMovesToTheNextStateWhoseLengthAndTagReadBack) {
    practiceGraph();
    auto fighter = eng->createObject("Fighter");
    auto scorer = fighter->add<Scorer>();
    auto anim = fighter->add<Animator>();
    ASSERT_TRUE(anim->setGraph("Players/Practice"));
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(anim->currentStateTag(), "Rest");

    anim->setTrigger("btn1");
    eng->step();
    EXPECT_EQ(anim->currentStateName(), "Punch");
    EXPECT_EQ(anim->currentStateTag(), "Attack");
    EXPECT_FLOAT_EQ(anim->currentStateLength(), 0.8f);
    // Only Punch carries the marker, so entering Idle at the start leaves no line.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Punch"}));

    eng->advance(0.5);  // the event at 0.4 s calls the operation on the object once
    EXPECT_EQ(scorer->hits, 1);
    // About one second has now passed since the punch began, more than its 0.8 s. The hit count
    // must stay at 1 through the end of the clip.
    eng->advance(0.5);  // the clip ends and the state goes on to Idle
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(log.back(), "exit Punch");
    EXPECT_EQ(scorer->hits, 1);

    anim->setTrigger("btn1");
    anim->play("Dodge");  // a state without the trigger's transition keeps the trigger set
    EXPECT_FLOAT_EQ(anim->currentStateLength(), 0.25f);  // its speed 2 halves the pass
}

TEST_F(AnimationTest, BoolsAndExitTimesGateTransitions) {
    practiceGraph();
    auto anim = eng->createObject("Fighter")->add<Animator>();
    anim->setGraph("Players/Practice");
    anim->setBool("DodgeLoop", true);
    eng->step();
    EXPECT_EQ(anim->currentStateName(), "Dodge");
    anim->setBool("DodgeLoop", false);
    eng->step();
    EXPECT_EQ(anim->currentStateName(), "Dodge");  // waits for the end of its pass
    // Longer than the 0.25 s pass, so the end that the exit time waits for is reached.
    eng->advance(0.3);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_FALSE(anim->getBool("DodgeLoop"));
}

// A replaced clip is kept by the animator and copied with it, while the graph itself stays shared
// and unchanged.
TEST_F(AnimationTest, ReplacedClipsStayWithTheirAnimatorAndClonesShareTheGraph) {
    auto graph = practiceGraph();
    auto model = eng->createObject("Model");
    auto anim = model->add<Animator>(graph);
    // Set before cloning, so the copy must bring both the override and the speed along.
    anim->overrideClip("Punch", {"uppercut", 1.6f});
    anim->speed = 2.f;
    auto copy = eng->clone(model)->get<Animator>();
    EXPECT_EQ(copy->graph(), anim->graph());
    copy->play("Punch");
    EXPECT_FLOAT_EQ(copy->currentStateLength(), 0.8f);  // 1.6 s at speed 2
    EXPECT_EQ(copy->currentClip()->name, "uppercut");

    auto plain = eng->createObject("Other")->add<Animator>(graph);
    plain->play("Punch");
    // Same graph, no override: the original clip shows that overrideClip did not write into the
    // shared graph.
    EXPECT_EQ(plain->currentClip()->name, "punch");

    LogCapture capture;
    plain->play("NoSuchState");
    EXPECT_TRUE(capture.contains("NoSuchState"));
    // An unknown state is logged by name and otherwise ignored, so the current state goes on.
    EXPECT_EQ(plain->currentStateName(), "Punch");
    EXPECT_FALSE(eng->system<Assets>().find<AnimationGraph>("Missing/Controller"));
    EXPECT_TRUE(capture.contains("Missing/Controller"));
}

TEST_F(AnimationTest, ADisabledAnimatorFreezesAndAnUnscaledOneRunsWhilePaused) {
    practiceGraph();
    auto a = eng->createObject("Slider")->add<Animator>();
    a->setGraph("Players/Practice");
    a->play("Punch");
    eng->clock().setTimeScale(0);
    eng->advance(0.2);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.f);
    a->unscaledTime = true;
    eng->advance(0.2);
    // 0.2 s of the 0.8 s punch is a quarter. The tolerance of 0.03 is about 0.024 s, room for a
    // frame of rounding.
    EXPECT_NEAR(a->normalizedTime(), 0.25f, 0.03f);
    a->setEnabled(false);
    const float frozen = a->normalizedTime();
    // unscaledTime is still on, so only the disabling can be what holds the animator still.
    eng->advance(0.2);
    EXPECT_FLOAT_EQ(a->normalizedTime(), frozen);
    a->setEnabled(true);
    EXPECT_EQ(a->currentStateName(), "Punch");  // resumes where it froze
}

TEST_F(AnimationTest, TheClipPlayerPlaysNamedClipsLoopingOrNot) {
    auto legacy = eng->createObject("Legacy")->add<ClipPlayer>();
    legacy->addClip("Idle", {"fighter_idle", 1.f});
    legacy->setLoop("Idle", true);
    legacy->addClip("Bow", {"bow", 0.5f});
    EXPECT_TRUE(legacy->play("Idle"));
    // Two and a half times the length of the clip, so it is still playing only because it loops.
    eng->advance(2.5);
    EXPECT_TRUE(legacy->isPlaying("Idle"));
    legacy->play("Bow");
    eng->advance(0.6);
    // Without a name it asks about any clip. Bow ended after 0.5 s, and the looping Idle it
    // replaced does not come back by itself.
    EXPECT_FALSE(legacy->isPlaying());
    EXPECT_FALSE(legacy->play("Missing"));
}

} // namespace
