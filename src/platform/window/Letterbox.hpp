#pragma once
// Where the 1920x1080 reference canvas sits on an output of any size: as large as fits, centred,
// the rest left as bars. Canvas points are Y up from the bottom left; output pixels are Y down.
#include "platform/engine/Vec2.hpp"
#include "platform/engine/ui/RectBox.hpp"

namespace view {

class Letterbox {
public:
    // The canvas fitted into an output of that many pixels.
    static Letterbox fit(int outputWidth, int outputHeight);

    // The same bottom-left corner at another scale: a canvas whose scaler is off is drawn at one
    // reference pixel per output pixel.
    Letterbox rescaled(float scale) const;

    engine::Vec2 toPixels(engine::Vec2 canvas) const;
    engine::Vec2 toCanvas(engine::Vec2 pixels) const;
    // The output rect of a canvas rect: x, y of its top-left pixel, width and height.
    engine::Rect rectToPixels(const engine::Rect& canvas) const;

    float scale() const { return scale_; }
    // The canvas's own area on the output, in pixels (the letterbox's inside).
    engine::Rect area() const;
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

private:
    float scale_ = 1.f;
    float left_ = 0.f;    // output pixel of the canvas's left edge
    float bottom_ = 0.f;  // output pixel of the canvas's bottom edge
    int outputWidth_ = 0;
    int outputHeight_ = 0;
};

} // namespace view
