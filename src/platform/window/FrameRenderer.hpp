#pragma once
// FrameRenderer: one frame as the player sees it, on any SDL renderer (the window's, or a software
// one over a picture in memory for a screenshot): the fight when one runs, then every UI canvas
// over it, letterboxed on the output.
#include "platform/window/FightPainter.hpp"
#include "platform/window/Painter.hpp"
#include "platform/window/UiFocus.hpp"
#include "platform/window/UiPainter.hpp"

struct SDL_Renderer;

namespace engine {
class Engine;
}

namespace view {

class FontBook;

class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, FontBook& fonts) : painter_(renderer, fonts) {}

    void render(const engine::Engine& engine, const UiFocus& focus, int outputWidth, int outputHeight);

private:
    Painter painter_;
    FightPainter fight_;
    UiPainter ui_;
};

} // namespace view
