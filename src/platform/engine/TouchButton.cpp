/*
 * Describes a button by its name, adding "(off)" when disabled.
 */
#include "platform/engine/TouchButton.hpp"

namespace engine {

std::string TouchButton::describe() const {
    return "touch=" + buttonName + (enabled() ? "" : "(off)");
}

} // namespace engine
