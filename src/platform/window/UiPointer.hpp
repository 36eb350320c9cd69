#pragma once
// UiPointer: the mouse and touches on the UI. A press finds the topmost widget under the point
// that takes pointer hits (an image that is a raycast target, or a button, toggle or field itself)
// in a group that does not let hits through, and holds the button, toggle or input field it belongs
// to; letting go over the same one clicks it through the very click the driver uses, so a refused
// click says why in the log exactly as the driver's would.
#include <optional>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec2.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/window/Letterbox.hpp"
#include "platform/window/UiFocus.hpp"

namespace engine {
class Component;
class Engine;
}

namespace view {

class UiPointer {
public:
    explicit UiPointer(engine::Engine& engine) : engine_(engine) {}

    // The widget a press at that output pixel would hold, or null when nothing takes it.
    engine::Handle<engine::Component> hit(engine::Vec2 pixel, const Letterbox& screen) const;

    void press(engine::Vec2 pixel, const Letterbox& screen, UiFocus& focus) const;
    // Clicks what the press held when the pointer lets go over it; returns what the click said
    // (Clicked for an input field that opens for typing).
    std::optional<engine::ClickResult> release(engine::Vec2 pixel, const Letterbox& screen, UiFocus& focus) const;

private:
    engine::Engine& engine_;
};

} // namespace view
