#pragma once
// ArrowScroller: the roster arrows of both fighter screens. While an arrow is held (pointerHandler)
// the row scrolls `ScrolValue` of its length a second; the arrows then show and hide by where the
// row stands, so a player never sees an arrow that leads nowhere. The limits are the row's own
// reference-canvas positions, shared by both screens.
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/ScrollView.hpp"

namespace game {

struct ArrowScroller {
    static constexpr float kLeftmostWorldX = 3500.f;
    static constexpr float kRightmostWorldX = -3000.f;
    static constexpr float kLeftEdgeLocalX = 2200.f;
    static constexpr float kRightEdgeLocalX = -2180.f;
    static constexpr float kFarRightLocalX = -3180.f;

    // One frame of the held arrows; `slider` is the object whose position tells where the row is.
    static void step(const engine::Handle<engine::ScrollView>& view, const engine::Handle<engine::Object>& slider,
                     const engine::Handle<engine::Object>& leftBtn, const engine::Handle<engine::Object>& rightBtn,
                     float scrolValue, float frameSeconds);
    // Moves the row by `by` of its length (a tap on a scroll button).
    static void nudge(const engine::Handle<engine::ScrollView>& view, float by);
};

} // namespace game
