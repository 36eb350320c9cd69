/*
 * Checks when component hooks run, when destruction and scene loads take effect, and how objects
 * are found and placed. Recorder components append their hook calls to one shared journal, and
 * tests compare it with the expected order. Destruction waits for the engine to step, so those
 * tests step before looking at the outcome. A scene load is immediate between frames but is put
 * off to the end of the frame when asked for inside one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Shared by components on different objects so that their calls fall into a single order. It
// outlives each test, hence the clearing in SetUp.
std::vector<std::string> journal;

class Recorder : public ComponentOf<Recorder> {
public:
    std::string label = "r";
    bool throwOnFrame = false;

    void onWake() override { journal.push_back(label + ".wake"); }
    void onEnabled() override { journal.push_back(label + ".enabled"); }
    void onFirstFrame() override { journal.push_back(label + ".first"); }
    void onFrame() override {
        journal.push_back(label + ".frame");
        // The journal entry is written before the throw, so a failing frame still leaves its
        // trace.
        if (throwOnFrame) throw std::runtime_error("boom");
    }
    void onDisabled() override { journal.push_back(label + ".disabled"); }
    void onDestroyed() override { journal.push_back(label + ".destroyed"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Runs after this test's engine is built and the previous test's engine is gone, so nothing
    // either of them wrote can reach the new test.
    void SetUp() override { journal.clear(); }
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
};

TEST_F(LifecycleTest, WakesInsideCreationStartsNextFrameAndDiesAtEndOfFrame) {
    auto obj = eng->createObject("Thing");
    obj->add<Recorder>();
    // Both hooks have run by the time add returns. The first-frame hook waits for the next step,
    // where it comes just before the first onFrame.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.wake", "r.enabled"}));

    eng->step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.wake", "r.enabled", "r.first", "r.frame"}));

    journal.clear();
    obj->destroy();
    // Asked for between frames, it is still present until the next frame begins, and gone before
    // anything in that frame runs.
    EXPECT_TRUE(obj);
    EXPECT_TRUE(eng->find("Thing"));
    eng->step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r.disabled", "r.destroyed"}));
    EXPECT_FALSE(obj);
    EXPECT_FALSE(eng->find("Thing"));
}

// Destroys another object in its frame; the other's own frame still runs later in that frame.
class Destroyer : public ComponentOf<Destroyer> {
public:
    Handle<Object> target;
    void onFrame() override {
        // The handle turns false once the target is gone, so later frames do nothing.
        if (!target) return;
        target->destroy();
        journal.push_back(std::string("destroyer.sees.") + (Engine::current().find(target->name()) ? "it" : "nothing"));
    }
};

TEST_F(LifecycleTest, ADestroyInsideAFrameTakesEffectAtItsEnd) {
    auto destroyer = eng->createObject("Destroyer")->add<Destroyer>();
    auto victim = eng->createObject("Victim");
    // The label is set only after add has already run the wake and enabled hooks, so those two
    // entries carry the default "r" and the later ones "v".
    victim->add<Recorder>()->label = "v";
    destroyer->target = victim;
    eng->step();
    // The victim's first-frame hook comes before the destroyer's onFrame. The destroyed object can
    // still be found and still gets its own frame; its disabled and destroyed hooks follow at the
    // end.
    EXPECT_EQ(journal, (std::vector<std::string>{"r.wake", "r.enabled", "v.first", "destroyer.sees.it", "v.frame",
                                                 "v.disabled", "v.destroyed"}));
    EXPECT_FALSE(victim);
}

// Frames call only the hooks a class overrides; an override must never be missed, wherever it
// sits (in a base, kept private) and however the component came to be (added or cloned).
class Counts {
public:
    int frames = 0, lates = 0, steps = 0;
};
// The override sits in the private section of the class. Access does not affect virtual dispatch,
// so the engine must still find and call it.
class KeepsItPrivate : public ComponentOf<KeepsItPrivate>, public Counts {
    void onFrame() override { ++frames; }
};
class LateBase : public ComponentOf<LateBase>, public Counts {
public:
    void onLateFrame() override { ++lates; }
};
// Overrides only the fixed step and inherits the late-frame hook, so both must show up in its hook
// mask.
class FromLateBase : public ComponentOf<FromLateBase, LateBase> {
public:
    void onFixedStep() override { ++steps; }
};
class NoHooks : public ComponentOf<NoHooks> {};

TEST_F(LifecycleTest, EveryOverriddenFrameHookIsCalledAndNoOtherIsVisited) {
    // The mask has a bit for each overridden hook, and an override inherited from a base counts
    // like the class's own.
    EXPECT_EQ(NoHooks().frameHooks(), 0);
    EXPECT_EQ(LateBase().frameHooks(), Component::kOnLateFrame);
    EXPECT_EQ(FromLateBase().frameHooks(), Component::kOnLateFrame | Component::kOnFixedStep);
    auto o = eng->createObject("O");
    auto hidden = o->add<KeepsItPrivate>();
    auto derived = o->add<FromLateBase>();
    o->add<NoHooks>();
    // Cloned before the first step, while the counters are still 0, so whatever the copy counts
    // comes from calls made to the copy itself.
    auto copy = eng->clone(o);
    eng->step();
    eng->advance(1.0);
    for (auto* c : {static_cast<Counts*>(hidden.get()), static_cast<Counts*>(derived.get()),
                    static_cast<Counts*>(copy->get<KeepsItPrivate>().get()), static_cast<Counts*>(copy->get<FromLateBase>().get())}) {
        // The classes fill different counters, so the sum serves for both: frames for one, late
        // frames plus fixed steps for the other.
        EXPECT_GT(c->frames + c->lates + c->steps, 50);
    }
    EXPECT_EQ(hidden->frames, derived->lates);
    // Fixed steps come at about 50 per second of engine time, whatever the frame rate. The
    // tolerance of 1 allows for a step falling on either side of the boundary.
    EXPECT_NEAR(derived->steps, 50, 1);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto obj = eng->createObject("Sleeper");
    obj->setActive(false);
    // Adding to an inactive object runs no hooks. The wake is held back until setActive(true),
    // which runs it before returning.
    obj->add<Recorder>();
    eng->step();
    EXPECT_TRUE(journal.empty());
    obj->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.wake", "r.enabled"}));
    obj->setActive(false);
    EXPECT_EQ(journal.back(), "r.disabled");
}

TEST_F(LifecycleTest, ThrowingComponentIsLoggedAndOthersStillRun) {
    LogCapture log;
    auto a = eng->createObject("A")->add<Recorder>();
    a->label = "a";
    a->throwOnFrame = true;
    auto b = eng->createObject("B")->add<Recorder>();
    b->label = "b";
    // Two steps show that the exception from A stops neither B in the same frame nor the frames
    // after it.
    eng->step();
    eng->step();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.frame"), 2);
    EXPECT_TRUE(log.contains("Recorder.onFrame: boom"));
}

TEST_F(LifecycleTest, DestroyedHandleKeepsFieldsButEngineOperationsThrow) {
    auto obj = eng->createObject("Screen");
    auto rec = obj->add<Recorder>();
    rec->label = "kept";
    obj->destroy();
    eng->step();
    ASSERT_FALSE(rec);
    ASSERT_TRUE(rec == nullptr);
    // A handle to a destroyed component tests false and equals nullptr, yet its plain fields stay
    // readable. Calls that need the engine throw DestroyedError instead.
    EXPECT_EQ(rec->label, "kept");
    EXPECT_THROW(rec->object(), DestroyedError);
    EXPECT_THROW(obj->setActive(false), DestroyedError);
    EXPECT_THROW(rec->callLater("x", 1.f), DestroyedError);
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
    auto parent = eng->createObject("Parent");
    auto child = parent->addChild("Child");
    auto rec = child->add<Recorder>();
    parent->destroy();
    eng->step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(rec);
    // The child's component gets its destroyed hook even though only the parent was asked to go.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "r.destroyed"), journal.end());
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadsAndSceneObjectsDont) {
    eng->addScene("One", [](Engine& e) { e.createObject("FromOne"); });
    eng->addScene("Two", [](Engine& e) { e.createObject("FromTwo"); });
    // Called between frames, so the scene is built at once and FromOne can be found without a
    // step.
    eng->loadScene("One");
    auto keeper = eng->createObject("Keeper");
    eng->keepAcrossScenes(keeper);
    auto scenery = eng->find("FromOne");
    ASSERT_TRUE(scenery);

    eng->loadScene("Two");
    EXPECT_EQ(eng->activeSceneName(), "Two");
    EXPECT_TRUE(keeper);
    EXPECT_FALSE(scenery);
    EXPECT_TRUE(eng->find("FromTwo"));
    EXPECT_TRUE(eng->find("Keeper"));
}

TEST_F(LifecycleTest, SceneLoadAskedDuringAFrameHappensAtItsEnd) {
    eng->addScene("One", [](Engine& e) { e.createObject("FromOne"); });
    eng->addScene("Two", [](Engine& e) { e.createObject("FromTwo"); });
    // Scenes can also be loaded by index, counted from 0 in the order they were added.
    eng->loadScene(0);

    class Loader : public ComponentOf<Loader> {
    public:
        bool sawOldSceneAfterAsking = false;
        bool asked = false;
        void onFrame() override {
            // The loader sits on a kept object and outlives the scene change, so without this flag
            // it would ask for the load again in every frame.
            if (asked) return;
            asked = true;
            engine().loadScene("Two");
            sawOldSceneAfterAsking = static_cast<bool>(engine().find("FromOne"));
        }
    };
    auto keeper = eng->createObject("Keeper");
    eng->keepAcrossScenes(keeper);
    auto loader = keeper->add<Loader>();
    eng->step();  // first frame
    eng->step();
    EXPECT_TRUE(loader->sawOldSceneAfterAsking);
    EXPECT_EQ(eng->activeSceneName(), "Two");
    EXPECT_FALSE(eng->find("FromOne"));
}

TEST_F(LifecycleTest, SceneLoadWithProgressReportsAtMostNineTenthsUntilDone) {
    eng->addScene("One", [](Engine&) {});
    eng->addScene("Two", [](Engine& e) { e.createObject("FromTwo"); });
    eng->loadScene(0);
    auto load = eng->loadSceneWithProgress(1);
    float highest = 0;
    int frames = 0;
    // The cap of 100 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (!load->done && frames < 100) {
        eng->step();
        ++frames;
        // The limit of 0.9 holds only until the load is done, and the old scene stays active for
        // just as long.
        if (!load->done) {
            EXPECT_LE(load->progress, 0.9f);
            EXPECT_EQ(eng->activeSceneName(), "One");
        }
        highest = std::max(highest, load->progress);
    }
    EXPECT_TRUE(load->done);
    EXPECT_EQ(eng->activeSceneName(), "Two");
    EXPECT_TRUE(eng->find("FromTwo"));
}

TEST_F(LifecycleTest, FindsByNameTagAndPath) {
    auto root = eng->createObject("Header");
    root->setTag("Header");
    auto screens = root->addChild("Screens");
    auto coins = screens->addChild("Coins");
    auto hidden = eng->createObject("Hidden");
    hidden->setActive(false);

    EXPECT_EQ(eng->findWithTag("Header"), root);
    EXPECT_EQ(eng->findPath("Header/Screens/Coins"), coins);
    // A path may begin below the root: Coins is found by its name alone although it sits two
    // levels down.
    EXPECT_EQ(eng->findPath("Coins"), coins);
    EXPECT_FALSE(eng->find("Hidden"));                // bare names find active objects only
    EXPECT_EQ(eng->findPath("Hidden/"), hidden);      // paths reach inactive ones
    EXPECT_FALSE(eng->findPath("Header/Nope"));
}

TEST_F(LifecycleTest, WorldTransformFollowsParents) {
    auto parent = eng->createObject("P");
    parent->setLocalPosition({10, 0, 0});
    parent->setLocalEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 2, 2});
    auto child = parent->addChild("C");
    child->setLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is doubled to (2, 0, 0), turned 90 degrees about y to (0, 0, -2), then
    // moved by the parent's position to (10, 0, -2).
    const Vec3 w = child->position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.z, -2, 1e-4);
    // Sets a world position, so the parent's transform has to be undone: the local position
    // becomes (0, 0, -5), which scales to -10 along z, turns to -10 along x and cancels the
    // parent's 10.
    child->setPosition({0, 0, 0});
    EXPECT_NEAR(child->position().x, 0, 1e-4);
    EXPECT_NEAR(child->position().z, 0, 1e-4);
    const Vec3 e = Quat::fromEulerDegrees({7, 30, 0}).toEulerDegrees();
    EXPECT_NEAR(e.x, 7, 1e-3);
    EXPECT_NEAR(e.y, 30, 1e-3);
}

} // namespace
