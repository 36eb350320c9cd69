#pragma once
// InputField: an editable line of text (the player's name). The driver and the window type into it;
// the end of an edit calls the end-edit list with the text as the argument, then raises `endEdit`.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/ui/Button.hpp"

namespace engine {

class InputField : public ComponentOf<InputField> {
public:
    bool interactable = true;
    int characterLimit = 0;  // 0: no limit; counted in UTF-8 code points
    std::string placeholder;
    std::vector<ClickTarget> onEndEdit;  // called with the text unless the entry binds its own argument
    // Raised with the text after the end-edit list (not copied on cloning).
    Event<const std::string&> endEdit{"InputField.endEdit"};

    const std::string& text() const { return text_; }
    // Sets the text as code does (no end-edit), cut to the character limit.
    void setText(const std::string& t);
    // The player typed this and closed the keyboard: sets the text and ends the edit.
    ClickResult type(const std::string& t);

    void remapHandles(HandleRemap& remap) override;
    std::string describe() const override;

private:
    std::string text_;
};

} // namespace engine
