#pragma once
// Cannon: one of the cannon shooter's guns. It fires a projectile from its own place, turned by
// yAngle, pushed once along its forward axis and set spinning; a projectile lives 5 s at most.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {
class Object;
class SoundPlayer;
}

namespace game {

class Cannon : public engine::ComponentOf<Cannon> {
public:
    static constexpr float kProjectileLifetime = 5.f;
    static constexpr float kSpinPerPush = 50.f;

    engine::Handle<engine::SoundPlayer> audioSource;
    engine::SoundClip FireSound{"cannon_fire", 0.8f};
    std::string BulletTag = "Bullet";  // "Bullet Left" and "Bullet Right" pick the fighter's flinch
    float yAngle = 0.f;                // degrees about the vertical of the projectile fired

    void onWake() override;
    // The projectile fired, or null when the template is missing.
    engine::Handle<engine::Object> fireCannon(const engine::Handle<engine::Object>& projectile, float speed);
    void PlaySound(const engine::SoundClip& clip);

    void remapHandles(engine::HandleRemap& r) override;
};

} // namespace game
