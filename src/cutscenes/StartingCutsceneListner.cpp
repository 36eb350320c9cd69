/*
 * Plays the start-up scene as a chain of timers and then hands over to a menu. The first frame
 * spawns the two fighters and schedules the logo sound and the loading panel. TapToSkip starts the
 * count and, beside it, the timer for GoToMainMenu, so the menu waits on that timer and not on the
 * bar. GoToMainMenu opens the profile menu or the main menu and removes the scene.
 */
#include "cutscenes/StartingCutsceneListner.hpp"

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/MainMenuListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "roster/UserProfileData.hpp"
#include "state/BackgroundMusicController.hpp"

namespace game {

namespace {

constexpr const char* kMainMenu = MainMenuListener::kTemplatePath;
constexpr const char* kProfileMenu = UserProfileData::kTemplatePath;  // where a new player names themself
constexpr const char* kControlPadTag = "GameController";

} // namespace

// Draws 1 and 2 have rows of their own; 3 and any other value take the default. With 2, the logo
// sounds at 4.3 s, loading starts at 7 s and the menu is due 3.3 s later, at 10.3 s.
StartingCutsceneListner::Timing StartingCutsceneListner::timingFor(int drawn) {
    switch (drawn) {
        case 1: return {4.3f, 6.f};
        case 2: return {4.3f, 7.f};
        default: return {6.f, 9.f};
    }
}

void StartingCutsceneListner::onWake() {
    CutsceneListenerBase::onWake();
    if (soundSwitchOn()) return;
    engine::Log::info("Audio Stop....!");
    // This mutes the scene's own source. The logo swoosh goes through BackgroundMusicController
    // and does not depend on it.
    if (audioSource) audioSource->mute = true;
}

void StartingCutsceneListner::onFirstFrame() {
    auto& random = engine().random();
    // The ranges, 1 to 14 and 15 to 27, do not overlap, so the two fighters never share a number.
    const int a = random.range(kPlayerFirst, kPlayerLast);
    const int b = random.range(kOpponentFirst, kOpponentLast);
    const auto self = objectHandle();
    player1 = spawnResource(kPlayerStem + std::to_string(a), self);
    player2 = spawnResource(kOpponentStem + std::to_string(b), self);
    if (player1) SetCharacter("PlayerAnim", player1);
    if (player2) SetCharacter("OpponentAnim", player2);
    const Timing timing = timingFor(FightBridgeScript::rand);
    callLater("Sound_Logo", timing.logo);
    callLater("TapToSkip", timing.loading);
}

void StartingCutsceneListner::Sound_Logo() {
    if (const auto music = BackgroundMusicController::instance()) music->playSound(music->swoosh_sound);
}

void StartingCutsceneListner::TapToSkip() {
    if (const auto panel = object().child(kLoadingPanelChild)) panel->setActive(true);
    else engine::Log::warning("StartingCutsceneListner.TapToSkip: no loading panel to show");
    startRoutine(countLoading(), "countLoading");
    callLater("GoToMainMenu", kMenuAfterLoading);
}

// Each number is written in a frame of its own, and the next one is due a step after the start
// rather than a step after this frame: frames do not fall on the steps, and the bar must be full
// well before the menu comes.
engine::Routine StartingCutsceneListner::countLoading() {
    const auto& clock = engine().clock();
    const double start = clock.preciseTime();
    for (int i = 0; i <= kLoadingSteps; ++i) {
        if (loadingText) loadingText->text = std::to_string(i) + " %";
        if (sliderBar) sliderBar->setFillAmount(static_cast<float>(i) / kLoadingSteps);
        // While frames are shorter than a step, number i appears about i times 0.025 s after the
        // start. 100 % then comes near 2.5 s, ahead of the menu at 3.3 s.
        const double due = start + (i + 1) * static_cast<double>(kLoadingStep);
        // At least one frame passes per number, even when its time is already over. The 1e-9 keeps
        // a rounding error in the sum from costing an extra frame.
        do co_await engine::nextFrame();
        while (clock.preciseTime() < due - 1e-9);
    }
}

void StartingCutsceneListner::GoToMainMenu() {
    if (!beginHandOver()) return;
    // A store without the key reads as 0, so it counts as a new player.
    const bool newPlayer = engine().store().getInt("FirstPlay", 0) == 0;
    if (newPlayer)
        if (const auto pad = engine().findWithTag(kControlPadTag)) pad->setActive(false);
    const auto menu = engine().spawn(newPlayer ? kProfileMenu : kMainMenu);
    if (!menu) {
        engine::Log::error("StartingCutsceneListner.GoToMainMenu: no menu to open; the scene stays");
        return;
    }
    // The root goes, not just this object, and only once a menu exists to take the scene's place.
    object().root()->destroy();
}

void StartingCutsceneListner::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<StartingCutsceneListner, CutsceneListenerBase>::remapHandles(remap);
    remap(player1);
    remap(player2);
    remap(sliderBar);
    remap(loadingText);
    remap(audioSource);
}

void StartingCutsceneListner::declareOperations(engine::Operations<StartingCutsceneListner>& ops) {
    ops.add("Sound_Logo", &StartingCutsceneListner::Sound_Logo);
    ops.add("TapToSkip", &StartingCutsceneListner::TapToSkip);
    ops.add("GoToMainMenu", &StartingCutsceneListner::GoToMainMenu);
}

} // namespace game
