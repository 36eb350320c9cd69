#pragma once
// Canvas: the root of a UI tree. Widgets below it are laid out on the 1920x1080 reference canvas;
// the window scales that to the screen through the canvas scaler, when the scaler is on.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec2.hpp"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
public:
    static constexpr Vec2 kReferenceSize{1920.f, 1080.f};

    enum class Mode { ScreenOverlay, ScreenCamera, World };
    Mode mode = Mode::ScreenOverlay;
    int sortOrder = 0;  // canvases draw in this order, higher on top

    // The nearest canvas at or above the object, or null.
    static Handle<Canvas> of(const Object& object);

    std::string describe() const override;
};

} // namespace engine
