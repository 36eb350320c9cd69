#pragma once
// Image: a sprite drawn in the widget's rect with a tint, optionally filled only in part (progress
// bars, cool-down covers, timers).
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"

namespace engine {

class Image : public ComponentOf<Image> {
public:
    Image() = default;
    explicit Image(std::string sprite_) : sprite(std::move(sprite_)) {}

    enum class Fill { Simple, Horizontal, Vertical, Radial360 };

    std::string sprite;      // sprite asset name; empty draws a plain rect of the colour
    Color color = Color::white();
    Fill fillMethod = Fill::Simple;
    bool preserveAspect = false;
    bool raycastTarget = true;  // catches clicks for buttons below it

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1, as the window will draw it.
    void setFillAmount(float amount);

    std::string describe() const override;

private:
    float fillAmount_ = 1.f;
};

} // namespace engine
