/*
 * Chooses a looping clip by name from a fighter's definition and starts it on a model, through an
 * animator or a clip player according to the fighter's animation type.
 */
#include "fight/MenuFighterModel.hpp"

#include <stdexcept>
#include <string>

#include "platform/engine/Animator.hpp"
#include "platform/engine/ClipPlayer.hpp"

namespace game {

engine::AnimationClip MenuFighterModel::previewClip(const fightkit::FighterDefinition& fighter) {
    engine::AnimationClip clip;
    clip.loop = true;
    if (!fighter.selectionAnimation.empty()) {
        clip.name = fighter.selectionAnimation;
        return clip;
    }
    if (fighter.moves.empty()) throw std::runtime_error(fighter.characterName + " has no move set");
    const fightkit::BasicMoveDefinition* idle = fighter.moves.front().basicMove(fightkit::BasicMoveKind::Idle);
    if (!idle || idle->animationClips.empty())
        throw std::runtime_error(fighter.characterName + " has no idle clip in its first move set");
    clip.name = idle->animationClips.front();
    return clip;
}

bool MenuFighterModel::animate(engine::Object& model, const fightkit::FighterDefinition& fighter,
                               std::string_view state, bool mirrorLegacy) {
    // The clip is resolved before the model is touched, so a definition that makes previewClip
    // throw leaves the model as it was.
    const engine::AnimationClip clip = previewClip(fighter);
    if (fighter.animationType == fightkit::FighterAnimationType::Animator) {
        auto animator = model.get<engine::Animator>();
        if (!animator) animator = model.add<engine::Animator>();
        // The graph goes in first, because the override and play both refer to `state` within it.
        animator->setGraph(kControllerPath);
        animator->overrideClip(state, clip);
        animator->avatar = fighter.avatar;
        animator->applyRootMotion = fighter.applyRootMotion;
        animator->play(state);
        return true;
    }
    if (mirrorLegacy) {
        engine::Vec3 scale = model.localScale();
        // The sign is flipped, not set: x scale 1 becomes -1, and a second mirrored call on the
        // same model would turn it back to 1.
        scale.x = -scale.x;
        model.setLocalScale(scale);
    }
    auto player = model.get<engine::ClipPlayer>();
    if (!player) player = model.add<engine::ClipPlayer>();
    // The clip is registered under the fixed name "Idle" whatever its own name, so the loop and
    // play calls need not know it.
    player->addClip("Idle", clip);
    player->setLoop("Idle", true);
    player->play("Idle");
    return false;
}

} // namespace game
