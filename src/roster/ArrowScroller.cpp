/*
 * Moves a scroll row by changing the x of its normalized position, either frame by frame while an
 * arrow flag is held or by one given amount. The per-frame step then sets the arrows from the
 * slider's local x, read after the move, which can override what the scroll branch has just shown
 * or hidden.
 */
#include "roster/ArrowScroller.hpp"

#include "roster/pointerHandler.hpp"

namespace game {

namespace {

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void ArrowScroller::step(const engine::Handle<engine::ScrollView>& view, const engine::Handle<engine::Object>& slider,
                         const engine::Handle<engine::Object>& leftBtn, const engine::Handle<engine::Object>& rightBtn,
                         float scrolValue, float frameSeconds) {
    if (!view || !slider) return;
    engine::Vec2 pos = view->normalizedPosition();
    const float x = slider->position().x;
    // The arrow lets go by itself at the row's end, so a held finger does not keep pushing.
    if (pointerHandler::upArrow && x < kLeftmostWorldX) {
        pos.x -= scrolValue * frameSeconds;
        if (pos.x < 0.f) setActive(leftBtn, false), pointerHandler::upArrow = false;
        else if (pos.x < 1.f) setActive(rightBtn, true);
        view->setNormalizedPosition(pos);
    } else if (pointerHandler::downArrow && x > kRightmostWorldX) {
        pos.x += scrolValue * frameSeconds;
        if (pos.x > 1.f) setActive(rightBtn, false), pointerHandler::downArrow = false;
        else if (pos.x > 0.f) setActive(leftBtn, true);
        view->setNormalizedPosition(pos);
    }
    const float lx = slider->localPosition().x;
    // At local x 0 both arrows show, and at -2500 the left shows while the right hides. Above 2200
    // the left hides and the right keeps its state, since neither of its tests matches.
    if (lx > kLeftEdgeLocalX) setActive(leftBtn, false);
    else if (lx > kFarRightLocalX) setActive(leftBtn, true);
    if (lx < kRightEdgeLocalX) setActive(rightBtn, false);
    else if (lx < kLeftEdgeLocalX) setActive(rightBtn, true);
}

void ArrowScroller::nudge(const engine::Handle<engine::ScrollView>& view, float by) {
    if (!view) return;
    engine::Vec2 pos = view->normalizedPosition();
    pos.x += by;
    view->setNormalizedPosition(pos);
}

} // namespace game
