/*
 * Takes blows until its health is spent, then swaps the whole model for the broken pieces and runs
 * a timed sequence: the fighter celebrates, then is asked for the next object while this one is
 * destroyed. Damage leads to Break, Break starts afterBreak, and that ends in SpawnNew. The flag
 * broken_ lets an object break only once.
 */
#include "minigames/BreakableObjectScript.hpp"

#include <memory>

#include "fight/HudLookup.hpp"
#include "minigames/PlayerM2Controller.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "state/ControllerScript.hpp"

namespace game {

void BreakableObjectScript::onWake() {
    if (!AudioSource) AudioSource = object().get<engine::SoundPlayer>();
    // materialAt counts from the base material, so overlay 1 is entry 0 of overMaterials. The copy
    // has to come before the alpha is set, or the change would reach the other objects sharing the
    // material.
    if (const auto renderer = modelRenderer(); renderer && renderer->materialAt(kCrackMaterial)) {
        auto& crack = renderer->overMaterials[kCrackMaterial - 1];
        crack = std::make_shared<engine::Material>(*crack);
    }
    setCrackAlpha(0);
}

engine::Handle<engine::Renderer> BreakableObjectScript::modelRenderer() const {
    const auto model = object().child(0);
    return model ? model->getInChildren<engine::Renderer>(true) : engine::Handle<engine::Renderer>{};
}

// Adding 0.5 before the cast rounds to nearest, so an alpha written as 100 / 255 reads back as
// 100.
int BreakableObjectScript::crackAlpha() const {
    const auto renderer = modelRenderer();
    const auto crack = renderer ? renderer->materialAt(kCrackMaterial) : nullptr;
    return crack ? static_cast<int>(crack->color.a * 255.f + 0.5f) : -1;
}

void BreakableObjectScript::setCrackAlpha(int alpha) {
    const auto renderer = modelRenderer();
    if (const auto crack = renderer ? renderer->materialAt(kCrackMaterial) : nullptr) crack->color.a = alpha / 255.f;
}

// With 100 health and blows of 40, the first two leave 60 and 20 and show the crack; the third
// reaches -20 and breaks the object, with the break sound instead of the hit sound.
void BreakableObjectScript::Damage(int damage, const engine::Vec3& point) {
    if (broken_) return;
    Health -= damage;
    if (ParticalEffect.assigned()) engine().clone(ParticalEffect, point, engine::Quat{})->destroyAfter(kEffectLifetime);
    if (Health <= 0) {
        Break();
        return;
    }
    PlaySound(HitSound);
    setCrackAlpha(255);
}

// Can also be called by name, so it guards itself: a second run would score again and start
// another afterBreak.
void BreakableObjectScript::Break() {
    if (broken_) return;
    broken_ = true;
    if (const auto renderer = modelRenderer()) renderer->setEnabled(false);
    if (const auto shape = object().get<engine::CollisionShape>()) shape->setEnabled(false);
    hud::setShown(object().child(1), true);
    PlaySound(BreakSound);
    if (const auto player = playerController.lock()) player->UpdateScore();
    startRoutine(afterBreak(), "afterBreak");
}

// Counted from the break, the celebration comes at 1 s and the replacement at 2 s. The fighter is
// held weakly and locked anew after each wait, as it may be gone by then.
engine::Routine BreakableObjectScript::afterBreak() {
    co_await engine::seconds(kCelebrateAfter);
    if (const auto player = playerController.lock()) player->Celeberate();
    co_await engine::seconds(kReplaceAfter - kCelebrateAfter);
    // The chop that spent the budget still breaks its object; nothing follows it.
    const auto player = playerController.lock();
    if (player && player->Health > 0) SpawnNew();
}

void BreakableObjectScript::SpawnNew() {
    if (const auto player = playerController.lock()) player->SpawnObject(kNextObjectWait);
    else engine::Log::warning("BreakableObjectScript.SpawnNew: no fighter to spawn the next object");
    // Without a fighter the broken object still goes.
    DestroyObject();
}

void BreakableObjectScript::DestroyObject() { object().destroy(); }

void BreakableObjectScript::PlaySound(const engine::SoundClip& clip) {
    if (ControllerScript::isSoundOn() && AudioSource) AudioSource->playOneShot(clip);
}

void BreakableObjectScript::remapHandles(engine::HandleRemap& r) {
    r(AudioSource);
    r(ParticalEffect);
    r(playerController);
}

std::string BreakableObjectScript::describe() const {
    return "health " + std::to_string(Health) + (broken_ ? ", broken" : "");
}

void BreakableObjectScript::declareOperations(engine::Operations<BreakableObjectScript>& ops) {
    ops.add("Break", &BreakableObjectScript::Break);
    ops.add("SpawnNew", &BreakableObjectScript::SpawnNew);
    ops.add("DestroyObject", &BreakableObjectScript::DestroyObject);
}

} // namespace game
