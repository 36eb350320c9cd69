/*
 * Sorts move names into groups by their text alone: families are matched by how a name begins and
 * ends, single moves by the whole name.
 */
#include "fight/TutorialMoveGroups.hpp"

namespace game {

namespace {

// What lies between the two ends is ignored: with "Combo2" and "_M", "Combo2_x_M" passes and
// "Combo2_x_m" does not.
bool framed(const std::string& name, const char* begins, const char* ends) {
    return name.starts_with(begins) && name.ends_with(ends);
}

} // namespace

bool TutorialMoveGroups::A(const std::string& n) {
    return framed(n, "7 PunchStanding", "M") || framed(n, "8", "Punch") || n == "PunchJumpingHeavy" ||
           n == "PunchCrouchingHeavy";
}

bool TutorialMoveGroups::B(const std::string& n) {
    return framed(n, "4 PunchStandingLight", "M2") || framed(n, "5", "Punch") || n == "KickJumpingLight" ||
           n == "KickCrouchingLight";
}

bool TutorialMoveGroups::C(const std::string& n) {
    return framed(n, "1 PunchStanding", "m") || framed(n, "2", "Punch") || n == "PunchJumpingLight" ||
           n == "PunchCrouchingLight";
}

bool TutorialMoveGroups::D(const std::string& n) { return framed(n, "Combo2", "_M"); }

bool TutorialMoveGroups::E(const std::string& n) { return n == "Block"; }

} // namespace game
