#pragma once
// The UI as the window sees it: every canvas tree, and every loose widget tree hanging outside a
// canvas, each with the letterbox it is drawn in, in drawing order (sort order, then hierarchy
// order). Drawing and the pointer's hit test walk the same layers, so what is hit is what is seen.
#include <optional>
#include <vector>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/window/Letterbox.hpp"

namespace engine {
class Engine;
}

namespace view {

class UiLayers {
public:
    struct Layer {
        engine::Handle<engine::Object> root;
        int sortOrder = 0;
        Letterbox space;
    };

    // One widget reached by a walk: its rect on the canvas and the clip its scroll views and input
    // fields put on it. Texts inside an input field stay on one line, as a field's text does.
    struct Node {
        engine::Object* object = nullptr;
        engine::Rect rect;
        std::optional<engine::Rect> clip;
        bool inField = false;
    };

    static std::vector<Layer> collect(const engine::Engine& engine, const Letterbox& screen);

    // Every active object of the layer, parents before children, siblings in order. An object
    // without a rect of its own takes the nearest one above it, as its widgets would be laid out.
    static std::vector<Node> walk(const Layer& layer);

    // A clip narrowed to a rect (no clip: the rect itself).
    static engine::Rect intersect(const std::optional<engine::Rect>& clip, const engine::Rect& rect);
};

} // namespace view
