// The small components scenes carry for one job each, on a bare engine.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fight/FightBridgeScript.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/SceneFog.hpp"
#include "platform/engine/ui/Text.hpp"
#include "state/DemoSceneManager.hpp"
#include "state/FPSTest.hpp"
#include "state/FogColorChanger.hpp"
#include "state/MenuPlayerController.hpp"
#include "state/RingChangeColor.hpp"
#include "state/SetupMyPlayerValues.hpp"
#include "state/SmoothFollow.hpp"
#include "state/StarWonController.hpp"
#include "state/TextTyper.hpp"
#include "state/TextureSwitcher.hpp"
#include "state/TimeToLive.hpp"
#include "support/GameStatics.hpp"
#include "support/TestEngine.hpp"

namespace {

using engine::Handle;
using engine::Object;

// Shared base for the tests below, each of which gets its own engine and its own reset statics.
// Tests build objects by hand, then step the engine and look at what the component did.
class SceneUtilities : public ::testing::Test {
protected:
    // Declared before the engine on purpose. Members are built in order and destroyed in reverse,
    // so the statics are reset before the engine exists and again only after it and its objects
    // are gone.
    testing_support::FreshGameStatics statics;
    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();

    Handle<Object> make(const std::string& name) { return eng->createObject(name); }
    void advance(double seconds) { eng->advance(seconds); }
};

// ---------------------------------------------------------------- TextTyper

class Typing : public SceneUtilities {
protected:
    // Every text the label showed from the moment typing started, frame by frame, over that long.
    std::vector<std::string> watch(const std::string& message, double seconds) {
        auto o = make("Typer");
        // The label starts with text of its own, so a typer that failed to clear it would show up
        // in the first sample.
        label = o->add<engine::Text>("left over");
        auto typer = std::make_shared<game::TextTyper>();
        typer->message = message;
        o->attach(typer);
        // Sampled right after attaching, before any frame: the tests expect "H" here for "Hai", so
        // the first letter has to appear without waiting for a step.
        std::vector<std::string> seen{label->text};
        for (double t = 0; t < seconds; t += eng->frameLength()) {
            eng->step();
            // Only changes are kept, so a text that stays for many frames counts once. A text that
            // comes and goes within one frame is not seen at all.
            if (seen.back() != label->text) seen.push_back(label->text);
        }
        return seen;
    }
    Handle<engine::Text> label;
};

TEST_F(Typing, EachRoundTypesTheMessageAgainOnAnEmptyLabel) {
    const auto seen = watch("Hai", 8);
    // Every round: the letters one by one, then a fresh start (never "HaiH").
    const std::vector<std::string> round{"H", "Ha", "Hai"};
    // Three full rounds must have been seen, nine changes for "Hai". Without this bound the loop
    // below would pass on a list that stopped after the first round.
    ASSERT_GE(seen.size(), 3 * round.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], round[i % round.size()]) << "change " << i;
}

TEST_F(Typing, AnEmptyMessageOnlyWaitsBetweenRounds) {
    const auto seen = watch("", 10);
    // A single entry means the label was already empty when typing started and no later frame
    // showed anything else.
    EXPECT_EQ(seen, (std::vector<std::string>{""}));
}

TEST_F(Typing, SwitchedOffAndOnItTypesAtItsOwnPace) {
    auto o = make("Typer");
    auto text = o->add<engine::Text>();
    auto typer = std::make_shared<game::TextTyper>();
    typer->message = "abcdefghij";
    typer->letterPause = 0.5f;
    o->attach(typer);
    // Attaching has already started one typing, so switching off must end it before switching on
    // starts the next.
    o->setActive(false);
    o->setActive(true);
    // 1.2 seconds lies well between the third letter, just after 1.0, and the fourth, just after
    // 1.5, so a few frames of drift cannot change the answer.
    advance(1.2);
    // One letter at once and one each half second and a frame: two typings would be twice as far.
    EXPECT_EQ(text->text, "abc");
}

// ---------------------------------------------------------------- StarWonController

TEST_F(SceneUtilities, StarsPopInOneByOneAndNoneForZero) {
    struct Case {
        int stars;
        std::vector<std::tuple<double, int, bool>> checks;  // at time: stars shown, ended
    };
    // With a delay of 0.5 the stars come at 0.5, 1.0 and 1.5, and the end follows one more delay
    // after the last: two stars end at 1.5, three at 2.0, none at 0.5. The checks sit 0.1 to
    // either side of those moments.
    const Case cases[] = {
        {2, {{0.4, 0, false}, {0.6, 1, false}, {1.1, 2, false}, {1.6, 2, true}}},
        {3, {{1.6, 3, false}, {2.1, 3, true}}},
        {0, {{0.4, 0, false}, {0.6, 0, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stars);
        auto o = make("Stars");
        auto stars = std::make_shared<game::StarWonController>();
        // The stars are left switched on here, so the zero expected at 0.4 also shows that the
        // controller hides them itself.
        for (int i = 0; i < 3; ++i) stars->starFX.push_back(o->addChild("Star" + std::to_string(i)));
        stars->starsToSpawn = c.stars;
        stars->delay = 0.5f;
        o->attach(stars);
        const double start = eng->clock().preciseTime();
        for (const auto& [at, shown, ended] : c.checks) {
            // Advances by what is left until the wanted moment rather than by a fixed amount, so
            // rounding to whole frames does not add up from check to check.
            advance(start + at - eng->clock().preciseTime());
            int on = 0;
            for (const auto& star : stars->starFX) on += star->activeSelf() ? 1 : 0;
            EXPECT_EQ(on, shown) << "at " << at;
            EXPECT_EQ(stars->isEnd, ended) << "at " << at;
        }
        EXPECT_EQ(stars->currentStar, 0);
        o->destroy();
    }
}

// ---------------------------------------------------------------- MenuPlayerController

TEST_F(SceneUtilities, TheMenuFighterHidesOnTheVersusScreenAndInFights) {
    using State = game::FightBridgeScript::MenuState;
    // The component sits on a separate object from the model it hides, and the shown and hidden
    // states alternate, so it also has to bring the model back.
    auto holder = make("Stand");
    auto model = make("Fighter");
    holder->add<game::MenuPlayerController>()->player = model;
    const std::pair<State, bool> cases[] = {{State::MAIN_MENU, true}, {State::VERSUS_MENU, false},
                                            {State::STAGE_MENU, true}, {State::FIGHT_MENU, false},
                                            {State::MAP_MENU, true},  {State::NONE, true}};
    for (const auto& [state, shown] : cases) {
        game::FightBridgeScript::state = state;
        eng->step();
        EXPECT_EQ(model->activeSelf(), shown) << static_cast<int>(state);
    }
}

// ---------------------------------------------------------------- random looks

TEST_F(SceneUtilities, TheFogTurnsOnEveryThreeSecondsInOnlyTheFourColours) {
    make("Fog")->add<game::FogColorChanger>();
    auto& fog = engine::SceneFog::current();
    // Stopping just short of three seconds catches fog that comes on early, and keeps the later
    // samples, three seconds apart, away from the first change.
    advance(2.9);
    EXPECT_FALSE(fog.enabled);
    std::set<std::tuple<float, float, float, float>> seen;
    for (int i = 0; i < 80; ++i) {
        advance(3.0);
        EXPECT_TRUE(fog.enabled);
        seen.insert({fog.color.r, fog.color.g, fog.color.b, fog.color.a});
    }
    std::set<std::tuple<float, float, float, float>> four;
    for (const auto& c : game::FogColorChanger::kColours) four.insert({c.r, c.g, c.b, c.a});
    // Equal sets check both directions: no colour outside the list, and none of the four left out.
    // The 80 samples make a missed colour very unlikely if the draw is even.
    EXPECT_EQ(seen, four);
}

TEST_F(SceneUtilities, TheRingNeverWearsItsPlainTexture) {
    std::set<std::string> worn;
    for (int i = 0; i < 60; ++i) {
        auto ring = std::make_shared<game::RingChangeColor>();
        ring->RingColor = engine::Material::make("Ring", "plain");
        // Only the entries at index 1 to 4 may be worn. The first matches the texture the material
        // already has and the sixth lies past the range, so both ends of the draw are tested.
        ring->ColorMaterial = {"plain", "red", "blue", "green", "gold", "unused"};
        make("Ring")->attach(ring);
        eng->step();
        worn.insert(ring->RingColor->mainTexture);
    }
    EXPECT_EQ(worn, (std::set<std::string>{"red", "blue", "green", "gold"}));
}

// ---------------------------------------------------------------- TextureSwitcher

TEST_F(SceneUtilities, OneCrowdSwitchingRunsAtATimeAndStopCrowdStopsIt) {
    auto crowdMaterial = engine::Material::make("Crowd", "still");
    auto switcher = std::make_shared<game::TextureSwitcher>();
    switcher->CrowdMat = crowdMaterial;
    switcher->crowd = {"A", "B", "C"};
    auto o = make("Crowd");
    o->attach(switcher);
    eng->step();  // enabled and started: one switching, not two sharing the index
    advance(0.25);  // samples fall between switches
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        advance(0.5);
        shown.push_back(crowdMaterial->mainTexture);
    }
    // After the last texture the first one stays for two switches, hence "A", "A" once the list
    // wraps.
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "C", "A", "A", "B"}));

    switcher->StartCrowd();
    switcher->StartCrowd();
    // One stop has to end everything: had either extra start left an earlier switching running,
    // the texture would still change during the two seconds below.
    switcher->StopCrowd();
    const std::string stopped = crowdMaterial->mainTexture;
    advance(2.0);
    EXPECT_EQ(crowdMaterial->mainTexture, stopped);
}

// ---------------------------------------------------------------- FPSTest

TEST_F(SceneUtilities, TheFrameRateLabelLeavesOutFramesOfNoGameTime) {
    auto o = make("Fps");
    auto label = o->add<engine::Text>();
    auto fps = std::make_shared<game::FPSTest>();
    o->attach(fps);
    eng->step();
    EXPECT_EQ(eng->targetFrameRate(), 60);
    const int counted = fps->frames;
    eng->clock().setTimeScale(0);
    advance(2.0);
    // A frame of zero game time would put a division by zero into the running sum, and an infinity
    // or NaN there would never leave it.
    EXPECT_TRUE(std::isfinite(fps->accum));
    EXPECT_EQ(fps->frames, counted);
    EXPECT_TRUE(label->text.empty());
    eng->clock().setTimeScale(0.5);
    advance(1.1);
    // The label shows the real rate although game time runs at half speed: a 1/60 second frame
    // counts 1/120 of game time, and 0.5 divided by that is 60.
    EXPECT_EQ(label->text, "FPS = 60.00");
}

// ---------------------------------------------------------------- SmoothFollow

TEST_F(SceneUtilities, TheFollowCameraSettlesBehindItsTargetAndWaitsWithoutOne) {
    auto camera = make("Camera");
    camera->setPosition({3, 4, 5});
    auto follow = camera->add<game::SmoothFollow>();
    advance(1.0);
    EXPECT_EQ(camera->position(), engine::Vec3(3, 4, 5));

    auto target = make("Target");
    target->setPosition({1, 2, 0});
    // Turned 90 degrees the target faces along +x, so "behind" is towards -x: ten back and five up
    // from (1, 2, 0) gives (-9, 7, 0).
    target->setEulerAngles({0, 90, 0});
    follow->target = target;
    advance(10.0);
    const auto at = camera->position();
    EXPECT_NEAR(at.x, 1 - 10, 1e-2);
    EXPECT_NEAR(at.y, 2 + 5, 1e-2);
    EXPECT_NEAR(at.z, 0, 1e-2);
    const auto looks = camera->eulerAngles();
    EXPECT_NEAR(looks.y, 90, 0.1);
    // Looking at the target from five above and ten away tilts the camera down by atan(5/10),
    // about 26.6 degrees.
    EXPECT_NEAR(looks.x, std::atan2(5.f, 10.f) * engine::kRadToDeg, 0.1);
}

// ---------------------------------------------------------------- timed housekeeping

TEST_F(SceneUtilities, TimedHousekeepingRunsOnGameTime) {
    auto effect = make("Spark");
    effect->add<game::TimeToLive>()->LifeTime = 2.f;
    auto model = make("Model");
    auto animator = model->add<engine::Animator>();
    animator->setEnabled(false);
    model->add<game::SetupMyPlayerValues>();
    // At half speed the advances below count half in game time. The animator comes on between 0.45
    // and 0.55, and the effect, with a life of 2, is still there at 1.9 and gone at 2.1.
    eng->clock().setTimeScale(0.5);
    advance(0.9);
    EXPECT_FALSE(animator->enabled());
    advance(0.2);
    EXPECT_TRUE(animator->enabled());
    advance(2.7);
    EXPECT_TRUE(effect);
    advance(0.4);
    EXPECT_FALSE(effect);
}

// ---------------------------------------------------------------- DemoSceneManager

TEST_F(SceneUtilities, TheDemoSceneUnlocksARegionAndReturnsToTheStart) {
    auto root = make("Demo");
    auto demo = root->add<game::DemoSceneManager>();
    demo->demoCanvas = root->addChild("Demo");
    demo->mainMenuCanvas = root->addChild("MainMenu");
    demo->worldMapCanvas = root->addChild("WorldMap");
    demo->subWorldCanvas = root->addChild("SubWorld");
    // Each region gets its own three objects, so unlocking one can be told apart from touching its
    // neighbours.
    for (auto& region : demo->regions)
        region = {root->addChild("Locked"), root->addChild("Unlocked"), root->addChild("Effect")};
    eng->step();
    EXPECT_FALSE(demo->worldMapCanvas->activeSelf());
    EXPECT_FALSE(demo->regions[1].unlocked->activeSelf());

    demo->callOperation("ShowWorldMap");
    // Asia is the region at index 1; region 0 is checked below to stay locked.
    demo->callOperation("UnlockAsia");
    EXPECT_FALSE(demo->demoCanvas->activeSelf());
    EXPECT_TRUE(demo->worldMapCanvas->activeSelf());
    EXPECT_FALSE(demo->regions[1].locked->activeSelf());
    EXPECT_TRUE(demo->regions[1].unlocked->activeSelf());
    EXPECT_TRUE(demo->regions[1].effect->activeSelf());
    EXPECT_TRUE(demo->regions[0].locked->activeSelf());

    // Going back also undoes the unlock, so the demo can be run again from the same state.
    demo->callOperation("ReturnToDemo");
    EXPECT_TRUE(demo->demoCanvas->activeSelf());
    EXPECT_FALSE(demo->worldMapCanvas->activeSelf());
    EXPECT_TRUE(demo->regions[1].locked->activeSelf());
    EXPECT_FALSE(demo->regions[1].unlocked->activeSelf());
    EXPECT_FALSE(demo->regions[1].effect->activeSelf());
}

} // namespace
