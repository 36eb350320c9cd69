/*
 * Works out a scale and a centre from the fighters' positions and the walls, then maps metres to
 * canvas units with them. The scale is settled first, since the limits on the centre depend on the
 * width in view.
 */
#include "platform/window/StageFrame.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Canvas.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace view {

namespace {

constexpr float kNarrowest = 9.f;  // metres across the canvas when the fighters stand close
constexpr float kWidest = 20.f;
constexpr float kRoomAround = 5.f;  // metres of stage shown beside the two fighters together
constexpr float kPastWall = 1.f;   // how far past a wall the view may look

} // namespace

StageFrame StageFrame::fit(const fightkit::FightSimulation& fight) {
    float left = -15.f, right = 15.f;
    if (const auto& stage = fight.stage()) {
        left = stage->leftBoundary;
        right = stage->rightBoundary;
    }
    return fit(fight.fighter(1).x, fight.fighter(2).x, left, right);
}

StageFrame StageFrame::fit(float x1, float x2, float leftWall, float rightWall) {
    if (leftWall > rightWall) std::swap(leftWall, rightWall);
    // A gap of 10 m shows 15 m; a gap of 3 m gives 8, raised to 9; a gap of 18 m gives 23, cut to
    // 20.
    const float width = std::clamp(std::fabs(x2 - x1) + kRoomAround, kNarrowest, kWidest);
    StageFrame frame;
    frame.pixelsPerMetre_ = engine::Canvas::kReferenceSize.x / width;
    const float lowest = leftWall - kPastWall + width / 2;
    const float highest = rightWall + kPastWall - width / 2;
    const float middle = (x1 + x2) / 2;
    // With walls at -3 and 3 and a width of 9 the limits cross (0.5 and -0.5), which std::clamp
    // does not allow, so the stage is centred instead.
    frame.centreX_ = lowest > highest ? (leftWall + rightWall) / 2 : std::clamp(middle, lowest, highest);
    return frame;
}

engine::Vec2 StageFrame::toCanvas(float x, float y) const {
    return {engine::Canvas::kReferenceSize.x / 2 + (x - centreX_) * pixelsPerMetre_, kGroundY + y * pixelsPerMetre_};
}

// The inverse of toCanvas at canvas x 0.
float StageFrame::leftX() const { return centreX_ - engine::Canvas::kReferenceSize.x / 2 / pixelsPerMetre_; }

float StageFrame::rightX() const { return centreX_ + engine::Canvas::kReferenceSize.x / 2 / pixelsPerMetre_; }

} // namespace view
