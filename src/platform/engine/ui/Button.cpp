/*
 * Decides whether a button can be clicked and runs what the click is wired to. click asks
 * clickable first, then hands a copy of onClick to callTargets and finally raises clicked.
 * callTargets and remapTargets work on any list of click targets, not just a button's.
 */
#include "platform/engine/ui/Button.hpp"

#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"

namespace engine {

const char* clickResultText(ClickResult r) {
    switch (r) {
        case ClickResult::Clicked: return "clicked";
        case ClickResult::Inactive: return "the button's object is inactive";
        case ClickResult::Disabled: return "the button is disabled";
        case ClickResult::NotInteractable: return "the button is not interactable";
        case ClickResult::Blocked: return "an alpha group above the button blocks interaction";
        case ClickResult::Destroyed: return "the button has been destroyed";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new result lacks a text.
    return "?";
}

void callTargets(const std::vector<ClickTarget>& targets, const std::string& who, const Arg& passed) {
    for (const auto& t : targets) {
        // An argument stored on the target wins; the one passed in only fills an empty slot.
        const Arg& arg = std::holds_alternative<std::monostate>(t.arg) ? passed : t.arg;
        // assigned() tells a target that was set and has since gone from one that was never set,
        // so each gets its own warning. A component takes precedence over an object, and a failed
        // target does not stop those after it.
        if (t.component.assigned()) {
            const Handle<Component> target = t.component;
            if (!target) {
                Log::warning(who + ": the target of '" + t.operation + "' is gone");
                continue;
            }
            guarded(who + " -> " + std::string(target->typeName()) + "." + t.operation,
                    [&] { target->callOperation(t.operation, arg); });
        } else if (t.object.assigned()) {
            const Handle<Object> target = t.object;
            if (!target) {
                Log::warning(who + ": the target object of '" + t.operation + "' is gone");
                continue;
            }
            guarded(who + " -> " + t.operation, [&] { target->sendOperation(t.operation, arg); });
        } else {
            Log::warning(who + ": '" + t.operation + "' has no target");
        }
    }
}

void Button::addClick(const Handle<Component>& target, std::string operation, Arg arg) {
    onClick.push_back(ClickTarget{target, {}, std::move(operation), std::move(arg)});
}

void Button::addClick(const Handle<Object>& target, std::string operation, Arg arg) {
    onClick.push_back(ClickTarget{{}, target, std::move(operation), std::move(arg)});
}

// The first failing check gives the reason, so a disabled button on an inactive object reports
// Inactive. Liveness comes first because the later checks use the object. Clicked here means only
// that a click would go through.
ClickResult Button::clickable() const {
    if (!isAlive()) return ClickResult::Destroyed;
    if (!object().activeInHierarchy()) return ClickResult::Inactive;
    if (!enabled()) return ClickResult::Disabled;
    if (!interactable) return ClickResult::NotInteractable;
    if (!AlphaGroup::allowsInteraction(object())) return ClickResult::Blocked;
    return ClickResult::Clicked;
}

ClickResult Button::click() {
    const ClickResult why = clickable();
    if (why != ClickResult::Clicked) return why;
    // A copy: a callee may clear the list, close the screen or destroy this very button.
    const auto targets = onClick;
    const std::string who = "button '" + object().name() + "'";
    callTargets(targets, who);
    clicked.raise();
    // Returned even if some targets were gone; those show up only as warnings in the log.
    return ClickResult::Clicked;
}

void remapTargets(std::vector<ClickTarget>& targets, HandleRemap& remap) {
    for (auto& t : targets) {
        remap(t.component);
        remap(t.object);
        // The argument may itself hold an object handle, which must be remapped along with the
        // targets or it would keep pointing at the old object.
        if (auto* o = std::get_if<Handle<Object>>(&t.arg)) remap(*o);
    }
}

void Button::remapHandles(HandleRemap& remap) {
    ComponentOf<Button>::remapHandles(remap);
    remapTargets(onClick, remap);
}

// Names only departures from the normal state: a usable button reads "button", one with both
// switches off "button interactable=false (disabled)". Blocking by alpha groups is not shown.
std::string Button::describe() const {
    std::string out = interactable ? "button" : "button interactable=false";
    if (!enabled()) out += " (disabled)";
    return out;
}

void Button::declareOperations(Operations<Button>& ops) {
    ops.add("click", &Button::opClick);
    ops.add("setInteractable", &Button::setInteractable);
}

} // namespace engine
