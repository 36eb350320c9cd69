/*
 * Runs the knockout ladder screen. The first frame reads the stored knockout number and derives
 * the headline, the open rungs and the bridge's mission number from it. A rung press then writes
 * the mission into GameConstants and the bridge, spawns the versus screen and destroys this one.
 * Both ways out that spawn a screen first test that its template exists, so a failed press leaves
 * the ladder standing with its mission state untouched.
 */
#include "menus/SuddenDeathTournamentScript.hpp"

#include <algorithm>

#include "fight/FightBridgeScript.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "state/FightGameConstants.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr const char* kVersusPath = "SubMenus/VersusMenu";
constexpr const char* kModeSelectionPath = "Menus/ModeSelectionMenu";

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

bool screenThere(const char* who, const char* path) {
    if (engine::Engine::current().hasTemplate(path)) return true;
    engine::Log::warning(std::string("SuddenDeathTournamentScript.") + who + ": \"" + path + "\" is not there yet; the ladder stays");
    return false;
}

} // namespace

const char* SuddenDeathTournamentScript::headline(int knockoutNumber) {
    if (knockoutNumber == kRungs) return kCongratulation;
    return knockoutNumber < kRungs ? kKeepGoing : kKnockedOut;
}

// A stored 0 opens one rung, 3 opens four, and 7 or 8 opens seven; a negative number counts as 0.
int SuddenDeathTournamentScript::openRungs(int knockoutNumber) { return std::clamp(knockoutNumber, 0, kRungs - 1) + 1; }

void SuddenDeathTournamentScript::onFirstFrame() {
    const int n = FightGameConstants::getKnockoutMatchNumber();
    const auto bridge = FightBridgeScript::bInstance;
    // The bridge carries a mission number counted from 1, so a stored 0 becomes mission 1. The
    // versus screen takes 1 off again to find the fighter pair, and a rung press overwrites this
    // value.
    if (bridge) bridge->enemyIndex = n + 1;
    else engine::Log::warning("SuddenDeathTournamentScript: there is no fight bridge to carry the mission");
    if (totalKOTeamsLabel) totalKOTeamsLabel->text = std::to_string(n);

    const int open = openRungs(n);
    // The loop unlocks rungs and locks none: rungs past the open count stay as the template has
    // them. Both lists are checked on their own, since either may be shorter than the ladder.
    for (int rung = 0; rung < open; ++rung) {
        const auto at = static_cast<std::size_t>(rung);
        if (at < lockedImages.size()) setActive(lockedImages[at], false);
        if (at < Players.size() && Players[at])
            if (const auto button = Players[at]->get<engine::Button>()) button->interactable = true;
    }
    if (message) message->text = headline(n);

    if (bridge)
        if (const auto header = bridge->HeaderMenu.lock()) header->setActive(true);
    if (AdController::instance) AdConstants::currentState = AdConstants::States::InternetCheck;
}

void SuddenDeathTournamentScript::nextButtonClicked(int matchNo) {
    // This test has to come before the writes below; otherwise a press without a versus screen
    // would change the mission while the ladder stays.
    if (!screenThere("nextButtonClicked", kVersusPath)) return;
    GameConstants::CardIndex = 0;
    GameConstants::comboGet = true;
    playClickSound();
    // Rung 3 gives mission 4 in KOMissionNo and 3 in KOMisions.
    GameConstants::KOMissionNo = matchNo + 1;
    GameConstants::KOMisions = matchNo;
    if (const auto bridge = FightBridgeScript::bInstance) bridge->enemyIndex = GameConstants::KOMissionNo;
    engine().spawn(kVersusPath);
    close();
}

void SuddenDeathTournamentScript::backButtonClicked() {
    playBackSound();
    if (!screenThere("backButtonClicked", kModeSelectionPath)) return;
    FightBridgeScript::state = FightBridgeScript::MenuState::MAIN_MENU;
    engine().spawn(kModeSelectionPath);
    close();
}

// The stored number goes back to 0 before the screen closes, so the next ladder opens with rung 0
// alone.
void SuddenDeathTournamentScript::AlertDialogConfirmButtonClicked() {
    FightGameConstants::setKnockoutMatchNumber(0);
    restartSuddenDeathTournament();
}

void SuddenDeathTournamentScript::restartSuddenDeathTournament() {
    if (const auto bridge = FightBridgeScript::bInstance) bridge->mainMenuCalled();
    else engine::Log::error("SuddenDeathTournamentScript.restartSuddenDeathTournament: there is no fight bridge");
    close();
}

// Destroys the whole hierarchy from its root, not just this component's object. The isAlive test
// turns a call on a component that is already gone into a no-op.
void SuddenDeathTournamentScript::close() {
    if (isAlive()) object().root()->destroy();
}

void SuddenDeathTournamentScript::remapHandles(engine::HandleRemap& r) {
    r(message);
    r(totalKOTeamsLabel);
    r(nextBtn);
    r(playerstatus);
    r(Players);
    r(lockedImages);
}

void SuddenDeathTournamentScript::declareOperations(engine::Operations<SuddenDeathTournamentScript>& ops) {
    using S = SuddenDeathTournamentScript;
    ops.add("nextButtonClicked", &S::nextButtonClicked);
    ops.add("backButtonClicked", &S::backButtonClicked);
    ops.add("AlertDialogConfirmButtonClicked", &S::AlertDialogConfirmButtonClicked);
    ops.add("restartSuddenDeathTournament", &S::restartSuddenDeathTournament);
}

} // namespace game
