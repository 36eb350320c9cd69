#pragma once
// ScrollView: a viewport over a content object larger than it. The normalised position runs 0..1
// on each axis (1 is the top, as lists are authored); it moves the content's local position and
// keeps the scrollbars in step.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec2.hpp"

namespace engine {

class Object;
class Scrollbar;

class ScrollView : public ComponentOf<ScrollView> {
public:
    Handle<Object> content;
    Handle<Scrollbar> horizontalBar;
    Handle<Scrollbar> verticalBar;
    bool horizontal = false;
    bool vertical = true;

    Vec2 normalizedPosition() const { return position_; }
    void setNormalizedPosition(Vec2 p);
    // Scroll range in reference pixels: content size minus viewport size, at least 0.
    Vec2 scrollRange() const;

    void remapHandles(HandleRemap& remap) override;
    std::string describe() const override;

private:
    Vec2 position_{0.f, 1.f};
};

} // namespace engine
