/*
 * Runs the ball on the tower, with its fighter's animation, the overpower gauge and the run's
 * health. While the button is held the fixed step drives the ball down and contacts break rings or
 * hurt it; with the button up, contacts bounce it. Play ends in Dead or Finish, and each schedules
 * the summary by operation name. The press passes through two flags: isButtonClick is the raw
 * state and _isClicked the copy taken each frame of play, which the contact handlers read. The
 * hurt lock lives in GameConstants, not in this object.
 */
#include "minigames/MyPlayer.hpp"

#include "fight/HudLookup.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "minigames/CameraFollow.hpp"
#include "minigames/GameUI.hpp"
#include "minigames/PlatformController.hpp"
#include "minigames/PlatformPartController.hpp"
#include "minigames/Platforms.hpp"
#include "minigames/ScoreHandler.hpp"
#include "minigames/SoundManager.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/ui/Image.hpp"
#include "state/GameConstants.hpp"

namespace game {

using Banner = AdController::BannerAdTypes;

namespace {

constexpr engine::Color kOverpowerRed{1.f, 0.f, 0.f, 1.f};
// Gauge units a second: holding fills it from 0 to 1 in 1.25 s, releasing drains it in 2 s, and
// overpower lasts about 3.3 s.
constexpr float kGaugeRiseHeld = 0.8f, kGaugeFallReleased = 0.5f, kGaugeFallOverpowered = 0.3f;
constexpr engine::Vec3 kFighterAt{0.f, -2.45f, 6.1f};
constexpr float kFighterYaw = 175.f, kFighterScale = 1.1f;
constexpr engine::Vec3 kWinEffectAt{0.f, 1.5f, 0.f};

// A contact without an object matches no tag.
bool tagged(const engine::Contact& c, const char* tag) { return c.other && c.other->compareTag(tag); }

} // namespace

void MyPlayer::onFirstFrame() {
    _rb = object().get<engine::Body>();
    if (const auto tower = object().root()->getInChildren<Platforms>(true)) totalPlatforms = static_cast<int>(tower->object().childCount());
    // The start height rises one unit a level: level 5 starts at 5 + kTopAboveLevel.
    object().setLocalPosition({0.f, static_cast<float>(GameConstants::hyperModeLevelNum) + kTopAboveLevel, 0.f});
    dressFighter();
    showFirstStage();
}

void MyPlayer::dressFighter() {
    // The player index counts from 0 and the template names from 1, so index 0 loads the stem
    // followed by "1".
    const std::string path = kModelStem + std::to_string(GameConstants::getCurrentPlayer() + 1);
    const auto holder = object().parent() ? object().parent()->child(kFighterSlot) : engine::Handle<engine::Object>{};
    const auto model = engine().hasTemplate(path) ? engine().loadTemplate(path) : engine::Handle<engine::Object>{};
    // Returning here leaves playerAnimator unset; the code that uses it tests it first, so the run
    // goes on without animation.
    if (!model || !holder) {
        engine::Log::error("MyPlayer: no fighter model \"" + path + "\" or no place for it; the ball rolls alone");
        return;
    }
    myCurrentPlayer = engine().clone(model, holder);
    myCurrentPlayer->setLocalPosition(kFighterAt);
    myCurrentPlayer->setLocalEulerAngles({0.f, kFighterYaw, 0.f});
    myCurrentPlayer->setLocalScale({kFighterScale, kFighterScale, kFighterScale});
    playerAnimator = myCurrentPlayer->get<engine::Animator>();
    if (!playerAnimator) playerAnimator = myCurrentPlayer->add<engine::Animator>();
    if (animatorController) playerAnimator->setGraph(animatorController);
}

// The header's arenas stay behind the tower: only the first one shows.
void MyPlayer::showFirstStage() {
    const auto header = HeaderMenuListener::Share;
    if (!header) return;
    for (const auto& stage : header->stages)
        if (stage) stage->setActive(false);
    if (!header->stages.empty() && header->stages.front()) header->stages.front()->setActive(true);
}

void MyPlayer::onFrame() {
    // Outside Play the gauge and _isClicked stay frozen at their last values.
    if (playerState != PlayerState::Play) return;
    _isClicked = isButtonClick;
    if (playerAnimator) playerAnimator->setBool("IdleToAttack", _isClicked);
    updateGauge(engine().clock().deltaTime());
}

void MyPlayer::updateGauge(float dt) {
    if (_isOverPowered) {
        _overpowerBuildUp -= kGaugeFallOverpowered * dt;
        hud::setShown(_fireEffect, true);
    } else {
        hud::setShown(_fireEffect, false);
        _overpowerBuildUp += (_isClicked ? kGaugeRiseHeld : -kGaugeFallReleased) * dt;
    }
    // The fill's colour doubles as a flag: it stays red from full to empty, which keeps the bar
    // visible below kGaugeShownFrom while overpower drains.
    const bool red = _overpowerFill && _overpowerFill->color == kOverpowerRed;
    const bool shown = _overpowerBuildUp >= kGaugeShownFrom || red;
    hud::setShown(_overpowerBar, shown);
    // Reaching 1 starts overpower and only reaching 0 ends it, so at 0.5 the mode depends on which
    // end was touched last. Clamping keeps the next rise or fall starting from an exact end.
    if (_overpowerBuildUp >= 1.f) {
        _overpowerBuildUp = 1.f;
        _isOverPowered = true;
        if (_overpowerFill) _overpowerFill->color = kOverpowerRed;
    } else if (_overpowerBuildUp <= 0.f) {
        _overpowerBuildUp = 0.f;
        _isOverPowered = false;
        if (_overpowerFill) _overpowerFill->color = engine::Color::white();
    }
    if (shown && _overpowerFill) _overpowerFill->setFillAmount(_overpowerBuildUp);
}

void MyPlayer::onFixedStep() {
    if (!_rb) return;
    const float step = engine().clock().fixedDeltaTime();
    // Both flags must be set, so a release stops the push at once while a press waits for the next
    // frame. The speed is scaled by the step length: with a step of 0.02, a _moveSpeed of 100
    // gives 2 units a second, and changing the step changes the fall.
    if (playerState == PlayerState::Play && isButtonClick && _isClicked) _rb->setVelocity({0.f, -_moveSpeed * step, 0.f});
    engine::Vec3 v = _rb->velocity();
    // Only upward speed is capped; a fall is left alone.
    if (v.y > _speedLimit) {
        v.y = _speedLimit;
        _rb->setVelocity(v);
    }
}

void MyPlayer::bounce() {
    // Replaces the velocity instead of adding to it, so several contacts at once give one bounce.
    if (_rb) _rb->setVelocity({0.f, _bounceSpeed * engine().clock().fixedDeltaTime(), 0.f});
}

void MyPlayer::onContactBegin(const engine::Contact& contact) {
    if (!_isClicked) {
        bounce();
    } else if (!GameConstants::isPlayerHurts) {
        if (tagged(contact, PlatformPartController::kGoodTag)) {
            const auto ring = contact.other->parent();
            // A part whose parent has no PlatformController breaks nothing, yet the effect, the UI
            // and the camera step still follow.
            if (const auto c = ring ? ring->get<PlatformController>() : engine::Handle<PlatformController>{}) c->BreakAllPlatforms(*this);
            hud::setShown(myParticle, true);
            if (const auto ui = GameUI::instance) ui->UIManagement();
            callLater("changePlayerPos", kCameraDelay);
        } else if (tagged(contact, PlatformPartController::kBadTag)) {
            if (isHealthOver) die();
            else hurt();
        }
    }
    // Tested outside the branches above, so the finish counts with the button held or not. The
    // Play test keeps a second contact from finishing twice.
    if (tagged(contact, kFinishTag) && playerState == PlayerState::Play) finish();
}

void MyPlayer::onContactStay(const engine::Contact& contact) {
    // The finish tag is tested as well because _isClicked may stay true once Play has ended;
    // without it a ball that landed with the button held would stop hopping.
    if (!_isClicked || tagged(contact, kFinishTag)) bounce();
    hud::setShown(myParticle, false);
}

void MyPlayer::IncreaseScore() {
    ++currentBrokenPlatforms;
    // A ring part is worth 2 while overpowered and 1 otherwise; the broken count rises by 1 either
    // way.
    if (const auto scores = ScoreHandler::instance) scores->AddScore(_isOverPowered ? 2 : 1);
    playClip(breakClip);
}

void MyPlayer::changePlayerPos() {
    if (const auto camera = CameraFollow::share) camera->stepDown();
}

void MyPlayer::hurt() {
    play("Angry");
    // Clearing both flags ends the push now, without waiting for the next frame, and the player
    // has to press again.
    isButtonClick = false;
    _isClicked = false;
    GameConstants::isPlayerHurts = true;
    callLater("HurtOver", kHurtLock);
    hud::setShown(myParticle2, true);
    callLater("HideHurtSpark", kHurtSparkTime);
    playClip(hurtClip);
    ++damageCounter;
    // The slider is set before the reset below, so the fourth hit shows healthAfter(4), not
    // healthAfter(0).
    if (const auto ui = GameUI::instance) ui->LevelSliderFill(healthAfter(damageCounter));
    // Hits one to three only count; the fourth brings the counter to 4, resets it and sets
    // isHealthOver, so the fifth bad contact goes to die().
    if (damageCounter > 3) {
        damageCounter = 0;
        isHealthOver = true;
    }
}

void MyPlayer::HurtOver() { GameConstants::isPlayerHurts = false; }

void MyPlayer::HideHurtSpark() { hud::setShown(myParticle2, false); }

void MyPlayer::die() {
    // A kinematic body is no longer moved by gravity or contacts, so the ball stays where it died.
    if (_rb) _rb->setKinematic(true);
    if (object().childCount() > 0) object().child(0)->setActive(false);
    playerState = PlayerState::Dead;
    // Held until the summary pays: nothing may hurt a finished run.
    GameConstants::isPlayerHurts = true;
    play("Defeat");
    if (const auto ui = GameUI::instance) hud::setShown(ui->pause, false);
    playClip(loseClip);
    hud::setShown(myParticle, false);
    hud::setShown(myParticle2, false);
    if (const auto ui = GameUI::instance) ui->LevelSliderFill(0.f);
    callLater("AfterDeath", kSummaryAfterDeath);
}

void MyPlayer::finish() {
    if (const auto ui = GameUI::instance) hud::setShown(ui->pause, false);
    playerState = PlayerState::Finish;
    play("Dance19");
    playClip(clapClip);
    // The child count is checked first because child 1 is the one hidden.
    if (const auto last = engine().find(kFinishName); last && last->childCount() > 1) last->child(1)->setActive(false);
    if (winEffect && winParticle) {
        const auto effect = engine().clone(winEffect, winParticle);
        effect->setLocalPosition(kWinEffectAt);
        effect->setLocalEulerAngles({});
    }
    callLater("AfterCelebration", kSummaryAfterFinish);
}

void MyPlayer::AfterDeath() { showSummary(); }
void MyPlayer::AfterCelebration() { showSummary(); }

// Both endings arrive here by timer, after the state has left Play.
void MyPlayer::showSummary() {
    AdController::TryShowBannerAd(Banner::MREC_ADNETWORK);
    AdController::TryHideBannerAd(Banner::BANNER);
    if (const auto ui = GameUI::instance) ui->UIManagement();
}

void MyPlayer::play(const char* state) {
    if (playerAnimator) playerAnimator->play(state);
}

void MyPlayer::playClip(const engine::SoundClip& clip, float volume) {
    if (const auto sound = SoundManager::instance) sound->PlaySoundEffect(clip, volume);
}

void MyPlayer::remapHandles(engine::HandleRemap& r) {
    // These eight share a handle type and so one loop; the three after it differ in type and need
    // their own calls.
    for (auto* h : {&splashEffect, &_overpowerBar, &_fireEffect, &winEffect, &myParticle, &myParticle2, &winParticle, &myCurrentPlayer})
        r(*h);
    r(_rb);
    r(playerAnimator);
    r(_overpowerFill);
}

std::string MyPlayer::describe() const {
    // Indexed by the state's number, so the order must follow PlayerState.
    static const char* const names[] = {"Prepare", "Play", "Dead", "Finish"};
    return std::string(names[static_cast<int>(playerState)]) + (isButtonClick ? ", held" : "") + ", hits " +
           std::to_string(damageCounter) + (isHealthOver ? " (next kills)" : "") + (_isOverPowered ? ", overpowered" : "") +
           (GameConstants::isPlayerHurts ? ", hurt lock" : "") + ", height " + std::to_string(object().position().y).substr(0, 5);
}

void MyPlayer::declareOperations(engine::Operations<MyPlayer>& ops) {
    // Names passed to callLater are looked up as operations, so a renamed method needs its string
    // changed here and at the call.
    ops.add("ClickButtonDown", &MyPlayer::ClickButtonDown);
    ops.add("ClickButtonUp", &MyPlayer::ClickButtonUp);
    ops.add("changePlayerPos", &MyPlayer::changePlayerPos);
    ops.add("HurtOver", &MyPlayer::HurtOver);
    ops.add("HideHurtSpark", &MyPlayer::HideHurtSpark);
    ops.add("AfterDeath", &MyPlayer::AfterDeath);
    ops.add("AfterCelebration", &MyPlayer::AfterCelebration);
}

} // namespace game
