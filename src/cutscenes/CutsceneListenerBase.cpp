/*
 * Holds the steps the cut-scene listeners share: finding fighter definitions, making and placing
 * actors, binding them to the sequence's tracks, readying the game for a fight and closing the
 * scene. A listener gets its actors first, binds them through the sequencer handle, and at the end
 * asks beginHandOver before it starts anything else. Apart from that handle and the hand-over
 * flag, the state touched here is global and outlives the scene. A missing model or resource comes
 * back as a null handle with a warning, so callers must expect null.
 */
#include "cutscenes/CutsceneListenerBase.hpp"

#include <memory>
#include <string>
#include <vector>

#include "fight/FightBridgeScript.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

constexpr const char* kArenaPreviewTag = "Areana";
// The combo-card screen is built elsewhere; the scenes only need to find it open and close it.
constexpr const char* kComboCardRoot = "ComboCard(Clone)";

// With root motion left on, the animator would move the object as well as the sequence that drives
// it. The actor must not be null; one without an animator is left as it is.
void rootMotionOff(const Handle<Object>& actor) {
    if (const auto animator = actor->get<engine::Animator>()) animator->applyRootMotion = false;
}

// The local values are copied without conversion between parents. A marker at (1, 0, 0) puts the
// actor at (1, 0, 0) under its own parent, so the two coincide only if both parents share the same
// space.
void copyLocalTransform(Object& actor, const Object& marker) {
    actor.setLocalPosition(marker.localPosition());
    actor.setLocalEulerAngles(marker.localEulerAngles());
    actor.setLocalScale(marker.localScale());
}

// Goes down the whole branch of one child before trying the next. If the first child has a "Hand"
// deep below it and the second child is itself named "Hand", the deep one is returned.
Handle<Object> searchFrom(const Handle<Object>& node, std::string_view name) {
    if (node->name() == name) return node;
    for (const auto& child : node->children())
        if (auto found = searchFrom(child, name)) return found;
    return {};
}

} // namespace

void CutsceneListenerBase::onWake() {
    if (soundSwitchOn()) return;
    // The search starts at the root, so sources outside the listener's own branch are silenced
    // too. With the switch on, the volumes stay as the scene was built.
    for (const auto& source : object().root()->getAllInChildren<engine::SoundPlayer>(true)) source->volume = 0.f;
}

void CutsceneListenerBase::SetCharacter(std::string_view prefix, const Handle<Object>& actor) {
    if (!sequencer || !sequencer->asset) {
        engine::Log::warning(std::string(typeName()) + ".SetCharacter: no sequence to bind \"" + std::string(prefix) + "\" on");
        return;
    }
    // A copy of the sequence held here: the bind may outlive a change of the player's sequence.
    const std::shared_ptr<const engine::SequenceAsset> sequence = sequencer->asset;
    // The loop does not stop at the first match: the prefix "Boss1" would give the same actor to
    // both "Boss1Body" and "Boss1Face". The comparison is case-sensitive.
    for (const auto& track : sequence->tracks)
        if (track.name.starts_with(prefix)) sequencer->bind(track.name, actor);
}

void CutsceneListenerBase::SetCharacterNoRootMotion(std::string_view prefix, const Handle<Object>& actor) {
    // A null actor skips only the root-motion step; SetCharacter still runs and binds the null
    // handle.
    if (actor) rootMotionOff(actor);
    SetCharacter(prefix, actor);
}

void CutsceneListenerBase::SetCharacterPlaced(std::string_view prefix, const Handle<Object>& actor,
                                              const Handle<Object>& marker) {
    if (!sequencer || !sequencer->asset || !actor || !marker) {
        engine::Log::warning(std::string(typeName()) + ".SetCharacter: \"" + std::string(prefix) +
                             "\" has no sequence, actor or marker to be placed by");
        return;
    }
    const std::shared_ptr<const engine::SequenceAsset> sequence = sequencer->asset;
    bool placed = false;
    for (const auto& track : sequence->tracks) {
        if (!track.name.starts_with(prefix)) continue;
        // Repeated for each matching track without harm, because the marker does not change during
        // the loop.
        copyLocalTransform(*actor, *marker);
        rootMotionOff(actor);
        sequencer->bind(track.name, actor);
        placed = true;
    }
    // With no matching track the actor has not moved and the marker is kept, so a later call with
    // another prefix can still use it.
    if (placed) marker->destroy();
}

// Unlike SetCharacterPlaced this needs no sequence, leaves root motion alone and returns without a
// warning when a handle is null.
void CutsceneListenerBase::SetTransform(const Handle<Object>& actor, const Handle<Object>& marker) {
    if (!actor || !marker) return;
    copyLocalTransform(*actor, *marker);
    marker->destroy();
}

Handle<Object> CutsceneListenerBase::SearchHierarchyForBone(const Handle<Object>& root, std::string_view name) {
    return root ? searchFrom(root, name) : Handle<Object>();
}

void CutsceneListenerBase::MuteTimelineAudio() {
    if (!sequencer || !sequencer->asset) return;
    const std::shared_ptr<const engine::SequenceAsset> sequence = sequencer->asset;
    for (const auto& track : sequence->tracks) {
        if (track.kind != engine::SequenceTrack::Audio) continue;
        // The clip's name serves as the name of a scene object, whose sound player is turned down.
        // A clip without such an object, or an object without a sound player, is passed over.
        for (const auto& clip : track.clips)
            if (const auto holder = engine().find(clip.name))
                if (const auto source = holder->get<engine::SoundPlayer>()) source->volume = 0.f;
    }
}

// Only a stored 1 means on; any other number counts as off.
bool CutsceneListenerBase::soundSwitchOn() { return engine::Engine::current().store().getInt("soundEnabled", 0) == 1; }

// These are statics, so whatever the last fight left in them would carry into the next one. Not
// all start as false: PLayer1Back, SwitchCheck and firstTimeCheckEnemy start as true.
void CutsceneListenerBase::resetRunForFight() {
    using GC = GameConstants;
    GC::PLayer1Back = true;
    GC::TutorialSwitchCheck = false;
    GC::PlayerSwitch = false;
    GC::EnemySwitch = false;
    GC::PLayer1True = false;
    GC::Enemy1True = false;
    GC::SwitchCheck = true;
    GC::ExceptPlayerSwitch = false;
    GC::firstTimeCheckEnemy = true;
    GC::Player1run = false;
    GC::Player2run = false;
    engine::Input::current().setMultiTouchEnabled(true);
    GC::CheckTheSwitchButtonForTutorial = false;
}

void CutsceneListenerBase::clearMenusForFight(bool fightMusic) {
    auto& e = engine::Engine::current();
    if (const auto preview = e.findWithTag(kArenaPreviewTag)) preview->destroy();
    // The header is held weakly: lock() gives null once it is gone, and there is then nothing to
    // hide.
    if (const auto bridge = FightBridgeScript::bInstance)
        if (const auto header = bridge->HeaderMenu.lock()) header->setActive(false);
    if (!fightMusic) return;
    if (const auto music = BackgroundMusicController::instance()) {
        music->playBgsound(music->gameSound);
        music->playCrowdSound();
    }
}

void CutsceneListenerBase::StartFight() {
    // Set before the branch, so the story opening and the ordinary fight both begin with these
    // values.
    GameConstants::PlayerLife = 1;
    GameConstants::EnemyLife = 1;
    if (fightkit::FightFramework::matchMode == fightkit::MatchMode::StoryMode) {
        fightkit::FightFramework::ShowStoryOpening();
        return;
    }
    // Looked up only after the story branch, which does not need the bridge; on this road a
    // missing one means no fight can start.
    const auto bridge = FightBridgeScript::bInstance;
    if (!bridge) {
        engine::Log::error("CutsceneListenerBase.StartFight: there is no fight bridge to start the fight on");
        return;
    }
    bridge->selectEnemy();
    bridge->fightMenuCalled();
}

bool CutsceneListenerBase::closeOpenComboCard(bool noCard) {
    for (const auto& root : engine::Engine::current().roots()) {
        // A destroyed root can stay listed until the frame ends. Skipping it makes a second call
        // in the same frame return false instead of closing the same screen again.
        if (root->name() != kComboCardRoot || root->isDestroyPending()) continue;
        // Reached only when an open screen was found; otherwise the chosen card stays as it was.
        if (noCard) GameConstants::CardIndex = -1;
        root->destroy();
        return true;
    }
    return false;
}

// Nothing sets the flag back, so a listener has one hand-over in its life. Callers must test the
// result before their first lasting step.
bool CutsceneListenerBase::beginHandOver() {
    if (handedOver_) {
        engine::Log::info(std::string(typeName()) + ": the hand-over already ran; this one is dropped");
        return false;
    }
    handedOver_ = true;
    return true;
}

void CutsceneListenerBase::cameraForFight(const Handle<engine::Camera>& camera) {
    if (!camera) return;
    camera->fieldOfView = kFightFieldOfView;
    camera->nearClipPlane = kFightNearClip;
}

void CutsceneListenerBase::closeScene(std::initializer_list<Handle<Object>> models) {
    // Models may live outside the scene, for example those found by takeOverTagged, so destroying
    // the root alone could leave them behind.
    for (const auto& model : models)
        if (model) model->destroy();
    object().root()->destroy();
}

Handle<Object> CutsceneListenerBase::spawnFighter(const fightkit::FighterDefinitionPtr& fighter, const Handle<Object>& parent,
                                                  std::string_view what) {
    // A definition can exist without a model, so both are checked before cloning.
    if (!fighter || !fighter->characterPrefab) {
        engine::Log::warning(std::string(typeName()) + ": no model for " + std::string(what));
        return {};
    }
    return engine().clone(fighter->characterPrefab, parent);
}

Handle<Object> CutsceneListenerBase::spawnResource(const std::string& path, const Handle<Object>& parent) {
    if (!engine().hasTemplate(path)) {
        engine::Log::warning(std::string(typeName()) + ": no \"" + path + "\"; the scene goes on without it");
        return {};
    }
    return engine().spawn(path, parent);
}

Handle<Object> CutsceneListenerBase::takeOverTagged(std::string_view tag) {
    auto model = engine().findWithTag(tag);
    if (!model) engine::Log::warning(std::string(typeName()) + ": no model tagged \"" + std::string(tag) + "\" to take over");
    return model;
}

void CutsceneListenerBase::enlarge(const Handle<Object>& model) {
    // Sets the scale rather than multiplying it, so a second call leaves the size unchanged.
    if (model) model->setLocalScale({kFighterScale, kFighterScale, kFighterScale});
}

fightkit::FighterDefinitionPtr CutsceneListenerBase::opponentAt(int index) {
    const auto& opponents = fightkit::FightFramework::fightConfig.opponents;
    // The size is cast to int so that a negative index is not turned into a huge unsigned one. In
    // a list of 30, index 29 is the last valid one; 30 and -1 give null.
    if (index < 0 || index >= static_cast<int>(opponents.size())) return {};
    return opponents[static_cast<std::size_t>(index)];
}

fightkit::FighterDefinitionPtr CutsceneListenerBase::currentFighter() {
    const auto& characters = fightkit::FightFramework::fightConfig.characters;
    // This index counts in the characters list, not in the opponents list that opponentAt reads.
    const int index = GameConstants::getCurrentPlayer();
    if (index < 0 || index >= static_cast<int>(characters.size())) return {};
    return characters[static_cast<std::size_t>(index)];
}

void CutsceneListenerBase::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<CutsceneListenerBase>::remapHandles(remap);
    remap(sequencer);
}

void CutsceneListenerBase::declareOperations(engine::Operations<CutsceneListenerBase>& ops) {
    ops.add("MuteTimelineAudio", &CutsceneListenerBase::MuteTimelineAudio);
}

} // namespace game
