/*
 * Runs one practice bout from the loading screen to the summary. The first frame clones the actors
 * and starts RandAnim, which paces the robot's attacks, while button operations and the dodge pad
 * bring in the player's moves. The two sides meet in shared state: robotHitCount, robotHit,
 * playerStanding, the DodgeLoop Bool and the life bars. Timer, last knock-down, worn-out robot and
 * late dodge all lead to OnGameEnd, which plays one outro and schedules OnGameWon for the summary.
 * Delayed calls and buttons reach methods by the names in declareOperations.
 */
#include "minigames/PracticeWithMachineListener.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "minigames/PracticeMachine_Outro.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/ClipPlayer.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

using Banner = AdController::BannerAdTypes;
using engine::Handle;
using engine::Object;

namespace {

constexpr float kShowBannerAfter = 0.1f;
// The counter shows 0 to 100, which is 101 steps of 0.06 seconds or about 6.1 seconds. It has to
// stay below these 7 seconds, or the panel would close before 100 % is shown.
constexpr float kLoadingTime = 7.f;
constexpr float kLoadingStep = 0.06f;
constexpr int kLoadingSteps = 100;
constexpr float kWarningLinger = 1.f;
constexpr float kPlayerTrailTime = 1.f;
constexpr float kPlayerTrailSmoothing = 0.2f;
// The robot's trail gets 0.2 seconds at a smoothing of 0.09, the fighter's a full second at 0.2.
// Neither is sure to arrive in that time, which is why both routines end by setting the trail to
// the bar's value.
constexpr float kRobotTrailTime = 0.2f;
constexpr float kRobotTrailSmoothing = 0.09f;
// This counts from the end of the fighter's trail, so the end comes about 1 + 2.1 = 3.1 seconds
// after the blow, when the 2 second knock-down clip is over.
constexpr float kEndAfterKnockDown = 2.1f;
constexpr float kDodgeLock = 2.5f;
constexpr float kCoinLifetime = 0.3f;
constexpr float kWonOutroTime = 3.2f;
constexpr float kLostOutroTime = 4.2f;
constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
constexpr const char* kMainMenuPath = "Menus/MainMenu";
constexpr const char* kAvatarStem = "CharacterAvatar/";
constexpr const char* kDodgeLoop = "DodgeLoop";
constexpr const char* kDodgeEnd = "DodgeEnd";
constexpr const char* kCamShake = "CamShake";
constexpr engine::Vec3 kCameraAt{-12.5f, 7.f, -7.f};
constexpr engine::Vec3 kCameraTurn{5.f, 52.f, 0.f};
// The HitPoints object in the arena template stands at the same position; change them together.
constexpr engine::Vec3 kRobotAt{3.5f, 4.15f, 0.f};
constexpr engine::Vec3 kRobotTurn{11.67f, -90.f, 0.f};
constexpr engine::Vec3 kFighterAt{-3.5f, 0.f, 0.f};
constexpr engine::Vec3 kFighterTurn{0.f, 90.f, 0.f};
constexpr engine::Vec3 kBreakingAt{2.75f, 8.f, 0.f};
constexpr engine::Vec3 kDamagedAt{2.5f, 10.f, 0.f};
// Effects 0 to 3 belong to the four strikes in kStrikes, and these three follow on for the robot's
// blows. Together they use the seven strike points, so another effect needs another point.
constexpr int kDoublePunchEffect = 4;
constexpr int kFirstBlowEffect = 5;
constexpr int kSecondBlowEffect = 6;

// How each attack button strikes: the fighter's trigger, when the robot reacts and how.
struct Strike {
    // The row is buttonNum - 1. Button 2 fires btn4, the robot reacts after 0.3 seconds, and
    // effect and point follow at 0.3 + 0.12 = 0.42 seconds.
    const char* trigger;
    float reactionAfter;  // the robot's state plays then
    float landsLater;     // and the effect and the point this much after it
    const char* robotState;
    int effect;
    bool secondSound;
};
// Buttons 3 and 4 also drop their reaction when the robot's span is on at the press; the press is
// refused then anyway, so only the check when the robot would react is kept.
constexpr Strike kStrikes[] = {
    {"btn1", 0.2f, 0.f, "PMMidHit", 0, false},
    {"btn4", 0.3f, 0.12f, "PMLeftHit", 1, true},
    {"btn3", 0.2f, 0.f, "PMRightHit", 2, true},
    {"btn2", 0.2f, 0.f, "PMLowHit", 3, false},
};

bool mapMode() { return fightkit::FightFramework::matchMode == fightkit::MatchMode::MapMode; }

// A missing bar reads as 0, just like an empty one, so callers that compare the result treat both
// alike.
float fillOf(const Handle<engine::Image>& bar) { return bar ? bar->fillAmount() : 0.f; }

void fill(const Handle<engine::Image>& bar, float amount) {
    if (bar) bar->setFillAmount(amount);
}

// A fighter's model may come without an Animator, so one is added. An empty object gives an empty
// handle, which the callers test before use.
Handle<engine::Animator> animatorOn(const Handle<Object>& o) {
    if (!o) return {};
    if (auto a = o->get<engine::Animator>()) return a;
    return o->add<engine::Animator>();
}

int shownNumber(const Handle<engine::Text>& label) {
    if (!label) return 0;
    int n = 0;
    const std::string& t = label->text;
    // from_chars leaves n alone when the text does not start with a number or the number does not
    // fit, so the result is then 0. "12" gives 12.
    std::from_chars(t.data(), t.data() + t.size(), n);
    return n;
}

} // namespace

// ---------------------------------------------------------------- creation and the first frame

void PracticeWithMachineListener::onWake() {
    // Both delays run from the moment the bout wakes, independently of the counter on the loading
    // panel. Share is set here so that the animation markers can find this bout.
    callLater("ShowBanner", kShowBannerAfter);
    callLater("DeactiveLoading", kLoadingTime);
    Share = selfAs<PracticeWithMachineListener>();
}

void PracticeWithMachineListener::onFirstFrame() {
    startRoutine(countLoading(), "countLoading");
    if (const auto header = HeaderMenuListener::Share; header && !header->stages.empty()) {
        for (const auto& stage : header->stages) hud::setShown(stage, false);
        // range includes its upper end, as the toss range(0, 1) in RandAnim also relies on, so the
        // last index is size - 1. With a single stage that is 0, and the empty list has been ruled
        // out above.
        const int last = static_cast<int>(header->stages.size()) - 1;
        hud::setShown(header->stages[static_cast<std::size_t>(engine().random().range(0, last))], true);
    } else {
        engine::Log::warning("PracticeWithMachineListener: no header stages to practise in");
    }
    if (ControllerScript::isSoundOn())
        if (const auto music = BackgroundMusicController::mInstance) {
            music->playBgsound(music->gameSound);
            music->playCrowdSound();
        }
    showScore();
    if (camera) {
        camera->setLocalPosition(kCameraAt);
        camera->setLocalEulerAngles(kCameraTurn);
    }
    // The actors must exist before RandAnim starts, because it hangs the warning on the cloned
    // robot and plays through rAnimator.
    makeActors();
    fill(playerLifeBar, 1.f);
    fill(oppLifeBar, 1.f);
    // The trails start full like their bars; otherwise the first glide would begin from some other
    // length.
    fill(damagebarAfter, 1.f);
    fill(damagebarAfter2, 1.f);
    makeEffects();
    // waitTime is a row of the hitDuratios timetable, not a duration. It has to be drawn before
    // RandAnim starts, since the routine reads its first wait from that row.
    waitTime = engine().random().range(0, kTimetableRows - 1);
    startRoutine(RandAnim(), "RandAnim");
    // Muting the two players once spares a sound check at each place that plays a clip.
    if (!ControllerScript::isSoundOn())
        for (const auto& source : {audioSource, audioSource1})
            if (source) source->mute = true;
    // The current player counts from 0 and the avatar pictures from 1, so player 0 gets
    // "CharacterAvatar/1".
    if (playerAvatar) playerAvatar->sprite = kAvatarStem + std::to_string(GameConstants::getCurrentPlayer() + 1);
    if (playerName) playerName->setText(GameConstants::getPlayerName());
    // This call stays pending if the bout ends sooner. OnGameEnd then runs again but stops at
    // outroPlayed.
    callLater("OnGameEnd", kBoutLength);
}

engine::Routine PracticeWithMachineListener::countLoading() {
    // The figure follows the clock alone and measures no real loading. It does not close the panel
    // either; the DeactiveLoading call does that.
    for (int i = 0; i <= kLoadingSteps; ++i) {
        if (loadingText) loadingText->setText(std::to_string(i) + " %");
        co_await engine::seconds(kLoadingStep);
    }
}

void PracticeWithMachineListener::makeActors() {
    const auto fighter = CutsceneListenerBase::currentFighter();
    if (fighter && fighter->characterPrefab) {
        player = engine().clone(fighter->characterPrefab, objectHandle());
    } else {
        engine::Log::error("PracticeWithMachineListener: the current fighter has no model; the bout goes on without it");
    }
    if (robot) {
        // From here on the field holds the clone instead of the template. The warning, the
        // Animator lookup and the outro all need the robot that stands in the arena.
        robot = engine().clone(robot, objectHandle());
        robot->setLocalPosition(kRobotAt);
        robot->setLocalEulerAngles(kRobotTurn);
        rigidbodyRobot = robot;
    } else {
        engine::Log::error("PracticeWithMachineListener: no robot to practise on");
    }
    if (player) {
        player->setLocalPosition(kFighterAt);
        player->setLocalEulerAngles(kFighterTurn);
    }
    rAnimator = robot ? robot->get<engine::Animator>() : Handle<engine::Animator>{};
    pAnimator = animatorOn(player);
    camAnimator = camera ? camera->get<engine::Animator>() : Handle<engine::Animator>{};
    if (pAnimator) {
        // Without root motion the clips cannot carry the fighter away from kFighterAt.
        pAnimator->applyRootMotion = false;
        // The practice graph has to be in place before Idle is played, because the btn triggers,
        // the dodge Bools and the knockdown state used by this class are named there.
        if (playerAnimator) pAnimator->setGraph(playerAnimator);
        pAnimator->play("Idle");
    }
}

void PracticeWithMachineListener::makeEffects() {
    for (int i = 0; i < kStrikePoints; ++i) {
        const auto& point = hit[static_cast<std::size_t>(i)];
        // A slot without a template or point stays empty, and restartEffect passes over it. The
        // numbering is not closed up, so effect i remains at point i.
        if (!HitEffect || !point) continue;
        effects[static_cast<std::size_t>(i)] = engine().clone(HitEffect, point)->get<engine::ClipPlayer>();
    }
    if (robotBreaking) {
        robotBreaking = engine().clone(robotBreaking, objectHandle());
        robotBreaking->setLocalPosition(kBreakingAt);
        effects[kBreakingEffect] = robotBreaking->get<engine::ClipPlayer>();
    }
}

void PracticeWithMachineListener::ShowBanner() {
    // The MREC banner belongs to the loading panel: it replaces the standard one here and is
    // hidden again by DeactiveLoading.
    AdController::TryShowBannerAd(Banner::MREC_ADNETWORK);
    AdController::TryHideBannerAd(Banner::BANNER);
}

void PracticeWithMachineListener::DeactiveLoading() {
    AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
    hud::setShown(loadingMenu, false);
    // Only now can the player reach the buttons. RandAnim and the bout's timer have been running
    // since the first frame, so the loading time counts towards the first attack and the bout's
    // length.
    hud::setShown(gameMenu, true);
}

// ---------------------------------------------------------------- the robot's attacks

engine::Routine PracticeWithMachineListener::RandAnim() {
    while (true) {
        // The column is the number of attacks already made: with robotHitCount at kAttacks it is
        // 0, and after one attack it is 1.
        const int column = kAttacks - robotHitCount;
        // The warning is part of the interval. Taking kWarningTime off this wait and spending it
        // below makes the attack start when the timetable's full duration has passed.
        co_await engine::seconds(hitDuratios[static_cast<std::size_t>(waitTime)][static_cast<std::size_t>(column)] - kWarningTime);
        if (gameEnded) co_return;
        Handle<Object> sign = warning && robot ? engine().clone(warning, robot) : Handle<Object>{};
        playOn(audioSource, warningSound);
        co_await engine::seconds(kWarningTime);

        // Stop the warning sound before the attack's own sound uses the same player. The sign
        // itself stays up one second longer.
        if (audioSource) audioSource->stop();
        if (sign) sign->destroyAfter(kWarningLinger);
        // The count drops before the blow, so knockDown and DodgeMove already see 0 during the
        // last attack and can end the bout.
        --robotHitCount;
        const bool doublePunch = engine().random().range(0, 1) == 0;
        // The bout may have ended while the warning was showing, so the flag is tested again after
        // that wait.
        if (!gameEnded) {
            playOn(audioSource, robotMovement);
            if (rAnimator) rAnimator->play(doublePunch ? "DoublePunch" : "PunchLeftRight");
            co_await engine::seconds(kWindUp);
            // The dodge is read once, at the end of the wind-up. Letting go earlier does not count
            // as a dodge, and pressing later is too late for either attack.
            const bool dodged = pAnimator && pAnimator->getBool(kDodgeLoop);
            if (!dodged && doublePunch) {
                restartEffect(kDoublePunchEffect);
                shakeCamera();
                // DeductScore starts a routine of its own, so this loop goes on with its timetable
                // while the fighter lies down.
                DeductScore();
            } else if (!dodged) {
                restartEffect(kFirstBlowEffect);
                // The first of the two blows only staggers the fighter. The loss of life and score
                // comes with the second, so one attack costs him one knock-down at most.
                if (pAnimator) pAnimator->play("GetHitHigh");
                shakeCamera();
                playOn(audioSource1, punchSound);
                // The second blow follows whatever the fighter does now.
                co_await engine::seconds(kSecondBlow);
                restartEffect(kSecondBlowEffect);
                shakeCamera();
                DeductScore();
            }
            if (audioSource) audioSource->stop();
        }

        if (static_cast<double>(fillOf(oppLifeBar)) < kDamagedBelow && robotEffect) {
            robotEffect = engine().clone(robotEffect, objectHandle());
            robotEffect->setLocalPosition(kDamagedAt);
        }
        // Leaving at 0 also keeps the column below kAttacks, as the next pass would otherwise
        // compute exactly kAttacks.
        if (robotHitCount == 0) co_return;
    }
}

void PracticeWithMachineListener::DeductScore() { startRoutine(knockDown(), "DeductScore"); }

engine::Routine PracticeWithMachineListener::knockDown() {
    // This is cleared before the first wait, so PlayAnimation refuses strikes from the moment of
    // the blow.
    playerStanding = false;
    fill(playerLifeBar, fillOf(playerLifeBar) - kKnockDownLoss);
    if (pAnimator) pAnimator->play("knockdown");
    playOn(audioSource1, punchSound);
    // Despite its name, dodgedHits goes down with every knock-down and is not touched by a dodge.
    // Reaching kLastStanding ends the bout.
    --dodgedHits;
    for (float t = 0.f; t < kPlayerTrailTime; t += engine().clock().deltaTime()) {
        glide(damagebarAfter, playerLifeBar, kPlayerTrailSmoothing);
        co_await engine::nextFrame();
    }
    fill(damagebarAfter, fillOf(playerLifeBar));
    // This is tested after the trail has run, so gameEnded is up to date and no second ending is
    // scheduled for a bout that finished during that second.
    if ((robotHitCount == 0 || dodgedHits == kLastStanding) && !gameEnded) callLater("OnGameEnd", kEndAfterKnockDown);
    // A cost greater than the score leaves 0, so the label never shows a negative number.
    score = std::max(0, score - kKnockDownCost);
    showScore();
    // The lock begins when the trail is done, about a second after the blow, and lasts 2.5
    // seconds. A press in that span is refused by readDodgePad.
    setDodgeInteractable(false);
    co_await engine::seconds(kDodgeLock);
    setDodgeInteractable(true);
}

// A trail glides after its bar for a while and then sits on it exactly.
void PracticeWithMachineListener::glide(const Handle<engine::Image>& trail, const Handle<engine::Image>& bar, float smoothTime) {
    if (trail && bar)
        trail->setFillAmount(engine::math::smoothDamp(trail->fillAmount(), bar->fillAmount(), damageBarVelocity, smoothTime,
                                                      engine().clock().deltaTime()));
}

engine::Routine PracticeWithMachineListener::trailRobotBar() {
    for (float t = 0.f; t < kRobotTrailTime; t += engine().clock().deltaTime()) {
        glide(damagebarAfter2, oppLifeBar, kRobotTrailSmoothing);
        co_await engine::nextFrame();
    }
    fill(damagebarAfter2, fillOf(oppLifeBar));
}

// ---------------------------------------------------------------- the fighter

void PracticeWithMachineListener::PlayAnimation(int buttonNum) {
    // The range test also protects the index buttonNum - 1 used here and in robotReaction: 0 and 5
    // are turned away, 1 to 4 pass.
    if (gameEnded || buttonNum < 1 || buttonNum > static_cast<int>(std::size(kStrikes))) return;
    // Button 1 alone needs the robot's Idle flag, which robotReaction clears on a hit, so the
    // middle punch cannot be repeated straight into a reaction. Without a robot Animator this
    // button does nothing.
    if (buttonNum == 1 && !(rAnimator && rAnimator->getBool("Idle"))) return;
    if (!playerStanding || robotHit || (pAnimator && pAnimator->getBool(kDodgeLoop))) return;
    if (pAnimator) pAnimator->setTrigger(kStrikes[buttonNum - 1].trigger);
    startRoutine(robotReaction(buttonNum), "PlayAnimation");
}

engine::Routine PracticeWithMachineListener::robotReaction(int buttonNum) {
    const Strike& s = kStrikes[buttonNum - 1];
    co_await engine::seconds(s.reactionAfter);
    // An attack may have begun since the button was pressed. The strike is then lost: no reaction,
    // no effect and no point, although the fighter's own punch has played.
    if (robotHit) co_return;
    if (rAnimator) {
        rAnimator->play(s.robotState);
        rAnimator->setBool("Idle", false);
    }
    if (s.landsLater > 0.f) co_await engine::seconds(s.landsLater);
    restartEffect(s.effect);
    // Only the clip is chosen here; addScore plays it, so this line has to come before that call.
    if (audioSource1) audioSource1->clip = s.secondSound ? robotHitSound2 : robotHitSound;
    addScore();
}

void PracticeWithMachineListener::addScore() {
    if (audioSource1) audioSource1->play();
    ++score;
    showScore();
    fill(oppLifeBar, fillOf(oppLifeBar) - kStrikeWear);
    startRoutine(trailRobotBar(), "addScore");
    // A rest smaller than one strike's wear counts as broken. The bar is set to exactly 0 before
    // OnGameEnd because that method takes a bar at 0 as a win, and repeated subtraction of
    // fractions need not arrive there.
    if (fillOf(oppLifeBar) < kStrikeWear && !gameEnded) {
        fill(oppLifeBar, 0.f);
        OnGameEnd();
    }
    if (fillOf(oppLifeBar) < kBreakingBelow) restartEffect(kBreakingEffect);
    if (coin && gameMenu) engine().clone(coin, gameMenu)->destroyAfter(kCoinLifetime);
}

void PracticeWithMachineListener::DodgeMove() {
    if (gameEnded) return;
    if (pAnimator) {
        // Both Bools change together, since the graph enters Dodge on one and leaves it on the
        // other.
        pAnimator->setBool(kDodgeLoop, true);
        pAnimator->setBool(kDodgeEnd, false);
    }
    // The robot has nothing left to throw: dodging now gives the bout up.
    if (robotHitCount == 0) OnGameEnd();
}

void PracticeWithMachineListener::DodgeEnd() {
    // Unlike DodgeMove, this does not test gameEnded, so a dodge held when the bout ends is still
    // released.
    if (!pAnimator) return;
    pAnimator->setBool(kDodgeLoop, false);
    pAnimator->setBool(kDodgeEnd, true);
}

// The dodge is held on the pad: its press dodges while the button is unlocked, its release ends it.
void PracticeWithMachineListener::onFrame() { readDodgePad(); }

void PracticeWithMachineListener::readDodgePad() {
    const auto pad = gameMenu ? gameMenu->get<engine::TouchPad>() : Handle<engine::TouchPad>{};
    if (!pad) return;
    const auto button = dodge ? dodge->get<engine::Button>() : Handle<engine::Button>{};
    // The lock set by setDodgeInteractable works here: the pad reports the press in any case, but
    // the button must also accept it. The release below skips that test, so a dodge already held
    // when the lock falls can still end.
    if (pad->buttonDown(kDodgeButton) && button && button->clickable() == engine::ClickResult::Clicked) DodgeMove();
    if (pad->buttonUp(kDodgeButton)) DodgeEnd();
}

// ---------------------------------------------------------------- the end

void PracticeWithMachineListener::OnGameEnd() {
    // The flag goes up first and on every call; new strikes, new dodges and the next pass of
    // RandAnim are refused by it.
    gameEnded = true;
    setDodgeInteractable(false);
    if (robotEffect)
        if (const auto effect = robotEffect->get<engine::ClipPlayer>()) effect->stop();
    // Several paths lead here, among them the timer from the first frame. This guard keeps it to
    // one outro and one summary call.
    if (outroPlayed) return;
    outroPlayed = true;
    // Only an empty robot bar wins. Running out of time, being knocked down too often or dodging
    // after the last attack all count as lost while the bar shows anything.
    const bool won = fillOf(oppLifeBar) <= 0.f;
    const auto& chosen = won ? outroWon : outroLost;
    if (const auto outro = chosen ? chosen->get<PracticeMachine_Outro>() : Handle<PracticeMachine_Outro>{}) {
        // The actors are given to the template before it is cloned, so the copy is made from an
        // outro that already has them.
        outro->SetCharacter("Player", player);
        outro->SetCharacter("Robot", robot);
        outro_ = engine().clone(chosen);
    } else {
        engine::Log::error(std::string("PracticeWithMachineListener.OnGameEnd: no ") + (won ? "won" : "lost") + " outro");
    }
    // The call is scheduled even if the outro was not found, so the player still gets to the
    // summary.
    callLater("OnGameWon", won ? kWonOutroTime : kLostOutroTime);
}

void PracticeWithMachineListener::OnGameWon() {
    hud::setShown(gameMenu, false);
    if (MiniGameSummary::share) return;
    if (!summaryMenu || !loadingMenu) {
        engine::Log::error("PracticeWithMachineListener.OnGameWon: no summary to open");
        return;
    }
    summary_ = engine().clone(summaryMenu, loadingMenu->parent());
    if (const auto s = summary_->getInChildren<MiniGameSummary>(true)) {
        // The score is read back from the label, which showScore keeps equal to the field, so the
        // summary gets the figure the player last saw.
        s->score = shownNumber(scoreText);
        s->scoreHandler = 1;
    }
    // Routines still waiting, such as a knock-down's dodge lock, end here and cannot change the
    // score behind the summary.
    stopAllRoutines();
}

// ---------------------------------------------------------------- pause and leaving

void PracticeWithMachineListener::PauseGame() {
    hud::setShown(pauseMenu, true);
    if (!engine().spawn(kLoadingAdPath))
        engine::Log::warning(std::string("PracticeWithMachineListener.PauseGame: \"") + kLoadingAdPath + "\" is not there");
    // The standard banner goes at every second pause.
    if (GameConstants::pauseAdCount <= 0) {
        ++GameConstants::pauseAdCount;
    } else {
        AdController::TryHideBannerAd(Banner::BANNER);
        GameConstants::pauseAdCount = 0;
    }
    engine().clock().setTimeScale(0);
    // The dodge is let go on pausing, so the fighter does not come out of the pause still
    // protected by a button the player has since released.
    DodgeEnd();
}

void PracticeWithMachineListener::Resume() {
    clickSound();
    hud::setShown(pauseMenu, false);
    engine().clock().setTimeScale(1);
}

void PracticeWithMachineListener::GoToMainMenu() {
    clickSound();
    if (const auto music = BackgroundMusicController::mInstance) {
        music->playBgsound(music->bgSound);
        music->StopCrowdSound();
    }
    MiniGameSummary::closeLastHeaderScreen();
    // In map mode both episode numbers are set to the highest one played before the bridge opens
    // the map. In the other modes the main menu is spawned instead.
    if (mapMode()) {
        MapProgressManager::Episode = GameConstants::getMaximumEpisodePlayed();
        GameConstants::EpisodeNumber = GameConstants::getMaximumEpisodePlayed();
        if (const auto bridge = FightBridgeScript::bInstance) bridge->GoToMapModeScreen();
        else engine::Log::warning("PracticeWithMachineListener.GoToMainMenu: no bridge to go back to the map through");
    } else if (!engine().spawn(kMainMenuPath)) {
        engine::Log::error(std::string("PracticeWithMachineListener.GoToMainMenu: no \"") + kMainMenuPath + "\"");
    }
    // The button sits on the pause panel, where time stands still. The clock belongs to the engine
    // and outlives the bout, so without this the next screen would start frozen.
    engine().clock().setTimeScale(1);
    object().destroy();
}

void PracticeWithMachineListener::Destroy() {
    if (!engine().spawn(kMainMenuPath))
        engine::Log::error(std::string("PracticeWithMachineListener.Destroy: no \"") + kMainMenuPath + "\"");
    // This removes the whole tree from its root, while GoToMainMenu destroys only the bout's own
    // object.
    object().root()->destroy();
}

// ---------------------------------------------------------------- helpers

void PracticeWithMachineListener::restartEffect(int index) {
    // The index is not checked, so callers must pass one of the effect constants or a table value.
    // An empty slot is skipped.
    if (const auto& effect = effects[static_cast<std::size_t>(index)]) effect->play();
}

void PracticeWithMachineListener::shakeCamera() {
    if (camAnimator) camAnimator->play(kCamShake);
}

void PracticeWithMachineListener::playOn(const Handle<engine::SoundPlayer>& source, const engine::SoundClip& clip) {
    if (!source) return;
    // A player holds one clip at a time, so setting a new one gives up the last. Sounds meant to
    // overlap need the two separate players.
    source->clip = clip;
    source->play();
}

void PracticeWithMachineListener::setDodgeInteractable(bool on) {
    if (const auto button = dodge ? dodge->get<engine::Button>() : Handle<engine::Button>{}) button->interactable = on;
}

void PracticeWithMachineListener::showScore() {
    if (scoreText) scoreText->setText(std::to_string(score));
}

void PracticeWithMachineListener::clickSound() const {
    // The click goes through the music controller, not the bout's players, which GoToMainMenu is
    // about to destroy along with the bout.
    if (const auto music = BackgroundMusicController::mInstance) music->playSound(music->buttonClickSound);
}

void PracticeWithMachineListener::remapHandles(engine::HandleRemap& r) {
    // Each loop takes pointers of one handle type, so the fields are grouped by type. A new handle
    // field must be added to its group; playerAnimator is missing because it holds a shared graph,
    // not a handle.
    for (auto* h : {&robot, &loadingMenu, &gameMenu, &pauseMenu, &summaryMenu, &HitEffect, &robotEffect, &robotBreaking, &coin,
                    &warning, &dodge, &camera, &outroWon, &outroLost, &player, &rigidbodyRobot, &outro_, &summary_})
        r(*h);
    for (auto* h : {&playerLifeBar, &oppLifeBar, &playerAvatar, &damagebarAfter, &damagebarAfter2}) r(*h);
    for (auto& h : hit) r(h);
    for (auto& h : effects) r(h);
    for (auto* h : {&scoreText, &playerName, &loadingText}) r(*h);
    for (auto* h : {&audioSource, &audioSource1}) r(*h);
    for (auto* h : {&rAnimator, &pAnimator, &camAnimator}) r(*h);
}

std::string PracticeWithMachineListener::describe() const {
    // Gives, for example, "score 3, attacks left 2, row 1, ended".
    return "score " + std::to_string(score) + ", attacks left " + std::to_string(robotHitCount) + ", row " +
           std::to_string(waitTime) + (gameEnded ? ", ended" : "");
}

void PracticeWithMachineListener::declareOperations(engine::Operations<PracticeWithMachineListener>& ops) {
    using L = PracticeWithMachineListener;
    // These strings are what callLater and the buttons use, so renaming one means changing the
    // callers' text too; the compiler will not notice a mismatch. PlayAnimation gets its number
    // from the argument attached to the button.
    ops.add("PlayAnimation", &L::PlayAnimation);
    ops.add("DodgeMove", &L::DodgeMove);
    ops.add("DodgeEnd", &L::DodgeEnd);
    ops.add("DeductScore", &L::DeductScore);
    ops.add("addScore", &L::addScore);
    ops.add("PauseGame", &L::PauseGame);
    ops.add("Resume", &L::Resume);
    ops.add("GoToMainMenu", &L::GoToMainMenu);
    ops.add("Destroy", &L::Destroy);
    ops.add("ShowBanner", &L::ShowBanner);
    ops.add("DeactiveLoading", &L::DeactiveLoading);
    ops.add("OnGameEnd", &L::OnGameEnd);
    ops.add("OnGameWon", &L::OnGameWon);
}

} // namespace game
