/*
 * Runs the end of a fight: the count-out, the outro, the level-end scene and the hand-over to
 * EndMatch. State sits on the controller (CountNumber), in GameConstants::whoWin and in the
 * framework's round options, so the steps can run as delayed calls scheduled by name. Continue and
 * EndGameWithOutro start the count, TimerCountDown steps it, and its last tick goes either to the
 * level-end scene or to EndMatch. The controller passed through the count is the one that loses.
 */
#include "fight/FighterCountOut.hpp"

#include <string>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/HudLookup.hpp"
#include "fight/RoundImageHandler.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::FighterController;
using fightkit::MatchMode;

namespace {

void showCountOut(bool on) {
    const auto& gui = DefaultBattleGUI::Share;
    if (!gui) {
        engine::Log::debug("FighterController: no HUD for the count-out");
        return;
    }
    hud::setShown(gui->Rafree, on);
    if (gui->CountDownTexture) {
        // The text is emptied before hiding, so the next count-out does not open on the last
        // number of this one.
        if (!on) gui->CountDownTexture->setText("");
        gui->CountDownTexture->object().setActive(on);
    }
}

void setCountText(const std::string& text) {
    if (const auto& gui = DefaultBattleGUI::Share; gui && gui->CountDownTexture) gui->CountDownTexture->setText(text);
}

void setTimeScale(double scale) {
    if (engine::Engine::exists()) engine::Engine::current().clock().setTimeScale(scale);
}

// Clips are stored from index 0, so number 3 plays counting[2]. Zero, or a number beyond the list,
// plays nothing.
void playCountingClip(int number) {
    const auto& music = BackgroundMusicController::mInstance;
    if (!music || number < 1 || number > static_cast<int>(music->counting.size())) return;
    music->playSound(music->counting[static_cast<std::size_t>(number - 1)]);
}

// EndMatch is called on the loser, not the winner. The handle is captured by value because the
// action runs after this call has returned, and it is tested again when the action fires.
void endMatchLater(const engine::Handle<FighterController>& loser, float delay) {
    FightFramework::ScheduleFightAction(delay, [loser] {
        if (loser) loser->EndMatch();
    });
}

bool isMission(std::initializer_list<int> missions) {
    for (int m : missions)
        if (GameConstants::KOMissionNo == m) return true;
    return false;
}

} // namespace

// The model's own scale: a count-out shows the fighters as they stand in the fight.
void FighterCountOut::restoreModelScale(const FighterController& c) {
    if (!c.character) return;
    const auto& def = c.myDefinition;
    // With no definition or no prefab the model falls back to a scale of 1 on each axis.
    const engine::Vec3 scale =
        def && def->characterPrefab ? def->characterPrefab->localScale() : engine::Vec3{1.f, 1.f, 1.f};
    c.character->setLocalScale(scale);
}

void FighterCountOut::holdClockForMatch() {
    auto& round = FightFramework::fightConfig.roundOptions;
    // Only the first call saves the setting. A second Continue in the same match would otherwise
    // save the false written below, and restoreClock would then leave the timer off.
    if (!clockBeforeCountOut) clockBeforeCountOut = round.hasTimer;
    round.hasTimer = false;
}

// The boss is level 5 in episodes up to 2 and level 10 from episode 3 on, so episode 2 level 5
// counts while episode 3 level 5 does not.
bool FighterCountOut::isBossLevel() {
    const int episode = GameConstants::EpisodeNumber, level = GameConstants::MapLevelNo;
    return (episode <= 2 && level == 5) || (episode >= 3 && level == 10);
}

void FighterCountOut::startCountOut(FighterController& controller, float firstTick) {
    controller.CountNumber = 3;
    showCountOut(true);
    // A count still running is dropped first; two repeating calls would both lower CountNumber and
    // shorten the count.
    controller.cancelCalls("TimerCountDown");
    controller.callRepeating("TimerCountDown", firstTick, kTickInterval);
}

// One tick of the count. Starting from 3, the ticks show 3, 2, 1 and 0; the first three play a
// clip and return, and the fourth ends the fight.
void FighterCountOut::TimerCountDown(FighterController& controller) {
    setCountText(std::to_string(controller.CountNumber));
    if (controller.CountNumber != 0) {
        playCountingClip(controller.CountNumber);
        controller.CountNumber -= 1;
        return;
    }
    // Cancels the controller's pending calls, including this repeating one. It has to come before
    // the callLater lines below, or it would cancel them too.
    controller.cancelCalls();
    RoundImageHandler::destroyAtMatchEnd();
    // whoWin is read only here, on the last tick, so whoever starts a count must have set it by
    // then.
    FightFramework::RaiseAlert(GameConstants::whoWin == 1 ? FightFramework::fightConfig.selectedLanguage.ko
                                                          : std::string("You Lose"));
    showCountOut(false);
    const bool opponentLost = controller.hasObject() && controller.object().name() == "Player2";
    // The level-end scene needs all three: map mode, the beaten fighter being the object named
    // Player2, and a boss level. Otherwise the controls come back and the match ends after the
    // configured delay.
    if (FightFramework::matchMode == MatchMode::MapMode && opponentLost && isBossLevel()) {
        controller.callLater("InstantiateCutScenc", kLevelEndSceneDelay);
    } else {
        controller.callLater("PauseButtonActive", kControlsBackDelay);
        endMatchLater(controller.selfAs<FighterController>(), FightFramework::fightConfig.roundOptions.endGameDelay);
    }
    controller.CountNumber -= 1;
}

// Starts the count-out on a fighter who is losing: whoWin becomes 2, which makes the last tick
// announce "You Lose". The round timer is held off until restoreClock.
void FighterCountOut::Continue(FighterController& controller) {
    restoreModelScale(controller);
    if (const auto other = controller.opponentController.lock()) restoreModelScale(*other);
    setTimeScale(1.0);
    startCountOut(controller, kFirstTick);
    GameConstants::whoWin = 2;
    holdClockForMatch();
    missionButtonRestore();
}

// Does nothing unless a value was saved. Clearing it afterwards lets the next holdClockForMatch
// save afresh.
void FighterCountOut::restoreClock() {
    if (!clockBeforeCountOut) return;
    FightFramework::fightConfig.roundOptions.hasTimer = *clockBeforeCountOut;
    clockBeforeCountOut.reset();
}

// Fighter 2 is the loser on both paths. Knockout mode goes through the count again, while other
// modes try the outro scene and end the match directly only if it could not be opened.
void FighterCountOut::StartOutro(FighterController&) {
    if (FightFramework::matchMode == MatchMode::KnockoutMode && isMission({6, 7, 8})) missionButtonRestore();
    hud::setShown(GameConstants::ControlPad, false);
    if (const auto& gui = DefaultBattleGUI::Share; gui && gui->hasObject()) gui->object().setActive(false);
    const auto fighter2 = FightFramework::GetFighter(2);
    if (FightFramework::matchMode == MatchMode::KnockoutMode) {
        if (fighter2) EndGameWithOutro(*fighter2);
    } else if (!hud::openIfPresent(kOutroStartPath, "FighterController.StartOutro", "the match ends after the outro")) {
        if (fighter2) EndGameWithCinamaticOutro(*fighter2);
    }
    RoundImageHandler::destroyAtMatchEnd();
}

void FighterCountOut::EndGameWithOutro(FighterController& controller) {
    if (const auto fighter1 = FightFramework::GetFighter(1)) {
        const auto& def = controller.myDefinition;
        fighter1->PlayOutro(def && !def->moves.empty() ? def->moves.front().outro : nullptr);
    }
    // StartOutro hid the pad and the HUD; they return here because the count is drawn on the HUD.
    hud::setShown(GameConstants::ControlPad, true);
    if (const auto& gui = DefaultBattleGUI::Share; gui && gui->hasObject()) gui->object().setActive(true);
    startCountOut(controller, kFirstTickAfterKnockoutWin);
    GameConstants::whoWin = 1;
}

void FighterCountOut::EndGameWithCinamaticOutro(FighterController& controller) {
    hud::setShown(controller.character, false);
    if (const auto opponent = controller.opponent.lock()) opponent->setActive(false);
    hud::setShown(GameConstants::ControlPad, true);
    // A delay of zero still goes through the scheduler, like the other match endings.
    endMatchLater(controller.selfAs<FighterController>(), 0.f);
    GameConstants::whoWin = 1;
}

// Hides the first child of each fighter and removes the waiting objects before opening the
// level-end scene. If that scene is not there, fighter 2 loses at once, so the match still ends.
void FighterCountOut::InstantiateCutScenc(FighterController&) {
    for (int p = 1; p <= 2; ++p)
        if (const auto c = FightFramework::GetFighter(p); c && c->hasObject() && c->object().childCount() > 0)
            c->object().child(0)->setActive(false);
    for (const char* tag : {"WaitingPlayer2", "WaitingPlayer1"})
        if (auto waiting = hud::tagged(tag)) waiting->destroy();
    if (!hud::openIfPresent(kLevelEndPath, "FighterController.InstantiateCutScenc",
                            "the match ends with the opponent beaten"))
        endMatchLater(FightFramework::GetFighter(2), 0.f);
}

// The controller it runs on loses: the level-end scene runs it on fighter 2.
void FighterCountOut::AfterCutscene(FighterController& controller) {
    endMatchLater(controller.selfAs<FighterController>(), 0.f);
}

void FighterCountOut::PauseButtonActive(FighterController&) {
    // An exception from the HUD calls is logged and goes no further; the steps after the one that
    // threw are skipped.
    try {
        hud::setFirstChildOpacity(GameConstants::ControlPadButtons, 1.f);
        hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
        hud::setPadInput(GameConstants::ControlPadButtons, true);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception ") + e.what());
    }
}

void FighterCountOut::SetMoveToOutro(FighterController& controller) {
    const auto& def = controller.myDefinition;
    controller.PlayOutro(def && !def->moves.empty() ? def->moves.front().outro : nullptr);
}

// Stops the opponent's current move, not the controller's own, and does nothing if the opponent is
// gone.
void FighterCountOut::KillMove(FighterController& controller) {
    if (const auto other = controller.opponentController.lock()) other->KillCurrentMove();
}

// Checks mode and mission itself, so Continue can call it unconditionally. Missions 6, 7 and 8 all
// switch children 1 to 3 on and 11 to 13 off. Mission 6 also turns on 8; mission 7 turns on 0 and
// 8 and turns off 10; mission 8 adds nothing.
void FighterCountOut::missionButtonRestore() {
    if (FightFramework::matchMode != MatchMode::KnockoutMode || !isMission({6, 7, 8})) return;
    if (!hud::tagged(hud::kButtonGroupTag)) return;
    const char* op = "FighterController.missionButtonRestore";
    for (int i : {1, 2, 3}) hud::setButtonGroupChild(i, true, op);
    for (int i : {11, 12, 13}) hud::setButtonGroupChild(i, false, op);
    if (GameConstants::KOMissionNo == 6) hud::setButtonGroupChild(8, true, op);
    if (GameConstants::KOMissionNo == 7) {
        hud::setButtonGroupChild(0, true, op);
        hud::setButtonGroupChild(10, false, op);
        hud::setButtonGroupChild(8, true, op);
    }
}

} // namespace game
