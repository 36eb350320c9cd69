#pragma once
// FighterFigure: a fighter as a jointed stick figure, posed from what the fight says it is doing:
// standing guard, walking, crouching, jumping, punching or kicking at the move's height as the move
// runs, guarding, reeling from a hit, lying knocked down, getting up, and the bow and victory of
// the intro and outro. Joints are in metres from the point between the feet, x the way it faces;
// the painter mirrors and places it.
#include "platform/engine/Vec2.hpp"
#include "platform/fightkit/FighterPose.hpp"

namespace fightkit {
class FightSimulation;
struct MoveDefinition;
}

namespace view {

class FighterFigure {
public:
    struct Joints {
        engine::Vec2 hip, neck, head;
        engine::Vec2 frontElbow, frontHand, backElbow, backHand;
        engine::Vec2 frontKnee, frontFoot, backKnee, backFoot;
    };

    static constexpr float kHeadRadius = 0.12f;

    // The figure of a player of the fight as it stands this step.
    static Joints of(const fightkit::FightSimulation& fight, int player);
    // The figure for a pose; `move` is the move the pose runs (null outside one); `step` makes the
    // idle stance breathe.
    static Joints pose(const fightkit::FighterPose& pose, const fightkit::MoveDefinition* move, int step);
};

} // namespace view
