/*
 * Stages three fighters side by side and ends the match when a timer fires. The first frame fills
 * the stands from the player's fighter and the two opponent indexes on the fight bridge, hides the
 * pad and schedules GoToSummaryMenu. That method records the winner, sends fighter 2 to the
 * count-out and closes the scene with its three models.
 */
#include "cutscenes/SummaryMenuCutscene.hpp"

#include <iterator>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/FighterCountOut.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

void SummaryMenuCutscene::onFirstFrame() {
    const auto bridge = FightBridgeScript::bInstance;
    if (!bridge) engine::Log::warning("SummaryMenuCutscene: no fight bridge to take the opponents from");
    // Without a bridge both indexes are -1. The method still carries on to set the timer, because
    // that timer is what ends the match.
    const int opponent = bridge ? bridge->enemyIndex : -1;
    const int secondOpponent = bridge ? bridge->enemy2Index : -1;
    team1player1 = placeFighter(kStands[0].prefix, currentFighter(), team1player1pos, "the player's fighter",
                                team1player1Name);
    team2opponent1 = placeFighter(kStands[1].prefix, opponentAt(opponent), team2player1pos, "the opponent",
                                  team2opponent1Name);
    team3opponent2 = placeFighter(kStands[2].prefix, opponentAt(secondOpponent), team3player1pos,
                                  "the second opponent", team3opponent2Name);
    // The order must be that of kStands, since the loop pairs them by index. It runs after
    // placeFighter, so these positions replace the ones the markers gave.
    const engine::Handle<engine::Object> models[] = {team1player1, team2opponent1, team3opponent2};
    for (std::size_t i = 0; i < std::size(kStands); ++i)
        if (models[i]) models[i]->setLocalPosition(kStands[i].localPosition);
    // Without a pad the combo panel is left as it is.
    if (storeAndHidePad())
        if (const auto& gui = DefaultBattleGUI::Share) hud::setShown(hud::panelOf(gui->comboProgress), false);
    callLater("GoToSummaryMenu", kHandOver);
}

void SummaryMenuCutscene::GoToSummaryMenu() {
    if (!beginHandOver()) return;
    // The framework's match end names the controller it runs on as the loser: after a won boss
    // level that is the opponent's.
    GameConstants::whoWin = 1;
    if (const auto fighter2 = fightkit::FightFramework::GetFighter(2))
        FighterCountOut::AfterCutscene(*fighter2);
    else
        engine::Log::warning("SummaryMenuCutscene.GoToSummaryMenu: no fighter 2 to end the match on");
    // This runs with or without fighter 2, so a missing controller does not leave the scene
    // standing.
    closeScene({team1player1, team2opponent1, team3opponent2});
}

void SummaryMenuCutscene::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<SummaryMenuCutscene, PlacedFightersSceneBase>::remapHandles(remap);
    // The list holds pointers so that remap works on the members and not on copies of them.
    for (auto* h : {&team1player1pos, &team2player1pos, &team3player1pos, &team1player1, &team2opponent1, &team3opponent2})
        remap(*h);
    for (auto* h : {&team1player1Name, &team2opponent1Name, &team3opponent2Name}) remap(*h);
}

void SummaryMenuCutscene::declareOperations(engine::Operations<SummaryMenuCutscene>& ops) {
    ops.add("GoToSummaryMenu", &SummaryMenuCutscene::GoToSummaryMenu);
}

} // namespace game
