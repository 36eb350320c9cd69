/*
 * Turns a press and its later let-go into calls of two target lists. A press passes a row of
 * checks and sets the held flag; release acts only on that flag and clears it, so each press that
 * acted is let go at most once.
 */
#include "platform/engine/ui/HoldArea.hpp"

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"

namespace engine {

ClickResult HoldArea::press() {
    if (!isAlive()) return ClickResult::Destroyed;
    if (!object().activeInHierarchy()) return ClickResult::Inactive;
    if (!enabled()) return ClickResult::Disabled;
    if (!interactable) return ClickResult::NotInteractable;
    if (!AlphaGroup::allowsInteraction(object())) return ClickResult::Blocked;
    // Set before the calls, so a callee that releases the area at once finds it held.
    held_ = true;
    const auto targets = onPress;  // a callee may change the lists or close the screen
    callTargets(targets, "hold area '" + object().name() + "'");
    return ClickResult::Clicked;
}

void HoldArea::release() {
    if (!held_) return;
    // Cleared before the calls, so a release made from a callee does nothing. An area no longer
    // alive drops the flag and calls nobody.
    held_ = false;
    if (!isAlive()) return;
    const auto targets = onRelease;
    callTargets(targets, "hold area '" + object().name() + "'");
}

void HoldArea::remapHandles(HandleRemap& remap) {
    ComponentOf<HoldArea>::remapHandles(remap);
    remapTargets(onPress, remap);
    remapTargets(onRelease, remap);
}

std::string HoldArea::describe() const {
    return std::string("hold area") + (held_ ? " held" : "") + (interactable ? "" : " interactable=false");
}

} // namespace engine
