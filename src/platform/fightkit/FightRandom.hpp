#pragma once
// A tiny generator whose whole state is one integer, so it lives inside the fight state.
#include <cstdint>

namespace fightkit {

struct FightRandom {
    // splitmix64: good enough spread for play decisions, and trivially reproducible.
    static std::uint64_t next(std::uint64_t& s) {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    static float unit(std::uint64_t& s) { return static_cast<float>(next(s) >> 40) / 16777216.f; }
    static bool chance(std::uint64_t& s, float p) { return unit(s) < p; }
    // Uniform in [lo, hi], inclusive.
    static int range(std::uint64_t& s, int lo, int hi) {
        if (hi <= lo) return lo;
        return lo + static_cast<int>(next(s) % static_cast<std::uint64_t>(hi - lo + 1));
    }
};

} // namespace fightkit
