// The game's fight rules as tables: the damage scaling, the round-end decision, the round marks'
// slots and the endless run's difficulty and opponent steps; and the damage application inside a
// live fight (the does-not-kill cap, the cut-scene protection, the haptic pulse).
#include <gtest/gtest.h>

#include <string>

#include "fight/FighterEndlessRun.hpp"
#include "fight/GameDamageHooks.hpp"
#include "fight/RoundEndDecision.hpp"
#include "fight/RoundImageHandler.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "platform/sdk/Sdks.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"
#include "support/BridgeFight.hpp"
#include "support/GameStatics.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::AiDifficulty;
using fightkit::FightFramework;
using fightkit::MatchMode;
using game::GameConstants;
using game::RoundEndFacts;
using game::RoundEndOutcome;

// One row of the damage table. The player is the side that takes the hit: the rows for side 2 vary
// the upgrade factor, the glove and the mode, while the rows for side 1 vary the episode. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct DamageCase {
    const char* name;
    int player;
    float damage;
    MatchMode mode;
    bool player1True;
    float power;  // the upgrade factor of the active slot
    float glove;
    int episode;
    float expected;
};

// Each row gets a fresh fixture and with it a fresh game, which must live for the whole test
// because the body writes static run state.
class DamageScaling : public ::testing::TestWithParam<DamageCase> {
protected:
    testing_support::TestGame game;
};

TEST_P(DamageScaling, FollowsUpgradesGloveEpisodeAndMode) {
    const DamageCase& c = GetParam();
    FightFramework::matchMode = c.mode;
    GameConstants::PLayer1True = c.player1True;
    // The upgrade factor has a slot per fighter: 25 while PLayer1True is set, 17 otherwise. The
    // index has to follow the flag set on the line above, or the row would put its factor in the
    // slot of the inactive fighter.
    GameConstants::SetPower_P(c.player1True ? 25 : 17, c.power);
    GameConstants::setPowerDamage(c.glove);
    game::MapProgressManager::Episode = c.episode;
    // The scaling is a static call that needs no running fight, so the result is the raw figure
    // before any cap or protection is applied.
    EXPECT_FLOAT_EQ(game::GameDamageHooks::scaledDamage(c.player, c.damage), c.expected);
}

// The rows for side 2 fit damage * power * glove less a fixed amount: 10 * 1.5 * 2 = 30 gives 25
// in the map mode, and 20 * 1 * 2 = 40 gives 30 in the endless run. A hit of 3 with glove 2
// separates the fighters: the second gets 6 - 5 = 1, the first keeps 3. For side 1, both rows of
// episode 1 come out 14 lower, so 10 becomes -4; the scaling itself does not stop at zero.
INSTANTIATE_TEST_SUITE_P(
    Table, DamageScaling,
    ::testing::Values(DamageCase{"UpgradeAndGlove", 2, 10, MatchMode::MapMode, true, 1.5f, 2, 1, 25},
                      DamageCase{"SecondFighterTestsWithGlove", 2, 3, MatchMode::MapMode, false, 1, 2, 1, 1},
                      DamageCase{"FirstFighterTestsWithoutGlove", 2, 3, MatchMode::MapMode, true, 1, 2, 1, 3},
                      DamageCase{"EndlessRunTakesTen", 2, 20, MatchMode::MultiEnimies, true, 1, 2, 1, 30},
                      DamageCase{"EpisodeOne", 1, 20, MatchMode::MapMode, true, 1, 1, 1, 6},
                      DamageCase{"EpisodeFive", 1, 20, MatchMode::MapMode, true, 1, 1, 5, 5},
                      DamageCase{"EpisodeNine", 1, 20, MatchMode::MapMode, true, 1, 1, 9, 40},
                      DamageCase{"WeakHitOfEpisodeOne", 1, 10, MatchMode::MapMode, true, 1, 1, 1, -4}),
    [](const auto& info) { return std::string(info.param.name); });

// Inside a live fight: what the application takes.
class DamageInFight : public ::testing::Test {
protected:
    // A fatal assertion inside a helper only leaves that helper, so the wrapper is what stops the
    // set-up when the fight could not be started. The last check protects every test body, since
    // fight() dereferences the current fight without looking.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
        ASSERT_EQ(game.run("advance 1"), "ok");  // the match starts just after the fight button
        ASSERT_TRUE(FightFramework::currentFight());
    }
    fightkit::FightSimulation& fight() { return *FightFramework::currentFight(); }
    // Returns the life really lost, not the damage asked for, so scaling, caps and protection are
    // all included. A hit of 100 on a fighter with 5 points left returns 5, because life ends at
    // zero.
    float hit(int player, float damage, bool doesntKill) {
        const float before = fight().fighter(player).life;
        FightFramework::GetFighter(player)->ApplyDamage(damage, doesntKill);
        return before - fight().fighter(player).life;
    }
    testing_support::TestGame game;
};

TEST_F(DamageInFight, ADoesNotKillHitLeavesOneLifePointAndAWeakHitTakesNothing) {
    // With 5 points left, a hit of 30 would be deadly; the flag stops it at 1, so 4 points are
    // lost.
    fight().setLifePoints(2, 5.f);
    EXPECT_FLOAT_EQ(hit(2, 30.f, true), 4.f);
    EXPECT_FLOAT_EQ(hit(1, 10.f, false), 0.f) << "episode 1 turns a hit of 10 into -4: no healing";
}

TEST_F(DamageInFight, DuringACutsceneOnlyThePlayersFighterIsSpared) {
    // TagHandler is the flag that stands for a running cut-scene here; no scene has to be played.
    GameConstants::TagHandler = true;
    // The protection is for the player's own fighter, so the test first makes sure that side 1
    // carries the description "me". Without that the zero below would prove nothing about whose
    // fighter is spared.
    ASSERT_EQ(fight().definition(1)->characterDescription, "me");
    fight().setLifePoints(1, 5.f);
    EXPECT_FLOAT_EQ(hit(1, 100.f, false), 0.f);
    // The same life and the same hit on the other side, with the flag still set: the full 5 points
    // go and the fighter is marked dead.
    fight().setLifePoints(2, 5.f);
    EXPECT_FLOAT_EQ(hit(2, 100.f, false), 5.f);
    EXPECT_TRUE(FightFramework::GetFighter(2)->isDead);
}

TEST_F(DamageInFight, VibrationPulsesOnEveryDamageCallAlsoAnIgnoredOne) {
    auto& haptics = sdk::Sdks::current().haptics();
    hit(2, 10.f, false);
    EXPECT_EQ(haptics.pulseCount(), 0) << "vibration is off by default";
    // The setting is changed in the middle of the fight and the very next hit has to pulse, so it
    // must not be read once at the start and kept.
    game.engine().store().setInt("vibrationEnabled", 1);
    hit(2, 10.f, false);
    // The zero life is on side 1 while the hit goes to side 2: a decided knock-out shields the
    // other fighter too. The call still pulses, which makes two pulses with the hit before it; the
    // first hit came while vibration was off.
    fight().setLifePoints(1, 0.f);  // a knock-out already decided: the hit changes nothing
    EXPECT_FLOAT_EQ(hit(2, 10.f, false), 0.f);
    EXPECT_EQ(haptics.pulseCount(), 2);
}

// --- The round-end decision ---

struct DecisionCase {
    const char* name;
    RoundEndFacts facts;
    RoundEndOutcome outcome;
};

// Builds the facts with defaults that keep the special cases out: no mission, time on the clock,
// and a level and episode beyond the first levels. The side is the one whose fighter went down,
// and a life count of 1 means its first fighter, 2 its last. The values are passed by position, so
// the order must match the members of RoundEndFacts; two swapped integers would still compile.
RoundEndFacts facts(int side, MatchMode mode, int playerLife, int enemyLife, bool pin, bool won, int mission = 0,
                    int reqNo = 0, int usedNo = 0, float clock = 50.f, int mapLevel = 5, int episode = 2) {
    return RoundEndFacts{side, mode, playerLife, enemyLife, pin, won, mission, reqNo, usedNo, clock, mapLevel, episode};
}

// There is no game in this fixture because the decision depends on nothing but the facts handed
// in.
class RoundEndDecisionTable : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(RoundEndDecisionTable, Decides) {
    EXPECT_EQ(game::RoundEndDecision::decide(GetParam().facts), GetParam().outcome);
}

constexpr auto Map = MatchMode::MapMode;
constexpr auto KO = MatchMode::KnockoutMode;
constexpr auto ME = MatchMode::MultiEnimies;
constexpr auto MP = MatchMode::MultiplayerMode;
using O = RoundEndOutcome;

// Neighbouring rows differ in the one fact that turns the outcome. Level 2 of episode 1 counts
// out, level 3 has the outro. With 2 of 3 uses, mission 8 offers the stand-up and mission 2 does
// not, while 3 of 3 in mission 1 gives the outro. A clock at 0 fails mission 4 but fulfils mission
// 7.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundEndDecisionTable,
    ::testing::Values(
        DecisionCase{"PlayersFirstFighterSwitches", facts(1, Map, 1, 1, false, true), O::TagSwitch},
        DecisionCase{"EndlessRunPlayerDownDoesNothingMore", facts(1, ME, 1, 1, false, true), O::None},
        DecisionCase{"EndlessRunLastFighterDoesNothingMore", facts(1, ME, 2, 1, false, true), O::None},
        DecisionCase{"PlayersLastFighterOffersTheStandUp", facts(1, Map, 2, 1, false, true), O::KnockDownAfterOutro},
        DecisionCase{"OnlineMatchOffersNoStandUp", facts(1, MP, 2, 1, false, true), O::CountOutLostNoStandUp},
        DecisionCase{"StandUpUsedCountsOutDecided", facts(1, Map, 2, 1, true, true), O::CountOutLost},
        DecisionCase{"StandUpUsedCountsOutUndecided", facts(1, Map, 2, 1, true, false), O::CountOutLost},
        DecisionCase{"PlayersLastFighterUndecidedNewRound", facts(1, Map, 2, 1, false, false), O::NewRound},
        DecisionCase{"OpponentsFirstFighterSwitches", facts(2, Map, 1, 1, false, true), O::TagSwitch},
        DecisionCase{"EndlessRunOpponentDownDoesNothingMore", facts(2, ME, 1, 1, false, true), O::None},
        DecisionCase{"OpponentBeatenUndecidedNewRound", facts(2, Map, 1, 2, false, false), O::NewRound},
        DecisionCase{"OpponentBeatenOutro", facts(2, Map, 1, 2, false, true), O::Outro},
        DecisionCase{"FirstLevelsCountOut", facts(2, Map, 1, 2, false, true, 0, 0, 0, 50, 2, 1), O::FirstLevelsCountOut},
        DecisionCase{"ThirdLevelHasTheOutro", facts(2, Map, 1, 2, false, true, 0, 0, 0, 50, 3, 1), O::Outro},
        DecisionCase{"CountedMissionMet", facts(2, KO, 1, 2, false, true, 1, 3, 3), O::Outro},
        DecisionCase{"CountedMissionShortOffersStandUp", facts(2, KO, 1, 2, false, true, 8, 3, 2), O::KnockDownScene},
        DecisionCase{"MissionTwoShortNeverOffersIt", facts(2, KO, 1, 2, false, true, 2, 3, 2), O::CountOutLost},
        DecisionCase{"ShortWithStandUpUsed", facts(2, KO, 1, 2, true, true, 1, 3, 2), O::CountOutLost},
        DecisionCase{"PlainMissionsAlwaysMet", facts(2, KO, 1, 2, false, true, 5), O::Outro},
        DecisionCase{"MissionFourTimeOverFails", facts(2, KO, 1, 1, false, true, 4, 0, 0, 0.f), O::KnockDownScene},
        DecisionCase{"MissionFourInTimeIsMet", facts(2, KO, 1, 2, false, true, 4, 0, 0, 12.f), O::Outro},
        DecisionCase{"MissionSevenTimeOverIsMet", facts(2, KO, 1, 1, false, true, 7, 0, 0, 0.f), O::Outro},
        DecisionCase{"UnknownMissionNeverMet", facts(2, KO, 1, 2, false, true, 9), O::KnockDownScene}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Round marks ---

TEST(RoundMarks, ASecondAndThirdRecordingOnASideWriteSlotOne) {
    testing_support::TestGame game;
    // Spawning the template is what sets the shared handler, so the spawn has to come before Share
    // is read.
    const auto marks = game.engine().spawn(game::RoundImageHandler::kTemplatePath);
    ASSERT_TRUE(marks);
    const auto handler = game::RoundImageHandler::Share;
    ASSERT_TRUE(handler);
    // Reads the image anew on each call, so every check sees the state after the latest recording.
    // Slots count from 0, and at() throws for a slot that does not exist.
    const auto sprite = [&](int side, int slot) {
        return (side == 1 ? handler->Player1Images : handler->Player2Images).at(static_cast<std::size_t>(slot))->sprite;
    };
    // One recording writes both sides in the same slot: a lost mark for the given side and a won
    // mark for the other.
    handler->recordNextFree(1);
    EXPECT_EQ(sprite(1, 0), "LostRounds");
    EXPECT_EQ(sprite(2, 0), "WonRounds");
    EXPECT_FALSE(handler->isSet(1, 1));
    handler->recordNextFree(2);  // slot 0 of side 2 is set: slot 1
    EXPECT_EQ(sprite(2, 1), "LostRounds");
    EXPECT_EQ(sprite(1, 1), "WonRounds");
    handler->recordNextFree(1);  // slot 0 set again: slot 1 again
    EXPECT_EQ(sprite(1, 1), "LostRounds");
    EXPECT_EQ(sprite(2, 1), "WonRounds");
    // Unlike recordNextFree, which has just overwritten a filled slot 1, this call leaves a filled
    // slot alone; otherwise the mark would turn to "LostRounds".
    handler->recordInSlotOne(2);  // slot 1 of side 2 is set: unchanged
    EXPECT_EQ(sprite(2, 1), "WonRounds");
}

// --- The endless run ---

TEST(EndlessRun, DifficultyRisesAtSomeWinsAndJumpsToImpossible) {
    const struct {
        int wins;
        bool changes;
        AiDifficulty level;
    } rows[] = {{1, true, AiDifficulty::VeryEasy}, {2, false, AiDifficulty::Hard}, {3, true, AiDifficulty::Easy},
                {4, false, AiDifficulty::Hard},    {6, true, AiDifficulty::Normal}, {9, true, AiDifficulty::Hard},
                {12, true, AiDifficulty::Impossible}, {13, false, AiDifficulty::Hard}};
    for (const auto& row : rows) {
        // The level starts at Hard so that rows without a change can show it was left untouched.
        // For 9 wins the new level is Hard as well, so there only the returned flag tells the
        // change.
        AiDifficulty level = AiDifficulty::Hard;
        EXPECT_EQ(game::FighterEndlessRun::difficultyAfter(row.wins, level), row.changes) << row.wins;
        EXPECT_EQ(level, row.level) << row.wins;
    }
}

// The own number in these rows matches an index 25 lower: with own 30, index 4 steps to 5, which
// is the own fighter, and goes on to 6 with the flag set. Past 25 the index wraps to 1; with own
// 26 that is the own fighter again, so the result is 2, but a skip made on the wrap leaves the
// flag false.
TEST(EndlessRun, TheOpponentIndexStepsSkipsTheOwnFighterAndWraps) {
    const struct {
        int index, own, next;
        bool skipped;
    } rows[] = {{23, 3, 24, false}, {24, 3, 25, false}, {25, 3, 1, false}, {25, 26, 2, false},
                {26, 3, 1, false},  {4, 30, 6, true},   {5, 30, 6, false}};
    for (const auto& row : rows) {
        bool skipped = false;
        EXPECT_EQ(game::FighterEndlessRun::nextOpponentIndex(row.index, row.own, skipped), row.next) << row.index;
        EXPECT_EQ(skipped, row.skipped) << row.index;
    }
}

} // namespace
