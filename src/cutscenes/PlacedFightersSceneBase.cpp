/*
 * Puts fighter models into a scene and clears the screen and sound around them. placeFighter
 * spawns a model under modelParent, binds it to its marker and lets the name card follow whether a
 * model came back. The pad and sound helpers are static, and the hidden pad's handle is left in
 * GameConstants.
 */
#include "cutscenes/PlacedFightersSceneBase.hpp"

#include "fight/HudLookup.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Text.hpp"
#include "state/GameConstants.hpp"

namespace game {

engine::Handle<engine::Object> PlacedFightersSceneBase::modelParent() {
    const auto parent = object().parent();
    return parent ? parent : objectHandle();
}

engine::Handle<engine::Object> PlacedFightersSceneBase::placeFighter(std::string_view prefix,
                                                                     const fightkit::FighterDefinitionPtr& fighter,
                                                                     const engine::Handle<engine::Object>& marker,
                                                                     std::string_view what,
                                                                     const engine::Handle<engine::Text>& nameCard) {
    auto model = spawnFighter(fighter, modelParent(), what);
    if (model) SetCharacterPlaced(prefix, model, marker);
    if (nameCard) {
        if (model) nameCard->setText(fighter->characterName);
        // The card is the name's frame, when it has one.
        const auto parent = nameCard->object().parent();
        // A parent counts as the card's frame only when it is not the listener's own object.
        // Without that test, a missing fighter would switch off the listener itself along with the
        // card.
        const auto card = parent && parent.get() != &object() ? parent : nameCard->objectHandle();
        card->setActive(static_cast<bool>(model));
    }
    return model;
}

bool PlacedFightersSceneBase::storeAndHidePad() {
    const auto pad = hud::tagged(hud::kControlPadTag);
    if (!pad) return false;
    GameConstants::ControlPadButtons = pad;
    pad->setActive(false);
    return true;
}

void PlacedFightersSceneBase::muteWhenSoundOff(std::initializer_list<engine::Handle<engine::SoundPlayer>> sources) {
    // With the sound on, the volumes stay as the scene set them.
    if (soundSwitchOn()) return;
    for (const auto& source : sources)
        if (source) source->volume = 0.f;
}

} // namespace game
