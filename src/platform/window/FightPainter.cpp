/*
 * Turns the state of a fight into rectangles, lines, discs and text, without keeping anything
 * between frames. StageFrame converts metres in the arena to canvas units, with y growing upwards;
 * each step fits its own frame from the same fight, so the fight must not change while it is
 * painted. Order is the only depth there is: stage, fighters, sparks, then life bars, each
 * covering what came before. Poses come from FighterFigure, and this code only places, mirrors and
 * colours them.
 */
#include "platform/window/FightPainter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/Canvas.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/window/FighterFigure.hpp"
#include "platform/window/Painter.hpp"
#include "platform/window/StageFrame.hpp"

namespace view {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using fightkit::FighterAction;
using fightkit::FightSimulation;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr Vec2 kCanvas = engine::Canvas::kReferenceSize;

constexpr Color kSkyTop{0.16f, 0.2f, 0.34f, 1.f};
constexpr Color kSkyLow{0.55f, 0.47f, 0.42f, 1.f};
constexpr Color kFloor{0.42f, 0.31f, 0.2f, 1.f};
constexpr Color kFloorEdge{0.62f, 0.5f, 0.34f, 1.f};
constexpr Color kWall{0.1f, 0.08f, 0.07f, 0.85f};
constexpr Color kOutline{0.05f, 0.05f, 0.07f, 1.f};
constexpr Color kSkin{0.93f, 0.76f, 0.6f, 1.f};

struct Look {
    Color gi;
    Color belt;
};
// Player 1 in a white gi, player 2 in blue, as the two sides of a dojo bout wear them.
constexpr Look kLooks[2] = {{{0.95f, 0.95f, 0.92f, 1.f}, {0.8f, 0.12f, 0.1f, 1.f}},
                            {{0.2f, 0.32f, 0.7f, 1.f}, {0.08f, 0.08f, 0.08f, 1.f}}};

constexpr float kLimb = 0.13f;  // metres
constexpr float kTorsoWidth = 0.26f;
constexpr float kLifeBarWidth = 1.1f;
constexpr float kLifeBarHeight = 0.09f;
constexpr float kLifeBarAt = 2.3f;  // metres over the fighter's feet

// Linear blend: t of 0 gives a, 1 gives b, alpha included. t is not clamped, so callers keep it
// within that range.
Color mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Darkens the colour but leaves alpha alone, so shaded limbs stay opaque.
Color shaded(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A limb with a dark rim, so a white gi stands out on a pale wall and a blue one on a dark floor.
void bone(Painter& p, Vec2 a, Vec2 b, float width, Color c) {
    // The rim adds 4 canvas units to the full width, so 2 show on each side. Discs at both ends
    // round the limb off and close the gap where two bones meet at an angle.
    const float rim = 4.f;
    p.line(a, b, width + rim, kOutline);
    p.disc(a, (width + rim) / 2, kOutline);
    p.disc(b, (width + rim) / 2, kOutline);
    p.line(a, b, width, c);
    p.disc(a, width / 2, c);
    p.disc(b, width / 2, c);
}

} // namespace

// The bar is centred on the fighter: at x = 2 it runs from 1.45 to 2.55 metres. Height is measured
// from f.y, so the bar rises with a jump.
Rect FightPainter::lifeBarRect(const FightSimulation& fight, int player) {
    const StageFrame frame = StageFrame::fit(fight);
    const auto& f = fight.fighter(player);
    const Vec2 left = frame.toCanvas(f.x - kLifeBarWidth / 2, f.y + kLifeBarAt);
    return {left.x, left.y, kLifeBarWidth * frame.pixelsPerMetre(), kLifeBarHeight * frame.pixelsPerMetre()};
}

void FightPainter::paint(Painter& p, const FightSimulation& fight) const {
    paintStage(p, fight);
    // The one being hit goes behind the one hitting, so the strike reads on top.
    const int first = fight.fighter(1).action == FighterAction::Attacking ? 2 : 1;
    // If both are attacking, player 1 ends up on top. 3 - first swaps 1 and 2.
    paintFighter(p, fight, first);
    paintFighter(p, fight, 3 - first);
    paintSpark(p, fight, 1);
    paintSpark(p, fight, 2);
    paintLife(p, fight, 1);
    paintLife(p, fight, 2);
}

void FightPainter::paintStage(Painter& p, const FightSimulation& fight) const {
    const StageFrame frame = StageFrame::fit(fight);
    const float ground = StageFrame::kGroundY;
    // Dividing by bands - 1 makes the lowest band exactly kSkyLow and the highest exactly kSkyTop.
    // Each band is one unit too tall, so rounding leaves no seam; the next one covers the excess.
    constexpr int bands = 24;
    const float bandHeight = (kCanvas.y - ground) / bands;
    for (int i = 0; i < bands; ++i) {
        const float t = static_cast<float>(i) / (bands - 1);
        p.fillRect({0.f, ground + bandHeight * static_cast<float>(i), kCanvas.x, bandHeight + 1.f}, mix(kSkyLow, kSkyTop, t));
    }
    p.fillRect({0.f, 0.f, kCanvas.x, ground}, kFloor);
    p.fillRect({0.f, ground - 6.f, kCanvas.x, 6.f}, kFloorEdge);

    // Past the walls the arena ends: shaded over, with a post at the wall.
    float left = -15.f, right = 15.f;
    // Without a stage the walls stand at 15 metres either side of the origin.
    if (const auto& stage = fight.stage()) {
        left = stage->leftBoundary;
        right = stage->rightBoundary;
    }
    const float l = frame.toCanvas(left, 0.f).x, r = frame.toCanvas(right, 0.f).x;
    // A wall beyond the canvas edge leaves nothing to shade, and the test avoids a rectangle of
    // negative width.
    if (l > 0) p.fillRect({0.f, 0.f, l, kCanvas.y}, kWall);
    if (r < kCanvas.x) p.fillRect({r, 0.f, kCanvas.x - r, kCanvas.y}, kWall);
    for (const float x : {l, r}) p.fillRect({x - 6.f, 0.f, 12.f, kCanvas.y}, kOutline);

    if (const auto& stage = fight.stage())
        // Along the floor between the two halves of the control pad, which take the corners.
        p.text(stage->stageName, {kCanvas.x / 2 - 400.f, 16.f, 800.f, 48.f}, 30.f, Color{1.f, 1.f, 1.f, 0.5f},
               engine::Text::Align::LowerCenter);
}

void FightPainter::paintFighter(Painter& p, const FightSimulation& fight, int player) const {
    const StageFrame frame = StageFrame::fit(fight);
    const auto& f = fight.fighter(player);
    const FighterFigure::Joints j = FighterFigure::of(fight, player);
    const float facing = f.facing >= 0 ? 1.f : -1.f;
    const float ppm = frame.pixelsPerMetre();
    // Joints are relative to the feet, for a figure facing right. Multiplying x by facing mirrors
    // it: a hand 0.36 ahead of a fighter at x = 2 lands at 2.36 facing right and 1.64 facing left.
    auto at = [&](Vec2 local) { return frame.toCanvas(f.x + facing * local.x, f.y + local.y); };
    const Look& look = kLooks[player == 2 ? 1 : 0];
    const Color far = shaded(look.gi, 0.72f);

    // The back limbs come first and darker, so torso, head and front limbs overlap them and the
    // figure reads as having depth.
    bone(p, at(j.hip), at(j.backKnee), kLimb * ppm, far);
    bone(p, at(j.backKnee), at(j.backFoot), kLimb * ppm, far);
    bone(p, at(j.neck), at(j.backElbow), kLimb * ppm, far);
    bone(p, at(j.backElbow), at(j.backHand), kLimb * ppm, shaded(kSkin, 0.8f));

    bone(p, at(j.hip), at(j.neck), kTorsoWidth * ppm, look.gi);
    // The belt is a very short, very wide line: it covers 10% to 18% of the way from hip to neck
    // and spans the torso's width, so it tilts as the body leans.
    const Vec2 beltFrom = at(j.hip + (j.neck - j.hip) * 0.1f);
    p.line(beltFrom, at(j.hip + (j.neck - j.hip) * 0.18f), kTorsoWidth * ppm, look.belt);
    p.disc(at(j.head), FighterFigure::kHeadRadius * ppm + 2.f, kOutline);
    p.disc(at(j.head), FighterFigure::kHeadRadius * ppm, kSkin);

    // Front limbs are drawn last so that a punch or kick passes over the fighter's own body.
    bone(p, at(j.hip), at(j.frontKnee), kLimb * ppm, look.gi);
    bone(p, at(j.frontKnee), at(j.frontFoot), kLimb * ppm, look.gi);
    bone(p, at(j.neck), at(j.frontElbow), kLimb * ppm, look.gi);
    bone(p, at(j.frontElbow), at(j.frontHand), kLimb * ppm, kSkin);
}

// The spark is worked out anew each frame from the defender's stun and the attacker's move, so it
// needs no timer. It vanishes as soon as the stun ends or the attacker no longer has a move that
// has hit.
void FightPainter::paintSpark(Painter& p, const FightSimulation& fight, int defender) const {
    const auto& d = fight.fighter(defender);
    const bool blocked = d.action == FighterAction::BlockStun;
    if (d.action != FighterAction::HitStun && !blocked) return;
    const int attacker = 3 - defender;
    const auto& a = fight.fighter(attacker);
    const auto move = fight.currentMove(attacker);
    if (!move || !a.moveHasHit) return;
    const int full = blocked ? move->blockStunFrames : move->hitStunFrames;
    // Also keeps the division below from dividing by zero.
    if (full <= 0) return;
    // Bright when the blow lands, spreading and fading as the stun wears off.
    const float left = std::clamp(static_cast<float>(d.stunFrames) / static_cast<float>(full), 0.f, 1.f);
    // Metres above the defender's feet; mid and overhead blows share 1.2.
    const float height = move->height == fightkit::MoveDefinition::HitHeight::High   ? 1.55f
                         : move->height == fightkit::MoveDefinition::HitHeight::Low ? 0.45f
                                                                                    : 1.2f;
    const StageFrame frame = StageFrame::fit(fight);
    // The defender's facing puts the spark 0.22 metres in front of the body, not at its centre.
    const float towards = d.facing >= 0 ? 1.f : -1.f;
    const Vec2 centre = frame.toCanvas(d.x + towards * 0.22f, d.y + height);
    const float ppm = frame.pixelsPerMetre();
    // With 5 of 20 stun frames left, left is 0.25: the rays reach 0.18 + 0.3 * 0.75 = 0.405 metres
    // at a quarter of full opacity.
    const float reach = (0.18f + 0.3f * (1.f - left)) * ppm;
    const Color ray = blocked ? Color{0.62f, 0.86f, 1.f, left} : Color{1.f, 0.82f, 0.18f, left};
    for (int i = 0; i < 8; ++i) {
        // Eight steps of 45 degrees make a full circle; the added 0.3 radians keeps the rays off
        // the exact horizontal and vertical.
        const float angle = static_cast<float>(i) * kPi / 4 + 0.3f;
        const Vec2 tip{centre.x + reach * std::cos(angle), centre.y + reach * std::sin(angle)};
        p.line(centre, tip, 0.05f * ppm, ray);
    }
    p.disc(centre, reach * 0.35f, Color{1.f, 1.f, 1.f, left});
}

void FightPainter::paintLife(Painter& p, const FightSimulation& fight, int player) const {
    const Rect bar = lifeBarRect(fight, player);
    // Clamping keeps the fill inside the bar whatever fraction comes in.
    const float life = std::clamp(fight.lifeFraction(player), 0.f, 1.f);
    // Both limits are strict: exactly 0.5 is already yellow and exactly 0.25 already red.
    const Color fill = life > 0.5f ? Color{0.3f, 0.85f, 0.35f, 1.f} : life > 0.25f ? Color{0.95f, 0.8f, 0.2f, 1.f} : Color{0.9f, 0.2f, 0.15f, 1.f};
    // Frame, dark backing and fill are stacked, so the backing shows through as the life lost.
    p.fillRect({bar.x - 3.f, bar.y - 3.f, bar.width + 6.f, bar.height + 6.f}, kOutline);
    p.fillRect(bar, Color{0.25f, 0.05f, 0.05f, 1.f});
    p.fillRect({bar.x, bar.y, bar.width * life, bar.height}, fill);
    // The name box is 100 units wider than the bar on each side, to leave room for long names, and
    // is skipped when the player has no definition.
    if (const auto& def = fight.definition(player))
        p.text(def->characterName, {bar.x - 100.f, bar.y + bar.height + 4.f, bar.width + 200.f, 34.f}, 26.f,
               Color{1.f, 1.f, 1.f, 0.9f}, engine::Text::Align::LowerCenter);
}

} // namespace view
