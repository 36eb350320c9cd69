/*
 * Clones a projectile at the cannon's place, turns it, pushes and spins it, tags it and limits its
 * life, then hands it to the caller. Firing and its sound are separate calls.
 */
#include "minigames/Cannon.hpp"

#include "minigames/projectileScript.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/physics/Body.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace game {

void Cannon::onWake() { audioSource = object().get<engine::SoundPlayer>(); }

engine::Handle<engine::Object> Cannon::fireCannon(const engine::Handle<engine::Object>& projectile, float speed) {
    if (!projectile.assigned()) {
        engine::Log::warning("Cannon.fireCannon: no projectile to fire");
        return {};
    }
    auto shot = engine().clone(projectile, objectHandle());
    shot->setPosition(object().position());
    shot->setRotation(engine::Quat::fromEulerDegrees({0, yAngle, 0}));
    // The push follows the cannon's own forward axis; yAngle turns only the projectile. A
    // projectile without a body gets neither push nor spin.
    if (const auto body = shot->get<engine::Body>()) {
        // One push, not a speed: the force acts over the next physics step.
        body->addForce(object().rotation().rotate({0, 0, 1}) * speed);
        // A speed of 10 gives a torque of 500 about both y and z.
        body->addTorque({0, kSpinPerPush * speed, kSpinPerPush * speed});
    }
    // The tag comes from the cannon, not from the template.
    if (const auto script = shot->get<projectileScript>()) script->Tag = BulletTag;
    GameConstants::selfDefenceButtonsBool = true;
    shot->destroyAfter(kProjectileLifetime);
    return shot;
}

void Cannon::PlaySound(const engine::SoundClip& clip) {
    if (ControllerScript::isSoundOn() && audioSource) audioSource->playOneShot(clip);
}

void Cannon::remapHandles(engine::HandleRemap& r) { r(audioSource); }

} // namespace game
