#pragma once
// OutroCutscene: the timed-punch finisher ("SubMenus/OutroTimedPunch"). The outro start fills the
// template with fresh copies of both fighters and their animators and spawns it; the scene plays
// its sequence from 8.51 s and offers four punch buttons in turn, each in a short window of slow
// motion with a draining timer bar. Four presses end with the knock-out; a missed window jumps to
// the sequence's closing part. Either way the match then ends as every outro ends it.
//
// The window timer adds 0.01 a frame besides the scaled frame time, so how long a window lasts in
// real time depends on the frame rate (about 165 frames for the first window at 60 a second); the
// game has always played that way.
#include <memory>
#include <string>
#include <vector>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {
class Animator;
class Image;
class SoundPlayer;
}

namespace game {

class OutroCutscene : public engine::ComponentOf<OutroCutscene, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/OutroTimedPunch";
    static constexpr const char* kControllerPath = "OutroTimedPunch/Fighters";
    static constexpr const char* kPlayerHitTrigger = "RightHit1";
    static constexpr const char* kOpponentReactionTrigger = "Punch_Reaction_1";

    static constexpr engine::Vec3 kStartPosition{52.8f, 9.978f, -85.87f};
    static constexpr engine::Vec3 kSecondPosition{49.6f, 9.978f, -85.87f};
    static constexpr engine::Vec3 kPlayerPunchPosition{-50.72f, -10.74f, 84.37f};
    static constexpr engine::Vec3 kBarUnderButton{-1.7805f, 0.f, 0.f};
    static constexpr double kSequenceStart = 8.51;
    static constexpr double kClosingPart = 40.0;
    static constexpr float kFirstWindowDelay = 0.6f;

    // The first window is the slowest and longest; the bar drains over the window in scaled time.
    static constexpr float kFirstWindowScale = 0.02f;
    static constexpr float kFirstTimeOut = 1.7f;
    static constexpr float kFirstBarDelay = 0.001f;
    static constexpr float kFirstBarDrain = 0.058f;
    static constexpr float kWindowScale = 0.08f;
    static constexpr float kTimeOut = 1.5f;
    static constexpr float kBarDrain = 0.17f;
    static constexpr float kFrameAllowance = 0.01f;

    static constexpr float kBetweenWindowsScale = 0.8f;
    static constexpr float kBuildUpScale = 0.15f;
    static constexpr float kClosingScale = 1.45f;
    static constexpr float kKnockOutDelay = 2.f;
    static constexpr float kEndAfterLastPress = 3.5f;
    static constexpr float kEndAfterMiss = 4.2f;
    static constexpr float kPunchDelay = 0.1f;
    static constexpr float kEffectLife = 1.5f;
    // Where the second button may come up, in anchored pixels (upper bounds exclusive).
    static constexpr int kButton2MinX = -650, kButton2EndX = 650;
    static constexpr int kButton2MinY = -376, kButton2EndY = 100;

    static inline engine::Handle<OutroCutscene> Share{};

    // Set by the outro start.
    engine::Handle<engine::Object> player, opponent;
    engine::Handle<engine::Animator> playerAnimator, oppAnimator;
    // Set in the template.
    std::shared_ptr<const engine::AnimationGraph> playerController_, opponentController;
    engine::Handle<engine::Object> Button1, Button2, Button3, Button4;
    engine::Handle<engine::Object> Button5;  // the button offered now
    engine::Handle<engine::Image> progressBar;
    engine::Handle<engine::Object> effect;  // a template
    std::vector<engine::Handle<engine::Object>> effectPlaces;
    int EffectPlaceIndex = 1;  // from 1
    engine::Handle<engine::Object> tempEffect;
    engine::Handle<engine::Object> effect3, koEffect;
    engine::Handle<engine::SoundPlayer> audioSource, audioSource2;
    engine::SoundClip maleVoice, maleVoiceDeath, femaleVoice, femaleVoiceDeath, punchAudio, outroBg;

    float TimeOut = 100.f;
    float Timer_ = 0.f;
    bool ButtonClicked = false;  // a window is open
    bool end = true;             // the missed-window ending has not run yet

    // The event "Outro" with its one parameter by match mode; none outside the map, knockout and
    // multiplayer modes. Sent only while the analytics suite is ready.
    static void StartingAnalytics();

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    // --- Windows ---
    void SLowmo();
    void barfill();
    void TimeReset();
    void OutroEnding();
    void PunchContinue1();
    void PunchContinue2();
    void PunchContinue3();
    void PunchContinue4();

    // --- What the sequence calls ---
    void ActivateComboButton();
    void TimeCHange();
    void ChangePosition();
    void Punch1();
    void Punch();
    void PunchEffect2();
    void PunchEffect3();
    void KOEffect();

    // Ends the match once, whichever of the last press and a missed window asks first.
    void DestroyMe();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<OutroCutscene>& ops);

private:
    // Closes the open window on `pressed` and offers `next` after `nextWindowIn` (no next: the end).
    void press(const engine::Handle<engine::Object>& pressed, const engine::Handle<engine::Object>& next,
               float nextWindowIn);
    void drainBar(float duration);
    // Player 2's fighter voiced as a man only when its definition says Male.
    static bool opponentIsMale();
    void playVoice(const engine::SoundClip& male, const engine::SoundClip& female);
    void setTimeScale(float scale);
};

} // namespace game
