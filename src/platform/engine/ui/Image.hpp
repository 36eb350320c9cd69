#pragma once
// Image: a sprite drawn in the widget's rect with a tint, optionally filled only in part (progress
// bars, cool-down covers, timers).
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/ui/RectBox.hpp"

namespace engine {

class Image : public ComponentOf<Image> {
public:
    Image() = default;
    explicit Image(std::string sprite_) : sprite(std::move(sprite_)) {}

    enum class Fill { Simple, Horizontal, Vertical, Radial360 };
    // The edge a partial fill grows from. Left and Right belong to horizontal fills, Bottom and Top
    // to vertical ones; an edge of the other axis counts as that axis's first (left, bottom).
    enum class FillOrigin { Left, Right, Bottom, Top };

    std::string sprite;      // sprite asset name; empty draws a plain rect of the colour
    Color color = Color::white();
    Fill fillMethod = Fill::Simple;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool preserveAspect = false;
    bool raycastTarget = true;  // catches clicks for buttons below it

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1, as the window will draw it.
    void setFillAmount(float amount);
    // The part of `whole` a straight fill covers: all of it, or the share of the fill amount
    // measured from the fill origin. A plain image with a fill below one is a bar the game fills
    // from code, so it fills horizontally. Radial fills are not straight: `whole` comes back.
    Rect filledPart(const Rect& whole) const;

    std::string describe() const override;

private:
    float fillAmount_ = 1.f;
};

} // namespace engine
