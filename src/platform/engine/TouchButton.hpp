#pragma once
// TouchButton: the touch-input component of one control-pad button. The fight layer switches the
// touch input off and on (`enabled`) and hides the button's object; either makes the button inert.
#include <string>

#include "platform/engine/Component.hpp"

namespace engine {

class TouchButton : public ComponentOf<TouchButton> {
public:
    TouchButton() = default;
    explicit TouchButton(std::string name) : buttonName(std::move(name)) {}

    std::string buttonName;  // "P1Button1", "P1Button8", "Start" ...

    // True while a press of the button would reach the pad.
    bool live() const { return isActiveAndEnabled(); }

    std::string describe() const override;
};

} // namespace engine
