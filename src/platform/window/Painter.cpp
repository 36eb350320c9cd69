/*
 * Turns shapes and texts given in canvas units into SDL draw calls in output pixels. Positions go
 * through space_, so the space has to be set before anything is drawn or clipped. Rects become
 * whole-pixel fills, while lines, discs and pies become triangles. Texts are rendered once in
 * white, kept as textures and tinted at each draw; endFrame closes the frame and throws out the
 * textures it did not use.
 */
#include "platform/window/Painter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Log.hpp"
#include "platform/window/FontBook.hpp"

namespace view {

using engine::Color;
using engine::Rect;
using engine::Text;
using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

// Out-of-range values are clamped before scaling, so they cannot wrap round in the byte: 1.2 gives
// 255, 0.5 gives 128.
Uint8 channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Color sdlColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

SDL_Vertex vertex(Vec2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, {0.f, 0.f}}; }

enum class Column { Left, Centre, Right };
enum class Row { Upper, Middle, Lower };

Column columnOf(Text::Align a) {
    switch (a) {
        case Text::Align::UpperLeft:
        case Text::Align::MiddleLeft:
        case Text::Align::LowerLeft: return Column::Left;
        case Text::Align::UpperRight:
        case Text::Align::MiddleRight:
        case Text::Align::LowerRight: return Column::Right;
        // The three centre alignments end up here, as would a value outside the enum.
        default: return Column::Centre;
    }
}

Row rowOf(Text::Align a) {
    switch (a) {
        case Text::Align::UpperLeft:
        case Text::Align::UpperCenter:
        case Text::Align::UpperRight: return Row::Upper;
        case Text::Align::LowerLeft:
        case Text::Align::LowerCenter:
        case Text::Align::LowerRight: return Row::Lower;
        default: return Row::Middle;
    }
}

} // namespace

Painter::Painter(SDL_Renderer* renderer, FontBook& fonts) : renderer_(renderer), fonts_(fonts) {
    // Without blending, SDL would write a translucent fill over the picture as if it were opaque.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The textures belong to the renderer, so the painter has to be destroyed before the renderer is.
Painter::~Painter() {
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

void Painter::setColor(Color c) {
    const SDL_Color s = sdlColor(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
}

void Painter::setClip(const std::optional<Rect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect p = space_.rectToPixels(*clip);
    const SDL_Rect r{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)),
                     std::max(0, static_cast<int>(std::ceil(p.width))), std::max(0, static_cast<int>(std::ceil(p.height)))};
    // An empty clip would mean "no clip" to SDL; a rect off the output hides everything instead.
    if (r.w == 0 || r.h == 0) {
        const SDL_Rect nowhere{-10, -10, 1, 1};
        SDL_RenderSetClipRect(renderer_, &nowhere);
        return;
    }
    SDL_RenderSetClipRect(renderer_, &r);
}

void Painter::clear(Color color) {
    // A clip left from earlier drawing would otherwise stay in force for the new frame.
    SDL_RenderSetClipRect(renderer_, nullptr);
    setColor(color);
    SDL_RenderClear(renderer_);
}

void Painter::fillRect(const Rect& rect, Color color) {
    if (color.a <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return;
    // Edges on whole pixels, so rects that touch on the canvas leave no seam between them.
    const Rect p = space_.rectToPixels(rect);
    // The size is the difference of the rounded edges, not the rounded width. A rect from 10.4 to
    // 15.7 fills pixels 10 to 15 and its neighbour starts at 16; rounding the width 5.3 to 5 would
    // leave pixel 15 bare. A rect whose two edges round to the same pixel draws nothing.
    const int x0 = static_cast<int>(std::lround(p.x)), y0 = static_cast<int>(std::lround(p.y));
    const SDL_Rect r{x0, y0, static_cast<int>(std::lround(p.x + p.width)) - x0, static_cast<int>(std::lround(p.y + p.height)) - y0};
    if (r.w <= 0 || r.h <= 0) return;
    setColor(color);
    SDL_RenderFillRect(renderer_, &r);
}

void Painter::frameRect(const Rect& rect, float thickness, Color color) {
    // Half the shorter side is the limit, so opposite bars never overlap. The side bars fit
    // between the top and bottom ones, which keeps a translucent colour from being blended twice
    // in the corners. A 10x4 rect with thickness 3 gets t = 2 and side bars of height 0, which
    // fillRect skips.
    const float t = std::min({thickness, rect.width / 2, rect.height / 2});
    fillRect({rect.x, rect.y, rect.width, t}, color);
    fillRect({rect.x, rect.y + rect.height - t, rect.width, t}, color);
    fillRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
    fillRect({rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, color);
}

void Painter::line(Vec2 from, Vec2 to, float width, Color color) {
    if (color.a <= 0.f) return;
    const Vec2 a = space_.toPixels(from);
    const Vec2 b = space_.toPixels(to);
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Guards the division by length below; a line without length has no direction to widen across.
    if (length < 1e-3f) return;
    // The width scales with the canvas but stays at least one pixel, so thin lines survive in a
    // small window.
    const float half = std::max(width * space_.scale(), 1.f) / 2;
    // Half the width at right angles to the line; adding and subtracting it at both ends gives the
    // four corners.
    const Vec2 n{-dy / length * half, dx / length * half};
    const SDL_Color c = sdlColor(color);
    const SDL_Vertex v[4] = {vertex(a + n, c), vertex(b + n, c), vertex(b - n, c), vertex(a - n, c)};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, order, 6);
}

void Painter::disc(Vec2 centre, float radius, Color color) {
    if (color.a <= 0.f || radius <= 0.f) return;
    const Vec2 c = space_.toPixels(centre);
    const float r = radius * space_.scale();
    // One segment per pixel of radius within these limits: a radius of 30 pixels gives 30
    // segments, hence 32 vertices and 90 indices.
    const int segments = std::clamp(static_cast<int>(r), 12, 48);
    const SDL_Color sc = sdlColor(color);
    std::vector<SDL_Vertex> v;
    std::vector<int> order;
    v.push_back(vertex(c, sc));
    // Runs to segments inclusive, so the last rim point falls on the first and closes the circle.
    // The centre is vertex 0, which puts rim point i at index i + 1.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        v.push_back(vertex({c.x + r * std::cos(a), c.y + r * std::sin(a)}, sc));
        if (i > 0) order.insert(order.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), order.data(), static_cast<int>(order.size()));
}

void Painter::pie(const Rect& rect, float fraction, Color color) {
    fraction = std::clamp(fraction, 0.f, 1.f);
    if (fraction <= 0.f || color.a <= 0.f) return;
    // The sweep runs to the rect's edge: the fan goes out far enough and the clip squares it off.
    const Vec2 centre = rect.center();
    const float reach = std::sqrt(rect.width * rect.width + rect.height * rect.height) / 2;
    // About 7.5 degrees per segment: a quarter gets 12. The minimum of 2 matters for slivers,
    // where 48 * 0.01 truncates to 0 and the loop would divide by it.
    const int segments = std::max(2, static_cast<int>(48 * fraction));
    const SDL_Color sc = sdlColor(color);
    std::vector<SDL_Vertex> v{vertex(space_.toPixels(centre), sc)};
    std::vector<int> order;
    for (int i = 0; i <= segments; ++i) {
        // With sine on x and cosine on the upward y, the sweep starts at the top and runs
        // clockwise; 0.25 covers the upper right quarter.
        const float a = 2 * kPi * fraction * static_cast<float>(i) / static_cast<float>(segments);
        v.push_back(vertex(space_.toPixels({centre.x + reach * std::sin(a), centre.y + reach * std::cos(a)}), sc));
        if (i > 0) order.insert(order.end(), {0, i, i + 1});
    }
    SDL_Rect before;
    SDL_RenderGetClipRect(renderer_, &before);
    // SDL reports an empty rect when no clip is set. An existing clip is narrowed to the pie's
    // rect for this draw and then put back, so the caller's clip survives.
    const bool hadClip = !SDL_RectEmpty(&before);
    const Rect p = space_.rectToPixels(rect);
    SDL_Rect mine{static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(std::ceil(p.width)),
                  static_cast<int>(std::ceil(p.height))};
    if (hadClip) SDL_IntersectRect(&before, &mine, &mine);
    SDL_RenderSetClipRect(renderer_, &mine);
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), order.data(), static_cast<int>(order.size()));
    SDL_RenderSetClipRect(renderer_, hadClip ? &before : nullptr);
}

const Painter::CachedText& Painter::cachedText(std::string_view text, int pixelSize, int wrapWidth, int align) {
    // The numbers come first, so a '|' inside the text cannot make two keys alike. Colour is left
    // out because the texture is white and takes its tint when drawn.
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(wrapWidth) + '|' + std::to_string(align) + '|';
    key += text;
    auto [it, made] = texts_.try_emplace(std::move(key));
    CachedText& entry = it->second;
    // Stamped on hits too, or endFrame would drop a text still in use.
    entry.lastUsed = frame_;
    if (!made) return entry;
    TTF_Font* font = fonts_.font(pixelSize);
    // A failed entry stays in the cache without a texture, so a text asked for every frame is not
    // retried, nor its warning repeated, each time.
    if (!font) return entry;
    // The font is shared by all texts of this size, so the alignment is set anew before each
    // rendering.
    TTF_SetFontWrappedAlign(font, align);
    // A string_view need not end in a zero byte, which the C call relies on.
    const std::string owned(text);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = wrapWidth > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), white, static_cast<Uint32>(wrapWidth))
                               : TTF_RenderUTF8_Blended(font, owned.c_str(), white);
    if (!surface) {
        engine::Log::warning("Painter.text: cannot draw \"" + owned + "\": " + TTF_GetError());
        return entry;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (!entry.texture) engine::Log::warning("Painter.text: cannot make a texture for \"" + owned + "\": " + SDL_GetError());
    return entry;
}

void Painter::text(std::string_view text, const Rect& rect, float size, Color color, Text::Align align, bool wrap) {
    if (color.a <= 0.f || text.find_first_not_of(" \t\n") == std::string_view::npos) return;
    const int pixelSize = std::max(4, static_cast<int>(std::lround(size * space_.scale())));
    const Rect box = space_.rectToPixels(rect);
    const Column column = columnOf(align);
    const int wrapAlign = column == Column::Left    ? TTF_WRAPPED_ALIGN_LEFT
                          : column == Column::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_CENTER;
    // Never 0 when wrapping, because cachedText takes 0 to mean a single line.
    const int wrapWidth = wrap ? std::max(static_cast<int>(box.width), pixelSize) : 0;
    const CachedText& t = cachedText(text, pixelSize, wrapWidth, wrapAlign);
    if (!t.texture) return;
    const float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    // A centred line too wide for its box starts at the left edge, so its beginning stays in view:
    // 300 pixels in a box of 200 would otherwise start 50 pixels before it.
    const bool overflows = !wrap && w > box.width;
    const float x = column == Column::Left || (overflows && column == Column::Centre) ? box.x
                    : column == Column::Right                                      ? box.x + box.width - w
                                                                                   : box.x + (box.width - w) / 2;
    const Row row = rowOf(align);
    const float y = row == Row::Upper ? box.y : row == Row::Lower ? box.y + box.height - h : box.y + (box.height - h) / 2;
    const SDL_Color c = sdlColor(color);
    // Set before every copy, since the same texture may have been drawn in another colour just
    // before.
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    const SDL_FRect dest{x, y, w, h};
    SDL_RenderCopyF(renderer_, t.texture, nullptr, &dest);
}

float Painter::textWidth(std::string_view text, float size) {
    if (text.empty()) return 0.f;
    const int pixelSize = std::max(4, static_cast<int>(std::lround(size * space_.scale())));
    // Uses the same size rounding and key as an unwrapped, left-aligned text(), so measuring and
    // then drawing renders it once. The pixel width is divided by the scale to return canvas
    // units: 90 pixels at scale 0.5 are 180.
    const CachedText& t = cachedText(text, pixelSize, 0, TTF_WRAPPED_ALIGN_LEFT);
    return t.texture ? static_cast<float>(t.width) / space_.scale() : 0.f;
}

void Painter::endFrame() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        // Entries used in this frame carry its number; older ones go, so a text lasts only while
        // each frame asks for it. The texture is destroyed first, as erasing the entry would lose
        // the pointer.
        if (it->second.lastUsed < frame_) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

} // namespace view
