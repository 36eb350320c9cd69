// The punch-bar finisher opened by the ad-gated starter's second button in a map fight: the taps
// against the leak, the swap of the two punch buttons, and the threshold that decides between the
// sequence playing on and the fade.
#include <gtest/gtest.h>

#include <string>

#include "cutscenes/OutroCutscsne2.hpp"
#include "cutscenes/Outro_Button.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/ui/Image.hpp"
#include "support/OutroFight.hpp"

namespace {

using game::OutroCutscsne2;
using testing_support::matchOver;

constexpr const char* kPunchBar = "OutroPunchBar(Clone)";

class PunchBarFinisherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::startOutroFight(game, 1, 3));
        ASSERT_EQ(game.run("open " + std::string(game::Outro_Button::kTemplatePath)), "ok");
        ASSERT_EQ(game.run("frames 1"), "ok");
        ASSERT_EQ(game.run("call OutroButton(Clone) SetChoice1"), "ok");
        ASSERT_EQ(game.run("frames 1"), "ok");
        const auto root = game.engine().find(kPunchBar);
        ASSERT_TRUE(root);
        bar = root->get<OutroCutscsne2>();
        ASSERT_TRUE(bar);
    }
    // Into the tapping phase, the sequence held.
    void reachTapping() {
        ASSERT_EQ(game.run("advance 1.4"), "ok");
        ASSERT_TRUE(bar->Button1->activeSelf());
        ASSERT_TRUE(bar->sequencer->isPaused());
    }
    void tap(int side) { bar->Punch1(side); }
    int effectsUnder(std::size_t place) { return static_cast<int>(bar->effectPlaces.at(place)->childCount()); }

    testing_support::TestGame game;
    engine::Handle<OutroCutscsne2> bar;
};

TEST_F(PunchBarFinisherTest, FourteenTapsPassTheThresholdAndTheBarLeaksBetween) {
    ASSERT_NO_FATAL_FAILURE(reachTapping());
    for (int n = 0; n < 14; ++n) tap(n % 2 == 0 ? OutroCutscsne2::kRightSide : 0);
    EXPECT_NEAR(bar->PunchBarValue(), 0.84f, 1e-4f);
    EXPECT_FLOAT_EQ(bar->punchBar->fillAmount(), bar->PunchBarValue()) << "the bar shows the level";
    ASSERT_EQ(game.run("advance 1"), "ok");
    EXPECT_NEAR(bar->PunchBarValue(), 0.80f, 2e-3f) << "0.04 a second";
    // Past full a tap still lands once, so the level ends a little above one, and then no more.
    bar->PunchBarValue(0.99f);
    tap(0);
    EXPECT_NEAR(bar->PunchBarValue(), 1.05f, 1e-4f);
    tap(0);
    EXPECT_NEAR(bar->PunchBarValue(), 1.05f, 1e-4f);
}

TEST_F(PunchBarFinisherTest, TheRightPunchHandsOverToTheLeftButtonAndTheLeftBringsTheRightBack) {
    ASSERT_NO_FATAL_FAILURE(reachTapping());
    ASSERT_FALSE(bar->Button2->activeSelf());
    tap(OutroCutscsne2::kRightSide);
    EXPECT_FALSE(bar->Button1->activeSelf());
    EXPECT_TRUE(bar->Button2->activeSelf());
    EXPECT_EQ(bar->playerAnimator->currentStateName(), "Right");
    EXPECT_EQ(bar->oppAnimator->currentStateName(), "Right");
    EXPECT_EQ(effectsUnder(1), 1);
    tap(0);
    EXPECT_TRUE(bar->Button1->activeSelf());
    EXPECT_TRUE(bar->Button2->activeSelf()) << "the left punch leaves its own button alone";
    EXPECT_EQ(bar->playerAnimator->currentStateName(), "Left");
    EXPECT_EQ(bar->oppAnimator->currentStateName(), "Left");
    EXPECT_EQ(effectsUnder(0), 1);
    ASSERT_EQ(game.run("advance 1.6"), "ok");
    EXPECT_EQ(effectsUnder(0) + effectsUnder(1), 0) << "each hit effect lasts 1.5 s";
}

struct Ending {
    const char* name;
    float level;  // held until the timer runs out
    bool playsOn;
    double endsAfter;
};

TEST(PunchBarFinisherEnding, AboveTheThresholdTheSequencePlaysOnOtherwiseTheScreenFades) {
    const Ending cases[] = {
        {"a little above", 0.82f, true, 7.0},
        {"a little below", 0.78f, false, 0.2},
    };
    for (const Ending& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestGame game;
        ASSERT_NO_FATAL_FAILURE(testing_support::startOutroFight(game, 1, 3));
        ASSERT_EQ(game.run("open SubMenus/OutroButton"), "ok");
        ASSERT_EQ(game.run("frames 1"), "ok");
        ASSERT_EQ(game.run("call OutroButton(Clone) SetChoice1"), "ok");
        ASSERT_EQ(game.run("frames 1"), "ok");
        const auto bar = game.engine().find(kPunchBar)->get<OutroCutscsne2>();
        ASSERT_TRUE(bar);
        ASSERT_EQ(game.run("advance 26.2"), "ok");
        // The leak of the last tenth of a second is made up for.
        bar->PunchBarValue(c.level + 0.004f);
        ASSERT_TRUE(bar->Button1->activeSelf() || bar->Button2->activeSelf()) << "still tapping";
        ASSERT_EQ(game.run("advance 0.15"), "ok");
        EXPECT_FALSE(bar->Button1->activeSelf() || bar->Button2->activeSelf()) << "the time is up";
        EXPECT_EQ(bar->sequencer->isPlaying(), c.playsOn);
        EXPECT_FALSE(matchOver());
        ASSERT_EQ(game.run("advance " + std::to_string(c.endsAfter - 0.1)), "ok");
        EXPECT_EQ(testing_support::openCount(game, kPunchBar), 1);
        EXPECT_FALSE(matchOver());
        ASSERT_EQ(game.run("advance 0.3"), "ok");
        EXPECT_EQ(testing_support::openCount(game, kPunchBar), 0);
        EXPECT_TRUE(matchOver()) << "the cinematic outro ends the match";
    }
}

} // namespace
