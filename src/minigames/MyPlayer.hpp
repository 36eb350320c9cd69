#pragma once
// MyPlayer: the ball the player's fighter rides down the tower. While the screen is held it drops,
// smashing each ring whose good part it lands on; released, it bounces on whatever it meets. A bad
// part hit while held hurts (the hold is let go and bad parts do nothing for 2.3 s), the fifth such
// hit kills, and the finish platform ends the level, held or not. Holding fills the overpower gauge;
// a full gauge doubles each ring's score for a while and protects from nothing.
//
// The fighter is the game's numbering, "PlayersGloves/" + (fighter + 1); without a model the run
// goes on with the ball alone.
#include <memory>
#include <string>

#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/physics/ContactListener.hpp"

namespace engine {
class Animator;
class Body;
class Image;
class Object;
}

namespace game {

class MyPlayer : public engine::ComponentOf<MyPlayer>, public engine::ContactListener {
public:
    enum class PlayerState { Prepare = 0, Play = 1, Dead = 2, Finish = 3 };

    static constexpr const char* kModelStem = "PlayersGloves/";
    static constexpr const char* kFinishTag = "Finish";
    static constexpr const char* kFinishName = "LastPlatform(Clone)";
    static constexpr float kHurtLock = 2.3f;
    static constexpr float kHurtSparkTime = 0.5f;
    static constexpr float kCameraDelay = 0.2f;
    static constexpr float kSummaryAfterDeath = 5.f;
    static constexpr float kSummaryAfterFinish = 6.5f;
    static constexpr int kFighterSlot = 6;  // the child of the ball's parent that carries the fighter
    static constexpr float kTopAboveLevel = 10.f;
    static constexpr float kGaugeShownFrom = 0.3f;

    engine::Handle<engine::Body> _rb;
    float _overpowerBuildUp = 0.f;
    engine::Handle<engine::Object> splashEffect;
    bool _isClicked = false, _isOverPowered = false;
    float _moveSpeed = 500.f, _speedLimit = 5.f, _bounceSpeed = 250.f;
    engine::Handle<engine::Animator> playerAnimator;
    bool isButtonClick = false;
    PlayerState playerState = PlayerState::Prepare;
    engine::SoundClip bounceClip{"jumper_bounce", 0.2f}, deadClip{"jumper_dead", 1.f}, breakClip{"jumper_break", 0.3f},
        winClip{"jumper_win", 1.5f}, _overpowerBreakClip{"jumper_overpower_break", 0.3f}, actionClip{"jumper_action", 0.5f},
        hurtClip{"jumper_hurt", 0.5f}, clapClip{"jumper_clap", 2.f}, loseClip{"jumper_lose", 1.5f};
    int currentBrokenPlatforms = 0, totalPlatforms = 0;
    engine::Handle<engine::Object> _overpowerBar;
    engine::Handle<engine::Image> _overpowerFill;
    engine::Handle<engine::Object> _fireEffect, winEffect, myParticle, myParticle2, winParticle;
    bool isHealthOver = false;
    int damageCounter = 0;
    engine::Handle<engine::Object> myCurrentPlayer;
    std::shared_ptr<const engine::AnimationGraph> animatorController;

    void onFirstFrame() override;
    void onFrame() override;
    void onFixedStep() override;
    void onContactBegin(const engine::Contact& contact) override;
    void onContactStay(const engine::Contact& contact) override;

    void ClickButtonDown() { isButtonClick = true; }
    void ClickButtonUp() { isButtonClick = false; }
    void IncreaseScore();
    void changePlayerPos();
    void HurtOver();
    void HideHurtSpark();
    void AfterDeath();
    void AfterCelebration();

    // The health bar's fill after `hits` bad hits since the last reset.
    static float healthAfter(int hits) { return 1.f - (static_cast<float>(hits) * 0.25f - 0.05f); }

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<MyPlayer>& ops);

private:
    void dressFighter();
    void showFirstStage();
    void updateGauge(float dt);
    void bounce();
    void hurt();
    void die();
    void finish();
    void play(const char* state);
    void playClip(const engine::SoundClip& clip, float volume = 1.f);
    void showSummary();
};

} // namespace game
