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

Handle<TouchButton> TouchPad::findButton(std::string_view name) const {
    if (!isAlive()) return {};
    for (auto& b : object().getAllInChildren<TouchButton>(true))
        if (b->buttonName == name) return b;
    return {};
}

bool TouchPad::buttonLive(std::string_view name) const {
    if (!delivering()) return false;
    // A button the pad does not draw (a debug key, a framework button) is live with the pad.
    auto b = findButton(name);
    return !b || b->live();
}

bool TouchPad::buttonDown(std::string_view name) const {
    return buttonLive(name) && Input::current().buttonDown(name);
}

bool TouchPad::button(std::string_view name) const { return buttonLive(name) && Input::current().buttonHeld(name); }

bool TouchPad::buttonUp(std::string_view name) const { return buttonLive(name) && Input::current().buttonUp(name); }

float TouchPad::axis(std::string_view name) const {
    if (!delivering()) return 0.f;
    if (!joystickTag.empty()) {
        // The joystick hidden by the tutorial or a dialog gives no direction.
        bool found = false, shown = false;
        std::vector<const Object*> stack{&object()};
        while (!stack.empty() && !shown) {
            const Object* o = stack.back();
            stack.pop_back();
            if (o->compareTag(joystickTag)) {
                found = true;
                shown = o->activeInHierarchy();
            }
            for (auto& ch : o->children()) stack.push_back(ch.get());
        }
        if (found && !shown) return 0.f;
    }
    return Input::current().axis(name);
}

std::string TouchPad::describe() const { return enabled() ? "pad=on" : "pad=off"; }

} // namespace engine
