#pragma once
// Many seeded matches between two contenders, tallied: who wins, how often player 1 wins, how
// often each casts a cut-scene move and how often fighters are knocked down. Match n plays seed
// first + n with one fighter on both sides, the roster entry at seed modulo its size, so the
// contenders are measured, not the fighters. With sides alternated, contender A plays player 1 on
// odd seeds and player 2 on even ones.
#include <array>
#include <cstdint>
#include <string>

#include "platform/fightkit/AiDifficulty.hpp"
#include "platform/fightkit/FightConfig.hpp"

namespace fightkit {

class FightSeries {
public:
    struct Contender {
        bool jabMasher = false;  // else the computer player at its difficulty
        AiDifficulty difficulty = AiDifficulty::Normal;

        static Contender ai(AiDifficulty level) { return {false, level}; }
        static Contender masher() { return {true, AiDifficulty::Normal}; }
        std::string name() const;
    };
    struct Options {
        const FightConfig* config = nullptr;  // fighters, stages, rounds, texts and AI profiles
        std::uint64_t firstSeed = 1;
        int matches = 100;
        bool alternateSides = true;
    };
    struct Tally {
        int matches = 0;
        int unfinished = 0;                       // still running at the step limit
        std::array<int, 2> wins{};                // of contender A and B
        int player1Wins = 0;
        std::array<int, 2> cutsceneCasts{};       // cut-scene moves cast by A and B
        std::array<int, 2> matchesWithCutscene{}; // matches in which A and B cast one
        int rounds = 0;
        long steps = 0;                           // fight steps of all matches
        int knockDowns = 0;                       // falls that were not knock-outs

        float winShare(int contender) const { return matches ? static_cast<float>(wins[contender]) / matches : 0.f; }
        float player1Share() const { return matches ? static_cast<float>(player1Wins) / matches : 0.f; }
    };

    static constexpr int kMatchStepLimit = 40000;  // far beyond three full rounds and the breaks

    static Tally play(const Options& options, const Contender& a, const Contender& b);
};

} // namespace fightkit
