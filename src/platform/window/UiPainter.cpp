#include "platform/window/UiPainter.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/Scrollbar.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/engine/ui/Toggle.hpp"
#include "platform/window/Painter.hpp"

namespace view {

using engine::Color;
using engine::Object;
using engine::Rect;

namespace {

constexpr Color kTrack{0.f, 0.f, 0.f, 0.45f};
constexpr Color kSliderFill{0.98f, 0.78f, 0.22f, 1.f};
constexpr Color kFrame{1.f, 1.f, 1.f, 0.55f};
constexpr Color kToggleOn{0.32f, 0.82f, 0.42f, 1.f};

Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The looks of a button's own image: darker while held, greyed and half seen while it would refuse.
enum class Look { Normal, Pressed, Disabled };

Color withLook(Color c, Look look) {
    switch (look) {
        case Look::Pressed: return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a};
        case Look::Disabled: {
            const float grey = (c.r + c.g + c.b) / 3;
            return {grey * 0.8f, grey * 0.8f, grey * 0.8f, c.a * 0.5f};
        }
        case Look::Normal: break;
    }
    return c;
}

Look lookOf(const Object& o, const UiFocus& focus) {
    engine::Handle<engine::Component> widget;
    bool refuses = false;
    if (auto b = o.get<engine::Button>(); b && b->enabled()) {
        widget = b;
        refuses = b->clickable() != engine::ClickResult::Clicked;
    } else if (auto t = o.get<engine::Toggle>(); t && t->enabled()) {
        widget = t;
        refuses = !t->interactable || !engine::AlphaGroup::allowsInteraction(o);
    } else {
        return Look::Normal;
    }
    if (refuses) return Look::Disabled;
    return focus.pressed.assigned() && focus.pressed == widget ? Look::Pressed : Look::Normal;
}

// Tags of rich text are for a renderer that styles them; ours shows the words.
std::string plainText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            const std::size_t nameStart = i + 1 < text.size() && text[i + 1] == '/' ? i + 2 : i + 1;
            if (end != std::string_view::npos && nameStart < end &&
                std::isalpha(static_cast<unsigned char>(text[nameStart]))) {
                i = end;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// There is no art for named sprites: each is drawn in a colour of its own, worked out from its name
// alone, so two different sprites (a won round mark and an empty one) never look alike and a
// sprite looks the same wherever and whenever it is drawn. The image's colour tints it, as it would
// tint the art.
Color standInColour(std::string_view sprite) {
    std::uint32_t h = 2166136261u;  // FNV-1a: stable across builds and runs, unlike std::hash
    for (const char ch : sprite) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    const float hue = static_cast<float>(h % 360u) / 60.f;
    const float saturation = 0.45f + 0.1f * static_cast<float>((h >> 9) % 4u);
    const float value = 0.55f + 0.1f * static_cast<float>((h >> 13) % 4u);
    const float chroma = value * saturation;
    const float x = chroma * (1.f - std::abs(std::fmod(hue, 2.f) - 1.f));
    const float m = value - chroma;
    float r = 0.f, g = 0.f, b = 0.f;
    switch (static_cast<int>(hue)) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    return {r + m, g + m, b + m, 1.f};
}

// What follows the last '_' or '/' of a name that has more after it; the whole name otherwise.
std::string_view lastPart(std::string_view name) {
    const std::size_t cut = name.find_last_of("_/");
    return cut == std::string_view::npos || cut + 1 == name.size() ? name : name.substr(cut + 1);
}

Color tinted(Color art, Color tint) { return {art.r * tint.r, art.g * tint.g, art.b * tint.b, art.a * tint.a}; }

void paintImage(Painter& p, const engine::Image& image, const UiLayers::Node& node, float alpha, Look look) {
    const Rect& r = node.rect;
    const Color base = image.sprite.empty() ? image.color : tinted(standInColour(image.sprite), image.color);
    const Color c = withLook(faded(base, alpha), look);
    if (image.fillMethod == engine::Image::Fill::Radial360) p.pie(r, image.fillAmount(), c);
    else p.fillRect(image.filledPart(r), c);
    if (image.sprite.empty() || c.a <= 0.f) return;
    const float luminance = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    const Color ink = luminance > 0.5f ? Color{0.f, 0.f, 0.f, 0.7f * c.a} : Color{1.f, 1.f, 1.f, 0.75f * c.a};
    // A name is a tag on the art, not a text to lay out: made smaller to fit the image's width down
    // to a size still read; past that only its last part after a '_' or '/' (what tells
    // "marker_done" from "marker_locked"), cut at the image's edge if it still does not fit.
    const Rect tag{r.x + 4, r.y, std::max(r.width - 8, 1.f), r.height - 2};
    constexpr float kSmallest = 9.f;
    std::string_view shown = image.sprite;
    if (p.textWidth(shown, kSmallest) > tag.width) shown = lastPart(shown);
    float size = std::clamp(r.height * 0.25f, 10.f, 18.f);
    // A little under the exact fit: a font at another pixel size is not exactly to scale.
    if (const float wide = p.textWidth(shown, size); wide > tag.width) size = std::max(kSmallest, 0.95f * size * tag.width / wide);
    p.setClip(UiLayers::intersect(node.clip, r));
    p.text(shown, tag, size, ink, engine::Text::Align::UpperLeft, false);
    p.setClip(node.clip);
}

void paintSlider(Painter& p, const engine::Slider& s, const Rect& r, float alpha) {
    const float t = std::clamp(s.normalizedValue(), 0.f, 1.f);
    if (r.width >= r.height) {
        const Rect track{r.x, r.y + r.height * 0.3f, r.width, r.height * 0.4f};
        p.fillRect(track, faded(kTrack, alpha));
        p.fillRect({track.x, track.y, track.width * t, track.height}, faded(kSliderFill, alpha));
    } else {
        const Rect track{r.x + r.width * 0.3f, r.y, r.width * 0.4f, r.height};
        p.fillRect(track, faded(kTrack, alpha));
        p.fillRect({track.x, track.y, track.width, track.height * t}, faded(kSliderFill, alpha));
    }
}

void paintScrollbar(Painter& p, const engine::Scrollbar& s, const Rect& r, float alpha) {
    p.fillRect(r, faded(kTrack, alpha));
    const float size = std::clamp(s.size, 0.05f, 1.f);
    const float at = std::clamp(s.value(), 0.f, 1.f) * (1 - size);
    const Rect handle = s.vertical ? Rect{r.x, r.y + r.height * at, r.width, r.height * size}
                                   : Rect{r.x + r.width * at, r.y, r.width * size, r.height};
    p.fillRect(handle, faded(Color{1.f, 1.f, 1.f, 0.6f}, alpha));
}

void paintToggle(Painter& p, const engine::Toggle& t, const Rect& r, float alpha, Look look) {
    const float side = std::min(r.width, r.height) * 0.6f;
    const Rect box{r.x + side * 0.3f, r.y + (r.height - side) / 2, side, side};
    p.frameRect(box, std::max(2.f, side * 0.08f), withLook(faded(Color::white(), alpha), look));
    if (t.isOn()) {
        const float inset = side * 0.22f;
        p.fillRect({box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset}, withLook(faded(kToggleOn, alpha), look));
    }
}

bool hasTextBelow(const Object& o) { return static_cast<bool>(o.getInChildren<engine::Text>(true)); }

void paintInputField(Painter& p, const engine::InputField& f, const UiLayers::Node& node, float alpha) {
    const Rect& r = node.rect;
    p.frameRect(r, 2.f, faded(kFrame, alpha));
    // A field authored with a label of its own shows its text there.
    if (hasTextBelow(*node.object)) return;
    const bool empty = f.text().empty();
    const Color ink = empty ? Color{0.7f, 0.7f, 0.7f, 0.8f * alpha} : faded(Color::white(), alpha);
    p.setClip(UiLayers::intersect(node.clip, r));
    p.text(empty ? f.placeholder : f.text(), {r.x + 10, r.y, r.width - 20, r.height}, std::min(36.f, r.height * 0.6f), ink,
           engine::Text::Align::MiddleLeft, false);
    p.setClip(node.clip);
}

// The field being typed into: its text on one line inside the box, the selection (the whole text,
// just after the field opens) marked, and otherwise a caret at the end that stays in view.
void paintEditing(Painter& p, const Rect& r, const UiFocus& focus) {
    p.fillRect(r, Color{1.f, 1.f, 1.f, 0.95f});
    p.frameRect(r, 3.f, Color{0.2f, 0.5f, 1.f, 1.f});
    const Rect inside{r.x + 10, r.y, r.width - 20, r.height};
    const float size = std::min(36.f, r.height * 0.6f);
    const std::string shown = focus.editTextSelected ? focus.editText : focus.editText + "|";
    const float width = p.textWidth(shown, size);
    p.setClip(inside);
    if (focus.editTextSelected)
        p.fillRect({inside.x, r.y + r.height * 0.15f, std::min(width, inside.width), r.height * 0.7f}, Color{0.55f, 0.75f, 1.f, 1.f});
    const auto align = width > inside.width ? engine::Text::Align::MiddleRight : engine::Text::Align::MiddleLeft;
    p.text(shown, inside, size, Color{0.05f, 0.05f, 0.1f, 1.f}, align, false);
    p.setClip(std::nullopt);
}

} // namespace

void UiPainter::paintNode(Painter& p, const UiLayers::Node& node, const UiFocus& focus) const {
    const Object& o = *node.object;
    const float alpha = engine::AlphaGroup::effectiveAlpha(o);
    if (alpha <= 0.f) return;
    const Rect& r = node.rect;
    const Look look = lookOf(o, focus);

    const auto image = o.get<engine::Image>();
    if (image && image->enabled()) paintImage(p, *image, node, alpha, look);
    else if (look != Look::Normal || o.get<engine::Button>()) p.frameRect(r, 3.f, withLook(faded(kFrame, alpha), look));

    if (auto s = o.get<engine::Slider>(); s && s->enabled()) paintSlider(p, *s, r, alpha);
    if (auto s = o.get<engine::Scrollbar>(); s && s->enabled()) paintScrollbar(p, *s, r, alpha);
    if (auto t = o.get<engine::Toggle>(); t && t->enabled()) paintToggle(p, *t, r, alpha, look);
    if (auto f = o.get<engine::InputField>(); f && f->enabled()) paintInputField(p, *f, node, alpha);

    if (auto t = o.get<engine::Text>(); t && t->enabled()) {
        const std::string shown = t->richText ? plainText(t->text) : t->text;
        p.text(shown, r, static_cast<float>(t->fontSize), faded(t->color, alpha), t->alignment, !node.inField);
    }
}

void UiPainter::paint(Painter& p, const engine::Engine& engine, const Letterbox& screen, const UiFocus& focus) const {
    std::optional<std::pair<Letterbox, Rect>> editing;
    for (const auto& layer : UiLayers::collect(engine, screen)) {
        p.setSpace(layer.space);
        for (const auto& node : UiLayers::walk(layer)) {
            p.setClip(node.clip);
            paintNode(p, node, focus);
            if (focus.editing && &focus.editing->object() == node.object) editing.emplace(layer.space, node.rect);
        }
    }
    p.setClip(std::nullopt);
    // The field being typed into sits over everything, as a phone's edit box would.
    if (editing) {
        p.setSpace(editing->first);
        paintEditing(p, editing->second, focus);
    }
    p.setSpace(screen);
}

} // namespace view
