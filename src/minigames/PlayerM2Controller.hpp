#pragma once
// PlayerM2Controller: the fighter and the state of the breakable-object meter game, in its own
// scene "MiniGame2". Every action costs part of a budget of 100: a perfect chop 12 and breaks an
// object, a good chop 25 and takes two, a miss 25 and hurts. A broken object scores and is replaced
// while the budget lasts; once it is spent the summary pays Score × 10 + 10, or Score × 20 + 20
// through a rewarded ad, once.
//
// The scene runs without the menu scene: the shared header and its coin effect went with it, so the
// header steps act only when they are there. Every way out loads the menu scene again and then
// takes the bridge's step (the episode menu, or the main menu the bridge opens anyway).
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"

namespace engine {
class Animator;
class Engine;
class Image;
class Object;
class SoundPlayer;
class Text;
}

namespace game {

class CameraM2;
class MeterScript;

class PlayerM2Controller : public engine::ComponentOf<PlayerM2Controller> {
public:
    static constexpr const char* kSceneName = "MiniGame2";
    static constexpr const char* kMenuSceneName = "MainMenu";
    static constexpr const char* kAvatarStem = "CharacterAvatar/";
    static constexpr int kBudget = 100;
    static constexpr int kPerfectCost = 12;
    static constexpr int kGoodCost = 25;
    static constexpr int kMissCost = 25;
    static constexpr int kPerfectDamage = 100;
    static constexpr int kGoodDamage = 50;
    static constexpr float kChopSettle = 0.01f;
    static constexpr float kChopBeforeEnd = 0.65f;
    static constexpr float kShakeAfterChop = 0.25f;
    static constexpr float kSummaryPastState = 4.f;
    static constexpr float kSummaryShowDelay = 0.2f;
    static constexpr float kCloseDelay = 3.f;

    static inline engine::Handle<PlayerM2Controller> share{};

    engine::Handle<engine::Animator> animator;
    std::shared_ptr<const engine::AnimationGraph> animatorController;
    engine::Handle<engine::SoundPlayer> AudioSource;
    engine::SoundClip HitSound{"chop_hit", 0.3f};
    engine::SoundClip DamageSound{"fighter_hurt", 0.6f};
    engine::Handle<CameraM2> camera;
    int Health = kBudget;
    int Damage = 0;
    engine::Handle<engine::Image> HealthBar, PlayerAvatar;
    engine::Handle<engine::Object> ChopCollider, SpawnPoint;
    std::vector<engine::Handle<engine::Object>> BreakAbleObjects;
    engine::Handle<MeterScript> Meter;
    engine::Handle<engine::Text> ScoreText;
    int Score = 0;
    engine::Handle<engine::Object> GameOverMenu, pauseMenuParent, controlPadButtonParent, pauseBtn;
    engine::Handle<engine::Text> summaryScore, summaryCoin, summaryCoin2X;
    engine::Handle<engine::Object> claimBtn, claim2xBtn;
    engine::Handle<engine::Image> playerImage;  // the summary's fighter
    engine::Handle<engine::Object> Player;      // the fighter model made for this game
    // The window draws no models: this picture stands for the object in place, whole, cracked or
    // in pieces.
    engine::Handle<engine::Image> objectView;

    void onWake() override;
    void onFirstFrame() override;
    // After the routines, so the picture shows what this frame spawned or broke.
    void onLateFrame() override;

    // --- Controls of the scene ---
    void OnClickPuaseMenu();
    void OnClickContinue();
    void GoToHome();
    void Next();
    void WatchVideoAdsClicked();
    void Next2X();
    void AfterAd();
    void NextBtn();
    void SpawnNewObject(float seconds);

    // --- Inside the game ---
    void AttackPrim();
    void AttackSec();
    void GetHit();
    void UpdateHealth(int cost);
    void UpdateScore();
    void Celeberate();
    void SpawnObject(float seconds);

    int plainAmount() const { return Score * 10 + 10; }
    int doubleAmount() const { return Score * 20 + 20; }
    // Takes the summary's one payout for `handler`; false (logged) once it is taken.
    bool takePayout(const char* handler);
    bool paid() const { return paid_; }
    void setClaimsInteractable(bool on);
    // Seconds of the fighter's current animation state; 0 without an animator.
    float currentStateLength() const;
    bool gameOver() const { return gameOver_; }
    // The object spawned last, null before the first.
    const engine::Handle<engine::Object>& currentObject() const { return current_; }

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<PlayerM2Controller>& ops);

private:
    void attack(int cost, int damage);
    void PlaySound(const engine::SoundClip& clip);
    void spawnNow();
    void askForDouble(const char* who);
    // Leaves for the menu scene; `episodeMenu` then opens the episode menu over it.
    void leave(const char* who, bool episodeMenu);
    static void postEpisodeMenu(engine::Engine& e, const std::string& step);
    engine::Routine spawnAfter(float seconds);
    engine::Routine chop();
    engine::Routine showSummary();

    engine::Handle<engine::Object> current_;
    bool gameOver_ = false;
    bool paid_ = false;
    bool left_ = false;
};

} // namespace game
