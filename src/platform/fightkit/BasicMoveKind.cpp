/*
 * Finds a move kind's name by using its enum value as an index, so the table must keep the order
 * of the enum.
 */
#include "platform/fightkit/BasicMoveKind.hpp"

#include <array>

namespace fightkit {

std::string_view basicMoveKindName(BasicMoveKind kind) {
    static constexpr std::array<std::string_view, 20> names = {
        "Idle",          "MoveForward",    "MoveBack",       "Crouching",      "TakeOff",
        "JumpStraight",  "JumpBack",       "JumpForward",    "Falling",        "Landing",
        "BlockingUpPose", "BlockingCrouchingPose", "BlockingLowHit", "BlockingHighHit", "GetHitHigh",
        "GetHitLow",     "GetHitAir",      "FallDown",       "GetUp",          "KnockedOut",
    };
    const auto i = static_cast<std::size_t>(kind);
    // A value beyond the table gives "Unknown". The views point at string literals and stay valid
    // for the whole run.
    return i < names.size() ? names[i] : std::string_view("Unknown");
}

} // namespace fightkit
