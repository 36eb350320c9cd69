/*
 * Holds the text of an input field and ends an edit on the player's behalf. Text from code and
 * from typing both pass through setText, so the character limit applies to either, but only type
 * runs the checks, the end-edit list and the event.
 */
#include "platform/engine/ui/InputField.hpp"

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/UiText.hpp"

namespace engine {

namespace {
// Cuts to at most `limit` UTF-8 code points without splitting one.
std::string cut(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int points = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a code point, so only the others count. With limit
        // 2, "aéb" is four bytes; the cut comes at b, index 3, and keeps both bytes of é.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (points == limit) return s.substr(0, i);
            ++points;
        }
    }
    return s;
}
} // namespace

void InputField::setText(const std::string& t) { text_ = cut(t, characterLimit); }

ClickResult InputField::type(const std::string& t) {
    if (!isAlive()) return ClickResult::Destroyed;
    if (!object().activeInHierarchy()) return ClickResult::Inactive;
    if (!enabled()) return ClickResult::Disabled;
    if (!interactable) return ClickResult::NotInteractable;
    if (!AlphaGroup::allowsInteraction(object())) return ClickResult::Blocked;
    setText(t);
    const std::string who = "input field '" + object().name() + "'";
    // Passes the stored text, already cut to the limit, not the raw `t`.
    callTargets(onEndEdit, who, Arg(text_));
    endEdit.raise(text_);
    return ClickResult::Clicked;
}

void InputField::remapHandles(HandleRemap& remap) {
    ComponentOf<InputField>::remapHandles(remap);
    remapTargets(onEndEdit, remap);
}

std::string InputField::describe() const {
    return ui_text::quoted("input", text_) + (interactable ? "" : " interactable=false");
}

} // namespace engine
