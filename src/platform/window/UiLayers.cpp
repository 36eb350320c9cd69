/*
 * Turns the object tree into the flat lists that painting and hit testing share. Collecting finds
 * the root of each layer and sorts the layers; walking one then resolves the rect and clip of each
 * active object, handing both down from parent to child. Nodes hold plain object pointers, so a
 * list must not outlive the objects it was made from.
 */
#include "platform/window/UiLayers.hpp"

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/CanvasScaler.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/ScrollView.hpp"

namespace view {

using engine::Canvas;
using engine::Object;
using engine::Rect;

namespace {

void findLayers(const engine::Handle<Object>& o, const Letterbox& screen, std::vector<UiLayers::Layer>& out) {
    if (!o || !o->activeSelf()) return;
    if (auto canvas = o->get<Canvas>()) {
        // A disabled canvas hides its whole tree, canvases nested in it included.
        if (!canvas->enabled()) return;
        Letterbox space = screen;
        if (auto scaler = o->get<engine::CanvasScaler>()) {
            const Rect area = screen.area();
            space = screen.rescaled(scaler->scaleFor({area.width, area.height}));
        }
        out.push_back({o, canvas->sortOrder, space});
        // The search stops here, so a nested canvas is drawn as part of this layer and its own
        // sort order and scaler are not consulted.
        return;
    }
    // Widgets cloned at the roots without a canvas hang in the reference canvas itself.
    if (o->get<engine::RectBox>()) {
        out.push_back({o, 0, screen});
        return;
    }
    for (const auto& child : o->children()) findLayers(child, screen, out);
}

void walkFrom(Object& o, const Rect& inherited, const std::optional<Rect>& clip, bool inField,
              std::vector<UiLayers::Node>& out) {
    if (!o.activeSelf()) return;
    const auto box = o.get<engine::RectBox>();
    const Rect rect = box ? box->canvasRect() : inherited;
    // The node gets the clip from above; a scroll view or field narrows it only for its children.
    out.push_back({&o, rect, clip, inField});
    std::optional<Rect> inner = clip;
    if (auto scroll = o.get<engine::ScrollView>(); scroll && scroll->enabled()) inner = UiLayers::intersect(clip, rect);
    const auto field = o.get<engine::InputField>();
    const bool isField = field && field->enabled();
    if (isField) inner = UiLayers::intersect(inner, rect);
    for (const auto& child : o.children())
        if (child) walkFrom(*child, rect, inner, inField || isField, out);
}

} // namespace

std::vector<UiLayers::Layer> UiLayers::collect(const engine::Engine& engine, const Letterbox& screen) {
    std::vector<Layer> layers;
    for (const auto& root : engine.roots()) findLayers(root, screen, layers);
    // Stable, so layers of equal sort order keep the hierarchy order they were found in.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.sortOrder < b.sortOrder; });
    return layers;
}

Rect UiLayers::intersect(const std::optional<Rect>& clip, const Rect& r) {
    if (!clip) return r;
    const float x0 = std::max(clip->x, r.x), y0 = std::max(clip->y, r.y);
    const float x1 = std::min(clip->x + clip->width, r.x + r.width), y1 = std::min(clip->y + clip->height, r.y + r.height);
    // Rects that do not meet give an empty clip, not a negative one: x 0 to 100 against 150 to 200
    // gives x 150, width 0.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::vector<UiLayers::Node> UiLayers::walk(const Layer& layer) {
    std::vector<Node> nodes;
    if (!layer.root) return nodes;
    const Rect whole{0.f, 0.f, Canvas::kReferenceSize.x, Canvas::kReferenceSize.y};
    walkFrom(*layer.root, whole, std::nullopt, false, nodes);
    return nodes;
}

} // namespace view
