/*
 * Turns a fist's contact with a live projectile into a smash, a point, a particle effect and a hit
 * text. GameConstants::selfDefenceButtonsBool marks the shot as still open; playerController tests
 * and clears the same flag, so whichever side is touched first settles the shot. PlaySound is
 * separate from contacts: playerController calls it when it shows the fist.
 */
#include "minigames/colliderFunction.hpp"

#include "minigames/playerController.hpp"
#include "minigames/projectileScript.hpp"
#include "minigames/shootingSystem.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace game {

void colliderFunction::onWake() {
    auto holder = object().parent();
    if (holder) holder = holder->parent();
    if (holder) audioSource = holder->get<engine::SoundPlayer>();
}

void colliderFunction::onContactBegin(const engine::Contact& contact) {
    const auto projectile = projectileScript::firedOn(contact.other);
    if (!projectile || !GameConstants::selfDefenceButtonsBool) return;
    // Cleared before the lookups below, so the shot is spent and broken even when no fighter is
    // found and the point is not counted.
    GameConstants::selfDefenceButtonsBool = false;
    projectile->Break();
    if (const auto body = contact.other->get<engine::Body>()) body->setKinematic(true);
    if (const auto shape = contact.other->get<engine::CollisionShape>()) shape->setEnabled(false);
    const auto game = ShootingSystem.lock();
    const auto player = game ? game->player.lock() : engine::Handle<playerController>{};
    if (!player) {
        engine::Log::warning("colliderFunction: no fighter to score for");
        return;
    }
    player->updateScore(1);
    game->InstantiatePartical(contact.point);
    player->showHitText(playerController::kScoredText);
}

void colliderFunction::PlaySound() {
    if (ControllerScript::isSoundOn() && audioSource) audioSource->playOneShot(SwingSound);
}

void colliderFunction::remapHandles(engine::HandleRemap& r) {
    r(audioSource);
    r(ShootingSystem);
}

} // namespace game
