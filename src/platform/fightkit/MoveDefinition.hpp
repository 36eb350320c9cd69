#pragma once
// One move of a fighter: how it is cast, its frame timing in fight steps, reach, damage and gauge.
// The last three fields are the game's: a cut-scene move plays a combo scene instead of a plain hit.
#include <memory>
#include <string>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/fightkit/BodyPartVisibilityChange.hpp"
#include "platform/fightkit/MoveInput.hpp"
#include "platform/fightkit/MoveParticleEffect.hpp"

namespace fightkit {

struct MoveDefinition {
    // High moves pass over a crouching fighter; low ones need a crouching block; overheads (jump
    // attacks) need a standing one.
    enum class HitHeight : std::uint8_t { High, Mid, Low, Overhead };

    std::string moveName;
    MoveInput input;

    int startUpFrames = 4;   // fight steps before the move can hit
    int activeFrames = 3;    // steps during which it hits
    int recoveryFrames = 8;  // steps after, open to punishment
    float reach = 1.4f;      // centre-to-centre distance it covers, in metres
    float damage = 10.f;
    float chipDamage = 1.f;  // taken through a block
    int hitStunFrames = 14;
    int blockStunFrames = 8;
    bool knockDown = false;  // knocks the target down, on the ground or in the air
    bool launcher = false;   // lifts a standing target into the air, open to a short juggle
    bool airKnockDown = false;  // knocks an airborne target down; other air hits let it land on its feet
    HitHeight height = HitHeight::Mid;
    float pushBack = 0.5f;   // metres the target slides back
    float gaugeGain = 5.f;   // percent of the full gauge the attacker gains on a hit
    float gaugeCost = 0.f;   // percent of the full gauge the move spends
    bool special = false;    // a special move, used by the AI with its special-move chance
    bool guard = false;      // a guard move: blocks every height while active
    bool playerOnly = false; // the computer never picks it (a move whose cost only a player pays)

    std::string animationClip;
    float animationSpeed = 1.f;
    bool loop = false;
    MoveParticleEffect particleEffect;
    BodyPartVisibilityChange bodyVisibility;

    // Added by the game: casting starts a combo cut-scene, optionally with the caster's partner.
    bool isCutscene = false;
    bool isTwoPlayers = false;
    engine::Handle<engine::Object> cutsceneObject;  // the cut-scene template
    std::string cutsceneObjectPath;                 // its resource path, bound when a match starts

    int totalFrames() const { return startUpFrames + activeFrames + recoveryFrames; }
    // A move that hurts: it has damage and is no guard.
    bool attacks() const { return damage > 0.f && !guard; }
    // Damage per step of start-up, two steps added so the quickest moves are not worth without
    // measure: how a fighter who knows its moves rates them.
    float damagePerStartUp() const { return damage / static_cast<float>(startUpFrames + 2); }
    bool isActiveAt(int frame) const { return frame >= startUpFrames && frame < startUpFrames + activeFrames; }
    // A cut-scene move whose scene is bound leaves the damage to the scene; without one it hits
    // like any other move, so a fight without the game's scenes still plays its combos.
    bool dealsOwnDamage() const { return !(isCutscene && cutsceneObject.assigned()); }
};

using MoveDefinitionPtr = std::shared_ptr<MoveDefinition>;

} // namespace fightkit
