#pragma once
// What the player is doing to the UI right now, which the drawing shows: the widget held down under
// the mouse or a finger, and the input field being typed into with the text typed so far. A field
// opens with its whole text selected, so the first key typed replaces it, as on a phone.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/InputField.hpp"

namespace view {

struct UiFocus {
    engine::Handle<engine::Component> pressed;    // a Button, Toggle or InputField
    engine::Handle<engine::InputField> editing;
    std::string editText;
    bool editTextSelected = false;
};

} // namespace view
