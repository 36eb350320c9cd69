// What every cut-scene listener shares: binding actors to tracks by prefix, the placed bind and its
// marker, the bone search and the sound switch, on a bare engine.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "support/TestEngine.hpp"

namespace {

using engine::Handle;
using engine::Object;
using engine::Vec3;

// The smallest listener: nothing of its own beyond what all of them share.
class PlainScene : public engine::ComponentOf<PlainScene, game::CutsceneListenerBase> {};

// A scene root built by hand: a sequence player with six plain tracks and one audio track, the
// plain listener, and two actors to bind. The track names overlap on purpose, so that a short
// prefix such as "P1" or "Player" reaches more than one of them.
class CutsceneBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto sequence = std::make_shared<engine::SequenceAsset>();
        for (const char* name : {"P1Anim", "P10Anim", "Player", "Player2Anim", "PlayerShow", "O1Anim"})
            sequence->tracks.push_back({.name = name});
        // The clip's name is what counts here: the mute test creates an object called
        // "CrowdSource" and expects it to be found by that name.
        engine::SequenceTrack crowd{.name = "CrowdAudio", .kind = engine::SequenceTrack::Audio};
        crowd.clips.push_back({.name = "CrowdSource", .start = 0.f, .duration = 1.f, .sound = {"crowd", 1.f}});
        sequence->tracks.push_back(crowd);
        root = e->createObject("Scene");
        player = root->add<engine::SequencePlayer>();
        // The sequence must not start by itself, so that the tests see just the effect of the
        // binds.
        player->playOnWake = false;
        player->asset = sequence;
        scene = root->add<PlainScene>();
        // There is no template here to connect the listener with its player, so it is done by
        // hand. Binding goes through this field.
        scene->sequencer = player;
        for (const char* name : {"a", "b"}) actors[name] = e->createObject(name);
    }
    // Track name -> bound actor's name, unbound tracks left out.
    std::map<std::string, std::string> bound() const {
        // A map sorts by track name, so the comparison does not depend on the order in which the
        // tracks were bound.
        std::map<std::string, std::string> out;
        for (const auto& [track, object] : player->bindings())
            if (object) out[track] = object->name();
        return out;
    }

    std::unique_ptr<engine::Engine> e = testing_support::makeEngine();
    Handle<Object> root;
    Handle<engine::SequencePlayer> player;
    Handle<PlainScene> scene;
    std::map<std::string, Handle<Object>> actors;
};

struct BindCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> binds;  // prefix, actor, in order
    std::map<std::string, std::string> expected;
};

// A prefix takes each track whose name starts with it and overwrites earlier binds. Where one
// prefix begins another, the longer one must therefore be bound last: "Player" then "Player2"
// leaves Player2Anim with b, the other order leaves it with a.
TEST_F(CutsceneBindingTest, PrefixesBindEveryMatchingTrackAndTheLaterBindWins) {
    const BindCase cases[] = {
        {"no match binds nothing", {{"Boss", "a"}}, {}},
        {"several matches get the same actor", {{"Player", "a"}}, {{"Player", "a"}, {"Player2Anim", "a"}, {"PlayerShow", "a"}}},
        {"Player then Player2", {{"Player", "a"}, {"Player2", "b"}},
         {{"Player", "a"}, {"Player2Anim", "b"}, {"PlayerShow", "a"}}},
        {"Player2 then Player undoes it", {{"Player2", "b"}, {"Player", "a"}},
         {{"Player", "a"}, {"Player2Anim", "a"}, {"PlayerShow", "a"}}},
        {"P1 also takes P10", {{"P1", "a"}}, {{"P1Anim", "a"}, {"P10Anim", "a"}}},
        {"P1 then P10", {{"P1", "a"}, {"P10", "b"}}, {{"P1Anim", "a"}, {"P10Anim", "b"}}},
    };
    for (const BindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One player serves all cases, and the whole set of bindings is compared, so a track left
        // from the case before would fail the next one.
        player->clearBindings();
        for (const auto& [prefix, actor] : c.binds) scene->SetCharacter(prefix, actors.at(actor));
        EXPECT_EQ(bound(), c.expected);
    }
}

// The actor takes position, rotation and scale from the marker and is bound like any other. The
// marker is only marked for removal, which is why several actors can share it within one frame.
TEST_F(CutsceneBindingTest, APlacedBindCopiesTheMarkerWhichLastsToTheEndOfTheFrame) {
    auto marker = e->createObject("Marker");
    marker->setLocalPosition({1.f, 2.f, 3.f});
    marker->setLocalEulerAngles({0.f, 90.f, 0.f});
    marker->setLocalScale({2.f, 2.f, 2.f});
    auto animator = actors.at("a")->add<engine::Animator>();
    // Switched on first, so that finding it off after the bind shows that the bind did it.
    animator->applyRootMotion = true;

    scene->SetCharacterPlaced("P1", actors.at("a"), marker);
    // A second bind in the same frame still reads the marker.
    ASSERT_TRUE(marker) << "the marker stays until the frame ends";
    scene->SetCharacterPlaced("O1", actors.at("b"), marker);
    for (const char* name : {"a", "b"}) {
        SCOPED_TRACE(name);
        const auto& actor = *actors.at(name);
        EXPECT_EQ(actor.localPosition(), (Vec3{1.f, 2.f, 3.f}));
        EXPECT_NEAR(actor.localEulerAngles().y, 90.f, 1e-4);
        EXPECT_EQ(actor.localScale(), (Vec3{2.f, 2.f, 2.f}));
    }
    EXPECT_FALSE(animator->applyRootMotion) << "the sequence moves a placed actor";
    // The placed bind matches by prefix too: "P1" takes P10Anim along with P1Anim.
    EXPECT_EQ(bound(), (std::map<std::string, std::string>{{"P1Anim", "a"}, {"P10Anim", "a"}, {"O1Anim", "b"}}));

    e->step(0.02);
    EXPECT_FALSE(marker) << "the marker is gone after the frame";
    // Only the marker is removed. The actors placed by it outlive the frame.
    EXPECT_TRUE(actors.at("a") && actors.at("b"));
}

TEST_F(CutsceneBindingTest, TheBoneSearchIsPreOrderAndMatchesWholeNames) {
    // Hips > [Spine > [Chest > [Hand(deep)]], Hand(shallow), HandIndex]: pre-order meets the deep
    // one first, a breadth-first search would find the shallow one.
    auto hips = e->createObject("rig:Hips");
    // The spine has to be added before the shallow hand: a pre-order search finishes the first
    // child's whole branch before it looks at the next child.
    auto chest = hips->addChild("rig:Spine")->addChild("rig:Chest");
    auto deep = chest->addChild("rig:RightHand");
    auto shallow = hips->addChild("rig:RightHand");
    hips->addChild("rig:RightHandIndex1");
    using Base = game::CutsceneListenerBase;
    // Both hands have the same name, so only comparing the objects themselves tells which one was
    // found.
    EXPECT_EQ(Base::SearchHierarchyForBone(hips, "rig:RightHand").get(), deep.get());
    EXPECT_NE(Base::SearchHierarchyForBone(hips, "rig:RightHand").get(), shallow.get());
    EXPECT_EQ(Base::SearchHierarchyForBone(hips, "rig:Hips").get(), hips.get()) << "the root is tested first";
    EXPECT_FALSE(Base::SearchHierarchyForBone(hips, "rig:RightHandIndex")) << "no partial names";
    EXPECT_FALSE(Base::SearchHierarchyForBone(hips, "rig:Spine2"));
    // An empty root gives an empty result, so a caller may pass on a model that was not found.
    EXPECT_FALSE(Base::SearchHierarchyForBone({}, "rig:Hips"));
}

// The listener applies the stored switch to the sources below its own root when it starts: just a
// stored 1 leaves them audible, while a missing key mutes them like a 0.
TEST_F(CutsceneBindingTest, TheSoundSwitchMutesTheScenesOwnSourcesWhenMissingOrOff) {
    const std::pair<const char*, float> cases[] = {{"missing", 0.f}, {"0", 0.f}, {"1", 1.f}};
    for (const auto& [value, volume] : cases) {
        SCOPED_TRACE(value);
        if (std::string(value) == "missing") e->store().remove("soundEnabled");
        else e->store().setInt("soundEnabled", std::stoi(value));
        auto sceneRoot = e->createObject("Sounding");
        // Built while inactive and switched on last, so the listener starts with its source
        // already in place and the setting already stored.
        sceneRoot->setActive(false);
        auto source = sceneRoot->addChild("Voice")->add<engine::SoundPlayer>();
        sceneRoot->add<PlainScene>();
        sceneRoot->setActive(true);
        EXPECT_FLOAT_EQ(source->volume, volume);
    }
}

// The muted object is not a child of the scene. It is reached through the name of the audio
// track's clip, so an object with another name keeps its volume.
TEST_F(CutsceneBindingTest, MutingTheSequencesAudioSilencesTheObjectsNamedByItsClips) {
    auto crowd = e->createObject("CrowdSource")->add<engine::SoundPlayer>();
    auto other = e->createObject("Other")->add<engine::SoundPlayer>();
    // Audible beforehand, so the zero below is the work of the call.
    ASSERT_GT(crowd->volume, 0.f);
    EXPECT_EQ(root->sendOperation("MuteTimelineAudio"), 1);
    EXPECT_FLOAT_EQ(crowd->volume, 0.f);
    EXPECT_FLOAT_EQ(other->volume, 1.f);
}

} // namespace
