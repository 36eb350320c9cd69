/*
 * Turns press and release events on an arrow button into two shared flags, the object's name
 * choosing which one changes.
 */
#include "roster/pointerHandler.hpp"

#include "platform/engine/Object.hpp"

namespace game {

void pointerHandler::press(bool down) {
    (object().name() == kUpArrowName ? upArrow : downArrow) = down;
}

void pointerHandler::declareOperations(engine::Operations<pointerHandler>& ops) {
    ops.add("OnPointerDown", &pointerHandler::OnPointerDown);
    ops.add("OnPointerUp", &pointerHandler::OnPointerUp);
}

} // namespace game
