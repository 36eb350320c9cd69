/*
 * Dumps a label's text in escaped form and lets setText be called by name as an operation.
 */
#include "platform/engine/ui/Text.hpp"

#include "platform/engine/ui/UiText.hpp"

namespace engine {

std::string Text::describe() const { return ui_text::quoted("text", text); }

void Text::declareOperations(Operations<Text>& ops) { ops.add("setText", &Text::setText); }

} // namespace engine
