#pragma once
// ControllerScript: the sound switch and the rated flag, used through its static operations.
#include "platform/engine/Component.hpp"

namespace game {

class ControllerScript : public engine::ComponentOf<ControllerScript> {
public:
    // "soundEnabled" read with default 1.
    static bool isSoundOn();
    // Writes the switch, starts or stops the music, then saves.
    static void toggleSoundOnOff(bool on);
    static void userHasRatedApp();
    static bool hasUserRatedApp();
};

} // namespace game
