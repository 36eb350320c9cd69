#pragma once
// Slider: a value between a minimum and a maximum (progress bars, life sliders, cool-down covers).
// The window draws the fill from the normalised value; changes raise `changed`.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"

namespace engine {

class Slider : public ComponentOf<Slider> {
public:
    bool interactable = true;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    // Raised with the new value (not copied on cloning).
    Event<float> changed{"Slider.changed"};

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); a change raises `changed`.
    void setValue(float v);
    void setValueSilently(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }

    std::string describe() const override;
    static void declareOperations(Operations<Slider>& ops);

private:
    float clampValue(float v) const;

    float value_ = 0.f;
};

} // namespace engine
