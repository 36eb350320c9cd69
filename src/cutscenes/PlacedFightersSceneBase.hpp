#pragma once
// PlacedFightersSceneBase: what the scenes at the end of a round or match share. Each makes its
// fighters from the fight's definitions, stands each one on its marker with the placed bind, and
// takes the control pad out of the way while it plays.
#include <initializer_list>
#include <string_view>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/fightkit/FighterDefinition.hpp"

namespace engine {
class SoundPlayer;
class Text;
}

namespace game {

class PlacedFightersSceneBase : public engine::ComponentOf<PlacedFightersSceneBase, CutsceneListenerBase> {
public:
    // A copy of the fighter's model under the listener's parent (the scene's root when the listener
    // sits on it, so the model goes with the scene), stood on the marker and bound to `prefix`.
    // Null, with a warning naming `what`, when the fighter has no model. The models are not drawn
    // by the window, so the fighter's name card shows who stands there (hidden when nobody does): the
    // label's parent, or the label itself when it sits straight on the scene's root.
    engine::Handle<engine::Object> placeFighter(std::string_view prefix, const fightkit::FighterDefinitionPtr& fighter,
                                                const engine::Handle<engine::Object>& marker, std::string_view what,
                                                const engine::Handle<engine::Text>& nameCard);
    // The pad's buttons kept in the run state, so whoever ends the scene can show them again, and
    // hidden. False when there is no pad.
    static bool storeAndHidePad();
    // The scene's own sources silenced when the sound switch is off.
    static void muteWhenSoundOff(std::initializer_list<engine::Handle<engine::SoundPlayer>> sources);

protected:
    engine::Handle<engine::Object> modelParent();
};

} // namespace game
