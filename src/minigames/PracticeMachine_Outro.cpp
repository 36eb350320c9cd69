/*
 * Silences the ending on waking if the stored switch is off, then books its removal on the first
 * frame, from which the lifetime counts.
 */
#include "minigames/PracticeMachine_Outro.hpp"

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"

namespace game {

void PracticeMachine_Outro::onWake() {
    if (!soundSwitchOn() && audioSource) audioSource->volume = 0.f;
}

void PracticeMachine_Outro::onFirstFrame() { object().destroyAfter(kLifetime); }

void PracticeMachine_Outro::remapHandles(engine::HandleRemap& remap) {
    // This override hides the base's version, so the base's own handles are remapped by calling it
    // explicitly.
    ComponentOf<PracticeMachine_Outro, CutsceneListenerBase>::remapHandles(remap);
    remap(audioSource);
}

} // namespace game
