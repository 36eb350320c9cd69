#pragma once
// BreakableObjectScript: an object the fighter chops in the meter game. Its first child is the whole
// model, whose renderer draws a crack overlay (material 1) that shows after a blow it survives; its
// second child holds the broken pieces. Each object cracks on its own: it takes a copy of the
// overlay when it wakes, since a template's material is shared by every copy made from it.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/Vec3.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {
class Object;
class Renderer;
class SoundPlayer;
}

namespace game {

class PlayerM2Controller;

class BreakableObjectScript : public engine::ComponentOf<BreakableObjectScript> {
public:
    static constexpr const char* kTagStem = "Bullet";
    static constexpr float kEffectLifetime = 1.f;
    static constexpr float kCelebrateAfter = 1.f;
    static constexpr float kReplaceAfter = 2.f;  // after the break, then one more to the new object
    static constexpr float kNextObjectWait = 1.f;
    static constexpr std::size_t kCrackMaterial = 1;

    engine::SoundClip BreakSound{"object_break", 0.8f};
    engine::SoundClip HitSound{"object_hit", 0.3f};
    engine::Handle<engine::SoundPlayer> AudioSource;
    int Health = 100;
    engine::Handle<engine::Object> ParticalEffect;
    engine::WeakHandle<PlayerM2Controller> playerController;

    void onWake() override;

    void Damage(int damage, const engine::Vec3& point);
    void Break();
    // Asks the fighter for the next object; the broken one goes.
    void SpawnNew();
    void DestroyObject();

    // The whole model's renderer, or null when the model has none.
    engine::Handle<engine::Renderer> modelRenderer() const;
    // The crack overlay's alpha, 0 to 255; -1 without an overlay.
    int crackAlpha() const;
    bool broken() const { return broken_; }

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<BreakableObjectScript>& ops);

private:
    void setCrackAlpha(int alpha);
    void PlaySound(const engine::SoundClip& clip);
    engine::Routine afterBreak();

    bool broken_ = false;
};

} // namespace game
