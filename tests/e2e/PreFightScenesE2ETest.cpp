// The scenes before a map fight through the driver, for a player at onboarding stage 2: the warm-up
// skipped after its button came, the warm-up played out in a walled and in an ordinary arena, and
// the boss intro with its crowd; each starts the fight once.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cutscenes/BossIntro3.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "state/GameConstants.hpp"
#include "support/MapFightRoad.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GameConstants;

class PreFightScenesE2E : public ::testing::Test {
protected:
    // A failed ASSERT inside a helper only leaves that helper; the wrapper turns it into a failure
    // here, and a fatal failure in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(testing_support::reachMapFightRoad(game)); }

    // Counts the clones in the driver's list of screens, 0 when there is none. An exists query
    // could not tell one hand-over from two.
    int loadingScreens() {
        const std::string screens = game.run("screens");
        int n = 0;
        // Searching on from one character past the last match finds each clone once and ends at
        // npos.
        for (auto at = screens.find("BattleLoadingScreen(Clone)"); at != std::string::npos;
             at = screens.find("BattleLoadingScreen(Clone)", at + 1))
            ++n;
        return n;
    }
    // Plays the open scene on to `seconds` after it opened and checks that the fight's loading screen
    // comes then, and only once.
    void expectHandOverAt(double seconds, const std::string& scene) {
        // The two advances bracket the hand-over: for 16.3 the scene must still be there at 16.15
        // and be gone at 16.35. A caller that has already run a frame is that frame further on, so
        // keep such steps few before calling this.
        ASSERT_EQ(game.run("advance " + std::to_string(seconds - 0.15)), "ok");
        EXPECT_EQ(game.run("exists " + scene), "true");
        EXPECT_EQ(loadingScreens(), 0);
        ASSERT_EQ(game.run("advance 0.2"), "ok");
        EXPECT_EQ(game.run("exists " + scene), "false");
        EXPECT_EQ(loadingScreens(), 1);
        // At most one, not exactly one: the loading screen may itself have gone after 15 seconds,
        // while a second hand-over on top of it would count 2.
        ASSERT_EQ(game.run("advance 15"), "ok");
        EXPECT_LE(loadingScreens(), 1) << "one hand-over only";
    }

    testing_support::TestGame game;
};

TEST_F(PreFightScenesE2E, TheWarmUpsSkipButtonComesAfterThreeSecondsAndStartsTheFight) {
    ASSERT_NO_FATAL_FAILURE(testing_support::setArena(4, 4));
    // Both lives start away from 1, so the 1s read after the skip prove that they were reset.
    ASSERT_EQ(game.run("state PlayerLife 3"), "ok");
    ASSERT_EQ(game.run("state EnemyLife 2"), "ok");
    ASSERT_EQ(game.run("open WarmupCutscen"), "ok");
    // The button is looked for at 2.9 and again at 3.1 seconds, which pins its arrival to the
    // three-second mark.
    ASSERT_EQ(game.run("advance 2.9"), "ok");
    EXPECT_EQ(game.run("active WarmupCutscen(Clone)/Skip_Btn"), "false");
    EXPECT_EQ(game.run("text WarmupCutscen(Clone)/playerName"), "Try to defeat me, haha!");
    ASSERT_EQ(game.run("advance 0.2"), "ok");
    ASSERT_EQ(game.run("active WarmupCutscen(Clone)/Skip_Btn"), "true");
    ASSERT_EQ(game.run("click WarmupCutscen(Clone)/Skip_Btn"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    EXPECT_EQ(game.run("exists WarmupCutscen(Clone)"), "false");
    EXPECT_EQ(loadingScreens(), 1);
    EXPECT_EQ(game.run("state PlayerLife"), "1");
    EXPECT_EQ(game.run("state EnemyLife"), "1");
    EXPECT_EQ(game.run("get int MenuEvent_skip_btn_7_btn_clicked"), "1") << "the skip is reported in map mode";
    // Thirty seconds outlast both warm-up lengths tested below, 16.3 and 26, so a timer that
    // survived the skip would have fired by now and added a screen.
    ASSERT_EQ(game.run("advance 30"), "ok");
    EXPECT_EQ(loadingScreens(), 1) << "the skipped scene's timer is gone with it";
}

TEST_F(PreFightScenesE2E, InAWalledArenaTheWarmUpHandsOverAtSixteenPointThree) {
    ASSERT_NO_FATAL_FAILURE(testing_support::setArena(4, 1));
    ASSERT_EQ(game.run("open WarmupCutscen"), "ok");
    ASSERT_NO_FATAL_FAILURE(expectHandOverAt(16.3, "WarmupCutscen(Clone)"));
}

TEST_F(PreFightScenesE2E, InAnOrdinaryArenaTheWarmUpPlaysTheFirstSequenceAndHandsOverAtTwentySix) {
    ASSERT_NO_FATAL_FAILURE(testing_support::setArena(2, 2));
    ASSERT_EQ(game.run("open WarmupCutscen"), "ok");
    // One frame lets the opened scene start before its sequence is read.
    ASSERT_EQ(game.run("frames 1"), "ok");
    const auto sequence = game.engine().find("WarmupCutscen(Clone)")->get<engine::SequencePlayer>();
    ASSERT_TRUE(sequence && sequence->asset);
    // The duration serves to tell which sequence was chosen.
    EXPECT_EQ(sequence->asset->duration, 30.f) << "the first, longer sequence";
    // After a single frame the sequence already stands near 2.6, so it begins part-way in and not
    // at 0; the tolerance leaves room for that frame.
    EXPECT_NEAR(sequence->time(), 2.6, 0.05);
    ASSERT_NO_FATAL_FAILURE(expectHandOverAt(26.0, "WarmupCutscen(Clone)"));
}

TEST_F(PreFightScenesE2E, TheBossIntroShowsACrowdOfFourAndHandsOverAfterNineteenPointTwo) {
    // The player's fighter 0 and partner 5: models 1 and 5 stay out of the crowd.
    ASSERT_EQ(game.run("set int CurrentPlayer 0"), "ok");
    ASSERT_EQ(game.run("set int CurrentPlayer2 5"), "ok");
    ASSERT_EQ(game.run("open BossIntro3"), "ok");
    ASSERT_EQ(game.run("frames 1"), "ok");
    const auto scene = game::BossIntro3::Share;
    ASSERT_TRUE(scene && scene->sequencer);
    // With models 1 and 5 left out, the remaining ones fill the tracks in rising order: 2, 3, 4
    // and then 6 where 5 would have stood.
    const std::pair<const char*, const char*> crowd[] = {
        {"O1Anim", "2(Clone)"}, {"O2Anim", "3(Clone)"}, {"O3Anim", "4(Clone)"}, {"O4Anim", "6(Clone)"}};
    for (const auto& [track, model] : crowd) {
        SCOPED_TRACE(track);
        const auto bound = scene->sequencer->binding(track);
        ASSERT_TRUE(bound);
        EXPECT_EQ(bound->name(), model);
        // Compares the objects themselves, so a parent that merely has the same name would not
        // pass.
        EXPECT_EQ(bound->parent().get(), &scene->object());
    }
    EXPECT_FALSE(GameConstants::isfirstTime);
    ASSERT_NO_FATAL_FAILURE(expectHandOverAt(19.2, "BossIntro3(Clone)"));
}

} // namespace
