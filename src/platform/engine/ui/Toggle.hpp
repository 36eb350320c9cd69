#pragma once
// Toggle: an on/off widget. Clicking flips it (when interactable) and calls the change list with
// the new value as an int argument (1 on, 0 off), then the subscribers of `changed`.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/ui/Button.hpp"

namespace engine {

class Toggle : public ComponentOf<Toggle> {
public:
    bool interactable = true;
    // Called with the new value as an int argument unless the entry binds its own argument.
    std::vector<ClickTarget> onChange;
    // Raised with the new value after the change list (not copied on cloning).
    Event<bool> changed{"Toggle.changed"};

    bool isOn() const { return isOn_; }
    // Sets the value; a change notifies the change list.
    void setOn(bool on);
    // Sets the value without notifying (set-up code).
    void setOnSilently(bool on) { isOn_ = on; }
    // The player's tap: flips the value when the toggle would take a click.
    ClickResult click();

    void remapHandles(HandleRemap& remap) override;
    std::string describe() const override;

private:
    bool isOn_ = false;
};

} // namespace engine
