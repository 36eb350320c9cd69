/*
 * Runs a tapping finisher in which taps fill a power bar that leaks all the while. The first frame
 * arranges the actors and starts the ProgressBar routine, which times the tapping phase and then
 * reads punchBarValue to choose between playing the sequence on and fading out. Punch1 raises that
 * value and onFrame lowers it. Both outcomes end in DestroyMe, which hands the match over once.
 */
#include "cutscenes/OutroCutscsne2.hpp"

#include <algorithm>

#include "cutscenes/OutroMatchEnd.hpp"
#include "cutscenes/OutroOpening.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Scrollbar.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/ScreenFade.hpp"

namespace game {

namespace {

constexpr const char* kRightState = "Right";
constexpr const char* kLeftState = "Left";

void fadeInRoundColour(float seconds) {
    fightkit::ScreenFade::StartFade(true, seconds, 0.f, fightkit::FightFramework::fightConfig.screenOptions.roundFadeColor);
}

void playState(const engine::Handle<engine::Animator>& animator, const char* state) {
    if (animator) animator->play(state);
}

} // namespace

// Keeps the value and the drawn bar in step; changes to punchBarValue should go through here, not
// through SetBarValue, which only redraws.
void OutroCutscsne2::PunchBarValue(float value) {
    punchBarValue = value;
    SetBarValue(value);
}

void OutroCutscsne2::SetBarValue(float value) {
    if (punchBar) punchBar->setFillAmount(value);
}

void OutroCutscsne2::onFirstFrame() {
    fadeInRoundColour(kStartFade);
    // The scrollbar is looked up on the progress bar's own object, and before the routine starts,
    // because the routine copies this handle for its countdown.
    if (progressBar) progressHandle = progressBar->object().get<engine::Scrollbar>();
    hideFightForOutro();
    // Parented first, so the placing below is done with the actors already under the scene. An
    // actor that was not supplied is skipped.
    for (const auto& actor : {player, opponent, lady, heartEffect, hitEffect})
        if (actor) actor->setParent(objectHandle());
    SetCharacter("heart", heartEffect);
    SetCharacter("hit", hitEffect);
    SetTransform(player, playerPosition);
    SetTransform(opponent, opponentPosition);
    SetTransform(lady, ladyPosition);
    SetTransform(heartEffect, heartEffectPosition);
    if (playerAnimator) playerAnimator->setGraph(playerController_);
    if (oppAnimator) oppAnimator->setGraph(opponentController);
    startRoutine(ProgressBar(kTappingPhase), "ProgressBar");
}

void OutroCutscsne2::onFrame() {
    if (punchBarValue <= 0.f) return;
    // The leak is scaled by frame time, so it doesn't depend on the frame rate, and it is clamped
    // so the bar stops at zero, where the check above then skips the work.
    PunchBarValue(std::max(0.f, punchBarValue - kLeakPerSecond * engine().clock().deltaTime()));
}

engine::Routine OutroCutscsne2::ProgressBar(float seconds) {
    co_await engine::seconds(kLeadIn);
    if (Button1) Button1->setActive(true);
    // The sequence holds still while the player taps; it resumes only if the bar ends above the
    // threshold.
    if (sequencer) sequencer->pause();
    const auto bar = progressBar;
    const auto handle = progressHandle;
    // The countdown and the wait below use the same length, so the time bar runs out as the
    // buttons go. It shows time left, not tapping strength.
    engine::Tweens::current().value(
        1.f, 0.f, seconds,
        [bar, handle](float left) {
            if (bar) bar->setFillAmount(left);
            if (handle) handle->setValue(left);
        },
        objectHandle());
    co_await engine::seconds(seconds);
    for (const auto& button : {Button1, Button2})
        if (button) button->setActive(false);
    // Reads what remains after the leak, not the highest level reached, so early taps alone may
    // not be enough. A value exactly at the threshold fails.
    if (punchBarValue > kThreshold) {
        if (sequencer) sequencer->resume();
        co_await engine::seconds(kPlayOn);
    } else {
        fadeInRoundColour(kFailFade);
        // Waits out the fade before the match is ended, so the change happens after it.
        co_await engine::seconds(kFailFade);
    }
    DestroyMe();
}

// Any side other than kRightSide counts as left. Both animators get the same state name, so each
// fighter's graph needs a "Right" and a "Left" state.
void OutroCutscsne2::Punch1(int side) {
    const bool right = side == kRightSide;
    playState(playerAnimator, right ? kRightState : kLeftState);
    playState(oppAnimator, right ? kRightState : kLeftState);
    if (right) {
        if (Button1) Button1->setActive(false);
        if (Button2) Button2->setActive(true);
    } else if (Button1) {
        Button1->setActive(true);
    }
    // A right tap uses the second effect place and a left tap the first; a missing place skips the
    // effect but the tap still counts.
    const std::size_t placeIndex = right ? 1 : 0;
    if (effect && placeIndex < effectPlaces.size() && effectPlaces[placeIndex]) {
        const auto copy = engine().clone(effect, effectPlaces[placeIndex]);
        copy->setLocalPosition({});
        copy->setLocalEulerAngles({});
        copy->destroyAfter(kEffectLife);
    }
    // One tap past full still counts, so the bar can end a little above one.
    if (punchBarValue < 1.f) PunchBarValue(punchBarValue + kPerTap);
    playPunchSounds(audioSource, audioSource2, maleVoice, femaleVoice, punchAudio);
}

void OutroCutscsne2::DestroyMe() {
    // Can be reached by the routine and by name as an operation; the first call wins and later
    // ones return here.
    if (!beginHandOver()) return;
    endMatchByOutroRoad("OutroCutscsne2.DestroyMe");
    object().destroy();
}

void OutroCutscsne2::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<OutroCutscsne2, CutsceneListenerBase>::remapHandles(remap);
    remap(progressBar);
    remap(punchBar);
    remap(progressHandle);
    remap(Button1);
    remap(Button2);
    remap(player);
    remap(opponent);
    remap(lady);
    remap(heartEffect);
    remap(hitEffect);
    remap(playerAnimator);
    remap(oppAnimator);
    remap(playerPosition);
    remap(opponentPosition);
    remap(ladyPosition);
    remap(heartEffectPosition);
    remap(effect);
    remap(effectPlaces);
    remap(audioSource);
    remap(audioSource2);
}

// Punch1 takes the tapped side as its argument, so whatever calls it by name has to supply that
// number.
void OutroCutscsne2::declareOperations(engine::Operations<OutroCutscsne2>& ops) {
    ops.add("Punch1", &OutroCutscsne2::Punch1);
    ops.add("DestroyMe", &OutroCutscsne2::DestroyMe);
}

} // namespace game
