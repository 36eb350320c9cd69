/*
 * Identifies live shots for the fist and the fighter's stand, and lets the fist turn a smashed one
 * into its broken look.
 */
#include "minigames/projectileScript.hpp"

#include "fight/HudLookup.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "state/ControllerScript.hpp"

namespace game {

engine::Handle<projectileScript> projectileScript::firedOn(const engine::Handle<engine::Object>& object) {
    if (!object) return {};
    auto script = object->get<projectileScript>();
    // "Bullet Left" and "Bullet Right" both pass this prefix test; a script with another kind of
    // Tag counts as no projectile.
    if (!script || !std::string_view(script->Tag).starts_with("Bullet")) return {};
    return script;
}

void projectileScript::onWake() { audioSource = object().get<engine::SoundPlayer>(); }

void projectileScript::Break() {
    // Removal is delayed so that the second child and the break sound have kBrokenLifetime to
    // play; the renderer and shape go off at once, so the whole projectile is not seen or hit
    // meanwhile.
    object().destroyAfter(kBrokenLifetime);
    if (const auto renderer = object().get<engine::Renderer>()) renderer->setEnabled(false);
    if (const auto shape = object().get<engine::CollisionShape>()) shape->setEnabled(false);
    hud::setShown(object().child(0), false);
    hud::setShown(object().child(1), true);
    PlaySound(BreakSound);
}

void projectileScript::PlaySound(const engine::SoundClip& clip) {
    if (ControllerScript::isSoundOn() && audioSource) audioSource->playOneShot(clip);
}

void projectileScript::remapHandles(engine::HandleRemap& r) { r(audioSource); }

} // namespace game
