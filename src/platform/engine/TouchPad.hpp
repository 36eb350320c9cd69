#pragma once
// TouchPad: the input component of the on-screen control pad (the object tagged "GameController",
// or its button group). Fight code asks it for buttons ("P1Button1" ...) and the axes "Horizontal"
// and "Vertical". It answers from Input, but only while it is switched on and its object is shown:
// a hidden or disabled pad is inert. A button that has a TouchButton under the pad answers only
// while that button, or another shown button of the same name, is shown with its touch input on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {

class Input;
class Object;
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
    // The buttons and joysticks under the pad, gathered once and again only when the pad's tree
    // changes: the fight asks for some fifty buttons every step. A copy (a cloned pad) starts
    // empty, as its tree is another one.
    struct Lookup {
        Lookup() = default;
        Lookup(const Lookup&) {}
        Lookup& operator=(const Lookup&) { return *this = Lookup(); }
        Lookup(Lookup&&) = default;
        Lookup& operator=(Lookup&&) = default;

        const Input* input = nullptr;  // the engine's, asked for once
        const Object* owner = nullptr;
        std::uint64_t revision = 0;
        std::string joystickTag;
        std::vector<Handle<TouchButton>> buttons;  // depth first, as a search of the tree meets them
        std::vector<Handle<Object>> joysticks;
    };

    bool buttonLive(std::string_view name) const;
    const Lookup& lookup() const;
    const Input& input() const;

    mutable Lookup lookup_;
};

} // namespace engine
