#pragma once
// Button: a clickable widget. A click calls, in order, each entry of the click list (an operation by
// name on a component or on every component of an object, with an optional bound argument), then
// the subscribers of `clicked`. The list is data: it is copied on cloning and its targets inside
// the cloned tree are pointed at the copies. A clone's `clicked` starts with no subscribers.
//
// A click does nothing, and says why, when the button's object is inactive, the button is disabled,
// it is not interactable, or an alpha group above it blocks interaction.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Operations.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {

struct ClickTarget {
    WeakHandle<Component> component{};  // the operation's owner, or
    WeakHandle<Object> object{};        // every component of this object that has the operation
    std::string operation{};
    Arg arg{};                          // monostate: no argument
};

// Calls each target in order, guarded and logged under `who`; an entry without a bound argument gets
// `passed` (a toggle's new value, an input field's text).
void callTargets(const std::vector<ClickTarget>& targets, const std::string& who, const Arg& passed = {});
// Points the targets (and bound objects) inside a cloned tree at their copies.
void remapTargets(std::vector<ClickTarget>& targets, HandleRemap& remap);

enum class ClickResult { Clicked, Inactive, Disabled, NotInteractable, Blocked, Destroyed };
const char* clickResultText(ClickResult r);

class Button : public ComponentOf<Button> {
public:
    bool interactable = true;
    std::vector<ClickTarget> onClick{};
    // Raised after the click list, for subscribers in code.
    Event<> clicked{"Button.clicked"};

    // Appends a call of the component's operation to the click list.
    void addClick(const Handle<Component>& target, std::string operation, Arg arg = {});
    void addClick(const Handle<Object>& target, std::string operation, Arg arg = {});

    // Why a click would do nothing now, or Clicked.
    ClickResult clickable() const;
    // Clicks the button (the player's tap, the driver's click); each callee is guarded and logged.
    ClickResult click();

    void remapHandles(HandleRemap& remap) override;
    std::string describe() const override;
    static void declareOperations(Operations<Button>& ops);

private:
    void setInteractable(int on) { interactable = on != 0; }
    void opClick() { click(); }
};

} // namespace engine
