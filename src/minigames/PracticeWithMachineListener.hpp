#pragma once
// PracticeWithMachineListener: the practice machine, a one-screen bout of the player's fighter
// against a punching robot. Every landed strike scores a point and wears the robot's bar down a
// little; five times a bout the robot attacks on a timetable (a warning 2 s before, the punch half
// a second after the wind-up) and a punch that lands while the fighter is not dodging knocks him
// down: a third of his bar and ten points. The bout ends at 63 s, on an empty robot bar, at the
// third knock-down or when the robot's attacks are spent; an outro plays and the mini-game summary
// pays score + 1 coins.
//
// The attack loop, the knock-down, the trailing bars and the scheduled calls all run on game time,
// so a pause (time scale 0) freezes the bout while the interstitial overlay runs on real time.
#include <array>
#include <memory>
#include <string>

#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {
class Animator;
class ClipPlayer;
class Image;
class Object;
class SoundPlayer;
class Text;
}

namespace game {

class PracticeWithMachineListener : public engine::ComponentOf<PracticeWithMachineListener> {
public:
    static constexpr const char* kTemplatePath = "PracticeWithMachine";
    static constexpr int kAttacks = 5;
    static constexpr int kTimetableRows = 3;
    static constexpr int kStrikePoints = 7;
    static constexpr int kBreakingEffect = 7;
    static constexpr float kBoutLength = 63.f;
    static constexpr float kWarningTime = 2.f;
    static constexpr float kWindUp = 0.5f;
    static constexpr float kSecondBlow = 0.4f;
    static constexpr float kKnockDownLoss = 0.33f;
    static constexpr float kStrikeWear = 0.003f;
    static constexpr double kDamagedBelow = 0.55;
    static constexpr float kBreakingBelow = 0.5f;
    static constexpr int kKnockDownCost = 10;
    // The bout ends when this many knock-downs are left (the third of them).
    static constexpr int kLastStanding = 2;
    // The pad button the dodge is held on.
    static constexpr const char* kDodgeButton = "P1Button5";

    // The one bout; the animation-state markers reach it here.
    static inline engine::Handle<PracticeWithMachineListener> Share{};

    engine::Handle<engine::Object> robot;  // the template, then the robot made from it
    engine::Handle<engine::Object> loadingMenu, gameMenu, pauseMenu;
    engine::Handle<engine::Object> summaryMenu;
    engine::Handle<engine::Object> HitEffect, robotEffect, robotBreaking, coin, warning;
    engine::Handle<engine::Object> dodge;
    engine::Handle<engine::Image> playerLifeBar, oppLifeBar, playerAvatar, damagebarAfter, damagebarAfter2;
    engine::HeldRoutine barRoutine, trailRoutine;  // held and never used, as in the bout's first build
    float damageBarVelocity = 0.f;
    engine::Handle<engine::Object> camera;
    std::shared_ptr<const engine::AnimationGraph> playerAnimator;
    std::array<engine::Handle<engine::Object>, kStrikePoints> hit{};
    engine::Handle<engine::Text> scoreText, playerName;
    engine::Handle<engine::SoundPlayer> audioSource, audioSource1;
    engine::SoundClip punchSound{"robot_punch", 0.6f};
    engine::SoundClip robotHitSound{"robot_hit", 0.3f};
    engine::SoundClip robotHitSound2{"robot_hit_2", 0.3f};
    engine::SoundClip robotMovement{"robot_movement", 0.5f};
    engine::SoundClip warningSound{"robot_warning", 2.f};
    engine::Handle<engine::Object> outroWon, outroLost;
    engine::Handle<engine::Text> loadingText;
    float delay = 0.1f;
    int score = 0;
    int robotHitCount = kAttacks;
    int waitTime = 0;
    int dodgedHits = kAttacks;
    bool gameEnded = false;
    std::array<std::array<int, kAttacks>, kTimetableRows> hitDuratios{{
        {12, 12, 12, 12, 12},
        {17, 10, 15, 8, 10},
        {13, 5, 22, 8, 12},
    }};
    // 0-3 the four strikes, 4 the double punch, 5 and 6 the left-right's blows, 7 the breaking robot.
    std::array<engine::Handle<engine::ClipPlayer>, kStrikePoints + 1> effects{};
    engine::Handle<engine::Object> player;
    engine::Handle<engine::Animator> rAnimator, pAnimator, camAnimator;
    engine::Handle<engine::Object> rigidbodyRobot;
    int Easetype = 0;
    bool robotHit = false;
    bool playerStanding = true;
    bool outroPlayed = false;

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    // The four attack buttons, 1 to 4.
    void PlayAnimation(int buttonNum);
    void DodgeMove();
    void DodgeEnd();
    void DeductScore();
    void addScore();
    void PauseGame();
    void Resume();
    void GoToMainMenu();
    void Destroy();
    void ShowBanner();
    void DeactiveLoading();
    void OnGameEnd();
    void OnGameWon();

    // The outro that was made, or null before the end.
    const engine::Handle<engine::Object>& outro() const { return outro_; }
    const engine::Handle<engine::Object>& summary() const { return summary_; }

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<PracticeWithMachineListener>& ops);

private:
    engine::Routine countLoading();
    engine::Routine RandAnim();
    engine::Routine knockDown();
    engine::Routine robotReaction(int buttonNum);
    engine::Routine trailRobotBar();
    void glide(const engine::Handle<engine::Image>& trail, const engine::Handle<engine::Image>& bar, float smoothTime);
    void makeActors();
    void makeEffects();
    void restartEffect(int index);
    void shakeCamera();
    void playOn(const engine::Handle<engine::SoundPlayer>& source, const engine::SoundClip& clip);
    void setDodgeInteractable(bool on);
    void showScore();
    void clickSound() const;
    void readDodgePad();

    engine::Handle<engine::Object> outro_, summary_;
};

} // namespace game
