/*
 * Steps one image through two sprites by a repeating call to EmpireChange, started on the first
 * frame, which also turns on the glow of the partner's avatar.
 */
#include "fight/ImageChanges.hpp"

#include "fight/ComboManager.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/ui/Image.hpp"

namespace game {

void ImageChanges::onFirstFrame() {
    callRepeating("EmpireChange", kFrameSeconds, kFrameSeconds);
    if (const auto combos = ComboManager::Share)
        hud::setShown(hud::objectOf(combos->SwitchPlayerAvatarGlow), true);
}

void ImageChanges::EmpireChange() {
    // The wrap comes before use, since i stands at 2 after the second frame: it shows 0, 1, then 0
    // again.
    if (i > 1) i = 0;
    if (Rafree && static_cast<std::size_t>(i) < Empire.size()) Rafree->sprite = Empire[static_cast<std::size_t>(i)];
    ++i;
}

void ImageChanges::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<ImageChanges>::remapHandles(remap);
    remap(Rafree);
}

void ImageChanges::declareOperations(engine::Operations<ImageChanges>& ops) {
    ops.add("EmpireChange", &ImageChanges::EmpireChange);
}

} // namespace game
