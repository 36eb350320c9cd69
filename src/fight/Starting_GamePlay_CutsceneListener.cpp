/*
 * Sets up one map fight and removes its own scene, all from the first frame. setUpFirstFight
 * writes the shared match state in GameConstants, FightBridgeScript and FightFramework, then has
 * the bridge select the fighters and open the fight. A step that throws is logged and ends the
 * set-up there, but the camera settings and the removal of the scene still follow.
 */
#include "fight/Starting_GamePlay_CutsceneListener.hpp"

#include <stdexcept>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Random.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;
using GC = GameConstants;

namespace {

// Turns a bad index or an empty entry into an exception that onFirstFrame logs, rather than a read
// outside the list.
fightkit::FighterDefinitionPtr& entryAt(std::vector<fightkit::FighterDefinitionPtr>& list, int index, const char* which) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)])
        throw std::out_of_range(std::string("there is no ") + which + " " + std::to_string(index));
    return list[static_cast<std::size_t>(index)];
}

} // namespace

void Starting_GamePlay_CutsceneListener::onFirstFrame() {
    try {
        setUpFirstFight();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in Starting_GamePlay_CutsceneListener: ") + e.what());
    }
    // Outside the try, so a set-up that failed after finding the camera still gets the fight's
    // view.
    if (mainCamera) {
        mainCamera->fieldOfView = kFightFieldOfView;
        mainCamera->nearClipPlane = kFightNearClip;
    }
    object().root()->destroy();
}

void Starting_GamePlay_CutsceneListener::setUpFirstFight() {
    auto& engine = this->engine();
    engine.store().setInt("vibrationEnabled", 1);
    GC::SaveControlPad();
    mainCamera = engine::Camera::main();

    GC::pin = false;
    GC::lose = false;
    GC::whoWin = 1;

    const int level = engine.random().rangeExclusive(kFirstMapLevel, kPastLastMapLevel);
    GC::MapLevelNo = GC::Player1index = level;

    const auto bridge = FightBridgeScript::bInstance;
    // Without a bridge the set-up stops before the menu state, the game mode and the match mode
    // are touched.
    if (!bridge) throw std::runtime_error("there is no fight bridge to set the first fight up on");
    FightBridgeScript::state = FightBridgeScript::MenuState::MAP_MENU;
    GC::mode = GC::GameMode::MAP;
    FightFramework::matchMode = MatchMode::MapMode;
    // Side 1 is left to the player and side 2 goes to the AI.
    FightFramework::SetAiControl(1, false);
    FightFramework::SetAiControl(2, true);

    chooseStage();
    bridge->setCameraToInitialPosition();
    FightBridgeScript::state = FightBridgeScript::MenuState::VERSUS_MENU;

    GC::saveCurrentPlayer(0);
    GC::PlayerLife = 1;
    GC::EnemyLife = 1;

    auto& config = FightFramework::fightConfig;
    bridge->selectMyPlayer();
    config.player1Character = entryAt(config.characters, GC::getCurrentPlayer(), "fighter");
    config.player1Character->lifePoints = GC::getHealth(kPlayerHealthSlot);

    // Levels count from 1 and the pairs from 0: level 2 reads pair 1, level 7 pair 6. The first of
    // the pair is the opponent; at() throws if the table is too short.
    bridge->enemyIndex = GC::OpponentsPairs.at(static_cast<std::size_t>(level - 1))[0];
    engine::Log::debug(std::to_string(bridge->enemyIndex) + " Enemy Index");

    config.player1Character->lifePoints = GC::getHealth(kPlayerHealthSlot);
    config.player1Character->maxGaugePoints = GC::getStamina(GC::getCurrentPlayer());

    bridge->InstantiateEnemy();
    // An index without an opponent throws here, before fightMenuCalled, so no fight is opened.
    entryAt(config.opponents, bridge->enemyIndex, "opponent")->lifePoints = kOpponentLife;

    GC::checkTag = false;
    // The menu's preview models have no place in the fight.
    for (const char* tag : {"Player1", "Player2"})
        for (const auto& model : engine.findAllWithTag(tag)) model->destroy();
    bridge->selectEnemy();
    bridge->fightMenuCalled();
}

// The header picks the stage; it is shown only for the choice, as the versus screen would show it.
void Starting_GamePlay_CutsceneListener::chooseStage() {
    const auto header = HeaderMenuListener::Share;
    // A missing header is only a warning: the set-up goes on without a stage choice.
    if (!header || !header->hasObject()) {
        engine::Log::warning("Starting_GamePlay_CutsceneListener: there is no header to choose the stage");
        return;
    }
    auto& headerObject = header->object();
    headerObject.setActive(true);
    // Stages still on from before go off first, so none stays up beside the chosen one.
    for (auto& stage : header->stages)
        if (stage) stage->setActive(false);
    header->ChooseEnv();
    headerObject.setActive(false);
}

void Starting_GamePlay_CutsceneListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<Starting_GamePlay_CutsceneListener>::remapHandles(remap);
    remap(mainCamera);
    remap(player1);
    remap(player2);
}

} // namespace game
