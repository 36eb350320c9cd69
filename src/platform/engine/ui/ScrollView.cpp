/*
 * Turns a normalised position into a shift of the content object and passes the same position to
 * the scrollbars. scrollRange measures how far the content exceeds the viewport, and
 * setNormalizedPosition scales by that excess.
 */
#include "platform/engine/ui/ScrollView.hpp"

#include <algorithm>

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/Scrollbar.hpp"
#include "platform/engine/ui/UiText.hpp"

namespace engine {

Vec2 ScrollView::scrollRange() const {
    if (!content || !hasObject()) return {};
    auto view = object().get<RectBox>();
    auto box = content->get<RectBox>();
    if (!view || !box) return {};
    const Vec2 v = view->size(), c = box->size();
    return {std::max(0.f, c.x - v.x), std::max(0.f, c.y - v.y)};
}

void ScrollView::setNormalizedPosition(Vec2 p) {
    p = {std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
    // A locked axis keeps its stored position, and the content's coordinate on it is left alone.
    if (!horizontal) p.x = position_.x;
    if (!vertical) p.y = position_.y;
    position_ = p;
    if (content) {
        // The content's top-left follows: 0 on x shows its left edge, 1 on y shows its top.
        const Vec2 range = scrollRange();
        Vec3 lp = content->localPosition();
        if (horizontal) lp.x = -range.x * p.x;
        // Content 1000 high in a viewport of 400 has a range of 600: position 1 gives y 0, 0.25
        // gives 450, and 0 gives 600, which lifts the content until its bottom shows.
        if (vertical) lp.y = range.y * (1.f - p.y);
        content->setLocalPosition(lp);
    }
    if (horizontalBar) horizontalBar->setValue(p.x);
    if (verticalBar) verticalBar->setValue(p.y);
}

void ScrollView::remapHandles(HandleRemap& remap) {
    ComponentOf<ScrollView>::remapHandles(remap);
    remap(content);
    remap(horizontalBar);
    remap(verticalBar);
}

std::string ScrollView::describe() const {
    return "scroll=" + ui_text::number(position_.x) + "," + ui_text::number(position_.y);
}

} // namespace engine
