#pragma once
// Painter: draws shapes and texts on an SDL renderer in reference-canvas units, through the
// letterbox of the canvas being drawn. Everything the window shows goes through here, so the UI,
// the fight and a screenshot look the same on any output.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Color.hpp"
#include "platform/engine/Vec2.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/window/Letterbox.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace view {

class FontBook;

class Painter {
public:
    Painter(SDL_Renderer* renderer, FontBook& fonts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The canvas space the next shapes are drawn in.
    void setSpace(const Letterbox& space) { space_ = space; }
    const Letterbox& space() const { return space_; }
    // Shapes outside the rect (canvas units) are cut off; nullopt draws everywhere.
    void setClip(const std::optional<engine::Rect>& clip);

    // Fills the whole output, bars included.
    void clear(engine::Color color);
    void fillRect(const engine::Rect& rect, engine::Color color);
    void frameRect(const engine::Rect& rect, float thickness, engine::Color color);
    void line(engine::Vec2 from, engine::Vec2 to, float width, engine::Color color);
    void disc(engine::Vec2 centre, float radius, engine::Color color);
    // The part of a rect swept clockwise from twelve o'clock (a radial fill).
    void pie(const engine::Rect& rect, float fraction, engine::Color color);
    // A text in a rect; `size` is the font's height in canvas units. Wrapped at the rect's width
    // unless asked to stay on one line; a line too long for the rect starts at its left edge (its
    // right edge when aligned right), so the clip cuts the far end and not both.
    void text(std::string_view text, const engine::Rect& rect, float size, engine::Color color,
              engine::Text::Align align, bool wrap = true);
    // How wide that text is on one line, in canvas units (0 when it cannot be drawn).
    float textWidth(std::string_view text, float size);

    // Frees the texts no frame has drawn since the last call; the window calls it once a frame.
    void endFrame();

private:
    struct CachedText {
        SDL_Texture* texture = nullptr;  // null: the text could not be made (already logged)
        int width = 0, height = 0;
        std::uint64_t lastUsed = 0;
    };
    // wrapWidth 0: one line.
    const CachedText& cachedText(std::string_view text, int pixelSize, int wrapWidth, int align);
    void setColor(engine::Color color);

    SDL_Renderer* renderer_;
    FontBook& fonts_;
    Letterbox space_;
    std::map<std::string, CachedText> texts_;
    std::uint64_t frame_ = 1;
};

} // namespace view
