#include "platform/engine/Random.hpp"

namespace engine {

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Our own mapping instead of the library's distributions, so a seed plays the same everywhere.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t r;
    do r = next();
    while (r >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::rangeFloat(float lo, float hi) {
    if (hi <= lo) return lo;
    const double unit = static_cast<double>(next() >> 11) / static_cast<double>((1ULL << 53) - 1);
    return static_cast<float>(lo + (hi - lo) * unit);
}

} // namespace engine
