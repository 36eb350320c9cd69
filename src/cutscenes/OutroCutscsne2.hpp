#pragma once
// OutroCutscsne2: the punch-bar finisher. The sequence stops on the two fighters with the round girl
// watching; for 25 s the player taps the two punch buttons to fill a punch bar that leaks all the
// time. Above 0.8 when the time is up, the sequence plays on for 7 s; otherwise the screen fades.
// Either way the match then ends once, by the outro's road; the time scale and the pad stay as
// they are.
#include <memory>
#include <vector>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {
class Image;
class Scrollbar;
class SoundPlayer;
}

namespace game {

class OutroCutscsne2 : public engine::ComponentOf<OutroCutscsne2, CutsceneListenerBase> {
public:
    static constexpr float kTappingPhase = 25.f;
    static constexpr float kLeadIn = 1.3f;
    static constexpr float kStartFade = 0.3f;
    static constexpr float kFailFade = 0.2f;
    static constexpr float kPlayOn = 7.f;
    static constexpr float kLeakPerSecond = 0.04f;
    static constexpr float kPerTap = 0.06f;
    // Exactly this much at the end is not enough.
    static constexpr float kThreshold = 0.8f;
    static constexpr float kEffectLife = 1.5f;
    static constexpr int kRightSide = 1;

    engine::Handle<engine::Image> progressBar, punchBar;
    engine::Handle<engine::Scrollbar> progressHandle;  // taken from the timer bar at the start
    engine::Handle<engine::Object> Button1, Button2;
    // Set by the starter.
    engine::Handle<engine::Object> player, opponent, lady, heartEffect, hitEffect;
    engine::Handle<engine::Animator> playerAnimator, oppAnimator;
    engine::Handle<engine::Object> playerPosition, opponentPosition, ladyPosition, heartEffectPosition;
    std::shared_ptr<const engine::AnimationGraph> playerController_, opponentController;
    engine::Handle<engine::Object> effect;                  // the hit effect's template
    std::vector<engine::Handle<engine::Object>> effectPlaces;  // 0 left, 1 right
    engine::Handle<engine::SoundPlayer> audioSource, audioSource2;
    engine::SoundClip maleVoice, femaleVoice, punchAudio;

    float PunchBarValue() const { return punchBarValue; }
    void PunchBarValue(float value);

    void onFirstFrame() override;
    // The leak.
    void onFrame() override;
    engine::Routine ProgressBar(float seconds);
    // A tap: side 1 the right punch, any other the left.
    void Punch1(int side);
    void DestroyMe();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<OutroCutscsne2>& ops);

private:
    void SetBarValue(float value);

    float punchBarValue = 0.f;
};

} // namespace game
