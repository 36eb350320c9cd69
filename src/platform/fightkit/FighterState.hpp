#pragma once
// One fighter's part of the fight state: plain data, copied and compared freely.
#include <cstdint>

#include "platform/fightkit/BasicMoveKind.hpp"
#include "platform/fightkit/FighterAction.hpp"

namespace fightkit {

struct FighterState {
    float x = 0.f, y = 0.f;    // metres; y 0 is the ground
    float vx = 0.f, vy = 0.f;  // metres per second
    std::int8_t facing = 1;    // +1 faces right, -1 left (the controller's mirror)
    bool swapped = false;      // turned round since the last fight step hook saw it
    FighterAction action = FighterAction::Intro;
    BasicMoveKind basicMove = BasicMoveKind::Idle;

    std::int16_t moveIndex = -1;  // into the fighter's move table; -1 none
    std::int16_t moveFrame = 0;
    bool moveHasHit = false;

    float life = 0.f;
    float gauge = 0.f;
    std::int16_t stunFrames = 0;  // hit or block stun left
    std::int16_t downFrames = 0;  // knock-down or get-up time left
    std::int16_t introFrames = 0;
    std::int16_t comboHits = 0;   // hits taken in a row without recovering
    std::int16_t blockFrames = 0; // steps the block has been held, for parries
    std::int16_t roundsWon = 0;
    std::int8_t juggleHits = 0;   // hits taken since leaving the ground; at the limit it cannot be hit
    bool dead = false;
    bool potentialBlock = false;  // holding back while threatened
    bool outroPlayed = false;
    std::int8_t subState = 0;     // 1 while moving forward
    std::uint32_t lastHeld = 0;   // buttons held on the previous step

    bool grounded() const { return y <= 0.f && vy <= 0.f; }
    bool isFree() const {
        return action == FighterAction::Idle || action == FighterAction::Walking ||
               action == FighterAction::Crouching || action == FighterAction::Blocking ||
               action == FighterAction::Jumping;
    }
};

} // namespace fightkit
