#pragma once
// OutroCutscene: the timed-punch finisher ("SubMenus/OutroTimedPunch"). The starters fill its
// template with fresh copies of both fighters and their animators before they open it.
#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class OutroCutscene : public engine::ComponentOf<OutroCutscene, CutsceneListenerBase> {
public:
    static inline engine::Handle<OutroCutscene> Share;

    engine::Handle<engine::Object> player, opponent;
    engine::Handle<engine::Animator> playerAnimator, oppAnimator;
};

} // namespace game
