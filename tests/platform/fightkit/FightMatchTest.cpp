// Whole matches between two computer players, run on the bare simulation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FightTestData.hpp"
#include "platform/fightkit/FightMatchRunner.hpp"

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

    int hits = 0;
    int blocks = 0;
};

FightMatchRunner::Options matchOptions(int fighter, AiDifficulty p1, AiDifficulty p2, std::uint64_t seed) {
    const FightConfig& shipped = fight_test::shippedData().config;
    FightMatchRunner::Options o;
    o.config.roundOptions = shipped.roundOptions;
    o.config.selectedLanguage = shipped.selectedLanguage;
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

TEST(FightMatch, HarderComputerBeatsEasierInMostMatches) {
    struct Pairing {
        AiDifficulty strong, weak;
    };
    for (const Pairing pairing : {Pairing{AiDifficulty::Hard, AiDifficulty::Easy},
                                  Pairing{AiDifficulty::Impossible, AiDifficulty::Normal}}) {
        int strongWins = 0;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            // The stronger side alternates so standing on the left is no advantage.
            const bool strongIsOne = seed % 2 == 0;
            FightMatchRunner match(matchOptions(static_cast<int>(seed % 37), strongIsOne ? pairing.strong : pairing.weak,
                                                strongIsOne ? pairing.weak : pairing.strong, seed));
            match.runToEnd(kMatchStepLimit);
            ASSERT_TRUE(match.fight().matchOver()) << "seed " << seed;
            if (match.fight().winner() == (strongIsOne ? 1 : 2)) ++strongWins;
        }
        EXPECT_GE(strongWins, 14) << static_cast<int>(pairing.strong) << " against " << static_cast<int>(pairing.weak);
    }
}

} // namespace
