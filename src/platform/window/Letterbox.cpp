/*
 * Fits the reference canvas into an output and converts between the two, using one scale and the
 * pixel position of the canvas's bottom-left corner.
 */
#include "platform/window/Letterbox.hpp"

#include <algorithm>

#include "platform/engine/ui/Canvas.hpp"

namespace view {

using engine::Canvas;
using engine::Rect;
using engine::Vec2;

Letterbox Letterbox::fit(int outputWidth, int outputHeight) {
    Letterbox box;
    // At least one pixel, so the scale stays above zero; toCanvas divides by it.
    box.outputWidth_ = std::max(outputWidth, 1);
    box.outputHeight_ = std::max(outputHeight, 1);
    const float w = static_cast<float>(box.outputWidth_);
    const float h = static_cast<float>(box.outputHeight_);
    // The tighter side decides: 1280x1024 gives min(0.667, 0.948), a 1280x720 picture with left_ 0
    // and bottom_ 1024 - 152 = 872.
    box.scale_ = std::min(w / Canvas::kReferenceSize.x, h / Canvas::kReferenceSize.y);
    box.left_ = (w - Canvas::kReferenceSize.x * box.scale_) / 2;
    box.bottom_ = h - (h - Canvas::kReferenceSize.y * box.scale_) / 2;
    return box;
}

Letterbox Letterbox::rescaled(float scale) const {
    Letterbox box = *this;
    box.scale_ = scale > 0 ? scale : scale_;
    return box;
}

Vec2 Letterbox::toPixels(Vec2 canvas) const { return {left_ + canvas.x * scale_, bottom_ - canvas.y * scale_}; }

Vec2 Letterbox::toCanvas(Vec2 pixels) const { return {(pixels.x - left_) / scale_, (bottom_ - pixels.y) / scale_}; }

Rect Letterbox::rectToPixels(const Rect& canvas) const {
    // Y flips, so the canvas rect's upper edge becomes the pixel rect's y.
    const Vec2 topLeft = toPixels({canvas.x, canvas.y + canvas.height});
    return {topLeft.x, topLeft.y, canvas.width * scale_, canvas.height * scale_};
}

Rect Letterbox::area() const {
    return rectToPixels(Rect{0.f, 0.f, Canvas::kReferenceSize.x, Canvas::kReferenceSize.y});
}

} // namespace view
