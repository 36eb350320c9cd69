#pragma once
// GameWindow: the game on a desktop. It opens a resizable window, runs the engine in real time at
// the engine's frame rate, draws every frame letterboxed into whatever size the window has, and
// feeds the window's events to the input layer, until the player closes the window.
#include <memory>
#include <string>

#include "platform/window/WindowInput.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace view {

class FontBook;
class FrameRenderer;

class GameWindow {
public:
    explicit GameWindow(engine::Engine& engine);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window; false, with the reason logged and put in `why`, when there is no display.
    bool open(const std::string& title, std::string* why = nullptr);
    // Steps, draws and listens until the window is closed. Returns at once when it is not open.
    void run();

    const UiFocus& focus() const { return input_.focus(); }

private:
    void drawFrame();
    Letterbox eventSpace() const;

    engine::Engine& engine_;
    WindowInput input_;
    bool videoReady_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontBook> fonts_;
    std::unique_ptr<FrameRenderer> frame_;
};

} // namespace view
