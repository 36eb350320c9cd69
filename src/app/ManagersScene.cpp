/*
 * Builds the scene that holds the sound, monetisation and service objects. It wires one music
 * controller by hand to three sound players, its clips and the cross-promotion entries of the
 * settings, then lets the shared place functions add their own objects. Two objects with a single
 * component each, for sound effects and scene loading, finish the scene.
 */
#include "app/Scenes.hpp"

#include "monetisation/MonetisationSetup.hpp"
#include "monetisation/ServiceSetup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/LoadSceneManager.hpp"
#include "state/SoundEffectManager.hpp"

namespace app {
namespace {

// The length in seconds is the caller's word; nothing here reads it from an audio file.
engine::SoundClip clip(const char* name, float seconds) { return engine::SoundClip{name, seconds}; }

void placeMusic(engine::Engine& e) {
    // Off while it is wired, so the controller and its channels wake with the scene's values.
    auto holder = e.createObject("BackgroundMusicController");
    holder->setActive(false);
    auto music = holder->add<engine::SoundPlayer>();
    music->loop = true;
    auto effects = holder->addChild("ButtonAudioSource")->add<engine::SoundPlayer>();
    auto crowd = holder->addChild("CrowdAudioSource")->add<engine::SoundPlayer>();
    crowd->loop = true;

    auto bgm = holder->add<game::BackgroundMusicController>();
    bgm->ButtonAudioSource = effects;
    bgm->crowdAudioSource = crowd;
    bgm->bgSound = clip("bgSound", 96.f);
    bgm->gameSound = clip("gameSound", 120.f);
    bgm->crowdSound = clip("crowdSound", 30.f);
    // Taken from the field set just above, so the two lines must keep this order; the music
    // player's clip further down depends on bgSound in the same way.
    crowd->clip = bgm->crowdSound;
    bgm->buttonClickSound = clip("buttonClickSound", 0.25f);
    bgm->backButtonSound = clip("backButtonSound", 0.25f);
    bgm->unlockSound = clip("unlockSound", 1.2f);
    bgm->characterSelection = clip("characterSelection", 0.8f);
    bgm->spinWheel = clip("spinWheel", 4.f);
    bgm->amazingSound = clip("amazingSound", 1.f);
    bgm->excellentSound = clip("excellentSound", 1.f);
    bgm->fantasticSound = clip("fantasticSound", 1.f);
    bgm->finishit = clip("finishit", 1.2f);
    bgm->coins = clip("coins", 0.3f);
    bgm->vs = clip("vs", 1.5f);
    bgm->swoosh_sound = clip("swoosh_sound", 0.4f);
    bgm->pointerSound = clip("pointerSound", 0.1f);
    bgm->counting = {clip("counting1", 0.1f), clip("counting2", 0.1f)};
    music->clip = bgm->bgSound;

    if (e.settings().has("links.crossPromotion")) {
        // Each entry adds one item to all three lists, so one position means the same game in
        // each. An entry without an id or name still adds its fallback text, which keeps the lists
        // in step. Icons are numbered by position: two entries give promo0 and promo1.
        int index = 0;
        for (const engine::Settings& game : e.settings().objects("links.crossPromotion")) {
            bgm->packageIds.push_back(game.textOr("packageId", ""));
            bgm->gameNames.push_back(game.textOr("name", ""));
            bgm->gameIcons.push_back("promo" + std::to_string(index++));
        }
    }
    holder->setActive(true);
}

} // namespace

void buildManagersScene(engine::Engine& e) {
    placeMusic(e);
    game::placeMonetisationManagers(e);
    game::placeAdNetworkManagers(e);
    game::placeServiceListeners(e);
    e.createObject("SoundEffectManager")->add<game::SoundEffectManager>();
    e.createObject("SceneLoader")->add<game::LoadSceneManager>();
}

} // namespace app
