#include "platform/window/WindowInput.hpp"

#include <SDL_keyboard.h>
#include <SDL_touch.h>

#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"

namespace view {

namespace {

// Drops the last UTF-8 character of the text being typed, or the whole text while it is selected.
void erase(UiFocus& focus) {
    std::string& text = focus.editText;
    if (focus.editTextSelected) {
        focus.editTextSelected = false;
        text.clear();
        return;
    }
    while (!text.empty()) {
        const unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((last & 0xC0) != 0x80) return;
    }
}

engine::Vec2 fingerPixel(const SDL_TouchFingerEvent& f, const Letterbox& screen) {
    return {f.x * static_cast<float>(screen.outputWidth()), f.y * static_cast<float>(screen.outputHeight())};
}

} // namespace

WindowInput::WindowInput(engine::Engine& engine)
    : engine_(engine), pad_(engine.system<engine::Input>()), pointer_(engine) {}

bool WindowInput::handle(const SDL_Event& e, const Letterbox& screen) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN:
            if (!e.key.repeat) keyDown(e.key);
            else if (focus_.editing && e.key.keysym.sym == SDLK_BACKSPACE) erase(focus_);
            break;
        case SDL_KEYUP: pad_.keyUp(e.key.keysym.sym); break;
        case SDL_TEXTINPUT:
            if (focus_.editing) {
                if (focus_.editTextSelected) focus_.editText.clear();
                focus_.editTextSelected = false;
                focus_.editText += e.text.text;
            }
            break;
        // A touch comes as a finger; the mouse events the system makes up from it are left aside.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                if (focus_.editing) endEditing(true);
                pointer_.press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, screen, focus_);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                release({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, screen);
            break;
        case SDL_FINGERDOWN:
            if (focus_.editing) endEditing(true);
            pointer_.press(fingerPixel(e.tfinger, screen), screen, focus_);
            break;
        case SDL_FINGERUP: release(fingerPixel(e.tfinger, screen), screen); break;
        case SDL_WINDOWEVENT: windowEvent(e.window); break;
        default: break;
    }
    // A field closed by the game while typed into just stops taking the typing.
    if (focus_.editing.assigned() && !focus_.editing) endEditing(false);
    return true;
}

void WindowInput::release(engine::Vec2 pixel, const Letterbox& screen) {
    const bool wasEditing = focus_.editing.assigned();
    pointer_.release(pixel, screen, focus_);
    if (!wasEditing && focus_.editing.assigned()) {
        pad_.releaseAll();
        SDL_StartTextInput();
    }
}

void WindowInput::keyDown(const SDL_KeyboardEvent& key) {
    if (!focus_.editing) {
        pad_.keyDown(key.keysym.sym);
        return;
    }
    // While a field takes the typing, keys edit it and none reaches the pad.
    switch (key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: endEditing(true); break;
        case SDLK_ESCAPE: endEditing(false); break;
        case SDLK_BACKSPACE: erase(focus_); break;
        // The caret goes to the end of the text and stays there: typing appends to it.
        case SDLK_LEFT:
        case SDLK_RIGHT:
        case SDLK_HOME:
        case SDLK_END: focus_.editTextSelected = false; break;
        default: break;
    }
}

void WindowInput::endEditing(bool commit) {
    auto field = focus_.editing;
    focus_.editing = {};
    focus_.editTextSelected = false;
    SDL_StopTextInput();
    if (!commit || !field) return;
    const auto result = field->type(focus_.editText);
    if (result != engine::ClickResult::Clicked)
        engine::Log::info("WindowInput.endEditing: '" + field->object().name() + "' took no text: " +
                          engine::clickResultText(result));
}

void WindowInput::windowEvent(const SDL_WindowEvent& w) {
    auto& device = engine_.system<engine::Device>();
    switch (w.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys let go while another window has the keyboard never come up here.
            pad_.releaseAll();
            device.setFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: device.setFocused(true); break;
        case SDL_WINDOWEVENT_MINIMIZED: device.setPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
            if (device.paused()) device.setPaused(false);
            break;
        default: break;
    }
}

} // namespace view
