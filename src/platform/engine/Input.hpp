#pragma once
// Input: the raw state of every touch-pad button, axis and keyboard key of this process, fed by the
// driver, tests and later the window. Edges ("down this frame", "up this frame") are taken once at
// the start of every frame, so every reader in a frame sees the same answer.
//
// Game code does not read this directly: it reads the touch pad (TouchPad), which only answers
// while the pad and the button are shown and switched on. Keyboard keys are for debug shortcuts.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/EngineSystem.hpp"

namespace engine {

class Input : public EngineSystem {
public:
    using EngineSystem::EngineSystem;

    // The input of the running engine.
    static Input& current();

    // --- Feeding (driver, tests, window) ---
    void holdButton(std::string_view name);
    void releaseButton(std::string_view name);
    // Axes run from -1 to 1; values outside are clamped. They hold until changed.
    void setAxis(std::string_view name, float value);
    void holdKey(std::string_view key);
    void releaseKey(std::string_view key);
    // Lets go of every button, key and axis (a lost window focus does this).
    void releaseAll();

    // --- Raw reads, as of the start of this frame ---
    bool buttonHeld(std::string_view name) const { return contains(held_, name); }
    bool buttonDown(std::string_view name) const { return contains(down_, name); }
    bool buttonUp(std::string_view name) const { return contains(up_, name); }
    float axis(std::string_view name) const;
    // Keys are named by their label: "A", "Space", "Escape".
    bool key(std::string_view key) const { return contains(keysHeld_, key); }
    bool keyDown(std::string_view key) const { return contains(keysDown_, key); }
    bool keyUp(std::string_view key) const { return contains(keysUp_, key); }

    // Whether more than one touch at a time counts; screens that want one finger switch it off.
    bool multiTouchEnabled() const { return multiTouch_; }
    void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    void onBeginFrame() override;

private:
    using Names = std::set<std::string, std::less<>>;
    static bool contains(const Names& s, std::string_view n) { return s.find(n) != s.end(); }
    static void edges(const Names& raw, Names& held, Names& down, Names& up);

    Names raw_, held_, down_, up_;
    Names rawKeys_, keysHeld_, keysDown_, keysUp_;
    std::map<std::string, float, std::less<>> axes_;
    bool multiTouch_ = true;
};

} // namespace engine
