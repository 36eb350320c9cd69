/*
 * Gives testers direct control over a running fight and over stored progress. The fight tools go
 * through FightFramework, where player 1 is the tester's fighter and player 2 the opponent, and do
 * nothing to a fighter that is not there. The progress tools write through GameConstants, the
 * key-value store and the combo-card lists, so their effect outlasts the panel. The panel itself
 * keeps little state: the one flag its methods change is the computer-control flag that aiToggle
 * flips.
 */
#include "menus/TestingToolsListiner.hpp"

#include <string>

#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Operations.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "roster/ComboCardListener.hpp"
#include "roster/ComboCardLists.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

namespace {

constexpr int kEpisodes = 9;
constexpr int kFighterCounterUnlocked = 24;
constexpr int kLastFighterUnlocked = 22;
constexpr int kLastEpisodeStepLevel = 74;
constexpr int kLastCounterStep = 21;

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

// Any number other than 1 selects the second fighter. The handle is empty when no such fighter
// exists, so callers test it before use.
engine::Handle<fightkit::FighterController> controllerOf(int player) {
    return player == 1 ? fightkit::FightFramework::fighter1 : fightkit::FightFramework::fighter2;
}

// The loser's own round end, as the fight would run it, on the next fight step.
void endRoundOf(int player, const char* tool) {
    auto loser = controllerOf(player);
    if (!loser) {
        engine::Log::info(std::string("TestingToolsListiner.") + tool + ": no fight is running");
        return;
    }
    // The action runs later than this call, and the fighter may be gone by then. The lambda
    // therefore keeps its own copy of the handle and tests it again before ending the round.
    fightkit::FightFramework::ScheduleFightAction(0.f, [loser] {
        if (loser) loser->EndRound();
    });
}

// A full refill takes the life points of the fighter's own definition, so the definition is needed
// as well as the fighter; the same test guards the low setting, which uses the fixed kLowLife of
// 10.
void setLife(int player, bool full) {
    auto fighter = controllerOf(player);
    if (!fighter || !fighter->myDefinition) return;
    const float life = full ? static_cast<float>(fighter->myDefinition->lifePoints) : TestingToolsListiner::kLowLife;
    fightkit::FightFramework::SetLifePoints(life, player);
}

} // namespace

// A win is made by ending the opponent's round, and LoseRound does the same to player 1.
void TestingToolsListiner::WinRound() {
    engine::Log::info("New Round ....!");
    endRoundOf(2, "WinRound");
}

void TestingToolsListiner::LoseRound() {
    engine::Log::info("New Round ....!");
    endRoundOf(1, "LoseRound");
}

void TestingToolsListiner::MinHealth() { setLife(1, false); }
void TestingToolsListiner::MinHealthOpponent() { setLife(2, false); }
void TestingToolsListiner::MaxHealth() { setLife(1, true); }
void TestingToolsListiner::MaxHealthOpponent() { setLife(2, true); }

void TestingToolsListiner::restartLevel() {
    // The tag partners of both teams are the combo manager's and the opponent switch's; until those
    // exist a fight has no partner objects to clear, and the loading screen restarts it whole.
    fightkit::FightFramework::ShowBattleLoadingScreen();
}

// The flag is flipped first and then sent, and it is not read back from the framework. As it
// starts true, the first press sends false. If something else changes the opponent's control, the
// panel's flag no longer matches it.
void TestingToolsListiner::aiToggle() {
    ai = !ai;
    fightkit::FightFramework::SetAiControl(2, ai);
}

void TestingToolsListiner::addCoins() {
    GameConstants::updateCoins(GameConstants::getCoins() + kCoinsAdded);
    HeaderMenuListener::refreshCoins();
}

// Raises the furthest level by one and moves the dependent progress with it. From level 10 to 11,
// (11 - 1) % 5 is 0, so the episode rises, and 11 is odd, so the fighter counter rises too. From 5
// to 6 the episode alone moves. Episode steps end with level 71, the last one within the limit of
// 74, and the counter stops at 22.
void TestingToolsListiner::LevelUp() {
    const int level = GameConstants::getMaximumLevelPlayed() + 1;
    GameConstants::saveMaximumLevelPlayed(level);
    if ((level - 1) % 5 == 0 && level <= kLastEpisodeStepLevel)
        GameConstants::saveMaximumEpisodePlayed(GameConstants::getMaximumEpisodePlayed() + 1);
    const int counter = GameConstants::getPlayersCounter();
    if (counter <= kLastCounterStep && level % 2 == 1) {
        GameConstants::SavePlayersCounter(counter + 1);
        engine::Log::info(std::to_string(counter + 1) + "Players Counter " + std::to_string(level));
    }
}

void TestingToolsListiner::UnlockAllModes() {
    // Episode keys count from 1, unlike the fighter keys in UnlockAllPlayers, which start at 0.
    for (int episode = 1; episode <= kEpisodes; ++episode) GameConstants::unlockItem(MapProgressManager::EpisodeKey(episode));
    GameConstants::saveBeltInapp(1);
    GameConstants::SetModeSelectionKnockout(1);
    GameConstants::SetModeSelectioArcade(1);
    GameConstants::SetModeSelectionMultiplayer(1);
}

void TestingToolsListiner::UnlockAllPlayers() {
    // The counter and the per-fighter keys are separate stored values, so both are written: the
    // counter becomes 24, and the items for fighters 0 to 22 are unlocked.
    GameConstants::SavePlayersCounter(kFighterCounterUnlocked);
    for (int fighter = 0; fighter <= kLastFighterUnlocked; ++fighter) GameConstants::unlockItem(GameConstants::key("Player", fighter));
    store().setInt("UnlockAllCharBtn_KEY", 0);
}

void TestingToolsListiner::ComboCard(int card) {
    // The cards still to draw and their keys belong to the combo-card screen; without it open there
    // is nothing to take the card from.
    const auto screen = ComboCardListener::Share;
    if (!screen) {
        engine::Log::info("TestingToolsListiner.ComboCard: card " + std::to_string(card) +
                          " not claimed: the combo-card screen is not open");
        return;
    }
    GameConstants::comboGet = true;
    // Removing a card that is no longer in the list changes nothing, so claiming the same card
    // twice leaves the list as it was. The claim itself is still passed on.
    std::erase(screen->remainingCards, card);
    ComboCardLists::claim(card);
}

void TestingToolsListiner::UnlockAllCombos() {
    // Each call looks for the combo-card screen on its own, so without that screen this logs ten
    // messages and claims nothing.
    for (int card = 0; card <= 9; ++card) ComboCard(card);
}

void TestingToolsListiner::clearPlayerPref() {
    store().removeAll();
    // Flushes at once, so the wipe is written out without waiting for a later save.
    engine::Engine::current().flushStore();
}

void TestingToolsListiner::close() { object().root()->destroy(); }

void TestingToolsListiner::declareOperations(engine::Operations<TestingToolsListiner>& ops) {
    ops.add("WinRound", &TestingToolsListiner::WinRound);
    ops.add("LoseRound", &TestingToolsListiner::LoseRound);
    ops.add("MinHealth", &TestingToolsListiner::MinHealth);
    ops.add("MinHealthOpponent", &TestingToolsListiner::MinHealthOpponent);
    ops.add("MaxHealth", &TestingToolsListiner::MaxHealth);
    ops.add("MaxHealthOpponent", &TestingToolsListiner::MaxHealthOpponent);
    ops.add("restartLevel", &TestingToolsListiner::restartLevel);
    ops.add("aiToggle", &TestingToolsListiner::aiToggle);
    ops.add("addCoins", &TestingToolsListiner::addCoins);
    ops.add("LevelUp", &TestingToolsListiner::LevelUp);
    ops.add("UnlockAllModes", &TestingToolsListiner::UnlockAllModes);
    ops.add("UnlockAllPlayers", &TestingToolsListiner::UnlockAllPlayers);
    ops.add("ComboCard", &TestingToolsListiner::ComboCard);
    ops.add("UnlockAllCombos", &TestingToolsListiner::UnlockAllCombos);
    ops.add("clearPlayerPref", &TestingToolsListiner::clearPlayerPref);
    ops.add("close", &TestingToolsListiner::close);
}

} // namespace game
