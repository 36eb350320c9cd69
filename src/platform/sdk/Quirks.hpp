#pragma once
// Quirks<Q>: which of a stand-in's misbehaviours are switched on. Real SDKs misbehave in a few
// known ways (a reward reported after the close, a callback sent twice or long after, a purchase
// confirmation that never reaches the store); the game must survive each, so tests and the driver
// can switch each on by itself.
#include <cstdint>

namespace sdk {

template <class Quirk>
class Quirks {
public:
    void set(Quirk quirk, bool on) { bits_ = on ? bits_ | bit(quirk) : bits_ & ~bit(quirk); }
    bool has(Quirk quirk) const { return (bits_ & bit(quirk)) != 0; }

private:
    static std::uint32_t bit(Quirk quirk) { return std::uint32_t{1} << static_cast<unsigned>(quirk); }
    std::uint32_t bits_ = 0;
};

} // namespace sdk
