// The fighters' figures: each state of the fight reads as itself, and no pose stretches a limb.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/fightkit/MoveDefinition.hpp"
#include "platform/window/FighterFigure.hpp"

namespace {

using engine::Vec2;
using fightkit::BasicMoveKind;
using fightkit::FighterAction;
using fightkit::FighterPose;
using fightkit::MoveDefinition;
using Joints = view::FighterFigure::Joints;

// Straight-line distance between two joints, used both for bone lengths and for how far a joint
// has moved.
float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Sets just the fields these tests vary; the rest of the pose keeps its defaults, so two poses
// differ only in what a case names.
FighterPose poseOf(FighterAction action, BasicMoveKind kind = BasicMoveKind::Idle, int moveFrame = 0) {
    FighterPose p;
    p.action = action;
    p.basicMove = kind;
    p.moveFrame = moveFrame;
    return p;
}

// All moves here share one timing: 4 + 3 + 8 = 15 frames. Counting from 0, frames 0 to 3 are
// start-up, 4 to 6 active and 7 to 14 recovery, and the attack cases below pick their frames by
// this. Changing these numbers means choosing those frames again.
MoveDefinition move(const char* name, MoveDefinition::HitHeight height,
                    fightkit::MoveInput::Stance stance = fightkit::MoveInput::Stance::Standing) {
    MoveDefinition m;
    m.moveName = name;
    m.height = height;
    m.input.stance = stance;
    m.startUpFrames = 4;
    m.activeFrames = 3;
    m.recoveryFrames = 8;
    return m;
}

TEST(RenderFigureTest, EachStateOfTheFightHasItsOwnPose) {
    // The three moves aim high, middle and low, and the sweep alone has a crouching stance.
    const MoveDefinition jab = move("1 PunchStandingLightArm", MoveDefinition::HitHeight::High);
    const MoveDefinition kick = move("KickStandingHeavy", MoveDefinition::HitHeight::Mid);
    const MoveDefinition sweep = move("KickCrouchingHeavy", MoveDefinition::HitHeight::Low, fightkit::MoveInput::Stance::Crouching);
    // The standing pose is the yardstick for many cases. The last argument is 0 in every call of
    // this test, so any difference comes from the pose and the move.
    const Joints idle = view::FighterFigure::pose(poseOf(FighterAction::Idle), nullptr, 0);

    // One state of the fight and the condition its joints must meet. The move is null unless the
    // fighter is attacking.
    struct Case {
        const char* what;
        FighterPose pose;
        const MoveDefinition* move;
        std::function<bool(const Joints&)> holds;
    };
    // Heights grow upward from the ground at about 0, and x grows toward the opponent. The jab is
    // checked at three moments: at frame 1 its hand has left the idle place but is still short of
    // 0.7, at frame 4 it is more than 0.25 beyond idle, and at frame 14, the last of recovery, it
    // is back within 0.08. Conditions leave a margin so that small changes of style pass.
    const Case cases[] = {
        {"a crouch lowers the head", poseOf(FighterAction::Crouching), nullptr,
         [&](const Joints& j) { return j.head.y < idle.head.y - 0.25f; }},
        {"a jump tucks both feet up", poseOf(FighterAction::Jumping), nullptr,
         [](const Joints& j) { return j.frontFoot.y > 0.2f && j.backFoot.y > 0.2f; }},
        {"a punch that can hit reaches out at head height", poseOf(FighterAction::Attacking, BasicMoveKind::Idle, 4), &jab,
         [&](const Joints& j) { return j.frontHand.x > idle.frontHand.x + 0.25f && std::fabs(j.frontHand.y - 1.55f) < 0.2f; }},
        {"a punch winding up is on its way", poseOf(FighterAction::Attacking, BasicMoveKind::Idle, 1), &jab,
         [&](const Joints& j) { return j.frontHand.x > idle.frontHand.x + 0.02f && j.frontHand.x < 0.7f; }},
        {"a punch drawn back after recovery is home again", poseOf(FighterAction::Attacking, BasicMoveKind::Idle, 14), &jab,
         [&](const Joints& j) { return distance(j.frontHand, idle.frontHand) < 0.08f; }},
        {"a kick raises the front foot to the middle", poseOf(FighterAction::Attacking, BasicMoveKind::Idle, 5), &kick,
         [](const Joints& j) { return j.frontFoot.y > 0.7f && j.frontFoot.x > 0.6f && j.backFoot.y < 0.01f; }},
        {"a crouching sweep stays low and long", poseOf(FighterAction::Attacking, BasicMoveKind::Idle, 5), &sweep,
         [](const Joints& j) { return j.frontFoot.y < 0.35f && j.frontFoot.x > 0.6f && j.hip.y < 0.7f; }},
        {"a guard puts both hands up", poseOf(FighterAction::Blocking, BasicMoveKind::BlockingUpPose), nullptr,
         [&](const Joints& j) { return j.frontHand.y > idle.frontHand.y + 0.1f && j.backHand.y > idle.backHand.y + 0.1f; }},
        {"a crouching guard is low", poseOf(FighterAction::BlockStun, BasicMoveKind::BlockingLowHit), nullptr,
         [&](const Joints& j) { return j.head.y < idle.head.y - 0.25f; }},
        {"a hit throws the head back", poseOf(FighterAction::HitStun, BasicMoveKind::GetHitHigh), nullptr,
         [](const Joints& j) { return j.head.x < j.hip.x - 0.1f; }},
        {"a knock-down lies on the ground, head away from the opponent", poseOf(FighterAction::KnockedDown), nullptr,
         [](const Joints& j) { return j.head.y < 0.4f && j.neck.y < 0.4f && j.head.x < -0.8f; }},
        {"a knock-out lies too", poseOf(FighterAction::KnockedOut), nullptr, [](const Joints& j) { return j.head.y < 0.4f; }},
        {"getting up kneels", poseOf(FighterAction::GettingUp), nullptr, [&](const Joints& j) { return j.hip.y < idle.hip.y - 0.3f; }},
        {"the victory raises a fist over the head", poseOf(FighterAction::Outro), nullptr,
         [](const Joints& j) { return j.frontHand.y > j.head.y + 0.1f; }},
        {"the bow leans forward", poseOf(FighterAction::Intro), nullptr, [&](const Joints& j) { return j.head.x > idle.head.x + 0.2f; }},
    };
    for (const Case& c : cases) {
        const Joints j = view::FighterFigure::pose(c.pose, c.move, 0);
        // An expectation, not an assertion, so a pose that reads wrongly still has its limbs
        // measured. Arm parts are 0.3 long, leg parts 0.47 and the trunk 0.55, so a hand can be at
        // most 0.6 from the neck and a foot 0.94 from the hip.
        EXPECT_TRUE(c.holds(j)) << c.what;
        // However it is posed, a limb keeps its length: the joints bend, the bones do not stretch.
        for (const auto& [a, b, length] : {std::tuple{j.neck, j.frontElbow, 0.3f}, std::tuple{j.frontElbow, j.frontHand, 0.3f},
                                           std::tuple{j.neck, j.backElbow, 0.3f}, std::tuple{j.backElbow, j.backHand, 0.3f},
                                           std::tuple{j.hip, j.frontKnee, 0.47f}, std::tuple{j.frontKnee, j.frontFoot, 0.47f},
                                           std::tuple{j.hip, j.backKnee, 0.47f}, std::tuple{j.backKnee, j.backFoot, 0.47f},
                                           std::tuple{j.hip, j.neck, 0.55f}})
            EXPECT_NEAR(distance(a, b), length, 0.01f) << c.what;
    }
}

// Action, frame and last argument stay the same between the two poses, so only the fighter's
// position can have moved the feet. A walk that ignored x would give a distance of 0.
TEST(RenderFigureTest, WalkingMovesTheFeetWithTheGroundCovered) {
    FighterPose walk = poseOf(FighterAction::Walking);
    const Joints here = view::FighterFigure::pose(walk, nullptr, 0);
    walk.x += 0.5f;
    const Joints further = view::FighterFigure::pose(walk, nullptr, 0);
    EXPECT_GT(distance(here.frontFoot, further.frontFoot), 0.05f);
}

} // namespace
