#pragma once
// The screen kit: what every screen template is made of. A screen is a root on a canvas layer with
// widgets placed on the 1920x1080 reference canvas (plain rects, labels, images, buttons that call a
// named operation of a component). A template registered here is built with its root switched off
// and switched on when its builder returns, so no component of it wakes before its fields are set,
// wherever the tree is built.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Color.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec2.hpp"

namespace engine {

class Button;
class Component;
class Engine;
class Image;
class Object;
class Text;

// Registers the template at `path`; `build` fills its root.
void registerScreen(Engine& engine, std::string path, std::function<void(Object& root)> build);

// Makes `root` a full-screen screen on canvas layer `layer` (higher layers draw on top).
void screenRoot(Object& root, int layer);
// A full-screen black backdrop, "Background", at that opacity; it also catches taps meant for
// what lies below.
Handle<Image> dimmer(Object& root, float opacity);

// A child centred on `anchor` (fractions of the parent's rect), `size` reference pixels large.
Handle<Object> widget(Object& parent, std::string name, Vec2 anchor, Vec2 size);
// A child stretched over the whole of its parent's rect.
Handle<Object> stretched(Object& parent, std::string name);
// Widgets as above carrying a text, or a sprite (empty: a plain rect of the colour).
Handle<Text> label(Object& parent, std::string name, Vec2 anchor, Vec2 size, std::string text = {},
                   std::optional<int> fontSize = {});
Handle<Image> image(Object& parent, std::string name, Vec2 anchor, Vec2 size, std::string sprite = {},
                    std::optional<Color> colour = {});
// An image that clicks `operation` on `target`; without a target the click is wired later.
Handle<Button> button(Object& parent, std::string name, Vec2 anchor, Vec2 size, std::string sprite,
                      const Handle<Component>& target = {}, std::string operation = {});
// The button's caption, "Label", inset a little from the button's edges.
Handle<Text> caption(const Handle<Button>& button, std::string text);

// Puts an opened screen under `holder` (null: it stays where it is) filling it: at the origin, with
// no offsets at either corner and at scale 1.
void fillHolder(Object& screen, const Handle<Object>& holder);

} // namespace engine
