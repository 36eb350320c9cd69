/*
 * Looks up an object's canvas through its parent chain and labels canvases in dumps.
 */
#include "platform/engine/ui/Canvas.hpp"

#include "platform/engine/Object.hpp"

namespace engine {

Handle<Canvas> Canvas::of(const Object& object) { return object.getInParent<Canvas>(); }

std::string Canvas::describe() const { return "canvas"; }

} // namespace engine
