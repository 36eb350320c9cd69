/*
 * Places the camera at a configured offset from the fighters' midpoint, then each late frame eases
 * its position and field of view towards what their current places ask for. The first frame finds
 * the fighters and measures the spacing that later zooming is relative to.
 */
#include "platform/fightkit/FightCamera.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace fightkit {

engine::Vec3 FightCamera::midpoint() const {
    if (!player1 || !player2) return {};
    return (player1->position() + player2->position()) * 0.5f;
}

void FightCamera::onFirstFrame() {
    player1 = engine().find("Player1");
    player2 = engine().find("Player2");
    if (player1) player1StartPosition = player1->position();
    if (player2) player2StartPosition = player2->position();
    ResetCam();
    FightFramework::screenHooks->fightCameraStart(*this);
    // Measured after the hook has run, and kept to at least 1 because onLateFrame divides by it.
    if (player1 && player2) standardDistance = std::max(1.f, std::fabs(player1->position().x - player2->position().x));
    const FightCameraSettings& options = FightFramework::fightConfig.cameraOptions;
    movementSpeed = options.movementSpeed;
    rotationSpeed = options.rotationSpeed;
}

void FightCamera::ResetCam() {
    const FightCameraSettings& options = FightFramework::fightConfig.cameraOptions;
    object().setPosition(midpoint() + options.initialDistance);
    object().setEulerAngles(options.initialRotation);
    if (auto camera = object().get<engine::Camera>()) camera->fieldOfView = options.initialFieldOfView;
}

void FightCamera::onLateFrame() {
    const FightSimulation* fight = FightFramework::currentFight();
    // Nothing here clears the flag again, ResetCam included, so the camera stays still once a
    // match has ended.
    if (fight && fight->matchOver()) killCamMove = true;
    if (killCamMove || !player1 || !player2) return;
    const FightCameraSettings& options = FightFramework::fightConfig.cameraOptions;
    const float dt = engine().clock().deltaTime();
    const engine::Vec3 target = midpoint() + options.initialDistance;
    const engine::Vec3 at = object().position();
    // At speed 15 and a 0.02 s frame this is 0.06, so 6% of the gap closes. The cap of 1 keeps a
    // long frame from overshooting.
    const float blend = std::clamp(movementSpeed * dt * 0.2f, 0.f, 1.f);
    object().setPosition(at + (target - at) * blend);
    if (auto camera = object().get<engine::Camera>()) {
        const float distance = std::fabs(player1->position().x - player2->position().x);
        // With a base of 40 and a standard distance of 4, fighters 5 apart want 50; 6 apart want
        // 60, which a maxZoom of 54 cuts.
        const float wanted = std::clamp(options.initialFieldOfView * distance / standardDistance, options.minZoom,
                                        options.maxZoom);
        camera->fieldOfView += (wanted - camera->fieldOfView) * blend;
    }
}

void FightCamera::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<FightCamera>::remapHandles(remap);
    remap(player1);
    remap(player2);
}

std::string FightCamera::describe() const {
    char line[64];
    std::snprintf(line, sizeof line, "standard distance %.2f%s", standardDistance, killCamMove ? " still" : "");
    return line;
}

} // namespace fightkit
