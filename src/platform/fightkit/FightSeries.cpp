/*
 * Plays a run of seeded matches between two contenders and adds the results up per contender,
 * whichever side each one played. Every match gets its own runner and its own event counter, steps
 * until it is over or reaches the step limit, and is then folded into the tally.
 */
#include "platform/fightkit/FightSeries.hpp"

#include <stdexcept>

#include "platform/fightkit/FightJabMasher.hpp"
#include "platform/fightkit/FightMatchRunner.hpp"

namespace fightkit {

namespace {

// Counts the casts of cut-scene moves per player and the rounds begun.
class SeriesEvents : public FightEventSink {
public:
    std::array<int, 2> casts{};
    int rounds = 0;

    void moveCast(const MoveDefinitionPtr& move, const FighterDefinitionPtr& caster) override {
        // Casters without a player number of 1 or 2 are skipped, since the number less one is the
        // array index.
        if (move && move->isCutscene && caster && (caster->playerNum == 1 || caster->playerNum == 2))
            ++casts[static_cast<std::size_t>(caster->playerNum - 1)];
    }
    void roundBegin(int) override { ++rounds; }
};

} // namespace

std::string FightSeries::Contender::name() const {
    static constexpr const char* kNames[] = {"VeryEasy", "Easy", "Normal", "Hard", "VeryHard", "Impossible"};
    if (jabMasher) return "JabMasher";
    const auto i = static_cast<std::size_t>(difficulty);
    // A difficulty beyond the name table still gets a label, such as "Level6" for value 6.
    return i < std::size(kNames) ? kNames[i] : "Level" + std::to_string(i);
}

FightSeries::Tally FightSeries::play(const Options& options, const Contender& a, const Contender& b) {
    if (!options.config || options.config->characters.empty() || options.config->opponents.empty())
        throw std::invalid_argument("FightSeries: no fighters to play with");
    const FightConfig& config = *options.config;
    Tally tally;
    for (int n = 0; n < options.matches; ++n) {
        const std::uint64_t seed = options.firstSeed + static_cast<std::uint64_t>(n);
        // From first seed 1, four matches use seeds 1 to 4, and a is player 1 in seeds 1 and 3.
        const bool aIsOne = !options.alternateSides || seed % 2 == 1;
        const Contender& one = aIsOne ? a : b;
        const Contender& two = aIsOne ? b : a;

        // Declared before the runner, which holds a plain pointer to it, so it is destroyed after
        // the runner.
        SeriesEvents events;
        FightMatchRunner::Options o;
        o.config.roundOptions = config.roundOptions;
        o.config.selectedLanguage = config.selectedLanguage;
        o.config.aiOptions = config.aiOptions;
        // With three characters, seed 5 picks entry 5 % 3 = 2.
        o.player1 = config.characters[seed % config.characters.size()];
        o.player2 = config.opponents[seed % config.opponents.size()];
        o.stage = config.stages.empty() ? nullptr : config.stages.front();
        // A masher's side has the computer player off, because its input is passed to step()
        // instead.
        o.aiControl = {!one.jabMasher, !two.jabMasher};
        o.difficulty = {one.difficulty, two.difficulty};
        o.seed = seed;
        o.events = &events;
        FightMatchRunner match(o);
        FightSimulation& fight = match.fight();

        std::array<bool, 2> down{};
        int steps = 0;
        for (; !fight.matchOver() && steps < kMatchStepLimit; ++steps) {
            std::array<FightInput, 2> inputs{};
            if (one.jabMasher) inputs[0] = FightJabMasher::input(fight, 1);
            if (two.jabMasher) inputs[1] = FightJabMasher::input(fight, 2);
            match.step(inputs);
            for (int p = 1; p <= 2; ++p) {
                const bool isDown = fight.fighter(p).action == FighterAction::KnockedDown;
                // Counts only the step on which a fighter enters the knocked-down state; the steps
                // it stays there add nothing.
                if (isDown && !down[static_cast<std::size_t>(p - 1)]) ++tally.knockDowns;
                down[static_cast<std::size_t>(p - 1)] = isDown;
            }
        }

        ++tally.matches;
        tally.rounds += events.rounds;
        tally.steps += steps;
        // Turns sides back into contenders: when b plays player 1, oneIs is 1, so player 1's casts
        // go to slot 1 and player 2's to slot 0.
        const std::size_t oneIs = aIsOne ? 0 : 1;
        for (std::size_t p = 0; p < 2; ++p) {
            const std::size_t contender = p == 0 ? oneIs : 1 - oneIs;
            tally.cutsceneCasts[contender] += events.casts[p];
            if (events.casts[p] > 0) ++tally.matchesWithCutscene[contender];
        }
        // An unfinished match has already counted towards matches, rounds, steps and casts but
        // gives nobody a win, so the two win shares can add up to less than 1.
        if (!fight.matchOver()) {
            ++tally.unfinished;
            continue;
        }
        const int winner = fight.winner();
        if (winner == 1) ++tally.player1Wins;
        ++tally.wins[winner == 1 ? oneIs : 1 - oneIs];
    }
    return tally;
}

} // namespace fightkit
