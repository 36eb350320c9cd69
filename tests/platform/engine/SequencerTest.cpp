/*
 * Checks how a SequencePlayer moves through a sequence built in code: when markers fire, how
 * tracks drive the objects bound to them, and what a clone or a loop changes. Tests register the
 * asset with combo() first, then build an object with scene(), whose player looks the asset up by
 * path. Engine time drives the player, and the results are read from the recorded calls, the
 * animator state, the objects' active flags and the count of sounds played.
 */
#include <gtest/gtest.h>

#include "platform/engine/Animator.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/Sounds.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Keeps the names of the operations called, in order, so repeated and missing marker calls both
// show.
class CutScene : public ComponentOf<CutScene> {
public:
    std::vector<std::string> calls;
    void TimeSlow() { calls.push_back("TimeSlow"); }
    void DestroyMe() { calls.push_back("DestroyMe"); }
    static void declareOperations(Operations<CutScene>& ops) {
        ops.add("TimeSlow", &CutScene::TimeSlow);
        ops.add("DestroyMe", &CutScene::DestroyMe);
    }
};

class SequencerTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();

    // Builds a four-second sequence: sound from 0.5 to 2.5, kick from 1 to 2, flash from 2 to 2.5,
    // and markers at 1.5 and 3. The times in the tests are chosen around these edges. Call it
    // before scene(), which needs the asset registered.
    std::shared_ptr<const SequenceAsset> combo() {
        SequenceAsset a;
        a.name = "Combo1";
        a.duration = 4.f;
        a.tracks = {
            {.name = "PlayerAnim1", .kind = SequenceTrack::Animation, .clips = {{.name = "Kick", .start = 1.f, .duration = 1.f}}},
            {.name = "Hit", .kind = SequenceTrack::Activation, .clips = {{.name = "flash", .start = 2.f, .duration = 0.5f}}},
            {.name = "Crowd", .kind = SequenceTrack::Audio,
             .clips = {{.name = "CrowdSource", .start = 0.5f, .duration = 2.f, .sound = {"crowd", 2.f}}}},
        };
        a.markers = {{1.5f, "TimeSlow", {}, ""}, {3.f, "DestroyMe", {}, ""}};
        return eng->system<Assets>().add("Cutscenes/Combo1", std::move(a));
    }
    // Returns the object and, when asked, hands out its player through the pointer. The player
    // stands still until a test calls play().
    Handle<Object> scene(Handle<SequencePlayer>* player = nullptr) {
        auto root = eng->createObject("ComboCutscene");
        root->add<CutScene>();
        auto p = root->add<SequencePlayer>();
        p->playOnWake = false;
        p->setAsset("Cutscenes/Combo1");
        if (player) *player = p;
        return root;
    }
};

TEST_F(SequencerTest, AMarkerFiresOnceWhenPlayCrossesItNotWhenThePositionIsSetPastIt) {
    combo();
    Handle<SequencePlayer> p;
    auto root = scene(&p);
    // Returns a copy, so each use is a fresh snapshot of the calls so far.
    auto calls = [&] { return root->get<CutScene>()->calls; };
    p->play();
    // From 0 to 1.6 the position crosses the marker at 1.5.
    eng->advance(1.6);
    EXPECT_EQ(calls(), (std::vector<std::string>{"TimeSlow"}));
    p->pause();
    // Paused, the position stays near 1.6 although three seconds of engine time pass.
    eng->advance(3.0);
    EXPECT_NEAR(p->time(), 1.6, 0.02);
    p->resume();
    // Goes on from 1.6 to about 1.8, so 1.5 is not crossed again.
    eng->advance(0.2);
    EXPECT_EQ(calls().size(), 1u);  // crossed once only

    p->setTime(3.5);                // past DestroyMe: not fired
    eng->advance(0.2);
    EXPECT_EQ(calls().size(), 1u);
    // Setting the position back fires nothing by itself; playing from 2.9 to about 3.1 then
    // crosses the marker at 3.
    p->setTime(2.9);
    eng->advance(0.2);
    EXPECT_EQ(calls(), (std::vector<std::string>{"TimeSlow", "DestroyMe"}));
    eng->advance(1.0);             // the end without a wrap stops it
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->time(), 0.0);
}

TEST_F(SequencerTest, BindingsDriveTheirObjectsAndSurviveCloning) {
    combo();
    AnimationGraph g;
    // The state is called "Kick" like the clip on the animation track, while the animation it
    // plays is "kick". Idle is where the animator rests before the clip begins.
    g.states = {{.name = "Idle", .clip = {"idle", 1.f}, .loop = true}, {.name = "Kick", .clip = {"kick", 1.f}}};
    auto graph = eng->system<Assets>().add("Players/Karatte", std::move(g));

    // The template binds actors inside its own tree; a clone's bindings point at the clone's actors.
    auto tmpl = scene();
    auto actor = tmpl->addChild("Actor");
    actor->add<Animator>(graph);
    auto flash = tmpl->addChild("Flash");
    auto outside = eng->createObject("Camera");
    auto p = tmpl->get<SequencePlayer>();
    // Bindings are keyed by track name, so these must equal the names given in combo().
    p->bind("PlayerAnim1", actor);
    p->bind("Hit", flash);
    p->bind("Crowd", outside);

    // Cloned after binding, so that the copy has bindings to redirect.
    auto copy = eng->clone(tmpl);
    auto cp = copy->get<SequencePlayer>();
    EXPECT_EQ(cp->binding("PlayerAnim1"), copy->findChild("Actor"));
    EXPECT_EQ(cp->binding("Hit"), copy->findChild("Flash"));
    // The camera is outside the cloned tree and has no counterpart in it, so the binding keeps
    // pointing at the same object.
    EXPECT_EQ(cp->binding("Crowd"), outside);
    EXPECT_EQ(cp->asset, p->asset);  // the asset is shared

    cp->play();
    // play() applies the tracks at time 0 at once, before any engine time passes.
    EXPECT_FALSE(copy->findChild("Flash")->activeSelf());  // outside its activation clip
    eng->advance(1.2);
    EXPECT_EQ(copy->findChild("Actor")->get<Animator>()->currentStateName(), "Kick");
    EXPECT_EQ(actor->get<Animator>()->currentStateName(), "Idle");  // the template's actor untouched
    // At about 2.2 the flash clip is active, and the crowd sound begun at 0.5 has been started
    // once, not once per frame.
    eng->advance(1.0);
    EXPECT_TRUE(copy->findChild("Flash")->activeSelf());
    EXPECT_EQ(eng->system<Sounds>().countPlays("crowd"), 1);
    // At about 2.7 the flash clip, which ended at 2.5, has switched its object off again.
    eng->advance(0.5);
    EXPECT_FALSE(copy->findChild("Flash")->activeSelf());
}

TEST_F(SequencerTest, ALoopingSequenceFiresItsMarkersEachPass) {
    combo();
    Handle<SequencePlayer> p;
    auto root = scene(&p);
    p->wrap = SequencePlayer::Wrap::Loop;
    p->play();
    // 10 = 4 + 4 + 2: the third pass stops at 2, past the marker at 1.5 but short of the one at 3,
    // which gives three calls and two.
    eng->advance(10.0);  // two whole passes and half of a third
    const auto calls = root->get<CutScene>()->calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "TimeSlow"), 3);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DestroyMe"), 2);
    EXPECT_TRUE(p->isPlaying());
}

} // namespace
