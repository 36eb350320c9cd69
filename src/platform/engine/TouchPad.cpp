#include "platform/engine/TouchPad.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/TouchButton.hpp"

namespace engine {

Handle<TouchPad> TouchPad::find() {
    if (!Engine::exists()) return {};
    for (auto& pad : Engine::current().findComponents<TouchPad>())
        if (pad->enabled()) return pad;
    return {};
}

bool TouchPad::delivering() const { return Engine::exists() && isActiveAndEnabled(); }

const TouchPad::Lookup& TouchPad::lookup() const {
    const Object& pad = object();
    if (lookup_.owner == &pad && lookup_.revision == pad.treeRevision() && lookup_.joystickTag == joystickTag)
        return lookup_;
    Lookup fresh;
    fresh.input = lookup_.input;
    fresh.owner = &pad;
    fresh.revision = pad.treeRevision();
    fresh.joystickTag = joystickTag;
    fresh.buttons = pad.getAllInChildren<TouchButton>(true);
    if (!joystickTag.empty()) {
        std::vector<Handle<Object>> stack{objectHandle()};
        while (!stack.empty()) {
            const Handle<Object> o = stack.back();
            stack.pop_back();
            if (o->compareTag(joystickTag)) fresh.joysticks.push_back(o);
            for (std::size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
        }
    }
    lookup_ = std::move(fresh);
    return lookup_;
}

const Input& TouchPad::input() const {
    if (!lookup_.input) lookup_.input = &Input::current();
    return *lookup_.input;
}

Handle<TouchButton> TouchPad::findButton(std::string_view name) const {
    if (!isAlive()) return {};
    // Names are read afresh: a button renamed since the tree was gathered is still found. The
    // name goes first, as a handle's liveness test costs more.
    for (const auto& b : lookup().buttons)
        if (b.get()->buttonName == name && b) return b;
    return {};
}

bool TouchPad::buttonLive(std::string_view name) const {
    if (!delivering()) return false;
    // Several buttons may press one name (a stand-in shown while another is hidden): the name is
    // live while any of them is. A button the pad does not draw (a debug key, a framework button)
    // is live with the pad.
    bool drawn = false;
    for (const auto& b : lookup().buttons) {
        if (b.get()->buttonName != name || !b) continue;
        if (b->live()) return true;
        drawn = true;
    }
    return !drawn;
}

bool TouchPad::buttonDown(std::string_view name) const { return buttonLive(name) && input().buttonDown(name); }

bool TouchPad::button(std::string_view name) const { return buttonLive(name) && input().buttonHeld(name); }

bool TouchPad::buttonUp(std::string_view name) const { return buttonLive(name) && input().buttonUp(name); }

float TouchPad::axis(std::string_view name) const {
    if (!delivering()) return 0.f;
    // The joystick hidden by the tutorial or a dialog gives no direction.
    bool hidden = false;
    for (const auto& joystick : lookup().joysticks) {
        if (!joystick) continue;
        if (joystick->activeInHierarchy()) {
            hidden = false;
            break;
        }
        hidden = true;
    }
    if (hidden) return 0.f;
    return input().axis(name);
}

std::string TouchPad::describe() const { return enabled() ? "pad=on" : "pad=off"; }

} // namespace engine
