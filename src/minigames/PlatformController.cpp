/*
 * Smashes a ring once for score: its parent link doubles as the unbroken mark, so detaching and
 * scoring go together before the parts are pushed.
 */
#include "minigames/PlatformController.hpp"

#include "minigames/MyPlayer.hpp"
#include "minigames/PlatformPartController.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"

namespace game {

bool PlatformController::onTower() const { return static_cast<bool>(object().parent()); }

// A repeat call on a detached ring skips the score, yet pushes the surviving parts and asks for
// removal again.
void PlatformController::BreakAllPlatforms(MyPlayer& ball) {
    if (onTower()) {
        object().setParent({});
        ball.IncreaseScore();
    }
    const engine::Vec3 at = object().position();
    for (const auto& part : _platforms)
        if (part) part->BreakingPlatforms(at);
    object().destroyAfter(kRemoveAfter);
}

void PlatformController::remapHandles(engine::HandleRemap& r) {
    for (auto& p : _platforms) r(p);
}

std::string PlatformController::describe() const {
    return std::to_string(_platforms.size()) + " parts" + (onTower() ? "" : ", smashed");
}

} // namespace game
