#pragma once
// TouchPad: the input component of the on-screen control pad (the object tagged "GameController",
// or its button group). Fight code asks it for buttons ("P1Button1" ...) and the axes "Horizontal"
// and "Vertical". It answers from Input, but only while it is switched on and its object is shown:
// a hidden or disabled pad is inert. A button that has a TouchButton under the pad answers only
// while that button is shown and its touch input is on.
#include <string>
#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {

class TouchButton;

class TouchPad : public ComponentOf<TouchPad> {
public:
    // The first pad that is shown and switched on, or null.
    static Handle<TouchPad> find();

    // True while the pad delivers input (alive, enabled, object active).
    bool delivering() const;

    bool buttonDown(std::string_view name) const;  // pressed this frame
    bool button(std::string_view name) const;      // held
    bool buttonUp(std::string_view name) const;    // released this frame
    // -1..1; 0 while the pad is inert or the joystick is hidden.
    float axis(std::string_view name) const;

    // The TouchButton under this pad for that button name, or null.
    Handle<TouchButton> findButton(std::string_view name) const;

    // Tag of the joystick child whose hiding silences the axes; empty = axes always on.
    std::string joystickTag = "JoyStick";

    std::string describe() const override;

private:
    bool buttonLive(std::string_view name) const;
};

} // namespace engine
