#pragma once
// TutorialMoveGroups: which of the tutorial's taught actions a move of player 1 is. Each attack
// step waits for a group of moves (the standing, stepping, crouching and jumping casts of one pad
// button), the combo step for the second combo and the block step for the guard. The names are
// matched case-sensitively: "M" and "m" tell the heavy and the light punch apart.
#include <string>

namespace game {

class TutorialMoveGroups {
public:
    // The first attack step's button (heavy punch).
    static bool A(const std::string& name);
    // The second attack step's button (kick).
    static bool B(const std::string& name);
    // The third attack step's button (punch).
    static bool C(const std::string& name);
    // The combo step's combo.
    static bool D(const std::string& name);
    // The guard.
    static bool E(const std::string& name);
};

} // namespace game
