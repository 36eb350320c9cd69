#pragma once
// TextOutline: an outline drawn round the text of the same object, in its own colour.
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vec2.hpp"

namespace engine {

class TextOutline : public ComponentOf<TextOutline> {
public:
    Color color = Color::black();
    Vec2 distance{1.f, -1.f};  // reference pixels
};

} // namespace engine
