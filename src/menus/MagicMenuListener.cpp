/*
 * Closes the magic box screen: the back sound plays first, then the whole screen is destroyed from
 * its root.
 */
#include "menus/MagicMenuListener.hpp"

#include "menus/MenuSounds.hpp"
#include "platform/engine/Object.hpp"

namespace game {

void MagicMenuListener::Close() {
    playBackSound();
    object().root()->destroy();
}

void MagicMenuListener::declareOperations(engine::Operations<MagicMenuListener>& ops) {
    ops.add("Close", &MagicMenuListener::Close);
}

} // namespace game
