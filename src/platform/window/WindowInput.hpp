#pragma once
// WindowInput: the window's input layer. It takes the window system's events and hands them on:
// keys to the keyboard pad (or to the input field being typed into), the mouse and touches to the
// UI pointer, focus and minimising to the device as the application's focus and pause. Tests feed
// it events directly, with no window at all.
#include <SDL_events.h>

#include "platform/window/KeyboardPad.hpp"
#include "platform/window/Letterbox.hpp"
#include "platform/window/UiFocus.hpp"
#include "platform/window/UiPointer.hpp"

namespace engine {
class Engine;
}

namespace view {

class WindowInput {
public:
    explicit WindowInput(engine::Engine& engine);

    // Handles one event; `screen` is the letterbox in the event's own coordinates (window
    // pixels). Returns false when the event asks the application to quit.
    bool handle(const SDL_Event& event, const Letterbox& screen);

    const UiFocus& focus() const { return focus_; }

private:
    void keyDown(const SDL_KeyboardEvent& key);
    void release(engine::Vec2 pixel, const Letterbox& screen);
    void endEditing(bool commit);
    void windowEvent(const SDL_WindowEvent& event);

    engine::Engine& engine_;
    KeyboardPad pad_;
    UiPointer pointer_;
    UiFocus focus_;
};

} // namespace view
