/*
 * Plays each blood flash as a chain of calls by name: a display method waits, the show method
 * fades the overlay in, and the end of that fade calls the hide method. The low-power overlay has
 * no chain and is switched directly. The names passed as strings are the ones registered in
 * declareOperations, so a renamed method needs both places changed.
 */
#include "fight/InGameEffectsMenuManager.hpp"

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Tweens.hpp"

namespace game {

void InGameEffectsMenuManager::onWake() {
    // A manager on its way out (the HUD of a fight being restarted) leaves the place to the new one.
    if (mInstance && mInstance.get() != this && mInstance->hasObject() && !mInstance->object().isDestroyPending()) {
        // An earlier manager that still has its object and is not being destroyed keeps the place;
        // the newcomer removes itself and returns before it can overwrite mInstance.
        engine::Log::info("DESTROY");
        object().destroy();
        return;
    }
    mInstance = selfAs<InGameEffectsMenuManager>();
}

void InGameEffectsMenuManager::flash(const engine::Handle<engine::Object>& overlay, const char* hideOperation) {
    if (!overlay) return;
    overlay->setActive(true);
    // The completion call is sent to this manager's object by name, so hideOperation must name the
    // hide method of this same overlay.
    engine::Tweens::current().fade(overlay, kFlashAlpha, kFlashSeconds).onCompleteCall(objectHandle(), hideOperation);
}

void InGameEffectsMenuManager::hide(const engine::Handle<engine::Object>& overlay) {
    if (!overlay) return;
    // A fade of zero seconds takes the opacity back from the 0.5 where the flash ended, so the
    // next flash starts from clear.
    engine::Tweens::current().fade(overlay, 0.f, 0.f);
    overlay->setActive(false);
}

// The overlay appears 0.2 s after the call and is hidden when the 0.7 s fade ends, about 0.9 s in
// all.
void InGameEffectsMenuManager::displayOwnPlayerBoold() { callLater("showOwnPlayerBoold", kShowDelay); }
void InGameEffectsMenuManager::showOwnPlayerBoold() { flash(ownPlayerBlood, "hideOwnPlayerBoold"); }
void InGameEffectsMenuManager::hideOwnPlayerBoold() { hide(ownPlayerBlood); }
void InGameEffectsMenuManager::displayOpponentPlayerBoold() { callLater("showOpponentPlayerBoold", kShowDelay); }
void InGameEffectsMenuManager::showOpponentPlayerBoold() { flash(opponentPlayerBlood, "hideOpponentPlayerBoold"); }
void InGameEffectsMenuManager::hideOpponentPlayerBoold() { hide(opponentPlayerBlood); }
// An overlay that is not set is skipped, and there is no timer: it stays until
// hideOwnLowPowerSprite is called.
void InGameEffectsMenuManager::displayOwnLowPowerSprite() {
    if (ownPlayerLowPowerBlood) ownPlayerLowPowerBlood->setActive(true);
}
void InGameEffectsMenuManager::hideOwnLowPowerSprite() {
    if (ownPlayerLowPowerBlood) ownPlayerLowPowerBlood->setActive(false);
}

void InGameEffectsMenuManager::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<InGameEffectsMenuManager>::remapHandles(remap);
    remap(ownPlayerBlood);
    remap(opponentPlayerBlood);
    remap(ownPlayerLowPowerBlood);
}

void InGameEffectsMenuManager::declareOperations(engine::Operations<InGameEffectsMenuManager>& ops) {
    ops.add("displayOwnPlayerBoold", &InGameEffectsMenuManager::displayOwnPlayerBoold);
    ops.add("showOwnPlayerBoold", &InGameEffectsMenuManager::showOwnPlayerBoold);
    ops.add("hideOwnPlayerBoold", &InGameEffectsMenuManager::hideOwnPlayerBoold);
    ops.add("displayOpponentPlayerBoold", &InGameEffectsMenuManager::displayOpponentPlayerBoold);
    ops.add("showOpponentPlayerBoold", &InGameEffectsMenuManager::showOpponentPlayerBoold);
    ops.add("hideOpponentPlayerBoold", &InGameEffectsMenuManager::hideOpponentPlayerBoold);
    ops.add("displayOwnLowPowerSprite", &InGameEffectsMenuManager::displayOwnLowPowerSprite);
    ops.add("hideOwnLowPowerSprite", &InGameEffectsMenuManager::hideOwnLowPowerSprite);
}

} // namespace game
