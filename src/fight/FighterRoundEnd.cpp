/*
 * Carries a knock-out to whatever follows it. returnTimeScale sets the game speed back and
 * schedules the end of the round, or of the match in the tutorial fight. roundEnd takes the facts,
 * gets one outcome from RoundEndDecision, updates the marks of the losing side and lets act carry
 * the outcome out on the two controllers. PlayerLife in GameConstants links the steps: it tells
 * whether the player's last fighter fell, and both the marks and the fallback for a missing round
 * dialog change it.
 */
#include "fight/FighterRoundEnd.hpp"

#include <string>

#include "fight/BattleGUI.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/FighterCountOut.hpp"
#include "fight/FighterEndlessRun.hpp"
#include "fight/FighterKnockDown.hpp"
#include "fight/HudLookup.hpp"
#include "fight/RoundAlertDialoge.hpp"
#include "fight/RoundEndDecision.hpp"
#include "fight/RoundImageHandler.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::FighterController;
using fightkit::FightSimulation;
using fightkit::MatchMode;

namespace {

bool marksMode() {
    return FightFramework::matchMode == MatchMode::MapMode || FightFramework::matchMode == MatchMode::MultiplayerMode;
}

// Reaching reqNo exactly counts as done: 4 of 5 is short, 5 of 5 is not. Missions other than 1, 2
// and 8 are never short.
bool countedMissionShort() {
    const int m = GameConstants::KOMissionNo;
    return (m == 1 || m == 2 || m == 8) && GameConstants::usedNo < GameConstants::reqNo;
}

} // namespace

void FighterRoundEnd::showMissionFailed() {
    const auto& gui = DefaultBattleGUI::Share;
    if (!gui || !gui->failedBase) return;
    gui->failedBase->setEnabled(true);
    if (const auto panel = hud::panelOf(gui->failedBase))
        if (const auto image = panel->get<engine::Image>()) image->setEnabled(false);
}

namespace {

// A missing fighter costs a warning and that one step; the caller goes on with its other steps.
template <class Operation>
void onController(int player, const char* name, Operation operation) {
    if (const auto c = FightFramework::GetFighter(player)) operation(*c);
    else engine::Log::warning(std::string("FighterController.EndRound: no fighter ") + std::to_string(player) + " for " + name);
}

} // namespace

void FighterRoundEnd::returnTimeScale(FightSimulation& fight, int player) {
    if (engine::Engine::exists()) engine::Engine::current().clock().setTimeScale(fight.config().gameSpeed);
    if (hud::tagged(hud::kControlPadTag) && DefaultBattleGUI::Share) {
        const auto group = hud::tagged(hud::kButtonGroupTag);
        // Child 3 decides for both buttons: when it is already off, nothing is hidden and no
        // return is scheduled, so a child 3 hidden elsewhere is not brought back from here.
        if (group && group->child(3) && group->child(3)->activeSelf()) {
            hud::setButtonGroupChild(3, false, "FighterController.ReturnTimeScale");
            hud::setButtonGroupChild(8, false, "FighterController.ReturnTimeScale");
            fight.schedule(kControlsBackDelay, [] {
                if (!hud::tagged(hud::kControlPadTag)) return;
                hud::setButtonGroupChild(3, true, "FighterController.ReturnTimeScale");
                hud::setButtonGroupChild(8, true, "FighterController.ReturnTimeScale");
            }, "ReturnTimeScale");
        }
    }
    if (hud::firstPlay() == 1) {
        // The tutorial fight ends here: the knocked-out side loses it.
        if (const auto analytics = AnalyticsManager::Instance())
            analytics->liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Completed, 0);
        if (const auto& pad = GameConstants::ControlPadButtons) {
            hud::setPadInput(pad, false);
            hud::setFirstChildOpacity(pad, 0.f);
        }
        FightFramework::matchMode = MatchMode::TutorialMode;
        fight.schedule(kTutorialEndDelay, [&fight, player] { fight.endMatch(player); }, "EndMatch");
        // Leaving here keeps the tutorial fight from scheduling endRound as well; its match ends
        // directly, with player as the loser.
        return;
    }
    fight.schedule(kEndRoundDelay, [&fight, player] { fight.endRound(player); }, "EndRound");
}

void FighterRoundEnd::roundEnd(FightSimulation& fight, int loser, bool otherSideWonMatch) {
    // The endless run does its chaining first and still goes through the decision below, so the
    // facts are read after the opponent and the win count have moved.
    if (FightFramework::matchMode == MatchMode::MultiEnimies)
        onController(loser, "the endless run", [](FighterController& c) { FighterEndlessRun::roundEndStep(c); });
    // Taken before the marks, since player1Marks can set PlayerLife from 2 back to 1 and the
    // outcome must rest on the state the round ended with.
    const RoundEndFacts facts = RoundEndFacts::current(loser, otherSideWonMatch, fight.roundTimer());
    const RoundEndOutcome outcome = RoundEndDecision::decide(facts);
    if (loser == 1) player1Marks(outcome);
    else player2Marks(fight, outcome);
    act(fight, loser, outcome);
}

void FighterRoundEnd::player1Marks(RoundEndOutcome outcome) {
    const auto& gui = DefaultBattleGUI::Share;
    // PlayerLife 2 means the last fighter is down. Before that, PlayerLife stays as it is and the
    // loss takes at most a mark: with PlayerLife 1 in map mode, side 1 gets its next free one. The
    // endless run leaves here too, without a mark when PlayerLife is 2.
    if (GameConstants::PlayerLife != 2 || FightFramework::matchMode == MatchMode::MultiEnimies) {
        // The combo manager's avatars go here too once the tag-team screen is in.
        if (gui) hud::setShown(gui->cross, GameConstants::PlayerLife == 2);
        if (GameConstants::PlayerLife != 2 && marksMode()) RoundImageHandler::markNextFree(1);
        return;
    }
    GameConstants::PlayerLife = 1;
    const bool standUpOffered =
        outcome == RoundEndOutcome::KnockDownAfterOutro || outcome == RoundEndOutcome::CountOutLostNoStandUp;
    if (standUpOffered && FightFramework::matchMode != MatchMode::KnockoutMode) RoundImageHandler::markInSlotOne(1);
}

void FighterRoundEnd::player2Marks(FightSimulation& fight, RoundEndOutcome outcome) {
    // Fresh facts with side 2 as the loser and no match win for the other side; they answer just
    // whether the opponent's team is beaten, while outcome still comes from roundEnd.
    const RoundEndFacts facts = RoundEndFacts::current(2, false, fight.roundTimer());
    if (!RoundEndDecision::opponentTeamBeaten(facts)) {
        if (FightFramework::matchMode == MatchMode::MultiEnimies) return;
        if (FightFramework::matchMode == MatchMode::KnockoutMode && GameConstants::KOMissionNo == 3) {
            if (const auto& gui = DefaultBattleGUI::Share) {
                // In knockout mission 3 the player goes on at half life while the opponent's team
                // still stands: a total of 1000 gives 500. The HUD's target and the simulation get
                // the same value, so the bar and the fight agree.
                gui->player1.targetLife = gui->player1.totalLife * 0.5f;
                fight.setLifePoints(1, gui->player1.totalLife * 0.5f);
            }
        }
        if (marksMode()) RoundImageHandler::markNextFree(2);
        return;
    }
    if (outcome == RoundEndOutcome::NewRound) return;
    if (marksMode()) RoundImageHandler::markInSlotOne(2);
    // The opponent's team is beaten here, yet these outcomes go against the player: in mission 1,
    // usedNo 4 with reqNo 5 still shows the failure.
    if ((outcome == RoundEndOutcome::CountOutLost || outcome == RoundEndOutcome::KnockDownScene) && countedMissionShort())
        showMissionFailed();
}

void FighterRoundEnd::act(FightSimulation& fight, int loser, RoundEndOutcome outcome) {
    const int winner = loser == 1 ? 2 : 1;
    switch (outcome) {
    case RoundEndOutcome::None:
        return;
    case RoundEndOutcome::TagSwitch:
        GameConstants::isRewardedPlay = false;
        onController(loser, "the round dialog",
                     [](FighterController& c) { c.callLater("InstantiateRoundEndCutscene", kRoundDialogDelay); });
        return;
    case RoundEndOutcome::NewRound:
        fight.schedule(fight.config().roundOptions.newRoundDelay, [&fight, loser] { fight.newRound(loser); }, "NewRound");
        return;
    case RoundEndOutcome::KnockDownAfterOutro:
        onController(winner, "the outro", [](FighterController& c) { FighterCountOut::SetMoveToOutro(c); });
        FightFramework::SetAiControl(2, false);
        knockDownScene(fight);
        return;
    case RoundEndOutcome::KnockDownScene:
        FightFramework::SetAiControl(2, false);
        knockDownScene(fight);
        return;
    case RoundEndOutcome::CountOutLostNoStandUp:
        FightFramework::SetAiControl(2, false);
        [[fallthrough]];
    case RoundEndOutcome::CountOutLost:
        // Fixed numbers instead of winner and loser: player2Marks handles this outcome for a round
        // the opponent lost, and even then the player is the one counted out.
        onController(2, "the outro", [](FighterController& c) { FighterCountOut::SetMoveToOutro(c); });
        onController(1, "the count-out", [](FighterController& c) { FighterCountOut::Continue(c); });
        return;
    case RoundEndOutcome::FirstLevelsCountOut:
        onController(1, "the outro", [](FighterController& c) { FighterCountOut::SetMoveToOutro(c); });
        // The verdict has to be stored before the count-out starts, as startCountOut is told just
        // the controller and the first delay.
        GameConstants::whoWin = 1;
        onController(2, "the count-out",
                     [](FighterController& c) { FighterCountOut::startCountOut(c, FighterCountOut::kFirstTick); });
        GameConstants::EnemyLife = 1;
        return;
    case RoundEndOutcome::Outro:
        onController(winner, "the outro", [](FighterController& c) { FighterCountOut::StartOutro(c); });
        return;
    }
}

// Runs on fighter 1 whichever side fell, because the offer to stand up is the player's.
void FighterRoundEnd::knockDownScene(FightSimulation&) {
    onController(1, "the knock-down scene", [](FighterController& c) {
        if (FighterKnockDown::buildScene(c)) return;
        // A fight without the scene's template: the player is counted out as without the offer.
        engine::Log::info("FighterController.EndRound: no knock-down scene in this fight; the player is counted out");
        FighterCountOut::Continue(c);
    });
}

void FighterRoundEnd::InstantiateRoundEndCutscene(FighterController& controller) {
    if (hud::openIfPresent(kRoundDialogPath, "FighterController.InstantiateRoundEndCutscene",
                           "the partner fights the next round")) {
        for (int p = 1; p <= 2; ++p)
            if (const auto c = FightFramework::GetFighter(p)) hud::setShown(c->character, false);
        // The side flag waits out the same 0.8 s as the dialog itself, so it is set with it here,
        // long before the fight button shows.
        if (const auto dialog = RoundAlertDialoge::Share) dialog->playerSwitch = controller.playerNum == 1;
        return;
    }
    // Without the round dialog the losing side's partner comes in as its switch would leave it:
    // the side's fighter count goes up and a new round starts.
    if (controller.playerNum == 1) GameConstants::PlayerLife += 1;
    else GameConstants::EnemyLife += 1;
    // The count is raised first, so the new round starts with it: PlayerLife 1 becomes 2, and
    // player1Marks takes the next fall as the last fighter's.
    controller.NewRound();
}

} // namespace game
