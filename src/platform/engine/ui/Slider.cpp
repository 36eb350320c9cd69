/*
 * Keeps a value within its range; setValue and setValueSilently share clampValue, and only
 * setValue raises the event.
 */
#include "platform/engine/ui/Slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/UiText.hpp"

namespace engine {

float Slider::clampValue(float v) const {
    // NaN never equals itself, so if stored it would make setValue see a change on every call.
    if (std::isnan(v)) v = minValue;
    // The limits may be reversed, while std::clamp needs the lower one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    const float c = clampValue(v);
    if (c == value_) return;
    value_ = c;
    changed.raise(value_);
}

void Slider::setValueSilently(float v) { value_ = clampValue(v); }

float Slider::normalizedValue() const {
    const float span = maxValue - minValue;
    // Reversed limits work too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return span == 0.f ? 0.f : (value_ - minValue) / span;
}

std::string Slider::describe() const {
    return "slider=" + ui_text::number(value_) + (interactable ? "" : " interactable=false");
}

void Slider::declareOperations(Operations<Slider>& ops) { ops.add("setValue", &Slider::setValue); }

} // namespace engine
