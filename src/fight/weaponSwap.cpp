/*
 * Shows one of two hand props and hides the other; a prop that is not set is simply skipped.
 */
#include "fight/weaponSwap.hpp"

#include "platform/engine/HandleRemap.hpp"

namespace game {

void weaponSwap::SwapHands(bool mirror) {
    if (leftHand) leftHand->setActive(mirror);
    if (rightHand) rightHand->setActive(!mirror);
}

void weaponSwap::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<weaponSwap>::remapHandles(remap);
    remap(leftHand);
    remap(rightHand);
}

} // namespace game
