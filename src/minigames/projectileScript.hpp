#pragma once
// projectileScript: a cannon's projectile. It carries the firing cannon's tag and breaks into its
// pieces when a fist smashes it.
#include <string>
#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {
class SoundPlayer;
}

namespace game {

class projectileScript : public engine::ComponentOf<projectileScript> {
public:
    static constexpr float kBrokenLifetime = 3.f;

    engine::SoundClip BreakSound{"projectile_break", 0.6f};
    std::string Tag;
    engine::Handle<engine::SoundPlayer> audioSource;

    // The projectile on that object, when it is one a cannon fired ("Bullet..." tag); else null.
    static engine::Handle<projectileScript> firedOn(const engine::Handle<engine::Object>& object);

    void onWake() override;
    void Break();
    void PlaySound(const engine::SoundClip& clip);

    void remapHandles(engine::HandleRemap& r) override;
};

} // namespace game
