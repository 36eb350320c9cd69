#pragma once
// A fighter of the roster. The life and gauge fields with "current" are the live values of the
// running fight: the fight publishes them after every step and adopts what the game writes there.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/fightkit/FighterAnimationType.hpp"
#include "platform/fightkit/FighterGender.hpp"
#include "platform/fightkit/FighterMoveSet.hpp"

namespace fightkit {

struct FighterDefinition {
    std::string characterName;
    std::string characterDescription;  // "me" on the player's side, "ai" on the computer's
    FighterGender gender = FighterGender::Unknown;

    int lifePoints = 200;
    float currentLifePoints = 200.f;
    int maxGaugePoints = 100;
    float currentGaugePoints = 0.f;

    // Movement, in metres and metres per second.
    float walkSpeed = 3.5f;
    float backSpeed = 2.8f;
    float jumpSpeed = 8.f;
    float jumpForwardSpeed = 3.5f;

    // The model: its template (bound when a match starts) and the template's name.
    engine::Handle<engine::Object> characterPrefab;
    std::string modelName;
    std::string selectionAnimation;  // clip a preview plays; empty: the idle clip
    FighterAnimationType animationType = FighterAnimationType::Animator;
    std::string avatar;
    bool applyRootMotion = false;
    std::string profilePictureSmall;
    std::string profilePictureBig;
    engine::SoundClip deathSound;  // played when the fighter is knocked out; empty: none

    std::vector<FighterMoveSet> moves;  // stances; the first is the one a match starts in
    int numberOfCombosPlayerHave = 0;

    int playerNum = 0;  // 1 or 2 while the fighter is in a match, else 0

    // The move of that name in any stance, or null.
    MoveDefinitionPtr findMove(const std::string& name) const {
        for (const auto& set : moves)
            if (auto m = set.findMove(name)) return m;
        return nullptr;
    }
};

using FighterDefinitionPtr = std::shared_ptr<FighterDefinition>;

} // namespace fightkit
