#include "platform/window/GameWindow.hpp"

#include <SDL.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/window/FontBook.hpp"
#include "platform/window/FrameRenderer.hpp"

namespace view {

namespace {

constexpr int kStartWidth = 1280;
constexpr int kStartHeight = 720;
// After a stall longer than this (a debugger, a suspended laptop) the clock starts afresh instead
// of racing through the missed frames.
constexpr double kGiveUpCatchingUp = 0.25;
constexpr int kMostStepsPerPicture = 4;

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL falls back to drivers that draw nowhere when it finds no display; a player would face a
// window that never shows, so those count only when asked for by name (tests do).
bool drawsNowhere(const char* driver) {
    const std::string name = driver ? driver : "";
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return !asked || name != asked;
}

bool fail(std::string* why, const std::string& reason) {
    engine::Log::error("GameWindow.open: " + reason);
    if (why) *why = reason;
    return false;
}

} // namespace

GameWindow::GameWindow(engine::Engine& engine) : engine_(engine), input_(engine) {}

GameWindow::~GameWindow() {
    frame_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoReady_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GameWindow::open(const std::string& title, std::string* why) {
    if (window_) return true;
    if (!videoReady_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            return fail(why, std::string("no display to open a window on (") + SDL_GetError() + ")");
        videoReady_ = true;
    }
    if (drawsNowhere(SDL_GetCurrentVideoDriver()))
        return fail(why, std::string("no display to open a window on (only the '") + SDL_GetCurrentVideoDriver() +
                             "' video driver is there)");
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kStartWidth, kStartHeight,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) return fail(why, std::string("the window did not open (") + SDL_GetError() + ")");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    // A machine without a graphics driver still gets a picture, drawn by the processor.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return fail(why, std::string("nothing can draw into the window (") + SDL_GetError() + ")");
    fonts_ = std::make_unique<FontBook>();
    frame_ = std::make_unique<FrameRenderer>(renderer_, *fonts_);
    return true;
}

Letterbox GameWindow::eventSpace() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Letterbox::fit(w, h);
}

void GameWindow::drawFrame() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        engine::Log::warning(std::string("GameWindow.drawFrame: no output size: ") + SDL_GetError());
        return;
    }
    frame_->render(engine_, input_.focus(), w, h);
    SDL_RenderPresent(renderer_);
}

void GameWindow::run() {
    if (!window_) {
        engine::Log::error("GameWindow.run: the window is not open");
        return;
    }
    const double frameLength = engine_.frameLength();
    double due = secondsNow();
    for (;;) {
        SDL_Event event;
        bool open = true;
        while (open && SDL_PollEvent(&event)) open = input_.handle(event, eventSpace());
        if (!open) return;
        // The game keeps to the clock on the wall: a slow picture costs pictures, not game time.
        const double now = secondsNow();
        if (now - due > kGiveUpCatchingUp) due = now;
        int stepped = 0;
        while (due <= now && stepped < kMostStepsPerPicture) {
            engine::guarded("GameWindow.run: frame", [&] { engine_.step(); });
            due += frameLength;
            ++stepped;
        }
        if (stepped > 0) engine::guarded("GameWindow.run: drawing", [&] { drawFrame(); });
        const double wait = due - secondsNow();
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
}

} // namespace view
