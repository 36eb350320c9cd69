#pragma once
// The one seedable random generator. Integer ranges are inclusive at both ends.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}
    void reseed(std::uint64_t seed) { gen_.seed(seed); }

    // Uniform integer in [lo, hi]; lo when hi < lo.
    int range(int lo, int hi);
    // Uniform integer in [lo, hi), the exclusive form some callers ask for.
    int rangeExclusive(int lo, int hi) { return hi <= lo ? lo : range(lo, hi - 1); }
    // Uniform float in [lo, hi].
    float rangeFloat(float lo, float hi);
    // Uniform float in [0, 1].
    float value() { return rangeFloat(0.f, 1.f); }

private:
    std::uint64_t next() { return gen_(); }
    std::mt19937_64 gen_;
};

} // namespace engine
