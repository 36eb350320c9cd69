/*
 * Chains the fights of MatchMode::MultiEnimies through delayed calls made by name on the losing
 * controller. roundEndStep splits on who won: a win moves the opponent index, coins and win count
 * and then queues InstantiateGamePLay, while a loss queues InstantiateCutscene.
 * InstantiateGamePLay stores player 1's remaining life and clears PlayFirstTime, and startLife
 * reads both for the next fight. The run's state sits in GameConstants, the fight bridge and
 * fightConfig, so it outlives the fighters and the match destroyed between fights.
 */
#include "fight/FighterEndlessRun.hpp"

#include <string>

#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightMatch.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::AiDifficulty;
using fightkit::FightFramework;
using fightkit::FighterController;

namespace {

// Gives null for an index outside the list, so callers test the pointer instead of the range.
fightkit::FighterDefinitionPtr opponentAt(int index) {
    const auto& opponents = FightFramework::fightConfig.opponents;
    if (index < 0 || index >= static_cast<int>(opponents.size())) return nullptr;
    return opponents[static_cast<std::size_t>(index)];
}

} // namespace

// Matches exact win counts and leaves level alone otherwise, so wins 4 and 5 keep the Easy set at
// 3. A count that jumped over a step would miss it; roundEndStep adds one per win.
bool FighterEndlessRun::difficultyAfter(int wins, AiDifficulty& level) {
    switch (wins) {
    case 1: level = AiDifficulty::VeryEasy; return true;
    case 3: level = AiDifficulty::Easy; return true;
    case 6: level = AiDifficulty::Normal; return true;
    case 9: level = AiDifficulty::Hard; return true;
    case 12: level = AiDifficulty::Impossible; return true;
    default: return false;
    }
}

// The player's own fighter sits at place ownFighter - total among the opponents. With total above
// 3 and ownFighter = total + 3, index 2 gives 4 with skippedOwn set, while index 3 gives 4 without
// it. A wrap lands on 1, or on 2 when place 1 is the player's own, and leaves skippedOwn false in
// both cases.
int FighterEndlessRun::nextOpponentIndex(int index, int ownFighter, bool& skippedOwn) {
    constexpr int total = GameConstants::TOTAL_PLAYERS;
    skippedOwn = false;
    // A skip by 2 can step over the last place, so the wrap takes anything from there on.
    if (index >= total) return ownFighter == total + 1 ? 2 : 1;
    if (ownFighter - total == index + 1) {
        skippedOwn = true;
        return index + 2;
    }
    return index + 1;
}

void FighterEndlessRun::roundEndStep(FighterController& loser) {
    const auto opponent = loser.opponent.lock();
    // A loser whose opponent is Player1 means the player won; a loser without an opponent takes
    // the loss path.
    const bool opponentLost = opponent && opponent->name() == "Player1";
    const auto& gui = DefaultBattleGUI::Share;
    if (!opponentLost) {
        hud::openIfPresent(kLossScenePath, "FighterController.EndRound", "the end dialog follows");
        if (gui) hud::setShown(hud::panelOf(gui->comboProgress), false);
        loser.callLater("InstantiateCutscene", kEndDialogDelay);
        return;
    }
    for (int p = 1; p <= 2; ++p)
        if (const auto c = FightFramework::GetFighter(p); c && c->hasObject()) c->object().setActive(false);
    enemyIndexUpdation(loser);
    GameConstants::updateCoins(GameConstants::getCoins() + kCoinsPerWin);
    GameConstants::Totalwins += 1;
    // Uses the count after the increment, so the third win itself brings Easy, in place for the
    // next StartMatch.
    difficultyAfter(GameConstants::Totalwins, FightFramework::fightConfig.aiOptions.selectedDifficultyLevel);
    hud::openIfPresent(kWinScenePath, "FighterController.EndRound", "the next fight follows");
    if (gui) {
        hud::setShown(hud::panelOf(gui->player2GUI.lifeBar), false);
        hud::setShown(hud::panelOf(gui->player2GUI.gaugeMeter), false);
        hud::setShown(hud::panelOf(gui->comboProgress), false);
        if (gui->victories)
            if (auto text = gui->victories->get<engine::Text>()) text->setText(std::to_string(GameConstants::Totalwins));
    }
    loser.callLater("InstantiateGamePLay", kNextFightDelay);
}

void FighterEndlessRun::enemyIndexUpdation(FighterController&) {
    const auto& bridge = FightBridgeScript::bInstance;
    if (!bridge) {
        engine::Log::warning("FighterController.enemyIndexUpdation: no fight bridge; the opponent stays");
        return;
    }
    // The beaten opponent is looked up before the bridge index moves, since its life is the base
    // for the next one: 300 points give the next opponent 350 whatever its own record held, and a
    // missing record gives 50.
    const auto current = opponentAt(bridge->enemyIndex);
    const int lastLife = current ? current->lifePoints : 0;
    bool skippedOwn = false;
    GameConstants::enemyIndexUpdate =
        nextOpponentIndex(GameConstants::enemyIndexUpdate, GameConstants::getCurrentPlayer(), skippedOwn);
    if (skippedOwn) GameConstants::arcadeEnemyIndex = 1;
    bridge->enemyIndex = GameConstants::enemyIndexUpdate;
    const auto next = opponentAt(bridge->enemyIndex);
    if (!next) {
        engine::Log::warning("FighterController.enemyIndexUpdation: no opponent at " + std::to_string(bridge->enemyIndex));
        return;
    }
    FightFramework::fightConfig.player2Character = next;
    // The shared record: every later fight against this opponent in this run of the app is harder.
    next->lifePoints = lastLife + kLifeStep;
}

void FighterEndlessRun::InstantiateGamePLay(FighterController& controller) {
    GameConstants::PlayFirstTime = false;
    // roundEndStep queued this on the loser, so opponentDefinition here is player 1's. The life is
    // saved before the loop below destroys both fighters, this controller included.
    if (controller.opponentDefinition) GameConstants::lifePointsUpdate = controller.opponentDefinition->currentLifePoints;
    for (int p = 1; p <= 2; ++p)
        if (const auto c = FightFramework::GetFighter(p); c && c->hasObject()) c->object().destroy();
    if (const auto match = FightFramework::currentMatch(); match && match->hasObject()) match->object().destroy();
    FightFramework::StartMatch(FightFramework::fightConfig.screenOptions.screenFadeDuration);
}

void FighterEndlessRun::InstantiateCutscene(FighterController&) {
    if (hud::openIfPresent(kEndDialogPath, "FighterController.InstantiateCutscene", "the run ends as its close would"))
        return;
    GameConstants::Totalwins = 0;
    if (const auto fighter1 = FightFramework::GetFighter(1)) fighter1->EndMatch();
}

void FighterEndlessRun::startLife(fightkit::FightSimulation& fight, int player) {
    if (player != 1 || FightFramework::matchMode != fightkit::MatchMode::MultiEnimies) return;
    fight.fighter(1).life = GameConstants::PlayFirstTime ? static_cast<float>(fight.definition(1)->lifePoints)
                                                         : GameConstants::lifePointsUpdate;
}

} // namespace game
