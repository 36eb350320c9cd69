/*
 * Flips a stored flag and tells the onChange targets first, then the subscribers of changed. A tap
 * enters through click, which makes its checks and then calls setOn; setOn makes none, so code can
 * switch a toggle that refuses taps.
 */
#include "platform/engine/ui/Toggle.hpp"

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"

namespace engine {

void Toggle::setOn(bool on) {
    if (on == isOn_) return;
    // Stored before anyone is told, so listeners read the new value and setting it again from one
    // of them does nothing.
    isOn_ = on;
    const std::string who = "toggle '" + (hasObject() ? object().name() : std::string("?")) + "'";
    callTargets(onChange, who, Arg(on ? 1 : 0));
    changed.raise(on);
}

ClickResult Toggle::click() {
    // The first failing check decides the result; this one leads because the next ones use the
    // object.
    if (!isAlive()) return ClickResult::Destroyed;
    if (!object().activeInHierarchy()) return ClickResult::Inactive;
    if (!enabled()) return ClickResult::Disabled;
    if (!interactable) return ClickResult::NotInteractable;
    if (!AlphaGroup::allowsInteraction(object())) return ClickResult::Blocked;
    setOn(!isOn_);
    return ClickResult::Clicked;
}

void Toggle::remapHandles(HandleRemap& remap) {
    ComponentOf<Toggle>::remapHandles(remap);
    remapTargets(onChange, remap);
}

std::string Toggle::describe() const {
    return std::string("toggle=") + (isOn_ ? "on" : "off") + (interactable ? "" : " interactable=false");
}

} // namespace engine
