/*
 * Draws one engine frame with a software renderer into a surface in memory, encodes that as a PNG
 * in a second buffer, and only then opens the target file. Each refusal goes through one helper
 * that logs the reason, hands it to the caller if asked and returns false.
 */
#include "platform/window/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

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
    // Declared before the renderer so that it is destroyed after it: the software renderer draws
    // straight into these pixels.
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
        // SDL may queue draw calls; presenting flushes them into the surface before it is encoded.
        SDL_RenderPresent(renderer.get());
    }
    // Encoded in memory first: SDL's file writes let a failed write at close pass unnoticed, so a
    // full disk (or /dev/full) would answer ok. A PNG never outgrows its raw pixels by much.
    const std::size_t raw = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // At 1920x1080 that is 8294400 raw bytes plus 129600 plus 65536, so 8489536 in all.
    std::vector<unsigned char> png(raw + raw / 64 + 65536);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> memory(SDL_RWFromMem(png.data(), static_cast<int>(png.size())),
                                                                     SDL_RWclose);
    // The 0 keeps the stream open after encoding, because its position is read next as the PNG's
    // length.
    if (!memory || IMG_SavePNG_RW(picture.get(), memory.get(), 0) != 0)
        return fail(why, std::string("cannot encode the picture: ") + IMG_GetError());
    const auto size = static_cast<std::size_t>(SDL_RWtell(memory.get()));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(size));
    // Closing flushes the last buffered bytes, so the stream is tested after it to catch a late
    // write failure.
    if (file) file.close();
    if (!file) return fail(why, "cannot write " + path + ": " + std::strerror(errno));
    return true;
}

} // namespace view
