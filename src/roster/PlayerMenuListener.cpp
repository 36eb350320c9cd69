#include "roster/PlayerMenuListener.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"

namespace game {

namespace {

void setUsable(const engine::Handle<engine::Button>& b, bool on) {
    if (!b) return;
    b->interactable = on;
    if (on) b->object().setActive(true);
}

void hide(const engine::Handle<engine::Button>& b) {
    if (b) {
        b->interactable = false;
        b->object().setActive(false);
    }
}

} // namespace

void PlayerMenuListener::onWake() { Share = selfAs<PlayerMenuListener>(); }

void PlayerMenuListener::onFirstFrame() {
    const bool onboarding = engine().store().getInt("FirstPlay", 0) == 1;
    if (isInMainMenu || onboarding) {
        setUsable(backBtn1, true);
        setUsable(backBtn2, true);
    } else {
        setUsable(backBtnInGameF, true);
        setUsable(backBtnInGameB, true);
    }
    // During the onboarding the player can neither switch tabs nor go back.
    if (onboarding)
        for (const auto& b : {playersBtn, gloveBtn, backBtn1, backBtn2})
            if (b) b->interactable = false;
}

void PlayerMenuListener::onDestroyed() {
    SetGameFlowState();
    if (Share.get() == this) Share = {};
}

void PlayerMenuListener::SetMainMenuState() {
    isInMainMenu = true;
    setUsable(backBtn1, true);
    setUsable(backBtn2, true);
    hide(backBtnInGameF);
    hide(backBtnInGameB);
}

void PlayerMenuListener::SetGameFlowState() {
    isInMainMenu = false;
    if (!hasObject() || !object().isAlive()) return;
    setUsable(backBtnInGameF, true);
    setUsable(backBtnInGameB, true);
}

void PlayerMenuListener::remapHandles(engine::HandleRemap& r) {
    r(playersBtn), r(gloveBtn), r(backBtn1), r(backBtn2), r(backBtnInGameF), r(backBtnInGameB);
}

void PlayerMenuListener::declareOperations(engine::Operations<PlayerMenuListener>& ops) {
    ops.add("SetMainMenuState", &PlayerMenuListener::SetMainMenuState);
    ops.add("SetGameFlowState", &PlayerMenuListener::SetGameFlowState);
}

} // namespace game
