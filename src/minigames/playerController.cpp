/*
 * Builds the fighter from a template, reads the punch pad each frame while active is set, and
 * turns contacts with live projectiles into lost points, cries and animations. A punch shows one
 * fist holder, whose colliderFunction adds points through updateScore. Both classes share
 * GameConstants::selfDefenceButtonsBool, so the first contact to clear it decides whether a shot
 * scores or hurts. Celeberate stops punch input, waits out the animation, then hands the score to
 * a cloned summary. The animator stays null when no model loads, so its uses are guarded.
 */
#include "minigames/playerController.hpp"

#include <algorithm>
#include <iterator>

#include "fight/HudLookup.hpp"
#include "minigames/Cannon.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "minigames/colliderFunction.hpp"
#include "minigames/projectileScript.hpp"
#include "minigames/shootingSystem.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "platform/engine/ui/Text.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace game {

using Banner = AdController::BannerAdTypes;

namespace {

// This name and the next serve twice: as an animator parameter that readPunches writes and as a
// state tag that it tests.
constexpr const char* kAttack = "Attack";
constexpr const char* kAttacking = "Attacking";
constexpr const char* kDirection = "Direction";
constexpr engine::Vec3 kKindZeroEffectAt{0.f, 3.5f, 0.f};
constexpr float kCelebrationSettle = 0.1f;

// One row ties a pad button to a fist index and two animator values. P1Button3, for example, shows
// fist 2 with Attack -1 and, from rest, Direction -1.
struct Punch {
    const char* button;
    float direction;  // only set while "Direction" is 0
    int collider;
    float attack;
};
// The first of these pressed in a frame acts; the rest wait for their own frame.
constexpr Punch kPunches[] = {
    {"P1Button1", 1.f, 0, 2.f},
    {"P1Button2", 1.f, 1, 1.f},
    {"P1Button3", -1.f, 2, -1.f},
    {"P1Button4", -1.f, 3, -2.f},
};

} // namespace

// The MREC_ADNETWORK banner accompanies the loading screen: DeactiveLoading takes both away after
// kLoadingTime, 7 s.
void playerController::onWake() {
    audioSource = object().get<engine::SoundPlayer>();
    AdController::TryShowBannerAd(Banner::MREC_ADNETWORK);
    AdController::TryHideBannerAd(Banner::BANNER);
    callLater("DeactiveLoading", kLoadingTime);
}

void playerController::onFirstFrame() {
    const std::string path = kModelStem + std::to_string(GameConstants::getCurrentPlayer() + 1);
    if (auto model = engine().loadTemplate(path)) {
        player = engine().clone(model, objectHandle());
        player->setLocalPosition({});
        animator = player->get<engine::Animator>();
        if (!animator) animator = player->add<engine::Animator>();
        if (animatorController) animator->setGraph(animatorController);
        // Root motion stays off so that a clip cannot carry the model away from the stand's
        // origin, where it was just placed.
        animator->applyRootMotion = false;
    } else {
        engine::Log::error("playerController: no fighter model \"" + path + "\"; the game goes on without it");
    }
    hud::setShown(pauseMenu, true);
    if (scoreText) scoreText->setText("Score : 0");
    if (const auto music = BackgroundMusicController::mInstance) {
        music->playBgsound(music->gameSound);
        music->playCrowdSound();
    }
}

void playerController::onFrame() {
    if (active) readPunches();
}

void playerController::readPunches() {
    const auto pad = controller ? controller->get<engine::TouchPad>() : engine::Handle<engine::TouchPad>{};
    const Punch* pressed = nullptr;
    if (pad)
        for (const Punch& p : kPunches)
            if (pad->buttonDown(p.button)) {
                pressed = &p;
                break;
            }
    if (pressed) {
        // Direction keeps the side of the punch that found it at 0. With Direction at 1 from
        // P1Button1, pressing P1Button3 changes Attack to -1 but leaves Direction at 1.
        if (animator && animator->getFloat(kDirection) == 0.f) animator->setFloat(kDirection, pressed->direction);
        ActivateCollider(pressed->collider);
        if (animator) {
            animator->setBool(kAttacking, true);
            animator->setFloat(kAttack, pressed->attack);
        }
    } else if (animator && !animator->currentStateHasTag(kAttack) && animator->getBool(kAttacking)) {
        // Reached only when no button went down this frame and the current state has lost the
        // Attack tag, so a punch still playing keeps its parameters.
        animator->setBool(kAttacking, false);
        animator->setFloat(kAttack, 0.f);
    }
    if (animator && !animator->currentStateHasTag(kAttacking)) animator->setFloat(kDirection, 0.f);
}

void playerController::ActivateCollider(int collider) {
    if (collider < 0 || collider >= static_cast<int>(animatedGameobjects.size())) {
        engine::Log::warning("playerController.ActivateCollider: no fist " + std::to_string(collider));
        return;
    }
    // Hiding comes before showing: for the same fist twice running, the reverse order would leave
    // it hidden. prevCollider starts at 0, so the first punch hides holder 0 before showing its
    // own.
    if (prevCollider >= 0 && prevCollider < static_cast<int>(animatedGameobjects.size()))
        hud::setShown(animatedGameobjects[static_cast<std::size_t>(prevCollider)], false);
    const auto& fist = animatedGameobjects[static_cast<std::size_t>(collider)];
    hud::setShown(fist, true);
    if (fist && fist->child(0) && fist->child(0)->child(0))
        if (const auto swing = fist->child(0)->child(0)->get<colliderFunction>()) swing->PlaySound();
    prevCollider = collider;
}

void playerController::updateScore(int change) {
    score += change;
    if (scoreText) scoreText->setText("Score : " + std::to_string(score));
}

// An index with no entry in hitScore is ignored. Otherwise the text shows at once and its own hide
// call follows after kHitTextTime, 0.6 s.
void playerController::showHitText(int which) {
    if (which < 0 || which >= static_cast<int>(hitScore.size())) return;
    hud::setShown(hitScore[static_cast<std::size_t>(which)], true);
    callLater(which == kScoredText ? "HideScoredText" : "HideHurtText", kHitTextTime);
}

void playerController::HideScoredText() {
    if (hitScore.size() > kScoredText) hud::setShown(hitScore[kScoredText], false);
}

void playerController::HideHurtText() {
    if (hitScore.size() > kHurtText) hud::setShown(hitScore[kHurtText], false);
}

engine::Handle<engine::CollisionShape> playerController::standShape() const { return object().get<engine::CollisionShape>(); }

void playerController::onContactBegin(const engine::Contact& contact) { projectileReached(contact, false); }

void playerController::onTriggerBegin(const engine::Contact& contact) {
    // Only the stand's own trigger lets a projectile in; a projectile turned trigger striking the
    // solid stand is the same hit as a solid one.
    projectileReached(contact, contact.ownShape && contact.ownShape->isTrigger);
}

void playerController::projectileReached(const engine::Contact& contact, bool intoTrigger) {
    const auto projectile = projectileScript::firedOn(contact.other);
    if (!projectile || !GameConstants::selfDefenceButtonsBool) return;
    // Clearing the flag here also keeps a fist that touches this projectile later from scoring,
    // until something sets the flag again.
    GameConstants::selfDefenceButtonsBool = false;
    if (intoTrigger) {
        // A projectile let into the trigger stops falling and becomes a trigger itself, so it no
        // longer pushes against solid shapes.
        if (const auto body = contact.other->get<engine::Body>()) body->setUseGravity(false);
        if (const auto shape = contact.other->get<engine::CollisionShape>()) shape->isTrigger = true;
        contact.other->setLocalEulerAngles({0, 0, 90});
    }
    if (animator) {
        if (projectile->Tag == "Bullet Left") animator->play("DamageLeft");
        if (projectile->Tag == "Bullet Right") animator->play("DamageRight");
    }
    // At score 0 nothing is taken and no hurt text shows, though the code below still runs; at 1
    // the score drops to 0 and the text appears.
    if (score > 0) {
        updateScore(-1);
        showHitText(kHurtText);
    }
    const int fighter = GameConstants::getCurrentPlayer();
    // The list holds fighter numbers as stored, without the + 1 used for model names: fighter 6
    // gets damageSound[1], fighter 7 gets damageSound[0].
    const bool secondCry = std::find(std::begin(kSecondCryFighters), std::end(kSecondCryFighters), fighter) !=
                           std::end(kSecondCryFighters);
    if (damageSound.size() > 1) PlaySound(damageSound[secondCry ? 1 : 0]);
    if (cannonObj) cannonObj->PlaySound(manHurt);
    if (intoTrigger)
        if (const auto game = shootingSystemRef.lock()) game->InstantiatePartical(kKindZeroEffectAt);
}

void playerController::Celeberate() { startRoutine(celebrate(), "Celeberate"); }

engine::Routine playerController::celebrate() {
    // Only punch input is switched off; a projectile can still take a point until the summary
    // copies the score.
    active = false;
    if (animator) {
        animator->setFloat("Celeberation", static_cast<float>(engine().random().range(0, 2)));
        animator->play("Celeberate");
    }
    // Gives the animator time to enter the celebration before its length is read for the second
    // wait. A 2 s clip puts the summary about 2.1 s after the start.
    co_await engine::seconds(kCelebrationSettle);
    if (animator) co_await engine::seconds(animator->currentStateLength());
    if (summaryMenu.assigned()) {
        summary_ = engine().clone(summaryMenu, Canvas);
        if (const auto s = summary_->getInChildren<MiniGameSummary>(true)) s->score = score;
    } else {
        engine::Log::error("playerController.Celeberate: no summary to open");
    }
    hud::setShown(controller, false);
    active = true;
}

void playerController::PlaySound(const engine::SoundClip& clip) {
    if (ControllerScript::isSoundOn() && audioSource) audioSource->playOneShot(clip);
}

void playerController::DeactiveLoading() {
    AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
    hud::setShown(loadingMenu, false);
}

void playerController::remapHandles(engine::HandleRemap& r) {
    for (auto* h : {&player, &controller, &menu, &pauseMenu, &loadingMenu, &Canvas, &summaryMenu, &summary_}) r(*h);
    for (auto& h : animatedGameobjects) r(h);
    for (auto& h : hitScore) r(h);
    r(shootingSystemRef);
    r(cannonObj);
    r(scoreText);
    r(animator);
    r(audioSource);
}

std::string playerController::describe() const { return "score " + std::to_string(score) + (active ? "" : ", inactive"); }

// The names handed to callLater in this file, DeactiveLoading, HideScoredText and HideHurtText,
// are registered here, so a rename must change both places.
void playerController::declareOperations(engine::Operations<playerController>& ops) {
    ops.add("Celeberate", &playerController::Celeberate);
    ops.add("DeactiveLoading", &playerController::DeactiveLoading);
    ops.add("HideScoredText", &playerController::HideScoredText);
    ops.add("HideHurtText", &playerController::HideHurtText);
    ops.add("updateScore", &playerController::updateScore);
    ops.add("ActivateCollider", &playerController::ActivateCollider);
}

} // namespace game
