/*
 * Sends solid and trigger contacts through one handler, which passes the fighter's current Damage
 * value and the contact point to the object touched.
 */
#include "minigames/colliderFunctionM2.hpp"

#include <string_view>

#include "minigames/BreakableObjectScript.hpp"
#include "minigames/PlayerM2Controller.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"

namespace game {

void colliderFunctionM2::onContactBegin(const engine::Contact& contact) { chopped(contact); }

void colliderFunctionM2::onTriggerBegin(const engine::Contact& contact) { chopped(contact); }

void colliderFunctionM2::chopped(const engine::Contact& contact) {
    // The tag prefix is tested before the lookups, so contact with ordinary objects returns
    // quietly and the warning below is kept for a tagged object without its script or a missing
    // fighter.
    if (!contact.other || !std::string_view(contact.other->tag()).starts_with(BreakableObjectScript::kTagStem)) return;
    const auto target = contact.other->get<BreakableObjectScript>();
    const auto player = Player.lock();
    if (!target || !player) {
        engine::Log::warning("colliderFunctionM2: a chop with no object or no fighter behind it");
        return;
    }
    target->Damage(player->Damage, contact.point);
}

void colliderFunctionM2::remapHandles(engine::HandleRemap& r) { r(Player); }

} // namespace game
