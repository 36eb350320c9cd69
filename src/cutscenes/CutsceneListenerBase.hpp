#pragma once
// CutsceneListenerBase: what every cut-scene listener does the same way. A scene is a template with
// a sequence player and one listener; the listener makes or takes over the actors, binds each one to
// the sequence's tracks whose names begin with a prefix, runs its timed steps as delayed calls and at
// the end hands over to the fight and closes the scene.
//
// Binds run in the order they are called and a later bind of a track replaces an earlier one, so a
// short prefix ("Player") is bound before the longer one it also matches ("Player2").
#include <initializer_list>
#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/fightkit/FighterDefinition.hpp"

namespace engine {
class Camera;
class SequencePlayer;
}

namespace game {

class CutsceneListenerBase : public engine::ComponentOf<CutsceneListenerBase> {
public:
    static constexpr float kFighterScale = 1.9f;
    static constexpr float kFightFieldOfView = 20.f;
    static constexpr float kFightNearClip = 0.01f;

    engine::Handle<engine::SequencePlayer> sequencer;

    // Applies the sound switch to the scene's own audio sources.
    void onWake() override;

    // --- Binding ---
    // Every track whose name begins with `prefix` gets the actor; a prefix that matches nothing binds
    // nothing and says nothing.
    virtual void SetCharacter(std::string_view prefix, const engine::Handle<engine::Object>& actor);
    // The same, with the actor's root motion off first: the sequence moves it.
    void SetCharacterNoRootMotion(std::string_view prefix, const engine::Handle<engine::Object>& actor);
    // The actor takes the marker's local transform and is bound with its root motion off; the marker
    // goes at the end of the frame, so other binds of this frame can still read it.
    void SetCharacterPlaced(std::string_view prefix, const engine::Handle<engine::Object>& actor,
                            const engine::Handle<engine::Object>& marker);
    // The actor takes the marker's local transform; the marker goes.
    static void SetTransform(const engine::Handle<engine::Object>& actor, const engine::Handle<engine::Object>& marker);
    // Pre-order, the root itself first; the first object named exactly `name`, or null.
    static engine::Handle<engine::Object> SearchHierarchyForBone(const engine::Handle<engine::Object>& root,
                                                                 std::string_view name);
    // Silences the scene objects named after the clips of the sequence's audio tracks.
    void MuteTimelineAudio();

    // --- The road to the fight ---
    // "soundEnabled" read straight from the store, where a missing key means off.
    static bool soundSwitchOn();
    // The tag-team run state of a fresh fight, multi-touch on, the tutorial's switch button off.
    static void resetRunForFight();
    // The menus' arena preview gone, the header hidden and, when asked, the fight music and crowd.
    static void clearMenusForFight(bool fightMusic);
    void prepareFightScene(bool fightMusic) {
        resetRunForFight();
        clearMenusForFight(fightMusic);
    }
    // Lives to 1, then the story opening or the opponent's selection and the fight menu.
    static void StartFight();
    // Closes an open combo-card screen, with no card chosen when asked; false when none was open.
    static bool closeOpenComboCard(bool noCard);
    // True the first time only: a timer and a button can both fire in the frame before the scene is
    // gone, and the fight must start once.
    bool beginHandOver();
    bool handedOver() const { return handedOver_; }
    // The menu camera set for the fight that follows the warm-ups.
    static void cameraForFight(const engine::Handle<engine::Camera>& camera);
    // Destroys the models and the scene's root.
    void closeScene(std::initializer_list<engine::Handle<engine::Object>> models);

    // --- Actors ---
    // A copy of the fighter's model under `parent`; null and a warning naming `what` without one.
    engine::Handle<engine::Object> spawnFighter(const fightkit::FighterDefinitionPtr& fighter,
                                                const engine::Handle<engine::Object>& parent, std::string_view what);
    // A copy of a resource by path under `parent`; null and a warning when the path is unknown.
    engine::Handle<engine::Object> spawnResource(const std::string& path, const engine::Handle<engine::Object>& parent);
    // The model the screen before shows under that tag; null and a warning when missing.
    engine::Handle<engine::Object> takeOverTagged(std::string_view tag);
    static void enlarge(const engine::Handle<engine::Object>& model);
    // The opponent list's entry, range-checked; null when out of range.
    static fightkit::FighterDefinitionPtr opponentAt(int index);
    static fightkit::FighterDefinitionPtr currentFighter();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<CutsceneListenerBase>& ops);

private:
    bool handedOver_ = false;
};

} // namespace game
