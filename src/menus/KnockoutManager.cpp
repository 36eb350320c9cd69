/*
 * Chooses the dialog's buttons from the fight bridge's result, then passes the player's choice
 * back to that bridge and destroys the dialog. The bridge is looked up afresh in each handler and
 * may be absent. Its enemyIndex is read on the first frame and overwritten when the next fight is
 * chosen.
 */
#include "menus/KnockoutManager.hpp"

#include "fight/FightBridgeScript.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "state/FightGameConstants.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void KnockoutManager::onFirstFrame() {
    const auto bridge = FightBridgeScript::bInstance;
    // A missing bridge is treated like a lost fight. quitBtn is not touched on this path and keeps
    // the state it had.
    if (!bridge || bridge->winnerName != GameConstants::getPlayerName()) {
        setActive(nextLevelBtn, false);
        return;
    }
    const bool lastBeforeQuit = bridge->enemyIndex == kLastMissionBeforeQuit;
    setActive(nextLevelBtn, !lastBeforeQuit);
    setActive(quitBtn, lastBeforeQuit);
}

// The dialog goes with the fight it followed: left open, it would cover the ladder it leads to.
void KnockoutManager::playNextLevelBtnClicked() {
    const auto bridge = FightBridgeScript::bInstance;
    if (!bridge) {
        engine::Log::error("KnockoutManager.playNextLevelBtnClicked: there is no fight bridge");
        return;
    }
    // Set before the screen opens, so the bridge already holds the new match number when the
    // ladder appears.
    bridge->enemyIndex = FightGameConstants::getKnockoutMatchNumber();
    bridge->GoToKnockoutModeScreen();
    close();
}

// Closes even without a bridge, unlike playNextLevelBtnClicked, which leaves the dialog open in
// that case.
void KnockoutManager::quitBtnClicked() {
    if (const auto bridge = FightBridgeScript::bInstance) bridge->mainMenuCalled();
    else engine::Log::error("KnockoutManager.quitBtnClicked: there is no fight bridge");
    close();
}

void KnockoutManager::close() {
    if (isAlive()) object().root()->destroy();
}

void KnockoutManager::remapHandles(engine::HandleRemap& r) {
    r(resumeBtn);
    r(quitBtn);
    r(nextLevelBtn);
}

void KnockoutManager::declareOperations(engine::Operations<KnockoutManager>& ops) {
    ops.add("playNextLevelBtnClicked", &KnockoutManager::playNextLevelBtnClicked);
    ops.add("quitBtnClicked", &KnockoutManager::quitBtnClicked);
    ops.add("restartBtnClicked", &KnockoutManager::restartBtnClicked);
}

} // namespace game
