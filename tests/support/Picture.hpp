#pragma once
// A PNG the window wrote, read back pixel by pixel. Pixels are addressed as the canvas lays
// widgets out (Y up from the bottom left) on a 1920x1080 picture, so a test looks where a rect says.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/Vec2.hpp"
#include "platform/engine/ui/RectBox.hpp"

namespace window_test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    bool near(const Rgb& o, int tolerance = 12) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
    }
    // The colour of a widget colour with channels from 0 to 1.
    static Rgb of(float r, float g, float b) {
        return {static_cast<int>(r * 255.f + 0.5f), static_cast<int>(g * 255.f + 0.5f), static_cast<int>(b * 255.f + 0.5f)};
    }
};

class Picture {
public:
    explicit Picture(const std::string& path) : surface_(nullptr, SDL_FreeSurface) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(loaded);
        }
    }

    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    // The pixel at a picture position, top row first.
    Rgb pixel(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
    }
    // The pixel at a point of the reference canvas (Y up).
    Rgb at(engine::Vec2 canvas) const {
        return pixel(static_cast<int>(canvas.x), height() - 1 - static_cast<int>(canvas.y));
    }
    // How many pixels of a canvas rect are near that colour.
    int count(const engine::Rect& r, const Rgb& colour, int tolerance = 12) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (x >= 0 && y >= 0 && x < width() && y < height() && at({static_cast<float>(x), static_cast<float>(y)}).near(colour, tolerance))
                    ++n;
        return n;
    }
    // How many different colours the whole picture has (a blank one has one).
    std::size_t colours() const {
        std::set<std::uint32_t> seen;
        for (int y = 0; y < height(); y += 3)
            for (int x = 0; x < width(); x += 3) {
                const Rgb p = pixel(x, y);
                seen.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
            }
        return seen.size();
    }

private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_;
};

} // namespace window_test
