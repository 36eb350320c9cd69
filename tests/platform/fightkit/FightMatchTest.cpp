// Whole matches between two computer players, run on the bare simulation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightTestData.hpp"
#include "platform/fightkit/FightMatchRunner.hpp"
#include "platform/fightkit/FightRandom.hpp"
#include "platform/fightkit/FightSeries.hpp"

namespace {

using namespace fightkit;

// Writes each event as a short line, so a test can read the order they came in.
class EventLog : public FightEventSink {
public:
    std::vector<std::string> lines;

    void gameBegin(const FighterDefinitionPtr&, const FighterDefinitionPtr&, const StageDefinitionPtr&) override {
        lines.push_back("GameBegin");
    }
    void gameEnd(const FighterDefinitionPtr& winner, const FighterDefinitionPtr&) override {
        lines.push_back("GameEnd " + std::to_string(winner->playerNum));
    }
    void roundBegin(int round) override { lines.push_back("RoundBegin " + std::to_string(round)); }
    void roundEnd(const FighterDefinitionPtr& winner, const FighterDefinitionPtr&) override {
        lines.push_back("RoundEnd " + std::to_string(winner->playerNum));
    }
    void newAlert(const std::string& text, const FighterDefinitionPtr&) override {
        if (text == "FIGHT!") lines.push_back("Fight");
    }
    void hit(const HitBox&, const MoveDefinitionPtr&, const FighterDefinitionPtr&) override { ++hits; }
    void block(const HitBox&, const MoveDefinitionPtr&, const FighterDefinitionPtr&) override { ++blocks; }
    void timeOver() override { lines.push_back("TimeOver"); }
    void moveCast(const MoveDefinitionPtr& move, const FighterDefinitionPtr&) override {
        if (move) casts.push_back(move->moveName);
    }

    std::vector<std::string> casts;

    int hits = 0;
    int blocks = 0;
};

FightMatchRunner::Options matchOptions(int fighter, AiDifficulty p1, AiDifficulty p2, std::uint64_t seed) {
    const FightConfig& shipped = fight_test::shippedData().config;
    FightMatchRunner::Options o;
    o.config.roundOptions = shipped.roundOptions;
    o.config.roundOptions.totalRounds = 3;  // the framework's own best of three
    o.config.selectedLanguage = shipped.selectedLanguage;
    o.config.aiOptions = shipped.aiOptions;
    o.player1 = shipped.characters.at(static_cast<std::size_t>(fighter));
    o.player2 = shipped.opponents.at(static_cast<std::size_t>(fighter));
    o.stage = shipped.stages.front();
    o.difficulty = {p1, p2};
    o.seed = seed;
    return o;
}

constexpr int kMatchStepLimit = 3 * 99 * 50 + 5000;  // three full rounds and the pauses between them

TEST(FightMatch, TwoComputerPlayersFightToTheEndWithEventsInOrder) {
    EventLog log;
    auto options = matchOptions(0, AiDifficulty::Hard, AiDifficulty::Easy, 7);
    options.events = &log;
    FightMatchRunner match(options);
    match.runToEnd(kMatchStepLimit);

    ASSERT_TRUE(match.fight().matchOver());
    EXPECT_GT(log.hits, 0);
    ASSERT_GE(log.lines.size(), 5u);
    EXPECT_EQ(log.lines.front(), "GameBegin");
    EXPECT_EQ(log.lines.back(), "GameEnd " + std::to_string(match.fight().winner()));

    // Every round is announced, fought and ended before the next is announced.
    int round = 0;
    std::string expected = "RoundBegin 1";
    for (std::size_t i = 1; i + 1 < log.lines.size(); ++i) {
        const std::string& line = log.lines[i];
        if (line.rfind("RoundBegin", 0) == 0) {
            ++round;
            EXPECT_EQ(line, "RoundBegin " + std::to_string(round));
            ASSERT_LT(i + 1, log.lines.size());
            EXPECT_EQ(log.lines[i + 1], "Fight") << "round " << round;
        } else if (line.rfind("RoundEnd", 0) == 0 || line == "TimeOver") {
            EXPECT_GT(round, 0);
        }
    }
    // The winner took more than half the rounds.
    const int winner = match.fight().winner();
    EXPECT_GE(match.fight().fighter(winner).roundsWon, 2);
    EXPECT_EQ(log.lines[log.lines.size() - 2], "RoundEnd " + std::to_string(winner));
}

// The power combo is the player's alone; the computer at its most skilled still casts the other
// cut-scene moves.
TEST(FightMatch, TheComputerNeverPicksAPlayerOnlyMove) {
    int combos = 0;
    for (std::uint64_t seed : {3u, 11u, 29u}) {
        EventLog log;
        auto options = matchOptions(static_cast<int>(seed % 5), AiDifficulty::Impossible, AiDifficulty::Impossible, seed);
        options.events = &log;
        FightMatchRunner match(options);
        match.runToEnd(kMatchStepLimit);
        for (const std::string& name : log.casts) {
            EXPECT_NE(name, "Combo1_Power") << "seed " << seed;
            if (name.rfind("Combo", 0) == 0) ++combos;
        }
    }
    EXPECT_GT(combos, 0) << "the computers cast no combo at all";
}

TEST(FightMatch, SameSeedPlaysTheSameMatch) {
    struct Result {
        int winner;
        int steps;
        float life1, life2;
    };
    auto play = [](std::uint64_t seed) {
        FightMatchRunner match(matchOptions(5, AiDifficulty::Normal, AiDifficulty::Hard, seed));
        const int steps = match.runToEnd(kMatchStepLimit);
        return Result{match.fight().winner(), steps, match.fight().fighter(1).life, match.fight().fighter(2).life};
    };
    const Result a = play(42);
    const Result b = play(42);
    EXPECT_EQ(a.winner, b.winner);
    EXPECT_EQ(a.steps, b.steps);
    EXPECT_EQ(a.life1, b.life1);
    EXPECT_EQ(a.life2, b.life2);
    // Another seed plays another match; a generator that ignored its seed would pass the lines above.
    const Result c = play(43);
    EXPECT_TRUE(c.steps != a.steps || c.life1 != a.life1 || c.life2 != a.life2);
}

// The same scripted play on both sides, mirrored, must keep the fight a mirror: no side is looked
// at first, so neither life ever leads, through trades, knock-downs and drawn rounds.
TEST(FightMatch, MirroredInputsKeepBothLivesEqualAtEveryStep) {
    for (const int fighter : {0, 11, 23}) {
        SCOPED_TRACE("fighter " + std::to_string(fighter));
        auto options = matchOptions(fighter, AiDifficulty::Normal, AiDifficulty::Normal, 1);
        options.aiControl = {false, false};
        FightMatchRunner match(options);
        FightSimulation& fight = match.fight();
        std::uint64_t script = 1000 + static_cast<std::uint64_t>(fighter);
        FightInput held;
        int hitSteps = 0;
        for (int i = 0; i < 2 * 99 * 50 && !fight.matchOver(); ++i) {
            // Walk, crouch or jump for a while; press one of the twelve buttons now and then.
            if (FightRandom::chance(script, 0.1f)) {
                held.horizontal = static_cast<std::int8_t>(FightRandom::range(script, -1, 1));
                held.vertical = static_cast<std::int8_t>(FightRandom::chance(script, 0.3f) ? FightRandom::range(script, -1, 1) : 0);
            }
            FightInput one = held;
            one.held = one.pressed = 0;
            if (FightRandom::chance(script, 0.2f)) one.press(static_cast<FightButton>(FightRandom::range(script, 1, 12)));
            FightInput two = one;
            two.horizontal = static_cast<std::int8_t>(-one.horizontal);
            const float before = fight.fighter(1).life;
            match.step({one, two});
            ASSERT_EQ(fight.fighter(1).life, fight.fighter(2).life) << "step " << i;
            ASSERT_EQ(fight.fighter(1).x, -fight.fighter(2).x) << "step " << i;
            if (fight.fighter(1).life < before) ++hitSteps;
        }
        EXPECT_GT(hitSteps, 10) << "the script fights";
    }
}

// Seeds 1 to 400, sides alternated: enough matches that a level's edge shows through the dice.
FightSeries::Options seriesOptions() {
    FightSeries::Options o;
    o.config = &fight_test::shippedData().config;
    o.firstSeed = 1;
    o.matches = 400;
    o.alternateSides = true;
    return o;
}

FightSeries::Contender level(int difficulty) { return FightSeries::Contender::ai(static_cast<AiDifficulty>(difficulty)); }

// Each level wins most matches against the one below, but not all: a slope, not a wall. Both,
// the weakest included, save their gauge for cut-scene moves and cast one in some matches.
class FightDifficultyStep : public ::testing::TestWithParam<int> {};

TEST_P(FightDifficultyStep, BeatsTheLevelBelowMostButNotAllOfTheTime) {
    const int upper = GetParam();
    const FightSeries::Tally t = FightSeries::play(seriesOptions(), level(upper), level(upper - 1));
    EXPECT_EQ(t.unfinished, 0);
    EXPECT_GE(t.winShare(0), 0.55f);
    EXPECT_LE(t.winShare(0), 0.85f);
    EXPECT_GT(t.matchesWithCutscene[0], 0) << level(upper).name() << " never cast a cut-scene move";
    EXPECT_GT(t.matchesWithCutscene[1], 0) << level(upper - 1).name() << " never cast a cut-scene move";
}

INSTANTIATE_TEST_SUITE_P(FightMatch, FightDifficultyStep, ::testing::Range(1, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return level(info.param).name(); });

// A computer player from Hard up defends, so walking in and pressing the light punch loses.
class FightAgainstTheJabMasher : public ::testing::TestWithParam<int> {};

TEST_P(FightAgainstTheJabMasher, WinsMostMatches) {
    const FightSeries::Tally t = FightSeries::play(seriesOptions(), level(GetParam()), FightSeries::Contender::masher());
    EXPECT_GT(t.winShare(0), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(FightMatch, FightAgainstTheJabMasher,
                         ::testing::Range(static_cast<int>(AiDifficulty::Hard), static_cast<int>(AiDifficulty::Impossible) + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return level(info.param).name(); });

} // namespace
