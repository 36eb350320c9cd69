#pragma once
// RectBox: the rect of a widget on the 1920x1080 reference canvas, Y up, origin bottom left.
//
// Anchors are fractions of the parent's rect; the pivot is a fraction of this rect. The anchored
// position is the object's local position (x, y): moving or tweening the object moves the widget.
// The size is the anchor box's size plus sizeDelta, as the game's layouts were authored.
#include "platform/engine/Component.hpp"
#include "platform/engine/Vec2.hpp"

namespace engine {

// An axis-aligned rect on the reference canvas.
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    constexpr bool operator==(const Rect&) const = default;
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectBox : public ComponentOf<RectBox> {
public:
    RectBox() = default;
    // A fixed-size box centred on its anchor point.
    RectBox(Vec2 anchor, Vec2 size) : anchorMin(anchor), anchorMax(anchor), sizeDelta(size) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100.f, 100.f};

    // Stretches over the whole parent rect.
    void stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
    }

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // Width and height of this rect (depends on the parent's for stretched anchors).
    Vec2 size() const;
    // The rect on the reference canvas, before scale; a widget without a parent rect hangs in the
    // reference canvas itself.
    Rect canvasRect() const;

    std::string describe() const override;

private:
    Rect parentRect() const;
};

} // namespace engine
