#include "platform/engine/ui/RectBox.hpp"

#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Canvas.hpp"

namespace engine {

Vec2 RectBox::anchoredPosition() const {
    const Vec3 p = object().localPosition();
    return {p.x, p.y};
}

void RectBox::setAnchoredPosition(Vec2 p) {
    const Vec3 old = object().localPosition();
    object().setLocalPosition({p.x, p.y, old.z});
}

Rect RectBox::parentRect() const {
    // The nearest rect above; a canvas (or nothing) stands for the whole reference canvas.
    for (auto p = object().parent(); p; p = p->parent()) {
        if (auto r = p->get<RectBox>()) return r->canvasRect();
        if (p->get<Canvas>()) break;
    }
    return {0.f, 0.f, Canvas::kReferenceSize.x, Canvas::kReferenceSize.y};
}

Vec2 RectBox::size() const {
    const Rect p = parentRect();
    return {(anchorMax.x - anchorMin.x) * p.width + sizeDelta.x, (anchorMax.y - anchorMin.y) * p.height + sizeDelta.y};
}

Rect RectBox::canvasRect() const {
    const Rect p = parentRect();
    const Vec2 boxMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vec2 boxSize{(anchorMax.x - anchorMin.x) * p.width, (anchorMax.y - anchorMin.y) * p.height};
    const Vec2 s = boxSize + sizeDelta;
    const Vec2 pivotAt = boxMin + boxSize.scaled(pivot) + anchoredPosition();
    const Vec2 min = pivotAt - s.scaled(pivot);
    return {min.x, min.y, s.x, s.y};
}

// Rects are for the window; a dump line stays about texts and switches.
std::string RectBox::describe() const { return {}; }

} // namespace engine
