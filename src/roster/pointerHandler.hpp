#pragma once
// pointerHandler: on each of the roster's two arrow buttons; holds its arrow down while pressed.
// The object named "up arrow btn" drives `upArrow`, any other `downArrow`; the player-selection
// screen scrolls while one is held.
#include "platform/engine/Component.hpp"

namespace game {

class pointerHandler : public engine::ComponentOf<pointerHandler> {
public:
    static constexpr const char* kUpArrowName = "up arrow btn";
    static inline bool upArrow = false;
    static inline bool downArrow = false;

    void OnPointerDown() { press(true); }
    void OnPointerUp() { press(false); }

    static void declareOperations(engine::Operations<pointerHandler>& ops);

private:
    void press(bool down);
};

} // namespace game
