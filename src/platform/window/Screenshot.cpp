#include "platform/window/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/engine/Log.hpp"
#include "platform/window/FontBook.hpp"
#include "platform/window/FrameRenderer.hpp"

namespace view {

namespace {

bool fail(std::string* why, const std::string& reason) {
    engine::Log::error("Screenshot.save: " + reason);
    if (why) *why = reason;
    return false;
}

} // namespace

bool Screenshot::save(const engine::Engine& engine, const std::string& path, std::string* why, const UiFocus& focus,
                      int width, int height) {
    if (width <= 0 || height <= 0) return fail(why, "a picture needs a size, not " + std::to_string(width) + "x" + std::to_string(height));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
    if (!picture) return fail(why, std::string("no memory for the picture: ") + SDL_GetError());
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(SDL_CreateSoftwareRenderer(picture.get()),
                                                                                 SDL_DestroyRenderer);
    if (!renderer) return fail(why, std::string("no software renderer: ") + SDL_GetError());
    {
        FontBook fonts;
        FrameRenderer frame(renderer.get(), fonts);
        frame.render(engine, focus, width, height);
        SDL_RenderPresent(renderer.get());
    }
    if (IMG_SavePNG(picture.get(), path.c_str()) != 0)
        return fail(why, "cannot write " + path + ": " + IMG_GetError());
    return true;
}

} // namespace view
