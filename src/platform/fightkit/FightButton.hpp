#pragma once
// The framework's button list. Attack buttons are 1 to 12; Start sits at 24, where the HUD's pause
// key looks for it.
#include <cstdint>

namespace fightkit {

enum class FightButton : std::int32_t {
    None = 0,
    Button1 = 1,
    Button2 = 2,
    Button3 = 3,
    Button4 = 4,
    Button5 = 5,
    Button6 = 6,
    Button7 = 7,
    Button8 = 8,
    Button9 = 9,
    Button10 = 10,
    Button11 = 11,
    Button12 = 12,
    Button13 = 13,
    Button14 = 14,
    Button15 = 15,
    Button16 = 16,
    Button17 = 17,
    Start = 24,
};

// The move buttons run 1 to kLastMoveButton; Start lies apart.
inline constexpr int kLastMoveButton = 17;

constexpr std::uint32_t buttonBit(FightButton b) { return 1u << static_cast<std::uint32_t>(b); }

} // namespace fightkit
