/*
 * Runs a finisher of four timed button presses under slow motion. SLowmo opens a window on the
 * button in Button5, and onFrame counts it down; a press closes it and queues the next, while a
 * timeout goes to OutroEnding. Both ways queue DestroyMe, which ends the match once and restores
 * normal speed. ButtonClicked, Timer_ and TimeOut carry the window's state between these methods,
 * and the sequence calls the punch and effect methods on its own schedule.
 */
#include "cutscenes/OutroCutscene.hpp"

#include <cstdint>
#include <string>

#include "cutscenes/OutroMatchEnd.hpp"
#include "fight/HudLookup.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using fightkit::MatchMode;

// A shown effect sits at its place's origin, unturned.
void showAtOrigin(const Handle<Object>& effect) {
    if (!effect) return;
    effect->setLocalPosition({});
    effect->setLocalEulerAngles({});
    effect->setActive(true);
}

// A fighter's model made outside the fight may carry no animator of its own; the blows need one.
void giveController(const Handle<Object>& model, Handle<engine::Animator>& animator,
                    const std::shared_ptr<const engine::AnimationGraph>& controller) {
    // The animator is taken by reference so that one added here lands in the scene's own field,
    // where Punch1 later finds it. With neither model nor animator nothing happens.
    if (!animator && model) animator = model->add<engine::Animator>();
    if (animator) animator->setGraph(controller);
}

} // namespace

// Builds one parameter for the current mode; any other mode returns before sending. In map mode
// the episode is part of the key and the level is the value: episode 2, level 5 gives a key ending
// in "2" with the value 5.
void OutroCutscene::StartingAnalytics() {
    AnalyticsEvents::Params params;
    switch (FightFramework::matchMode) {
    case MatchMode::MapMode:
        params.push_back({AnalyticsEvents::Start_Outro_Episode_ + std::to_string(GameConstants::EpisodeNumber),
                          std::int64_t{GameConstants::MapLevelNo}});
        break;
    case MatchMode::KnockoutMode:
        params.push_back({AnalyticsEvents::Start_Outro_KO, std::int64_t{GameConstants::KOMissionNo}});
        break;
    case MatchMode::MultiplayerMode:
        params.push_back({AnalyticsEvents::Start_Outro_MultiPlayer, std::string(AnalyticsEvents::MultiPlayer)});
        break;
    default:
        return;
    }
    AnalyticsEvents::send(AnalyticsEvents::Outro, params);
}

// Share is set on waking, ahead of onFirstFrame, so others can reach the scene before it starts
// playing.
void OutroCutscene::onWake() {
    CutsceneListenerBase::onWake();
    Share = selfAs<OutroCutscene>();
}

void OutroCutscene::onFirstFrame() {
    if (const auto music = BackgroundMusicController::instance()) music->playBgsound(outroBg);
    if (!soundSwitchOn() && audioSource) audioSource->volume = 0.f;
    StartingAnalytics();
    hud::setFirstChildOpacity(GameConstants::ControlPadButtons, 0.f);
    const auto self = objectHandle();
    // The models become children before the object is moved below, so they travel with it to the
    // start position.
    for (const auto& model : {player, opponent})
        if (model) model->setParent(self);
    giveController(player, playerAnimator, playerController_);
    giveController(opponent, oppAnimator, opponentController);
    object().setPosition(kStartPosition);
    if (sequencer) sequencer->setTime(kSequenceStart);
    // Must be set before SLowmo runs: it compares Button5 with Button1 to tell the first window
    // from the later ones.
    Button5 = Button1;
    callLater("SLowmo", kFirstWindowDelay);
}

void OutroCutscene::onFrame() {
    if (!ButtonClicked) return;
    // The fixed allowance outweighs the slowed frame time. In a later window at 60 frames a second
    // a frame adds 0.0167 * 0.08 + 0.01, about 0.0113, so the 1.5 limit is reached after about 133
    // frames, or 2.2 real seconds.
    Timer_ += engine().clock().deltaTime() + kFrameAllowance;
    if (Timer_ >= TimeOut && end) {
        // A miss leaves ButtonClicked set, so the timer goes on past the limit; clearing this flag
        // keeps OutroEnding from running again on the next frame.
        end = false;
        OutroEnding();
    }
}

// ---------------------------------------------------------------- windows

void OutroCutscene::SLowmo() {
    // Opens a window: refills the bar, slows the clock, sets the limit and moves the bar under the
    // offered button. Timer_ is not reset here; press has already done that for the windows after
    // the first.
    if (progressBar) progressBar->setFillAmount(1.f);
    const bool first = Button5 == Button1;
    setTimeScale(first ? kFirstWindowScale : kWindowScale);
    TimeOut = first ? kFirstTimeOut : kTimeOut;
    if (progressBar && Button5) {
        progressBar->object().setParent(Button5);
        progressBar->object().setLocalPosition(kBarUnderButton);
    }
    ButtonClicked = true;
    hud::setShown(Button5, true);
    // The drain is short because it is measured in scaled time: 0.058 at scale 0.02 takes 2.9 real
    // seconds, and 0.17 at scale 0.08 takes about 2.1.
    if (first) callLater("barfill", kFirstBarDelay);
    else drainBar(kBarDrain);
}

void OutroCutscene::barfill() { drainBar(kFirstBarDrain); }

// The callback holds its own copy of the handle and tests it at every step, so it touches neither
// this scene nor a bar that has gone away.
void OutroCutscene::drainBar(float duration) {
    if (!progressBar) return;
    const Handle<engine::Image> bar = progressBar;
    engine::Tweens::current().value(1.f, 0.f, duration, [bar](float v) {
        if (bar) bar->setFillAmount(v);
    }, bar->objectHandle());
}

void OutroCutscene::TimeReset() {
    setTimeScale(kBetweenWindowsScale);
    if (progressBar) progressBar->setFillAmount(1.f);
}

// The miss ending. All four buttons are hidden because any of them may be the one on offer. The
// closing speed is set even without a sequencer, and DestroyMe is queued either way, so the match
// still ends.
void OutroCutscene::OutroEnding() {
    for (const auto& button : {Button1, Button2, Button3, Button4}) hud::setShown(button, false);
    if (sequencer) {
        sequencer->setTime(kClosingPart);
        setTimeScale(kClosingScale);
        sequencer->play();
    } else {
        setTimeScale(kClosingScale);
    }
    callLater("DestroyMe", kEndAfterMiss);
}

void OutroCutscene::press(const Handle<Object>& pressed, const Handle<Object>& next, float nextWindowIn) {
    hud::setShown(pressed, false);
    Timer_ = 0.f;
    // Stops onFrame counting, so no miss can be declared in the gap before the next window opens.
    ButtonClicked = false;
    // Moved on before SLowmo is queued, so the next window is set up as a later one and on the
    // right button.
    if (next) Button5 = next;
    TimeReset();
    if (next) {
        callLater("SLowmo", nextWindowIn);
        return;
    }
    // After the fourth press the knock-out shows at 2 and the scene ends at 3.5, which leaves it
    // 1.5 on screen.
    callLater("KOEffect", kKnockOutDelay);
    callLater("DestroyMe", kEndAfterLastPress);
}

void OutroCutscene::PunchContinue1() { press(Button1, Button2, 1.26f); }
void OutroCutscene::PunchContinue2() { press(Button2, Button3, 1.f); }
void OutroCutscene::PunchContinue3() { press(Button3, Button4, 1.26f); }
void OutroCutscene::PunchContinue4() { press(Button4, {}, 0.f); }

// ---------------------------------------------------------------- what the sequence calls

void OutroCutscene::ActivateComboButton() { hud::setShown(Button1, true); }

void OutroCutscene::TimeCHange() { setTimeScale(kBuildUpScale); }

void OutroCutscene::ChangePosition() { object().setPosition(kSecondPosition); }

void OutroCutscene::Punch1() {
    if (player) player->setPosition(kPlayerPunchPosition);
    if (playerAnimator) playerAnimator->setTrigger(kPlayerHitTrigger);
    if (oppAnimator) oppAnimator->setTrigger(kOpponentReactionTrigger);
    auto& random = engine().random();
    // The end values are exclusive, so x falls in -650 to 649 and y in -376 to 99.
    const int x = random.rangeExclusive(kButton2MinX, kButton2EndX);
    const int y = random.rangeExclusive(kButton2MinY, kButton2EndY);
    if (Button2) {
        if (const auto rect = Button2->get<engine::RectBox>())
            rect->setAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
        Button2->setActive(true);
    }
    hud::setShown(Button1, false);
    // Set before the delayed Punch, which reads it to choose where the effect appears.
    EffectPlaceIndex = 1;
    callLater("Punch", kPunchDelay);
}

void OutroCutscene::Punch() {
    playVoice(maleVoice, femaleVoice);
    // Places count from 1, the vector from 0: index 1 uses element 0. An index outside the list,
    // or an empty place, is logged and skipped, but the voice has already played by then.
    const int place = EffectPlaceIndex - 1;
    if (!effect || place < 0 || place >= static_cast<int>(effectPlaces.size()) || !effectPlaces[place]) {
        engine::Log::warning("OutroCutscene.Punch: no effect or no effect place " + std::to_string(EffectPlaceIndex));
        return;
    }
    tempEffect = engine().clone(effect, effectPlaces[place]);
    showAtOrigin(tempEffect);
    tempEffect->destroyAfter(kEffectLife);
}

void OutroCutscene::PunchEffect2() { playVoice(maleVoiceDeath, femaleVoiceDeath); }

// Shows the scene's own effect3 object rather than a copy, so unlike the effect in Punch it gets
// no timed removal.
void OutroCutscene::PunchEffect3() { showAtOrigin(effect3); }

void OutroCutscene::KOEffect() { hud::setShown(koEffect, true); }

// ---------------------------------------------------------------- the end

void OutroCutscene::DestroyMe() {
    engine::Log::info("Alpha");
    // A later call stops here, so the match can't be ended twice.
    if (!beginHandOver()) return;
    endMatchAfterOutro("OutroCutscene.DestroyMe");
    object().destroy();
    // The scale belongs to the engine's clock and would outlast the scene, leaving the game at the
    // closing or between-windows speed.
    setTimeScale(1.f);
}

// Without a second fighter or its definition this is false, so playVoice falls back to the female
// clip.
bool OutroCutscene::opponentIsMale() {
    const auto fighter2 = FightFramework::fighter2;
    return fighter2 && fighter2->myDefinition && fighter2->myDefinition->gender == fightkit::FighterGender::Male;
}

void OutroCutscene::playVoice(const engine::SoundClip& male, const engine::SoundClip& female) {
    if (!ControllerScript::isSoundOn()) return;
    if (audioSource) audioSource->playOneShot(opponentIsMale() ? male : female);
    // The blow has its own source, so it sounds together with the voice.
    if (audioSource2) audioSource2->playOneShot(punchAudio);
}

void OutroCutscene::setTimeScale(float scale) { engine().clock().setTimeScale(scale); }

// Passes on the base's handles and then this class's own; a new handle field needs a line here.
// The static Share is left out.
void OutroCutscene::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<OutroCutscene, CutsceneListenerBase>::remapHandles(remap);
    remap(player);
    remap(opponent);
    remap(playerAnimator);
    remap(oppAnimator);
    remap(Button1);
    remap(Button2);
    remap(Button3);
    remap(Button4);
    remap(Button5);
    remap(progressBar);
    remap(effect);
    remap(effectPlaces);
    remap(tempEffect);
    remap(effect3);
    remap(koEffect);
    remap(audioSource);
    remap(audioSource2);
}

// The names used with callLater (SLowmo, barfill, Punch, KOEffect, DestroyMe) have to be listed
// here exactly as spelled there.
void OutroCutscene::declareOperations(engine::Operations<OutroCutscene>& ops) {
    ops.add("SLowmo", &OutroCutscene::SLowmo);
    ops.add("barfill", &OutroCutscene::barfill);
    ops.add("TimeReset", &OutroCutscene::TimeReset);
    ops.add("OutroEnding", &OutroCutscene::OutroEnding);
    ops.add("PunchContinue1", &OutroCutscene::PunchContinue1);
    ops.add("PunchContinue2", &OutroCutscene::PunchContinue2);
    ops.add("PunchContinue3", &OutroCutscene::PunchContinue3);
    ops.add("PunchContinue4", &OutroCutscene::PunchContinue4);
    ops.add("ActivateComboButton", &OutroCutscene::ActivateComboButton);
    ops.add("TimeCHange", &OutroCutscene::TimeCHange);
    ops.add("ChangePosition", &OutroCutscene::ChangePosition);
    ops.add("Punch1", &OutroCutscene::Punch1);
    ops.add("Punch", &OutroCutscene::Punch);
    ops.add("PunchEffect2", &OutroCutscene::PunchEffect2);
    ops.add("PunchEffect3", &OutroCutscene::PunchEffect3);
    ops.add("KOEffect", &OutroCutscene::KOEffect);
    ops.add("DestroyMe", &OutroCutscene::DestroyMe);
}

} // namespace game
