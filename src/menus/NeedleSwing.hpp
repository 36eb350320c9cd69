#pragma once
// NeedleSwing: the multiplier needle of the reward screens. Its bar carries an animation driver the
// screen switches on and off; while it runs the screen swings the pointer to and fro across the bar
// itself, and the needle's looping tick stops with it.
#include "platform/engine/Handle.hpp"

namespace engine {
class Object;
class SoundPlayer;
}

namespace game {

class NeedleSwing {
public:
    NeedleSwing() = delete;

    static void setRunning(const engine::Handle<engine::Object>& bar, bool on);
    static bool running(const engine::Handle<engine::Object>& bar);
    // Puts the pointer where `swingTime` seconds of swinging at `speed` over ±halfWidth bring it.
    static void place(const engine::Handle<engine::Object>& pointer, float swingTime, float speed, float halfWidth);
    static void stopTick(const engine::Handle<engine::SoundPlayer>& tick);
};

} // namespace game
