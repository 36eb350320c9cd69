#pragma once
// UiPainter: draws every active widget of the engine's UI, canvas by canvas, each tree in hierarchy
// order, from the widgets' own state. A screen the game opens shows up with no drawing code of its
// own: an image is a rect in its colour (filled in part by its fill amount from its fill origin;
// while the game ships no art a named sprite is a colour of its own with its name written small), a
// text is set in the window's font, an input field keeps its text inside its box, a button looks
// pressed while held and faded while it would refuse a click, and alpha groups fade their trees.
#include "platform/window/UiFocus.hpp"
#include "platform/window/UiLayers.hpp"

namespace engine {
class Engine;
}

namespace view {

class Painter;

class UiPainter {
public:
    void paint(Painter& painter, const engine::Engine& engine, const Letterbox& screen, const UiFocus& focus) const;

private:
    void paintNode(Painter& painter, const UiLayers::Node& node, const UiFocus& focus) const;
};

} // namespace view
