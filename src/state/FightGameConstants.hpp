#pragma once
// FightGameConstants: the knockout match counter; also a component that does nothing per frame.
#include "platform/engine/Component.hpp"

namespace game {

class FightGameConstants : public engine::ComponentOf<FightGameConstants> {
public:
    // "Knockout#", written without a save.
    static void setKnockoutMatchNumber(int number);
    static int getKnockoutMatchNumber();
};

} // namespace game
