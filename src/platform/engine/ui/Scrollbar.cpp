/*
 * Keeps a clamped position and raises changed only when it moves: setting 1.5 on a bar at 1 is
 * silent.
 */
#include "platform/engine/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/UiText.hpp"

namespace engine {

void Scrollbar::setValue(float v) {
    // std::clamp would let NaN through, so it becomes 0 first.
    const float c = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    if (c == value_) return;
    value_ = c;
    changed.raise(value_);
}

std::string Scrollbar::describe() const { return "scrollbar=" + ui_text::number(value_); }

} // namespace engine
