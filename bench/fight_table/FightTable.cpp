// Plays many seeded matches between the computer's difficulties and prints how they fare: the
// win shares of every pairing, each difficulty against the jab-masher, player 1 in mirror
// matches, cut-scene casts per match and knock-downs per round.
//
//   dojo_fight_table [--matches N] [--mirror N] [--data FOLDER]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/fightkit/FightDataLoader.hpp"
#include "platform/fightkit/FightSeries.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace {

using fightkit::AiDifficulty;
using fightkit::FightSeries;

// Plays series of computer matches and prints them as fixed-width text tables with one column per
// difficulty. After reading the options and loading the fight data, main plays each pair of
// different levels, then each level against the masher, then each level against itself. One
// options object serves all the series and is changed between them, so the order of the sections
// matters. The mirror series are played first and kept as tallies, from which each row is then
// worked out.
constexpr int kLevels = 6;

// The index is cast straight to the enum, so it must stay from 0 to kLevels - 1.
FightSeries::Contender level(int i) { return FightSeries::Contender::ai(static_cast<AiDifficulty>(i)); }

// Leaves a blank 12-character corner and then 11 characters per level; rows must use the same
// widths to line up.
void header(const char* title) {
    std::printf("\n%s\n%-12s", title, "");
    for (int c = 0; c < kLevels; ++c) std::printf("%11s", level(c).name().c_str());
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    int matches = 400;
    int mirror = 1000;
    std::filesystem::path folder = std::filesystem::path(DOJO_SOURCE_DIR) / "assets" / "fightkit";
    // Options are read as pairs of flag and value, hence the step of two. A repeated flag
    // overrides the earlier one.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--matches") matches = std::atoi(argv[i + 1]);
        else if (flag == "--mirror") mirror = std::atoi(argv[i + 1]);
        else if (flag == "--data") folder = argv[i + 1];
        else {
            std::fprintf(stderr, "unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    const fightkit::FightData data = fightkit::FightDataLoader::load(folder);
    FightSeries::Options options;
    // Only a pointer is stored, so data must outlive every series played with these options.
    options.config = &data.config;

    options.matches = matches;
    std::printf("%d matches a pairing, seeds 1 to %d, sides alternated, one fighter on both sides\n", matches, matches);
    header("Row's wins against the column (percent)");
    for (int r = 0; r < kLevels; ++r) {
        std::printf("%-12s", level(r).name().c_str());
        for (int c = 0; c < kLevels; ++c) {
            // A level against itself is left to the mirror section. Each other pair is played
            // twice, once as (r, c) and once as (c, r), so the default 400 matches make 30 * 400 =
            // 12,000 in this table.
            if (r == c) {
                std::printf("%11s", "-");
                continue;
            }
            const auto t = FightSeries::play(options, level(r), level(c));
            std::printf("%11.1f", 100.f * t.winShare(0));
        }
        std::printf("\n");
    }

    header("Against the jab-masher: the difficulty's wins (percent)");
    std::printf("%-12s", "JabMasher");
    for (int c = 0; c < kLevels; ++c)
        std::printf("%11.1f", 100.f * FightSeries::play(options, level(c), FightSeries::Contender::masher()).winShare(0));
    std::printf("\n");

    options.matches = mirror;
    // With the same level on both sides there is no strength difference to even out, and the first
    // row is about the player 1 side itself.
    options.alternateSides = false;
    std::printf("\n%d mirror matches a difficulty (the same level on both sides), seeds 1 to %d\n", mirror, mirror);
    header("Mirror matches");
    FightSeries::Tally tallies[kLevels];
    for (int c = 0; c < kLevels; ++c) tallies[c] = FightSeries::play(options, level(c), level(c));
    // Applies one formula to every stored tally, so adding a row plays no further matches.
    auto row = [&](const char* name, auto value) {
        std::printf("%-12s", name);
        for (const auto& t : tallies) std::printf("%11.2f", value(t));
        std::printf("\n");
    };
    row("P1 wins %", [](const FightSeries::Tally& t) { return 100.f * t.player1Share(); });
    row("cut-scenes", [](const FightSeries::Tally& t) {
        // Both sides' casts are summed and divided by two per match, which gives casts per
        // fighter: 900 + 1100 casts in 1000 matches print as 1.00.
        return static_cast<float>(t.cutsceneCasts[0] + t.cutsceneCasts[1]) / (2.f * static_cast<float>(t.matches));
    });
    row("  casting %", [](const FightSeries::Tally& t) {
        return 100.f * static_cast<float>(t.matchesWithCutscene[0] + t.matchesWithCutscene[1]) /
               (2.f * static_cast<float>(t.matches));
    });
    row("KD/round", [](const FightSeries::Tally& t) {
        // A tally without rounds prints 0 instead of dividing by zero.
        return t.rounds ? static_cast<float>(t.knockDowns) / static_cast<float>(t.rounds) : 0.f;
    });
    row("rounds", [](const FightSeries::Tally& t) { return static_cast<float>(t.rounds) / static_cast<float>(t.matches); });
    row("s/round", [](const FightSeries::Tally& t) {  // breaks between rounds included
        const float seconds = static_cast<float>(t.steps) * fightkit::FightSimulation::kStepSeconds;
        return t.rounds ? seconds / static_cast<float>(t.rounds) : 0.f;
    });
    row("unfinished", [](const FightSeries::Tally& t) { return static_cast<float>(t.unfinished); });
    return 0;
}
