/*
 * Finds the widget under a pointer and turns a press and release into its action. A press stores
 * the hit widget in the focus the caller keeps, and the release compares a fresh hit with it, so a
 * click counts only when both land on the same widget. Hold areas differ: they act on the press
 * itself and end on any release.
 */
#include "platform/window/UiPointer.hpp"

#include <ranges>

#include "platform/engine/Log.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/HoldArea.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/Scrollbar.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Toggle.hpp"
#include "platform/window/UiLayers.hpp"

namespace view {

using engine::Component;
using engine::Handle;
using engine::Object;

namespace {

// A group that blocks no raycasts lets hits through to whatever lies below its whole tree.
bool letsHitsThrough(const Object& o) {
    // The nearest group decides first. All groups on one object are looked at before an
    // ignoreParentGroups among them ends the climb, so a sibling group that blocks no raycasts
    // still counts.
    for (const Object* at = &o; at; at = at->parent().get()) {
        bool stop = false;
        for (const auto& g : at->getAll<engine::AlphaGroup>()) {
            if (!g->enabled()) continue;
            if (!g->blocksRaycasts) return true;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return false;
    }
    return false;
}

template <class T>
bool hasLive(const Object& o) {
    auto c = o.get<T>();
    return c && c->enabled();
}

// Sliders and scrollbars stop a hit here although handlerOf does not look for them, so a press on
// one goes to a handler above it or is swallowed.
bool takesHits(const Object& o) {
    if (auto image = o.get<engine::Image>(); image && image->enabled() && image->raycastTarget) return true;
    return hasLive<engine::Button>(o) || hasLive<engine::Toggle>(o) || hasLive<engine::InputField>(o) || hasLive<engine::HoldArea>(o) ||
           hasLive<engine::Slider>(o) || hasLive<engine::Scrollbar>(o);
}

// The widget that handles a hit on this object: the nearest button, toggle or field at or above it
// within its canvas. Null when the hit lands on a plain image, which swallows it.
Handle<Component> handlerOf(const Object& o) {
    for (const Object* at = &o; at; at = at->parent().get()) {
        if (auto b = at->get<engine::Button>(); b && b->enabled()) return b;
        if (auto t = at->get<engine::Toggle>(); t && t->enabled()) return t;
        if (auto f = at->get<engine::InputField>(); f && f->enabled()) return f;
        if (auto h = at->get<engine::HoldArea>(); h && h->enabled()) return h;
        // Tested after the widgets, so one sitting on the canvas object itself can still handle
        // the hit.
        if (at->get<engine::Canvas>()) break;
    }
    return {};
}

std::optional<engine::ClickResult> activate(const Handle<Component>& widget, UiFocus& focus) {
    if (auto button = widget.as<engine::Button>()) return button->click();
    if (auto toggle = widget.as<engine::Toggle>()) return toggle->click();
    if (auto field = widget.as<engine::InputField>()) {
        // Buttons and toggles answer for themselves in click(); a field has no such call here, so
        // its refusal is worked out on the spot.
        if (!field->interactable || !engine::AlphaGroup::allowsInteraction(field->object()))
            return engine::ClickResult::NotInteractable;
        focus.editing = field;
        focus.editText = field->text();
        // An empty field has nothing to select, so it opens with the caret.
        focus.editTextSelected = !focus.editText.empty();
        return engine::ClickResult::Clicked;
    }
    return std::nullopt;
}

} // namespace

Handle<Component> UiPointer::hit(engine::Vec2 pixel, const Letterbox& screen) const {
    const auto layers = UiLayers::collect(engine_, screen);
    // Layers and nodes come in drawing order, so going backwards meets the topmost one first.
    for (const auto& layer : std::views::reverse(layers)) {
        // Each layer may have its own scale, so the pixel is converted anew for each.
        const engine::Vec2 at = layer.space.toCanvas(pixel);
        const auto nodes = UiLayers::walk(layer);
        for (const auto& node : std::views::reverse(nodes)) {
            if (!node.rect.contains(at) || (node.clip && !node.clip->contains(at))) continue;
            if (!takesHits(*node.object) || letsHitsThrough(*node.object)) continue;
            // The first object that takes the hit ends the search even when it has no handler, so
            // a plain image shields what lies below.
            return handlerOf(*node.object);
        }
    }
    return {};
}

void UiPointer::press(engine::Vec2 pixel, const Letterbox& screen, UiFocus& focus) const {
    focus.pressed = hit(pixel, screen);
    // A hold area acts as the finger goes down, not when it lifts.
    if (const auto area = focus.pressed.as<engine::HoldArea>()) {
        if (const auto result = area->press(); result != engine::ClickResult::Clicked)
            engine::Log::info("UiPointer.press: '" + area->object().name() + "' did nothing: " + engine::clickResultText(result));
    }
}

std::optional<engine::ClickResult> UiPointer::release(engine::Vec2 pixel, const Letterbox& screen, UiFocus& focus) const {
    const Handle<Component> held = focus.pressed;
    // Cleared before any return, so no widget stays drawn as held after the pointer lifts.
    focus.pressed = {};
    // Letting go of a hold area counts wherever the pointer has moved to.
    if (const auto area = held.as<engine::HoldArea>()) {
        area->release();
        return std::nullopt;
    }
    // Sliding off a widget before letting go cancels the click, and so does a widget that has gone
    // in the meantime.
    if (!held || hit(pixel, screen) != held) return std::nullopt;
    const auto result = activate(held, focus);
    if (result && *result != engine::ClickResult::Clicked)
        engine::Log::info("UiPointer.release: '" + held->object().name() + "' did nothing: " + engine::clickResultText(*result));
    return result;
}

} // namespace view
