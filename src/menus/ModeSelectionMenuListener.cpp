#include "menus/ModeSelectionMenuListener.hpp"

#include "platform/engine/HandleRemap.hpp"

namespace game {

void ModeSelectionMenuListener::onWake() { share = selfAs<ModeSelectionMenuListener>(); }

void ModeSelectionMenuListener::remapHandles(engine::HandleRemap& r) {
    r(locks);
    r(highscore);
    r(versusimg);
    r(Challengeimg);
    r(arcadeimg);
}

} // namespace game
