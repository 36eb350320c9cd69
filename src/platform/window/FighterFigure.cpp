#include "platform/window/FighterFigure.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/MoveDefinition.hpp"

namespace view {

using engine::Vec2;
using fightkit::BasicMoveKind;
using fightkit::FighterAction;
using fightkit::MoveDefinition;
using Joints = FighterFigure::Joints;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kTorso = 0.55f;
constexpr float kNeckToHead = 0.17f;
constexpr float kUpperArm = 0.3f, kForearm = 0.3f;
constexpr float kThigh = 0.47f, kShin = 0.47f;
constexpr float kStandingHip = 0.92f;

float length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

// Where the middle joint of a two-bone limb goes for its end to reach the target: bend +1 puts it
// on the left of the line from root to target (a knee in front of a leg that points down), -1 on
// the right (an elbow under an arm that points ahead).
Vec2 middleJoint(Vec2 root, Vec2 target, float upper, float lower, float bend) {
    Vec2 d = target - root;
    float dist = length(d);
    if (dist < 1e-4f) return root + Vec2{0.f, -upper};
    const Vec2 dir = d * (1.f / dist);
    dist = std::clamp(dist, std::fabs(upper - lower) + 1e-3f, upper + lower - 1e-3f);
    const float along = (upper * upper - lower * lower + dist * dist) / (2 * dist);
    const float across = std::sqrt(std::max(0.f, upper * upper - along * along));
    const Vec2 left{-dir.y, dir.x};
    return root + dir * along + left * (across * bend);
}

// The end of a limb reaching for a target it may not get to.
Vec2 reachTowards(Vec2 root, Vec2 target, float limb) {
    const Vec2 d = target - root;
    const float dist = length(d);
    return dist <= limb || dist < 1e-4f ? target : root + d * (limb / dist);
}

// A whole figure from where the hip, the hands and the feet want to be and how far the torso
// leans forward (degrees; negative leans back).
struct Targets {
    Vec2 hip{0.f, kStandingHip};
    float lean = 6.f;
    Vec2 frontHand{0.36f, 1.45f}, backHand{0.24f, 1.38f};
    Vec2 frontFoot{0.3f, 0.f}, backFoot{-0.28f, 0.f};
    float headTilt = 0.f;  // degrees back from the torso's line
};

Vec2 rotated(Vec2 v, float degrees) {
    const float a = degrees * kPi / 180.f;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

Joints build(const Targets& t) {
    Joints j;
    j.hip = t.hip;
    const Vec2 up = rotated({0.f, 1.f}, -t.lean);
    j.neck = j.hip + up * kTorso;
    j.head = j.neck + rotated(up, t.headTilt) * kNeckToHead;
    const float arm = kUpperArm + kForearm, leg = kThigh + kShin;
    j.frontHand = reachTowards(j.neck, t.frontHand, arm);
    j.backHand = reachTowards(j.neck, t.backHand, arm);
    j.frontElbow = middleJoint(j.neck, j.frontHand, kUpperArm, kForearm, -1.f);
    j.backElbow = middleJoint(j.neck, j.backHand, kUpperArm, kForearm, -1.f);
    j.frontFoot = reachTowards(j.hip, t.frontFoot, leg);
    j.backFoot = reachTowards(j.hip, t.backFoot, leg);
    j.frontKnee = middleJoint(j.hip, j.frontFoot, kThigh, kShin, 1.f);
    j.backKnee = middleJoint(j.hip, j.backFoot, kThigh, kShin, 1.f);
    return j;
}

// How far out a move's strike is: winding up to full over the start-up, held while it can hit,
// drawn back over the recovery.
float extension(const MoveDefinition& m, int frame) {
    if (frame < m.startUpFrames) return m.startUpFrames > 0 ? static_cast<float>(frame + 1) / static_cast<float>(m.startUpFrames) : 1.f;
    if (m.isActiveAt(frame)) return 1.f;
    const int into = frame - m.startUpFrames - m.activeFrames;
    return m.recoveryFrames > 0 ? std::max(0.f, 1.f - static_cast<float>(into) / static_cast<float>(m.recoveryFrames)) : 0.f;
}

bool isKick(const MoveDefinition& m) {
    return m.moveName.find("Kick") != std::string::npos || m.moveName.find("Knee") != std::string::npos;
}

float strikeHeight(MoveDefinition::HitHeight h, bool kick) {
    switch (h) {
        case MoveDefinition::HitHeight::High: return kick ? 1.45f : 1.55f;
        case MoveDefinition::HitHeight::Low: return kick ? 0.2f : 0.55f;
        case MoveDefinition::HitHeight::Overhead: return 1.1f;
        case MoveDefinition::HitHeight::Mid: break;
    }
    return kick ? 0.95f : 1.3f;
}

void crouch(Targets& t) {
    t.hip = {0.f, 0.55f};
    t.lean = 20.f;
    t.frontHand = {0.34f, 0.98f};
    t.backHand = {0.22f, 0.88f};
    t.frontFoot = {0.38f, 0.f};
    t.backFoot = {-0.36f, 0.f};
}

void tuck(Targets& t) {
    t.frontFoot = {0.25f, 0.38f};
    t.backFoot = {-0.12f, 0.42f};
}

void guard(Targets& t) {
    t.frontHand = {0.24f, t.hip.y + 0.72f};
    t.backHand = {0.2f, t.hip.y + 0.6f};
}

Targets strike(const MoveDefinition& m, int frame) {
    Targets t;
    if (m.input.stance == fightkit::MoveInput::Stance::Crouching) crouch(t);
    if (m.input.stance == fightkit::MoveInput::Stance::Jumping) tuck(t);
    if (m.guard) {
        guard(t);
        return t;
    }
    const float e = extension(m, frame);
    const bool kick = isKick(m);
    const float height = strikeHeight(m.height, kick) - (kStandingHip - t.hip.y);
    if (kick) {
        t.frontFoot = lerp(t.frontFoot, {0.9f, height}, e);
        t.backFoot = {-0.12f, t.backFoot.y};
        t.lean = 6.f - 22.f * e;
        t.frontHand = {0.2f, t.hip.y + 0.5f};
    } else {
        t.frontHand = lerp(t.frontHand, {0.78f, height}, e);
        t.backHand = {0.08f, t.hip.y + 0.18f};  // pulled back to the hip as the other fist goes out
        t.lean = 6.f + 12.f * e;
    }
    return t;
}

Targets lying() {
    Targets t;
    t.hip = {-0.5f, 0.12f};
    t.lean = -86.f;
    t.frontHand = {-0.75f, 0.05f};
    t.backHand = {-0.55f, 0.3f};
    t.frontFoot = {0.42f, 0.06f};
    t.backFoot = {0.35f, 0.16f};
    return t;
}

Targets kneeling() {
    Targets t;
    t.hip = {0.f, 0.5f};
    t.lean = 15.f;
    t.frontFoot = {0.38f, 0.f};
    t.backFoot = {-0.5f, 0.f};
    t.frontHand = {0.38f, 0.62f};
    t.backHand = {0.1f, 0.7f};
    return t;
}

Targets reeling(BasicMoveKind kind) {
    Targets t;
    t.lean = kind == BasicMoveKind::GetHitLow ? 25.f : -22.f;
    t.headTilt = kind == BasicMoveKind::GetHitLow ? 0.f : 20.f;
    t.frontHand = {0.32f, 1.05f};
    t.backHand = {-0.25f, 1.45f};
    t.frontFoot = {0.22f, 0.f};
    t.backFoot = {-0.4f, 0.f};
    return t;
}

} // namespace

Joints FighterFigure::pose(const fightkit::FighterPose& pose, const MoveDefinition* move, int step) {
    Targets t;
    switch (pose.action) {
        case FighterAction::Attacking:
            if (move) return build(strike(*move, pose.moveFrame));
            break;
        case FighterAction::Walking: {
            // The stride follows the ground covered, so the feet do not slide.
            const float phase = pose.x * 3.2f;
            t.frontFoot = {0.28f + 0.16f * std::sin(phase), std::max(0.f, 0.1f * std::cos(phase))};
            t.backFoot = {-0.26f - 0.16f * std::sin(phase), std::max(0.f, -0.1f * std::cos(phase))};
            t.hip.y -= 0.02f * std::fabs(std::sin(phase));
            break;
        }
        case FighterAction::Crouching: crouch(t); break;
        case FighterAction::Jumping: tuck(t); break;
        case FighterAction::Blocking:
        case FighterAction::BlockStun:
            if (pose.basicMove == BasicMoveKind::BlockingCrouchingPose || pose.basicMove == BasicMoveKind::BlockingLowHit)
                crouch(t);
            guard(t);
            break;
        case FighterAction::HitStun: t = reeling(pose.basicMove); break;
        case FighterAction::KnockedDown:
        case FighterAction::KnockedOut: t = lying(); break;
        case FighterAction::GettingUp: t = kneeling(); break;
        case FighterAction::Intro:
            t.lean = 30.f;  // the bow before the round
            t.frontHand = {0.12f, 0.75f};
            t.backHand = {0.02f, 0.75f};
            break;
        case FighterAction::Outro:
            t.frontHand = {0.12f, 2.05f};  // a fist raised in victory
            break;
        case FighterAction::Idle: t.hip.y -= 0.015f * (1.f + std::sin(static_cast<float>(step) * 0.12f)); break;
    }
    return build(t);
}

Joints FighterFigure::of(const fightkit::FightSimulation& fight, int player) {
    const auto move = fight.currentMove(player);
    return pose(fight.pose(player), move.get(), fight.state().step);
}

} // namespace view
