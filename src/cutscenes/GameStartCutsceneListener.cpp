/*
 * Plays the opening scene: it makes the fighters, bosses and belts, binds them to the sequence and
 * finally opens a menu. The order in onFirstFrame matters, because belts hang on bones of the boss
 * models and can be placed only once loaded. Meanwhile the SoundOff routine rests the background
 * music, and musicRests_ records that it still has to be given back. GoToMainMenu ends the scene,
 * and both it and onDestroyed settle that debt.
 */
#include "cutscenes/GameStartCutsceneListener.hpp"

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/MainMenuListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "roster/UserProfileData.hpp"
#include "state/BackgroundMusicController.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

constexpr const char* kMainMenu = MainMenuListener::kTemplatePath;
constexpr const char* kProfileMenu = UserProfileData::kTemplatePath;  // where a new player names themself
constexpr const char* kPlayerModel = "PlayersGloves/1";
constexpr const char* kRobotModel = "PlayersGloves/20";
constexpr const char* kRoundGirlModel = "LagyRoundGirl2";
constexpr const char* kBoss1Model = "PlayersGloves/19";
constexpr const char* kBoss2Model = "PlayersGloves/24";
constexpr const char* kBoss3Model = "PlayersGloves/22";
constexpr const char* kBelt1Model = "Belts/Belt_09";
constexpr const char* kBelt3Model = "Belts/Belt_06";

// A missing key reads as 0, so a fresh store means a new player, who gets no skip button and ends
// at the profile menu.
bool returningPlayer() { return engine::Engine::current().store().getInt("FirstPlay", 0) != 0; }

// Looked up afresh at each use rather than kept, because SoundOff waits for seconds between uses
// and the controller may be gone by then.
Handle<engine::SoundPlayer> musicChannel() {
    const auto music = BackgroundMusicController::instance();
    return music ? music->musicSource() : Handle<engine::SoundPlayer>();
}

} // namespace

void GameStartCutsceneListener::onFirstFrame() {
    createModels();
    bindModels();
    loadBelts();
    dressSoul();
    placeAndBindBelts();
    if (returningPlayer() && skipBtn) skipBtn->setActive(true);
    startRoutine("SoundOff");
    callLater("GoToMainMenu", kHandOver);
}

void GameStartCutsceneListener::createModels() {
    const auto self = objectHandle();
    player2 = spawnResource(kPlayerModel, self);
    player = spawnResource(kPlayerModel, self);
    robot = spawnResource(kRobotModel, self);
    lagy = spawnResource(kRoundGirlModel, object().root());
    boss1 = spawnResource(kBoss1Model, self);
    boss2 = spawnResource(kBoss2Model, self);
    boss3 = spawnResource(kBoss3Model, self);
    // The field holds the template before this line and the copy after it, so createModels must
    // run only once. Without a parent of its own the effect goes under this object.
    if (hitEffect) hitEffect = engine().clone(hitEffect, hitEffectParent ? hitEffectParent : self);
}

// No prefix here is the beginning of another, so no bind replaces an earlier one and their order
// is free. The second copy of the player's model plays the "Soul" tracks.
void GameStartCutsceneListener::bindModels() {
    SetCharacterNoRootMotion("Player", player);
    SetCharacterNoRootMotion("Robot", robot);
    SetCharacterNoRootMotion("Lagy", lagy);
    SetCharacterNoRootMotion("Boss1", boss1);
    SetCharacterNoRootMotion("Boss2", boss2);
    SetCharacterNoRootMotion("Boss3", boss3);
    SetCharacterNoRootMotion("Soul", player2);
}

// A boss that failed to load is null and its search gives null too, so that case also falls back
// to this object and the belt is still made.
Handle<Object> GameStartCutsceneListener::beltHolder(const Handle<Object>& boss, const char* bone, const char* which) {
    if (auto holder = SearchHierarchyForBone(boss, bone)) return holder;
    engine::Log::warning("GameStartCutsceneListener: no bone \"" + std::string(bone) + "\" for " + which +
                         "; it stays with the scene");
    return objectHandle();
}

void GameStartCutsceneListener::loadBelts() {
    belt1 = spawnResource(kBelt1Model, beltHolder(boss1, kHandBone, "belt1"));
    // As with hitEffect, the template in the field is replaced by its copy. Hung on a bone, the
    // belt follows the boss's movements.
    if (belt2) belt2 = engine().clone(belt2, beltHolder(boss2, kHandBone, "belt2"));
    belt3 = spawnResource(kBelt3Model, beltHolder(boss3, kSpineBone, "belt3"));
}

// The soul is the same model as the player, so this material is what sets it apart. The meshes are
// found by child index, so a change in the model's child order would dress the wrong parts.
void GameStartCutsceneListener::dressSoul() {
    if (!player2) return;
    for (const std::size_t index : kSoulMeshes) {
        const auto mesh = player2->child(index);
        const auto renderer = mesh ? mesh->get<engine::Renderer>() : Handle<engine::Renderer>();
        if (renderer) renderer->material = soulMat1;
        else engine::Log::warning("GameStartCutsceneListener: the soul has no mesh at child " + std::to_string(index));
    }
}

void GameStartCutsceneListener::placeAndBindBelts() {
    // Belts and places are matched by index. A missing belt keeps its empty slot, so without belt2
    // the third belt still reads place 2.
    const std::array<Handle<Object>, 3> belts{belt1, belt2, belt3};
    for (std::size_t i = 0; i < belts.size(); ++i) {
        if (!belts[i]) continue;
        const BeltPlace& place = kBeltPlaces[i];
        belts[i]->setLocalPosition(place.position);
        belts[i]->setLocalEulerAngles(place.rotation);
        belts[i]->setLocalScale({place.scale, place.scale, place.scale});
    }
    SetCharacterNoRootMotion("Belt1", belt1);
    SetCharacterNoRootMotion("Belt2", belt2);
    SetCharacterNoRootMotion("Belt3", belt3);
}

engine::Routine GameStartCutsceneListener::SoundOff() {
    co_await engine::seconds(kMusicRestsAt);
    // The flag is set only if music was really playing, so silence before the rest is not turned
    // into music after it.
    if (const auto music = musicChannel(); music && music->isPlaying()) {
        music->pause();
        musicRests_ = true;
    }
    co_await engine::seconds(kMusicRestsFor);
    giveMusicBack();
}

void GameStartCutsceneListener::giveMusicBack() {
    if (!musicRests_) return;
    // Cleared before playing, so several callers can share this. If the scene is skipped during
    // the rest, GoToMainMenu restarts the music and the later call from onDestroyed does nothing.
    musicRests_ = false;
    if (const auto music = musicChannel()) music->play();
}

void GameStartCutsceneListener::GoToMainMenu() {
    if (!beginHandOver()) return;
    giveMusicBack();
    if (!engine().spawn(returningPlayer() ? kMainMenu : kProfileMenu))
        engine::Log::error("GameStartCutsceneListener.GoToMainMenu: no menu to open");
    const auto bridge = FightBridgeScript::bInstance;
    // Each lookup depends on the one before, so a missing bridge, header or first child all end in
    // the same warning.
    const auto header = bridge ? bridge->HeaderMenu.lock() : Handle<Object>();
    if (const auto holder = header ? header->child(0) : Handle<Object>()) holder->setActive(true);
    else engine::Log::warning("GameStartCutsceneListener.GoToMainMenu: no header to show");
    // The fighters and belts were made under the root or this object, so they go with it and need
    // no list of models.
    object().root()->destroy();
}

// Covers a scene torn down during the rest by something other than GoToMainMenu; the music would
// otherwise stay paused.
void GameStartCutsceneListener::onDestroyed() { giveMusicBack(); }

void GameStartCutsceneListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<GameStartCutsceneListener, CutsceneListenerBase>::remapHandles(remap);
    for (auto* h : {&skipBtn, &player, &player2, &robot, &lagy, &boss1, &boss2, &boss3, &belt1, &belt2, &belt3, &hitEffect,
                    &hitEffectParent})
        remap(*h);
}

void GameStartCutsceneListener::declareOperations(engine::Operations<GameStartCutsceneListener>& ops) {
    ops.add("GoToMainMenu", &GameStartCutsceneListener::GoToMainMenu);
    ops.add("SoundOff", &GameStartCutsceneListener::SoundOff);
}

} // namespace game
