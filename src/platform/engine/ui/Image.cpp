/*
 * Keeps an image's fill amount within 0 to 1 and works out which part of a rect it covers. The
 * fill method picks the axis and the origin picks the edge, with both filledPart and describe
 * asking the same helper for the edge.
 */
#include "platform/engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/UiText.hpp"

namespace engine {

namespace {
// True when a straight fill of this method grows from the right or the top.
bool fromFarEdge(Image::Fill method, Image::FillOrigin origin) {
    return method == Image::Fill::Vertical ? origin == Image::FillOrigin::Top : origin == Image::FillOrigin::Right;
}
} // namespace

// NaN is caught first because clamp would let it through; it becomes an empty fill.
void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

Rect Image::filledPart(const Rect& whole) const {
    if (fillMethod == Fill::Radial360) return whole;
    const bool far = fromFarEdge(fillMethod, fillOrigin);
    if (fillMethod == Fill::Vertical) {
        const float h = whole.height * fillAmount_;
        // From the top, the rect starts higher up by the uncovered share: with y 100, height 200
        // and fill 0.25, h is 50 and y becomes 250. From the bottom y stays 100.
        return {whole.x, far ? whole.y + whole.height - h : whole.y, whole.width, h};
    }
    const float w = whole.width * fillAmount_;
    return {far ? whole.x + whole.width - w : whole.x, whole.y, w, whole.height};
}

std::string Image::describe() const {
    std::string out = sprite.empty() ? std::string() : "sprite=" + sprite;
    if (fillMethod == Fill::Simple) return out;
    out += (out.empty() ? "" : " ") + std::string("fill=") + ui_text::number(fillAmount_);
    if (fillMethod != Fill::Radial360 && fromFarEdge(fillMethod, fillOrigin))
        out += fillMethod == Fill::Vertical ? " from=top" : " from=right";
    return out;
}

} // namespace engine
