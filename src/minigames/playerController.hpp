#pragma once
// playerController: the fighter's stand in the cannon shooter. It dresses the stand with the
// player's fighter, turns the four punch buttons into fists, counts the score (never below 0),
// takes the projectiles that reach the fighter, celebrates when the time is up and opens the
// summary that pays.
//
// The model is the game's numbering, "PlayersGloves/" + (fighter + 1): fighter 0 has no model 0.
// Without a model the game still runs, fists and all; only the fighter's animations are missing.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/engine/physics/ContactListener.hpp"

namespace engine {
class Animator;
class CollisionShape;
class Object;
class SoundPlayer;
class Text;
}

namespace game {

class Cannon;
class shootingSystem;

class playerController : public engine::ComponentOf<playerController>, public engine::ContactListener {
public:
    static constexpr const char* kModelStem = "PlayersGloves/";
    static constexpr float kLoadingTime = 7.f;
    static constexpr float kHitTextTime = 0.6f;
    static constexpr int kScoredText = 0;
    static constexpr int kHurtText = 1;
    // The fighters whose cry is the second one.
    static constexpr int kSecondCryFighters[] = {6, 8, 13, 15};

    engine::Handle<engine::Object> player;      // the fighter model made for this game
    engine::Handle<engine::Object> controller;  // the control pad
    engine::WeakHandle<shootingSystem> shootingSystemRef;
    engine::Handle<Cannon> cannonObj;           // its audio source cries out
    std::shared_ptr<const engine::AnimationGraph> animatorController;
    engine::Handle<engine::Object> menu, pauseMenu, loadingMenu;
    std::vector<engine::Handle<engine::Object>> animatedGameobjects;  // the four fists' holders
    engine::SoundClip hitSound{"hit", 0.3f};
    std::vector<engine::SoundClip> damageSound{{"damage_cry", 0.8f}, {"damage_cry_2", 0.8f}};
    engine::SoundClip manHurt{"man_hurt", 0.7f};
    engine::Handle<engine::Object> Canvas, summaryMenu;
    engine::Handle<engine::Text> scoreText;
    int score = 0;
    std::vector<engine::Handle<engine::Object>> hitScore;  // 0: a smash, 1: a hit taken
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::SoundPlayer> audioSource;
    int prevCollider = 0;
    bool active = true;

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onContactBegin(const engine::Contact& contact) override;
    void onTriggerBegin(const engine::Contact& contact) override;

    void updateScore(int change);
    void ActivateCollider(int collider);
    void Celeberate();
    void PlaySound(const engine::SoundClip& clip);
    void DeactiveLoading();
    void showHitText(int which);
    void HideScoredText();
    void HideHurtText();
    // The stand's capsule: a trigger lets the first kind of projectile in, solid it strikes.
    engine::Handle<engine::CollisionShape> standShape() const;
    // The summary opened at the end, or null before.
    const engine::Handle<engine::Object>& summary() const { return summary_; }

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<playerController>& ops);

private:
    void readPunches();
    void projectileReached(const engine::Contact& contact, bool intoTrigger);
    engine::Routine celebrate();

    engine::Handle<engine::Object> summary_;
};

} // namespace game
