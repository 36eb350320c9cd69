#include "platform/window/KeyboardPad.hpp"

#include <SDL_keyboard.h>

#include <array>
#include <string>

#include "platform/engine/Input.hpp"

namespace view {

namespace {

struct ButtonKey {
    SDL_Keycode key;
    const char* button;
};

// The framework's moves sit on its buttons this way: 1 light punch, 2 heavy kick, 3 heavy punch,
// 4 light kick, 5 the guard, 6 and 7 the specials, 8 the power combo, 9 to 17 the combos (also on
// the digits 1 to 9); Start is where the HUD looks for pause. Light attacks on the home row, heavy
// ones above them.
constexpr std::array kButtonKeys{
    ButtonKey{SDLK_j, "P1Button1"},  ButtonKey{SDLK_k, "P1Button4"},     ButtonKey{SDLK_u, "P1Button3"},
    ButtonKey{SDLK_i, "P1Button2"},  ButtonKey{SDLK_SPACE, "P1Button5"}, ButtonKey{SDLK_l, "P1Button6"},
    ButtonKey{SDLK_o, "P1Button7"},  ButtonKey{SDLK_p, "P1Button8"},     ButtonKey{SDLK_n, "P1Button9"},
    ButtonKey{SDLK_m, "P1Button10"}, ButtonKey{SDLK_ESCAPE, "P1Start"},
    ButtonKey{SDLK_1, "P1Button9"},  ButtonKey{SDLK_2, "P1Button10"},    ButtonKey{SDLK_3, "P1Button11"},
    ButtonKey{SDLK_4, "P1Button12"}, ButtonKey{SDLK_5, "P1Button13"},    ButtonKey{SDLK_6, "P1Button14"},
    ButtonKey{SDLK_7, "P1Button15"}, ButtonKey{SDLK_8, "P1Button16"},    ButtonKey{SDLK_9, "P1Button17"},
};

constexpr const char* kHorizontal = "Horizontal";
constexpr const char* kVertical = "Vertical";

bool isLeft(SDL_Keycode k) { return k == SDLK_LEFT || k == SDLK_a; }
bool isRight(SDL_Keycode k) { return k == SDLK_RIGHT || k == SDLK_d; }
bool isUp(SDL_Keycode k) { return k == SDLK_UP || k == SDLK_w; }
bool isDown(SDL_Keycode k) { return k == SDLK_DOWN || k == SDLK_s; }

bool isDirection(SDL_Keycode k) { return isLeft(k) || isRight(k) || isUp(k) || isDown(k); }

std::string labelOf(SDL_Keycode key) { return SDL_GetKeyName(key); }

} // namespace

const char* KeyboardPad::buttonFor(SDL_Keycode key) {
    for (const auto& b : kButtonKeys)
        if (b.key == key) return b.button;
    return nullptr;
}

void KeyboardPad::keyDown(SDL_Keycode key) {
    if (!held_.insert(key).second) return;
    if (const char* button = buttonFor(key)) input_.holdButton(button);
    const std::string label = labelOf(key);
    if (!label.empty()) input_.holdKey(label);
    if (isDirection(key)) updateAxes();
}

void KeyboardPad::keyUp(SDL_Keycode key) {
    if (held_.erase(key) == 0) return;
    if (const char* button = buttonFor(key)) input_.releaseButton(button);
    const std::string label = labelOf(key);
    if (!label.empty()) input_.releaseKey(label);
    if (isDirection(key)) updateAxes();
}

void KeyboardPad::releaseAll() {
    for (const SDL_Keycode key : std::set<SDL_Keycode>(held_)) keyUp(key);
}

void KeyboardPad::updateAxes() {
    bool left = false, right = false, up = false, down = false;
    for (const SDL_Keycode k : held_) {
        left = left || isLeft(k);
        right = right || isRight(k);
        up = up || isUp(k);
        down = down || isDown(k);
    }
    // Both ways at once cancel out, as a stick cannot point both ways.
    const int x = (right ? 1 : 0) - (left ? 1 : 0);
    const int y = (up ? 1 : 0) - (down ? 1 : 0);
    input_.setAxis(kHorizontal, static_cast<float>(x));
    input_.setAxis(kVertical, static_cast<float>(y));
}

} // namespace view
