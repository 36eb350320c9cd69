#pragma once
// A move frame at which a body part of the model is shown or hidden (a prop drawn, a limb swapped).
#include <string>

namespace fightkit {

struct BodyPartVisibilityChange {
    int castingFrame = -1;  // -1: the move has none
    std::string bodyPart;
    bool visible = true;
};

} // namespace fightkit
