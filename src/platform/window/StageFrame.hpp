#pragma once
// StageFrame: how the fight is framed side-on on the reference canvas. The view follows the middle
// of the two fighters and widens as they part, and stops at the stage's walls, as a fight camera
// would; the ground runs along a fixed line near the bottom of the canvas.
#include "platform/engine/Vec2.hpp"

namespace fightkit {
class FightSimulation;
}

namespace view {

class StageFrame {
public:
    static constexpr float kGroundY = 230.f;  // canvas pixels from the bottom

    static StageFrame fit(const fightkit::FightSimulation& fight);
    // The frame for two fighters at x1 and x2 on a stage between those walls (metres).
    static StageFrame fit(float x1, float x2, float leftWall, float rightWall);

    // A point of the fight (metres, y up from the ground) on the canvas.
    engine::Vec2 toCanvas(float x, float y) const;
    engine::Vec2 toCanvas(engine::Vec2 metres) const { return toCanvas(metres.x, metres.y); }
    float pixelsPerMetre() const { return pixelsPerMetre_; }
    // The fight's x at the canvas's left and right edges.
    float leftX() const;
    float rightX() const;

private:
    float centreX_ = 0.f;
    float pixelsPerMetre_ = 100.f;
};

} // namespace view
