/*
 * Builds the object trees of screens from small factories, each of which adds a child with a
 * RectBox and returns a handle to it or to a component on it. The richer factories stack on the
 * plainer ones: button calls image, image and label call widget, and caption calls label with a
 * size read from its button. screenRoot prepares the root that such children hang from, and
 * fillHolder fits a finished screen into another object.
 */
#include "platform/engine/ui/ScreenKit.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/Text.hpp"

namespace engine {

namespace {

// How far a caption stays inside its button's edges, in reference pixels.
constexpr Vec2 kCaptionInset{20.f, 10.f};

} // namespace

void registerScreen(Engine& engine, std::string path, std::function<void(Object& root)> build) {
    // The lambda owns the builder, so the template can still be built after registerScreen has
    // returned.
    engine.registerTemplate(std::move(path), [build = std::move(build)](Object& root) {
        root.setActive(false);
        build(root);
        root.setActive(true);
    });
}

void screenRoot(Object& root, int layer) {
    root.add<Canvas>()->sortOrder = layer;
    root.add<RectBox>()->stretch();
}

Handle<Image> dimmer(Object& root, float opacity) {
    auto backdrop = stretched(root, "Background")->add<Image>();
    backdrop->color = Color{0.f, 0.f, 0.f, opacity};
    return backdrop;
}

Handle<Object> widget(Object& parent, std::string name, Vec2 anchor, Vec2 size) {
    auto o = parent.addChild(std::move(name));
    o->add<RectBox>(anchor, size);
    return o;
}

Handle<Object> stretched(Object& parent, std::string name) {
    auto o = parent.addChild(std::move(name));
    o->add<RectBox>()->stretch();
    return o;
}

Handle<Text> label(Object& parent, std::string name, Vec2 anchor, Vec2 size, std::string text,
                   std::optional<int> fontSize) {
    auto t = widget(parent, std::move(name), anchor, size)->add<Text>(std::move(text));
    // Without a font size the Text keeps its own default of 36.
    if (fontSize) t->fontSize = *fontSize;
    return t;
}

Handle<Image> image(Object& parent, std::string name, Vec2 anchor, Vec2 size, std::string sprite,
                    std::optional<Color> colour) {
    auto i = widget(parent, std::move(name), anchor, size)->add<Image>(std::move(sprite));
    if (colour) i->color = *colour;
    return i;
}

Handle<Button> button(Object& parent, std::string name, Vec2 anchor, Vec2 size, std::string sprite,
                      const Handle<Component>& target, std::string operation) {
    // image returns the Image component; its object is the widget itself, so the Button shares one
    // object with the Image and the RectBox that caption later reads.
    auto& o = image(parent, std::move(name), anchor, size, std::move(sprite))->object();
    auto b = o.add<Button>();
    if (target) b->addClick(target, std::move(operation));
    return b;
}

Handle<Text> caption(const Handle<Button>& button, std::string text) {
    // sizeDelta equals the button's full size only because button() gives it a single anchor
    // point. The inset is the total per axis: a 300x100 button gets a 280x90 caption, 10 pixels in
    // at the left and right and 5 at the top and bottom.
    const Vec2 size = button->object().get<RectBox>()->sizeDelta;
    return label(button->object(), "Label", {0.5f, 0.5f}, size - kCaptionInset, std::move(text));
}

void fillHolder(Object& screen, const Handle<Object>& holder) {
    if (holder) screen.setParent(holder);
    screen.setLocalPosition({0, 0, 0});
    if (auto rect = screen.get<RectBox>()) {
        // With the stretched anchors from screenRoot, a zero sizeDelta makes the screen exactly as
        // large as its parent. A root anchored to a point would get no size at all.
        rect->sizeDelta = {0, 0};
        rect->setAnchoredPosition({0, 0});
    }
    screen.setLocalScale({1, 1, 1});
}

} // namespace engine
