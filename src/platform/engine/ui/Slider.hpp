#pragma once
// Slider: a value between a minimum and a maximum (progress bars, life sliders, cool-down covers).
// The window draws the fill from the normalised value; changes notify the listeners added in code.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/ui/Listeners.hpp"

namespace engine {

class Slider : public ComponentOf<Slider> {
public:
    bool interactable = true;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); a change notifies the listeners.
    void setValue(float v);
    void setValueSilently(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }
    void addListener(std::function<void(float)> l) { listeners_.add(std::move(l)); }

    std::string describe() const override;
    static void declareOperations(Operations<Slider>& ops);

private:
    float clampValue(float v) const;

    float value_ = 0.f;
    Listeners<float> listeners_;
};

} // namespace engine
