#pragma once
// The click, back and unlock sounds of the menus, through the one music player; silent while the
// player is not there (a screen opened on its own in a test, a scene without the managers).
#include "state/BackgroundMusicController.hpp"

namespace game {

inline void playClickSound() {
    if (const auto music = BackgroundMusicController::instance()) music->playSound(music->buttonClickSound);
}

inline void playBackSound() {
    if (const auto music = BackgroundMusicController::instance()) music->playSound(music->backButtonSound);
}

inline void playUnlockSound() {
    if (const auto music = BackgroundMusicController::instance()) music->playSound(music->unlockSound);
}

} // namespace game
