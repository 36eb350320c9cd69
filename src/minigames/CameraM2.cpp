#include "minigames/CameraM2.hpp"

#include "platform/engine/Animator.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace game {

void CameraM2::onWake() {
    if (!animator) animator = object().get<engine::Animator>();
    // The shake moves the camera by its own clip; its root must stay where the scene put it.
    if (animator) animator->applyRootMotion = false;
}

void CameraM2::Shake() {
    if (animator) animator->play(kShakeState);
    else engine::Log::warning("CameraM2.Shake: the camera has no animator");
}

void CameraM2::remapHandles(engine::HandleRemap& r) { r(animator); }

void CameraM2::declareOperations(engine::Operations<CameraM2>& ops) { ops.add("Shake", &CameraM2::Shake); }

} // namespace game
