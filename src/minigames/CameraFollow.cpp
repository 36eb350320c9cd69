/*
 * Places the camera once when it wakes and lowers it by a fixed step on each stepDown call.
 */
#include "minigames/CameraFollow.hpp"

#include "minigames/ScoreHandler.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"

namespace game {

void CameraFollow::onWake() {
    share = selfAs<CameraFollow>();
    const auto scores = ScoreHandler::instance;
    // With a score already standing, the camera keeps its place.
    if (scores && scores->score != 0) return;
    const engine::Vec3 p = object().position();
    // Level 5 gives a height of 15, and a cameraDistance of 5 a z of -5.
    object().setPosition({p.x, static_cast<float>(GameConstants::hyperModeLevelNum) + kTopAboveLevel, -cameraDistance});
}

void CameraFollow::stepDown() {
    engine::Vec3 p = object().position();
    p.y -= kStepDown;
    object().setPosition(p);
}

void CameraFollow::remapHandles(engine::HandleRemap& r) { r(target); }

std::string CameraFollow::describe() const { return "height " + std::to_string(object().position().y); }

} // namespace game
