#pragma once
// KeyboardPad: the keyboard as player 1's touch pad. Arrows or WASD hold the axes "Horizontal" and
// "Vertical"; J K U I hold the attack buttons, L O the specials, P N M the combos, Space the
// guard and Escape the start (pause) button, under the names the fighting framework reads through
// the touch pad. Every key is also
// held under its own label for the game's debug shortcuts. The pad decides whether any of it
// reaches a fighter: a hidden or switched-off pad stays inert, keyboard or not.
#include <SDL_keycode.h>

#include <set>

namespace engine {
class Input;
}

namespace view {

class KeyboardPad {
public:
    explicit KeyboardPad(engine::Input& input) : input_(input) {}

    // The pad button a key holds ("P1Button1" ...), or null for a key that holds none.
    static const char* buttonFor(SDL_Keycode key);

    void keyDown(SDL_Keycode key);
    void keyUp(SDL_Keycode key);
    // Lets go of everything this keyboard holds (the window lost the focus).
    void releaseAll();

private:
    void updateAxes();

    engine::Input& input_;
    std::set<SDL_Keycode> held_;
};

} // namespace view
