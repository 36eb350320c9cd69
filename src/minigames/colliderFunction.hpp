#pragma once
// colliderFunction: one of the fighter's four fists. A fist that meets the live projectile of the
// shot smashes it and scores a point; any later contact of that shot counts for nothing.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/engine/physics/ContactListener.hpp"

namespace engine {
class SoundPlayer;
}

namespace game {

class shootingSystem;

class colliderFunction : public engine::ComponentOf<colliderFunction>, public engine::ContactListener {
public:
    engine::SoundClip SwingSound{"fist_swing", 0.3f};
    engine::Handle<engine::SoundPlayer> audioSource;  // the fist's holder's, two levels up
    engine::WeakHandle<shootingSystem> ShootingSystem;

    void onWake() override;
    void onContactBegin(const engine::Contact& contact) override;
    void PlaySound();

    void remapHandles(engine::HandleRemap& r) override;
};

} // namespace game
