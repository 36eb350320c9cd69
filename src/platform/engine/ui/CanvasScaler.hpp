#pragma once
// CanvasScaler: scales a canvas's reference layout to the screen. The fight layer switches it off
// and on through the object tagged "Canvas" (the component's enabled flag is the switch); while it
// is off the canvas is drawn at one reference pixel per screen pixel.
#include "platform/engine/Component.hpp"
#include "platform/engine/Vec2.hpp"

namespace engine {

class CanvasScaler : public ComponentOf<CanvasScaler> {
public:
    Vec2 referenceResolution{1920.f, 1080.f};
    // 0 matches the screen's width, 1 its height, in between a blend of both.
    float matchWidthOrHeight = 0.5f;

    // Screen pixels per reference pixel for a screen of that size (1 while switched off).
    float scaleFor(Vec2 screenSize) const;

    std::string describe() const override;
};

} // namespace engine
