#pragma once
// MenuFighterModel: how a fighter model stands in the menus. The opponent preview of the bridge
// and the models of the character screen play the fighter's selection clip the same way: through
// an override of "MC_Controller" for animator models, as a looping "Idle" for legacy ones.
#include <string_view>

#include "platform/engine/AnimationClip.hpp"
#include "platform/engine/Object.hpp"
#include "platform/fightkit/FighterDefinition.hpp"

namespace game {

class MenuFighterModel {
public:
    MenuFighterModel() = delete;

    static constexpr const char* kControllerPath = "MC_Controller";

    // The definition's selection clip, else the first clip of the idle basic move of its first
    // stance. Throws std::runtime_error when the fighter has neither.
    static engine::AnimationClip previewClip(const fightkit::FighterDefinition& fighter);

    // Plays the preview clip on the model. Animator kind: the model's animator (added when missing)
    // takes "MC_Controller" with `state` overridden by the clip, the fighter's avatar and root-motion
    // flag, and plays `state`. Legacy kind: the clip is added as "Idle", looped and played; the model
    // is mirrored first when asked. Returns whether the animator kind was used.
    static bool animate(engine::Object& model, const fightkit::FighterDefinition& fighter, std::string_view state,
                        bool mirrorLegacy);
};

} // namespace game
