/*
 * Keeps the second opponent of a team fight on the bench and swaps the two by restarting the
 * match. What must outlive the restart travels in GameConstants: both opponents' lives, the flag
 * Enemy1True that tells which of them is benched, and the EnemySwitch flag. switchSteps writes
 * these before StartMatch; INIT, started on the first frame, reads them back and then builds the
 * bench from them. Helpers report a missing HUD, bridge or opponent by throwing, and INIT and
 * EnemySwitch catch and log it.
 */
#include "fight/AiSwitch.hpp"

#include <stdexcept>
#include <string>

#include "fight/ComboManager.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "fight/SwitchDialog.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/ScreenFade.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

bool isMode(MatchMode mode) { return FightFramework::matchMode == mode; }

// The opponents' list entry at that index; a bad index is a failure of the step that asks.
const fightkit::FighterDefinitionPtr& opponent(int index) {
    const auto& list = FightFramework::fightConfig.opponents;
    // The range is tested before the cast, since a negative index would turn into a huge
    // std::size_t. The entry itself is looked at last, so only a valid index reaches the list.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)])
        throw std::runtime_error("there is no opponent " + std::to_string(index));
    return list[static_cast<std::size_t>(index)];
}

const FightBridgeScript& bridge() {
    if (!FightBridgeScript::bInstance) throw std::runtime_error("there is no fight bridge");
    return *FightBridgeScript::bInstance;
}

engine::Handle<engine::Object> crossEnemy() {
    const auto gui = DefaultBattleGUI::Share;
    return gui ? gui->crossEnemy : engine::Handle<engine::Object>();
}

} // namespace

void AiSwitch::onWake() { Share = selfAs<AiSwitch>(); }

void AiSwitch::onFirstFrame() {
    enmy1 = engine().find("Player1");
    enmy2 = engine().find("Player2");
    // No bench is made in this mode, as INIT skips makeBench, so the widgets that would describe
    // it are hidden.
    if (isMode(MatchMode::MultiEnimies)) {
        hud::setShown(hud::objectOf(EnemyAvatar), false);
        hud::setShown(hud::objectOf(WaitingEnemyPower), false);
        hud::setShown(hud::objectOf(BaseImage), false);
    }
    startRoutine("INIT");
}

engine::Routine AiSwitch::INIT() {
    co_await engine::seconds(0.3);
    try {
        hud::setShown(crossEnemy(), GameConstants::EnemyLife == 2);
        readCarriedLives();
        // readCarriedLives has to come first: after a switch it flips Enemy1True through
        // GetHealth, and makeBench picks the benched opponent by that flag.
        if (!isMode(MatchMode::MultiEnimies)) makeBench();
        // The waiting copy starts hidden; switchSteps activates it.
        if (Player2) Player2->setActive(false);
    } catch (const std::exception& e) {
        // Only the bench's display suffers: the carried run state (who is in front, both lives)
        // is the fight's own and stays as it is.
        engine::Log::error(std::string("Exception in INIT(): ") + e.what());
        // The failure may have come before or after the copy was made, so an object is created
        // only when Player2 is still empty.
        if (!Player2) Player2 = engine().createObject("DefaultEnemy");
        if (EnemyAvatar) EnemyAvatar->sprite = "CharacterAvatar/Default";
        if (WaitingEnemyPower) WaitingEnemyPower->setValue(1.f);
    }
    co_await engine::seconds(0.5);
    // switchSteps raises this flag. It drops here after both waits, at least 0.8 seconds from the
    // start of INIT, and also when the bench failed, because the catch above does not leave the
    // routine.
    GameConstants::ExceptPlayerSwitch = false;
}

void AiSwitch::readCarriedLives() {
    // A switch takes precedence over the first-time setup. When neither flag is set nothing is
    // written, and the lives carried so far stand.
    if (GameConstants::EnemySwitch) {
        if (enmy1) GameConstants::enemy1ResetPos = enmy1->position();
        if (enmy2) GameConstants::enemy2ResetPos = enmy2->position();
        GameConstants::shouldResetValue = false;
        GameConstants::shouldResetValueEnemy = true;
        GetHealth();
    } else if (GameConstants::firstTimeCheckEnemy) {
        hud::setShown(crossEnemy(), false);
        GameConstants::Enemy1Health = static_cast<float>(opponent(bridge().enemyIndex)->lifePoints);
        GameConstants::Enemy2Health = static_cast<float>(opponent(bridge().enemy2Index)->lifePoints);
        // Cleared last: if an opponent is missing, the throw above leaves the flag set and a later
        // INIT fills the lives again.
        GameConstants::firstTimeCheckEnemy = false;
    }
}

void AiSwitch::makeBench() {
    const bool first = GameConstants::Enemy1True;
    // Enemy1True means that the opponent at enemyIndex sits on the bench and the other one fights.
    // The life is chosen by the same flag, so model and life belong together.
    const auto& benched = opponent(first ? bridge().enemyIndex : bridge().enemy2Index);
    const float health = first ? GameConstants::Enemy1Health : GameConstants::Enemy2Health;
    // Tested before cloning, so this failure leaves no copy behind.
    if (!benched->characterPrefab) throw std::runtime_error(benched->characterName + " has no model");
    Player2 = engine().clone(benched->characterPrefab);
    if (EnemyAvatar) EnemyAvatar->sprite = benched->profilePictureSmall;
    // The slider takes a share of full life: 600 left of 1000 sets 0.6. With no life points
    // defined the division is skipped and the slider keeps its value.
    if (WaitingEnemyPower && benched->lifePoints > 0) WaitingEnemyPower->setValue(health / static_cast<float>(benched->lifePoints));
    Player2->setLocalScale({1.9f, 1.9f, 1.9f});
    auto animator = Player2->get<engine::Animator>();
    if (!animator) animator = Player2->add<engine::Animator>();
    animator->setGraph(kWaitingControllerPath);
    Player2->setLocalEulerAngles({0.f, 270.f, 0.f});
    // The graph has to be set before this, since play names one of its states.
    animator->play(GameConstants::EnemyLife == 2 ? "WaitingDeath" : "Wait");
    Player2->setTag("WaitingPlayer2");
    Player2->setLocalPosition({23.f, -0.6f, 0.f});
}

void AiSwitch::EnemySwitch() {
    try {
        switchSteps();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in aiswtich: ") + e.what());
    }
}

void AiSwitch::switchSteps() {
    auto& config = FightFramework::fightConfig;
    const auto gui = DefaultBattleGUI::Share;
    if (!gui) throw std::runtime_error("there is no HUD");
    if (config.selectedStage) {
        config.selectedStage->leftBoundary = -15.f;
        config.selectedStage->rightBoundary = 15.f;
    }
    GameConstants::NewTagSwitch = true;
    GameConstants::player1ResetPos = {-5.f, 0.f, 0.f};
    // The two fighters restart at -5 and 5 on x, except that player 2 restarts at the origin when
    // PlayerLife is 2.
    GameConstants::player2ResetPos = GameConstants::PlayerLife == 2 ? engine::Vec3{} : engine::Vec3{5.f, 0.f, 0.f};
    GameConstants::checkTag = true;
    GameConstants::shouldResetValue = true;
    GameConstants::shouldResetValueEnemy = false;
    GameConstants::TutorialSwitchCheck = true;
    GameConstants::ExceptPlayerSwitch = true;
    // Read from the HUD before the old fight is torn down below.
    GameConstants::PlayerHealthCurrent = gui->player1.totalLife;
    GameConstants::PlayerSwitch = false;
    engine().spawn(SwitchDialog::kTemplatePath);
    // This is the flag that sends readCarriedLives down its switch branch. PlayerSwitch was
    // cleared above, so the two sides never both count as switching here.
    GameConstants::EnemySwitch = true;
    hud::setShown(gui->crossEnemy, GameConstants::EnemyLife == 2);
    fightkit::ScreenFade::StartFade(true, 1.f, 0.f, config.screenOptions.roundFadeColor);
    // -1 (no card) or an id without a button hides nothing.
    if (!hud::knockoutMission({6, 7}) && !GameConstants::comboGet)
        if (auto combos = ComboManager::Share) combos->hideButton(GameConstants::CardIndex, "AiSwitch.EnemySwitch");
    // The life on the HUD belongs to the opponent in front, the one Enemy1True does not name. With
    // the flag false and 350 left, Enemy1Health becomes 350.
    if (GameConstants::Enemy1True) GameConstants::Enemy2Health = gui->player2.totalLife;
    else GameConstants::Enemy1Health = gui->player2.totalLife;
    config.player2Character = opponent(bridge().enemyIndex);
    if (hud::knockoutMission({4, 7})) GameConstants::KOcurrentTime = FightFramework::roundTimer;

    // The old objects go before StartMatch, so the search by name cannot pick up objects of the
    // new match.
    for (const char* name : {"Player1", "Player2", "Game"})
        if (auto o = engine().find(name)) o->destroy();
    FightFramework::StartMatch(config.screenOptions.screenFadeDuration);

    if (auto combos = ComboManager::Share; combos && combos->Player2) combos->Player2->setActive(true);
    if (Player2) Player2->setActive(true);
    for (const char* tag : {"WaitingPlayer1", "WaitingPlayer2"})
        if (auto o = hud::tagged(tag)) o->destroy();
    if (hud::knockoutMission({3})) {
        // Mission 3 gives the player half the life shown: 800 becomes 400, both on the HUD and in
        // the definition.
        gui->player1.targetLife = gui->player1.totalLife * 0.5f;
        if (config.player1Character) config.player1Character->currentLifePoints = gui->player1.totalLife * 0.5f;
    }
}

void AiSwitch::GetHealth() {
    const auto gui = DefaultBattleGUI::Share;
    if (!gui) throw std::runtime_error("there is no HUD");
    auto& config = FightFramework::fightConfig;
    gui->player2.targetLife = GameConstants::Enemy1Health;
    // Each call swaps who is in front, so a second call for the same switch would turn it back.
    GameConstants::Enemy1True = !GameConstants::Enemy1True;
    if (config.player2Character) config.player2Character->currentLifePoints = GameConstants::Enemy1Health;
    const float life = gui->player1.totalLife * (hud::knockoutMission({3}) ? 0.5f : 1.f);
    gui->player1.targetLife = life;
    if (config.player1Character) config.player1Character->currentLifePoints = life;
}

void AiSwitch::remapHandles(engine::HandleRemap& remap) {
    // Each handle field of the class needs its entry in this method; a new one has to be added
    // here.
    for (auto* h : {&Player2, &enmy1, &enmy2}) remap(*h);
    remap(EnemyAvatar);
    remap(BaseImage);
    remap(WaitingEnemyPower);
    remap(roundEnd);
}

void AiSwitch::declareOperations(engine::Operations<AiSwitch>& ops) {
    // onFirstFrame starts the routine by this name, so the two strings must agree.
    ops.add("INIT", &AiSwitch::INIT);
    ops.add("EnemySwitch", &AiSwitch::EnemySwitch);
    ops.add("GetHealth", &AiSwitch::GetHealth);
}

} // namespace game
