/*
 * Moves a row of pages by dragging and brings it to rest on one of them. BeginDrag resets the drag
 * state, Drag shifts the row once onFrame has counted enough hold time, EndDrag picks a target
 * page, and onFrame then glides towards it. current_ changes as soon as the target is picked, so
 * listeners hear of a page before the row reaches it. Page positions rely on the equal widths that
 * FitViewport lays out.
 */
#include "platform/engine/ui/SnapScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"

namespace engine {

namespace {

// Lays a widget along the row: anchored to its parent's left edge, full height, `width` wide.
void alongRow(Object& o, float x, float width) {
    auto rect = o.get<RectBox>();
    if (!rect) rect = o.add<RectBox>();
    // Both x anchors at 0 give an anchor box without width, so sizeDelta.x is the whole width; the
    // y anchors span the parent's height. The left pivot makes x the widget's left edge.
    rect->anchorMin = {0.f, 0.f};
    rect->anchorMax = {0.f, 1.f};
    rect->pivot = {0.f, 0.5f};
    rect->sizeDelta = {width, 0.f};
    rect->setAnchoredPosition({x, 0.f});
}

} // namespace

int SnapScrollView::pageCount() const { return content ? static_cast<int>(content->childCount()) : 0; }

Handle<Object> SnapScrollView::page(int index) const {
    if (!content || index < 0) return {};
    return content->child(static_cast<std::size_t>(index));
}

float SnapScrollView::pageWidth() const {
    if (!hasObject()) return 0.f;
    const auto rect = object().get<RectBox>();
    return rect ? rect->size().x : 0.f;
}

float SnapScrollView::positionOf(int index) const {
    const int pages = pageCount();
    // The row can scroll by one page less than it holds, so pages lie 1 / (pages - 1) apart: index
    // 2 of 5 is at 0.5. A single page would divide by zero.
    return pages > 1 ? static_cast<float>(index) / static_cast<float>(pages - 1) : 0.f;
}

void SnapScrollView::ScrollToPage(int index) {
    const int pages = pageCount();
    if (pages == 0) return;
    index = std::clamp(index, 0, pages - 1);
    // A glide still running would overwrite the jump on the next frame.
    settling_ = false;
    setNormalizedPosition({positionOf(index), normalizedPosition().y});
    changePage(index);
}

void SnapScrollView::FitViewport() {
    if (!content) return;
    const float width = pageWidth();
    const int pages = pageCount();
    for (int i = 0; i < pages; ++i) alongRow(*page(i), static_cast<float>(i) * width, width);
    // The content needs its full width before the position is set, because the scroll range comes
    // from it. Three pages of 800 make 2400 and a range of 1600, so page 1 puts the content at x
    // -800.
    alongRow(*content, 0.f, static_cast<float>(pages) * width);
    setNormalizedPosition({positionOf(current_), normalizedPosition().y});
}

bool SnapScrollView::acceptsDrag() const {
    if (!isActiveAndEnabled() || pageCount() == 0) return false;
    return !(blockingImage && blockingImage->isActiveAndEnabled());
}

void SnapScrollView::BeginDrag() {
    if (!acceptsDrag()) return;
    dragging_ = true;
    settling_ = false;
    heldFor_ = 0.f;
    dragged_ = 0.f;
    startX_ = normalizedPosition().x;
}

void SnapScrollView::Drag(float pixels) {
    // Pixels that arrive during the delay are dropped, so the row doesn't leap when it starts to
    // follow, and they don't count towards a flick.
    if (!dragging_ || !acceptsDrag() || heldFor_ < dragDelay) return;
    dragged_ += pixels;
    const float range = scrollRange().x;
    if (range <= 0.f) return;
    // Worked out from the start and the total drag: with a range of 1600, starting at 0.5, +400
    // pixels gives 0.25. The total isn't clamped, so a drag past the end must come back as far
    // before the row moves again.
    setNormalizedPosition({startX_ - dragged_ / range, normalizedPosition().y});
}

void SnapScrollView::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    const int pages = pageCount();
    if (pages == 0) return;
    int target = current_;
    if (snapMode == SnapMode::Nearest) {
        // With 5 pages, a position of 0.6 gives 2.4 and so page 2.
        target = static_cast<int>(std::lround(normalizedPosition().x * static_cast<float>(pages - 1)));
    } else if (std::abs(dragged_) > kFlickShare * pageWidth()) {
        target = current_ + (dragged_ < 0.f ? 1 : -1);
    }
    // A flick past either end settles back on the end page.
    settleOn(std::clamp(target, 0, pages - 1));
}

void SnapScrollView::settleOn(int index) {
    settling_ = true;
    settleFrom_ = normalizedPosition().x;
    settleTime_ = 0.f;
    changePage(index);
}

void SnapScrollView::changePage(int index) {
    if (index == current_) return;
    // Set before the call, so a listener that asks for currentPage() gets the new page.
    current_ = index;
    callTargets(onPageChanged, "SnapScrollView.onPageChanged", Arg(page(index)));
}

void SnapScrollView::onFrame() {
    const float dt = engine().clock().unscaledDeltaTime();
    if (dragging_) heldFor_ += dt;
    if (!settling_) return;
    // The cap makes t exactly 1 on the last frame, which ends the glide at the page's position
    // however long the frame was.
    settleTime_ = std::min(settleTime_ + dt, kSettleSeconds);
    const float t = settleTime_ / kSettleSeconds;
    const float to = positionOf(current_);
    setNormalizedPosition({settleFrom_ + (to - settleFrom_) * t, normalizedPosition().y});
    if (t >= 1.f) settling_ = false;
}

void SnapScrollView::remapHandles(HandleRemap& remap) {
    ScrollView::remapHandles(remap);
    remap(blockingImage);
    remapTargets(onPageChanged, remap);
}

std::string SnapScrollView::describe() const {
    return "page " + std::to_string(current_ + 1) + "/" + std::to_string(pageCount()) + " " + ScrollView::describe();
}

void SnapScrollView::declareOperations(Operations<SnapScrollView>& ops) {
    ops.add("ScrollToPage", &SnapScrollView::ScrollToPage);
    ops.add("NextPage", &SnapScrollView::NextPage);
    ops.add("PreviousPage", &SnapScrollView::PreviousPage);
    ops.add("FitViewport", &SnapScrollView::FitViewport);
}

} // namespace engine
