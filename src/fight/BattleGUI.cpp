/*
 * Answers the events of a fight: it keeps both players' life and gauge, starts cut-scenes for
 * special moves, drives the tutorial and records the result. OnShow subscribes the handlers and
 * OnHide drops them. A cast enters through OnMove, which locks the controls and starts the
 * StartCutscene routine; playCutscene then puts up a scene, opens the power combo's loader, or
 * gives the fight back. GameConstants carries the shared state: TagHandler is true while a
 * cut-scene holds the fight, and PlayerSwitch and EnemySwitch decide whose partner is copied.
 * Delayed steps are called by operation name.
 */
#include "fight/BattleGUI.hpp"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fight/AiSwitch.hpp"
#include "fight/ComboLoadingScript.hpp"
#include "fight/ComboManager.hpp"
#include "fight/CutsceneMove.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/GameRoundHooks.hpp"
#include "fight/HudLookup.hpp"
#include "fight/TutorialManager.hpp"
#include "fight/TutorialMoveGroups.hpp"
#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Sounds.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::BasicMoveKind;
using fightkit::FightEvents;
using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

constexpr const char* kPowerCombo = "Combo1_Power";

bool startsWith(const std::string& s, std::string_view prefix) { return s.starts_with(prefix); }

// A missing fighter does not count as the computer's.
bool isAi(const BattleGUI::Fighter& f) { return f && f->characterDescription == "ai"; }

// The tutorial's attack groups: the praise played and the tutorial step called after the delay.
struct TutorialGroup {
    bool (*matches)(const std::string&);
    // A pointer to member, so the clip is read from the music controller when it is played and the
    // table needs no controller to exist.
    engine::SoundClip BackgroundMusicController::*sound;
    const char* relay;
    float delay;
};

// The relay texts are operation names handed to callLater; they have to match those added in
// declareOperations.
const TutorialGroup kTutorialGroups[] = {
    {&TutorialMoveGroups::A, &BackgroundMusicController::excellentSound, "Call_Button1", 0.7f},
    {&TutorialMoveGroups::B, &BackgroundMusicController::fantasticSound, "Call_Button2", 0.7f},
    {&TutorialMoveGroups::C, &BackgroundMusicController::amazingSound, "Call_Button4", 0.7f},
};

// Moving forward or back, crouching, and jumping straight or forward all complete the forward
// step; a kind not listed here does not.
bool isTutorialForwardKind(BasicMoveKind kind) {
    switch (kind) {
    case BasicMoveKind::MoveForward:
    case BasicMoveKind::MoveBack:
    case BasicMoveKind::Crouching:
    case BasicMoveKind::JumpStraight:
    case BasicMoveKind::JumpForward:
        return true;
    default:
        return false;
    }
}

// A fight without its tutorial still runs; the tutorial's steps are then only logged.
void tutorialAbsent(const char* operation) {
    engine::Log::debug(std::string("BattleGUI.") + operation + ": there is no tutorial in this fight");
}

// The lesson of this fight, or null (with the step logged) in a fight without one.
engine::Handle<TutorialManager> tutorial(const char* operation) {
    // The result may be null, so callers test it before use.
    auto lesson = TutorialManager::share;
    if (!lesson) tutorialAbsent(operation);
    return lesson;
}

void comboManagerAbsent(const char* operation) {
    engine::Log::debug(std::string("BattleGUI.") + operation + ": there is no combo manager in this fight");
}

// -1 (no card) or an id without a button hides nothing; the move goes on.
void hideComboButton(int index) {
    if (auto combos = ComboManager::Share) combos->hideButton(index, "BattleGUI.OnMove");
    else comboManagerAbsent("OnMove");
}

} // namespace

BattleGUI::BattleGUI() {
    canvasPreview = true;
    wrapInput = true;
}

// ------------------------------------------------------------------ subscription

// The HUD is the owner of every subscription, so one destroyed while shown is never called again.
// A second show without a hide subscribes once, not twice.
void BattleGUI::OnShow() {
    FightEvents::unsubscribeAll(*this);
    FightEvents::GameBegin.subscribe(*this, &BattleGUI::OnGameBegin);
    FightEvents::GameEnd.subscribe(*this, &BattleGUI::OnGameEnd);
    FightEvents::GamePaused.subscribe(*this, &BattleGUI::OnGamePaused);
    FightEvents::RoundBegin.subscribe(*this, &BattleGUI::OnRoundBegin);
    FightEvents::RoundEnd.subscribe(*this, &BattleGUI::OnRoundEnd);
    FightEvents::LifeChange.subscribe(*this, &BattleGUI::OnLifePointsChange);
    FightEvents::NewAlert.subscribe(*this, &BattleGUI::OnNewAlert);
    FightEvents::Hit.subscribe(*this, &BattleGUI::OnHit);
    FightEvents::Block.subscribe(*this, &BattleGUI::OnBlock);
    FightEvents::Parry.subscribe(*this, &BattleGUI::OnParry);
    FightEvents::MoveCast.subscribe(*this, &BattleGUI::OnMove);
    FightEvents::BasicMove.subscribe(*this, &BattleGUI::OnBasicMove);
    FightEvents::ButtonPress.subscribe(*this, &BattleGUI::OnButtonPress);
    FightEvents::TimerTick.subscribe(*this, &BattleGUI::OnTimer);
    FightEvents::TimeOver.subscribe(*this, &BattleGUI::OnTimeOver);
    FightEvents::InputFrame.subscribe(*this, &BattleGUI::OnInput);
    FightEvents::BodyVisibilityChange.subscribe(*this, &BattleGUI::OnBodyVisibilityChange);
    FightEvents::ParticleEffect.subscribe(*this, &BattleGUI::OnParticleEffects);
}

void BattleGUI::OnHide() { FightEvents::unsubscribeAll(*this); }

// ------------------------------------------------------------------ match begin and end

void BattleGUI::OnGameBegin(const Fighter& player1Definition, const Fighter& player2Definition,
                            const fightkit::StageDefinitionPtr&) {
    // Pairs of pointers let one body fill both players in place. A player without a definition
    // gets a life of 0 instead of the last match's value.
    for (auto [info, definition] : {std::pair{&player1, &player1Definition}, std::pair{&player2, &player2Definition}}) {
        info->character = *definition;
        info->wonRounds = 0;
        info->totalLife = info->targetLife = *definition ? static_cast<float>((*definition)->lifePoints) : 0.f;
    }
    isRunning = true;
}

void BattleGUI::OnGameEnd(const Fighter& winner, const Fighter& loser) {
    isRunning = false;
    // No cut-scene of this match holds the fight any more.
    GameConstants::TagHandler = false;
    if (auto bridge = FightBridgeScript::bInstance) {
        // With no winner or loser the fields are emptied, so a result from an earlier match cannot
        // linger on the bridge.
        bridge->Category = winner ? winner->characterDescription : std::string();
        bridge->winnerName = winner ? winner->characterName : std::string();
        bridge->looserName = loser ? loser->characterName : std::string();
    } else {
        // The result is lost, but the player must still leave the fight.
        engine::Log::error("BattleGUI.OnGameEnd: there is no fight bridge to record the result on");
    }
    // Comes after the bridge is filled, because the rate prompt in routeMatchEnd reads the
    // Category just written.
    routeMatchEnd(winner);
}

void BattleGUI::routeMatchEnd(const Fighter& winner) {
    switch (FightFramework::matchMode) {
    case MatchMode::StoryMode:
        // The winner is compared with the definition kept by OnGameBegin; a match without a winner
        // goes to the continue screen.
        if (winner && winner == player1.character) FightFramework::WinStoryBattle();
        else FightFramework::ShowStoryContinue();
        return;
    case MatchMode::VersusMode:
    case MatchMode::KnockoutMode:
    case MatchMode::MapMode:
    case MatchMode::NetworkGame:
    case MatchMode::MultiplayerMode: {
        // In multiplayer controlsBack is called without the pause button after a cut-scene, so its
        // touch input is turned on again here at the end of the match.
        if (FightFramework::matchMode == MatchMode::MultiplayerMode)
            hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
        const auto bridge = FightBridgeScript::bInstance;
        // The rate prompt needs a map fight won by "me" on a map level other than 1. The
        // after-battle screen follows whether or not it is shown.
        if (AdConstants::shouldDisplayRateMenu() && bridge && bridge->Category == "me" &&
            GameConstants::MapLevelNo != 1 && FightFramework::matchMode == MatchMode::MapMode) {
            if (auto ads = AdController::instance) ads->PromptRateMenu(false);
            else engine::Log::warning("BattleGUI.OnGameEnd: there is no ad controller for the rate prompt");
        }
        FightFramework::ShowAfterBattleScreen();
        return;
    }
    // Modes not named above, MultiEnimies among them, go back to the main menu.
    default:
        FightFramework::ShowMainMenuScreen();
        return;
    }
}

// ------------------------------------------------------------------ gauge

float BattleGUI::gaugeRatio(int player) {
    const auto& config = FightFramework::fightConfig;
    const fightkit::FightSimulation* fight = FightFramework::currentFight();
    const Fighter& chosen = player == 2 ? config.player2Character : config.player1Character;
    // The configured character comes first, and the running fight's definition fills in when none
    // is configured. With neither, the reference is empty and the next test returns 0.
    const Fighter& definition = chosen || !fight ? chosen : fight->definition(player);
    // A fighter without a gauge would otherwise mean a division by zero.
    if (!definition || definition->maxGaugePoints == 0) return 0.f;
    // The events come inside a fight step, before the definitions' copy of the gauge is refreshed:
    // the gauge is read in the fight itself.
    const auto* live = hud::liveFighter(player);
    const float gauge = live ? live->gauge : definition->currentGaugePoints;
    // The cast keeps the fraction: 250 points of 1000 give 0.25, where whole numbers would give 0.
    return gauge / static_cast<float>(definition->maxGaugePoints);
}

void BattleGUI::OnHit(const fightkit::HitBox&, const Move&, const Fighter& attacker) {
    // The gauge and combo button belong to player 1, so hits by the opponent change nothing here.
    if (!attacker || attacker->playerNum != 1) return;
    const auto combos = ComboManager::Share;
    if (!combos) {
        comboManagerAbsent("OnHit");
        return;
    }
    // During the tutorial the tutorial sets the gauge itself.
    if (hud::firstPlay() != 1) {
        combos->CurrentGauge = gaugeRatio(1);
        if (GameConstants::comboGet) {
            if (auto gui = DefaultBattleGUI::Share) {
                if (gui->player1GUI.gaugeMeter) {
                    gui->player1GUI.gaugeMeter->setFillAmount(combos->CurrentGauge);
                    // The progress picture shows what is still missing: a meter filled to 0.75
                    // leaves 0.25.
                    if (gui->comboProgress) gui->comboProgress->setFillAmount(1.f - gui->player1GUI.gaugeMeter->fillAmount());
                }
            }
        }
    }
    // A gauge that is not a number never compares as full.
    if (combos->CurrentGauge >= 1.f && combos->SliderCheck && GameConstants::comboGet) {
        combos->Combo();
        if (auto gui = DefaultBattleGUI::Share) hud::setShown(hud::panelOf(gui->comboProgress), false);
        // The two flags form a latch. Clearing SliderCheck keeps the next hit on a full gauge from
        // opening the combo again, and setting ButtonCheck lets gaugeDrop close it later.
        combos->SliderCheck = false;
        combos->ButtonCheck = true;
    }
}

// The counterpart of OnHit: after a move by player 1 it closes the combo once the gauge is no
// longer full. If a cast takes the gauge from 1 to 0.6, DisableCombo runs once, and the cleared
// ButtonCheck stops later moves from repeating it.
void BattleGUI::gaugeDrop() {
    const auto combos = ComboManager::Share;
    if (!combos) {
        comboManagerAbsent("OnMove");
        return;
    }
    // In the tutorial CurrentGauge is left as it stands, as in OnHit, and the test below works on
    // that value.
    if (hud::firstPlay() != 1) combos->CurrentGauge = gaugeRatio(1);
    if (combos->CurrentGauge < 1.f && combos->ButtonCheck) {
        combos->DisableCombo();
        combos->ButtonCheck = false;
        if (auto gui = DefaultBattleGUI::Share; gui && gui->player1GUI.gaugeMeter)
            gui->player1GUI.gaugeMeter->setFillAmount(combos->CurrentGauge);
    }
}

// ------------------------------------------------------------------ move cast

bool BattleGUI::fighterDown(int player) {
    // The running simulation is asked first and the controller only when it has no such fighter. A
    // fighter found in neither counts as standing.
    if (const auto* live = hud::liveFighter(player)) return live->dead;
    const auto controller = FightFramework::GetFighter(player);
    return controller && controller->isDead;
}

void BattleGUI::OnMove(const Move& move, const Fighter& caster) {
    try {
        // Once either fighter is down a cast starts no scene and no lesson, but the gauge check
        // below still runs for player 1.
        if (move && !fighterDown(1) && !fighterDown(2)) {
            // comboCutscene holds the scene now playing, so a second cut-scene move does not start
            // another on top of it.
            if (move->isCutscene && !comboCutscene) startCutsceneMove(move, caster);
            if (caster && caster->playerNum == 1 && hud::firstPlay() == 1) tutorialMoveChecks(move->moveName);
            // StartCutscene waits before it sets comboCutscene, so this sees a scene left by an
            // earlier cast, not one that this move has just started. A Tag cast by the computer
            // during such a scene marks a switch on the player's side.
            if (move->isCutscene && comboCutscene && isAi(caster) && startsWith(move->moveName, "Tag") &&
                hud::firstPlay() > 2) {
                GameConstants::SwitchCheck = true;
                GameConstants::PlayerSwitch = true;
                GameConstants::EnemySwitch = false;
            }
        }
        if (caster && caster->playerNum == 1) gaugeDrop();
    } catch (const std::exception& e) {
        resetAfterMoveFailure(e.what());
    }
}

void BattleGUI::startCutsceneMove(const Move& move, const Fighter& caster) {
    // A missing caster counts as player 1.
    const int player = caster && caster->playerNum == 2 ? 2 : 1;
    // The routine begins with a short wait, so the lock set below is in place before playCutscene
    // or giveTheFightBack can lift it. Without that wait the lock could be set last and stay on.
    startRoutine(StartCutscene(player, move), "StartCutscene");
    GameConstants::TagHandler = true;
    if (isAi(caster)) {
        // The opponent's combo takes the player's card off the pad, except in missions 6 and 7.
        if (!hud::knockoutMission({6, 7}) && !GameConstants::comboGet) hideComboButton(GameConstants::CardIndex);
    }
    // The player's controls stay off until the cut-scene or the loader hands them back.
    hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, false);
    hud::setPadInput(GameConstants::ControlPadButtons, false);
}

void BattleGUI::tutorialMoveChecks(const std::string& name) {
    auto music = BackgroundMusicController::mInstance;
    for (const TutorialGroup& group : kTutorialGroups) {
        // The loop does not stop at the first match, so a name in several groups plays and
        // schedules a step for each of them.
        if (!group.matches(name)) continue;
        // Without a music controller only the praise is missed; the tick and the next step still
        // follow.
        if (music) music->playSound((*music).*group.sound);
        tick();
        callLater(group.relay, group.delay);
    }
    if (TutorialMoveGroups::D(name) && hud::firstPlay() == 1) {
        // The combo lesson holds the fight while its move plays, and the HitCombo step follows 5
        // seconds later through Call_Combo.
        GameConstants::TagHandler = true;
        hideComboButton(1);
        if (auto lesson = tutorial("OnMove")) lesson->showCaption(5, false);
        tick();
        callLater("Call_Combo", 5.f);
    }
    if (TutorialMoveGroups::E(name)) {
        tick();
        callLater("Call_Block", 0.5f);
    }
}

void BattleGUI::resetAfterMoveFailure(const std::string& message) {
    engine::Log::error("Exception in OnMove(): " + message);
    // Dropping these flags ends the hold on the fight and forgets a half-marked switch, so neither
    // side's partner is picked by it later.
    GameConstants::TagHandler = false;
    GameConstants::SwitchCheck = false;
    GameConstants::PlayerSwitch = false;
    GameConstants::EnemySwitch = false;
    if (auto combos = ComboManager::Share) {
        combos->CurrentGauge = 0.f;
        // With the latch cleared and the gauge at 0, gaugeDrop has nothing left to close.
        combos->ButtonCheck = false;
    }
    if (auto gui = DefaultBattleGUI::Share; gui && gui->player1GUI.gaugeMeter)
        gui->player1GUI.gaugeMeter->setFillAmount(0.f);
    engine::Log::debug("Default values applied after exception.");
}

// ------------------------------------------------------------------ cut-scene start

void BattleGUI::countMissionUse() {
    GameConstants::usedNo += 1;
    // With 3 uses required, the first leaves 2 and shows "x 2"; the third leaves 0 and puts the
    // tick in place of the counter. Further uses go below zero and keep it ticked.
    const int remaining = GameConstants::reqNo - GameConstants::usedNo;
    const auto gui = DefaultBattleGUI::Share;
    if (!gui) {
        engine::Log::warning("BattleGUI.StartCutscene: there is no HUD to count the mission on");
    } else if (remaining < 1) {
        hud::setShown(hud::objectOf(gui->counter), false);
        if (gui->tick) gui->tick->setEnabled(true);
        // A failure mark already showing is taken off again and its panel's own image is switched
        // on.
        if (gui->failedBase && gui->failedBase->enabled()) {
            gui->failedBase->setEnabled(false);
            if (auto panel = hud::panelOf(gui->failedBase))
                if (auto image = panel->get<engine::Image>()) image->setEnabled(true);
        }
    } else if (gui->counter) {
        gui->counter->setText("x " + std::to_string(remaining));
    }
    engine::Log::debug("usedNo " + std::to_string(GameConstants::usedNo));
}

// The move is taken by value because the routine goes on after OnMove has returned; a reference
// could by then point at nothing.
engine::Routine BattleGUI::StartCutscene(int player, Move move) {
    co_await engine::seconds(0.01);
    // Lives outside the try, so the handler can still reach whatever playCutscene made before it
    // failed.
    CutsceneStart made;
    try {
        playCutscene(player, move, made);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in StartCutscene: ") + e.what());
        // playCutscene may already have set these two for the scene that failed.
        GameConstants::isTwoPlayersInCombo = false;
        GameConstants::playernumb = 0;
        giveTheFightBack(made, e.what());
    }
}

// Fills made step by step as each object comes into being, so a throw at any point leaves the
// caller a list of what to destroy.
void BattleGUI::playCutscene(int player, const Move& move, CutsceneStart& made) {
    const bool power = move->moveName == kPowerCombo;
    const bool tag = startsWith(move->moveName, "Tag");
    // The power button goes off at once; SuperComboActive turns it on again, called a second after
    // the loader is opened.
    if (power && hud::tagged(hud::kControlPadTag)) hud::setButtonGroupChild(3, false, "BattleGUI.StartCutscene");
    // OnMove made this test before the wait, and another cast may have put its scene up since.
    // Nothing has been copied yet, so there is nothing to clean up.
    if (comboCutscene) return;

    const auto casterController = FightFramework::GetFighter(player);
    if (!casterController) throw std::runtime_error("there is no fighter " + std::to_string(player));
    // The power combo plays later, through the reward of its loader: no copies now.
    if (!power) {
        // Each copy is stored before the next is made, so if the opponent has no model the
        // caster's copy is still known and destroyed.
        made.casterCopy = modelCopy(casterController->myDefinition);
        made.opponentCopy = modelCopy(casterController->opponentDefinition);
    }
    GameConstants::playernumb = player;
    if (const auto combos = ComboManager::Share) {
        hud::setShown(combos->tagAvatar, false);
        combos->showCover(false);
    }

    GameConstants::isTwoPlayersInCombo = move->isTwoPlayers;
    if (move->isTwoPlayers) pla3 = made.partnerCopy = playerPartnerCopy();
    if (tag) {
        // A tag brings in the partner of the side that is switching, and the opponent's flag is
        // looked at first. With neither flag set no partner is copied here.
        if (GameConstants::EnemySwitch) {
            pla3 = made.partnerCopy = opponentPartnerCopy();
        } else if (GameConstants::PlayerSwitch) {
            pla3 = made.partnerCopy = playerPartnerCopy();
            // Knockout mission 2 counts the player's tags. Missions 1 and 8 count other cut-scene
            // moves, and only those not cast by the computer.
            if (hud::knockoutMission({2})) countMissionUse();
        }
    } else if (FightFramework::matchMode == MatchMode::KnockoutMode) {
        const auto& own = casterController->myDefinition;
        if (!(own && own->characterDescription == "ai") && hud::knockoutMission({1, 8})) countMissionUse();
    }

    // Comes before the test for a scene object, because the power combo only hands that object to
    // its loader.
    if (power) {
        openPowerComboLoader(player, move, casterController);
        return;
    }
    if (!move->cutsceneObject) {
        // Without a combo scene to play, the player gets the pad back at once instead of staying
        // locked out for the rest of the fight, and no scene holds the fight.
        engine::Log::debug("BattleGUI.StartCutscene: no combo scene plays \"" + move->moveName + "\"");
        giveTheFightBack(made, {});
        return;
    }
    // Both handles name the same clone: comboCutscene blocks further casts while it lives, and
    // made.scene lets a failure below destroy it.
    comboCutscene = made.scene = engine::Engine::current().clone(move->cutsceneObject);
    const auto scene = made.scene->get<CutsceneMove>();
    if (!scene) throw std::runtime_error("the scene of \"" + move->moveName + "\" has no cut-scene move");
    // The partner copy goes to the scene made from the template rather than to the template, so
    // no later scene inherits a copy that is long gone.
    if (move->isTwoPlayers) scene->SetCharacter("WaitingPlayer", pla3);
    if (tag) scene->SetCharacter("PartnerAnim", pla3);
    scene->OnShow(casterController, made.casterCopy, made.opponentCopy);
    // A scale of -1 on x means a mirrored scene, and -1 is exact in a float, so plain equality
    // works. The scene is tested again because OnShow has run in between.
    if (made.scene && made.scene->localScale().x == -1.f && tag) {
        made.scene->setLocalPosition({7.52f, 0.f, 0.f});
        if (made.casterCopy) made.casterCopy->setLocalScale({1.9f, 1.9f, 1.9f});
    }
}

void BattleGUI::openPowerComboLoader(int player, const Move& move, const engine::Handle<fightkit::FighterController>& caster) {
    const bool withPauseButton = FightFramework::matchMode != MatchMode::MultiplayerMode;
    // The power combo is the player's, paid for with a rewarded ad: a computer's cast asks the
    // player for nothing.
    if (player != 1) {
        engine::Log::debug("BattleGUI.StartCutscene: the power combo opens its loader only for player 1");
        controlsBack(withPauseButton);
        GameConstants::TagHandler = false;
        return;
    }
    // Brings back the power button that playCutscene switched off.
    callLater("SuperComboActive", 1.f);
    controlsBack(withPauseButton);
    // Kept for the loader, which needs the caster and the scene object after this call has ended.
    GameConstants::comboPlayer1 = caster;
    GameConstants::prefab1 = move->cutsceneObject;
    // Nothing plays until the ad pays out, and perhaps nothing ever: the fight is not held for it
    // (the player's fighter would stay out of reach of a knock-out for good).
    GameConstants::TagHandler = false;
    if (!engine::Engine::current().spawn(ComboLoadingScript::kTemplatePath))
        engine::Log::warning("BattleGUI.StartCutscene: the power combo loader is not there");
}

// A start that plays nothing, or fails on the way, leaves the fight as a scene's end would: the
// fighters shown, the controls on, nothing holding the fight, and nothing it made on the stage.
void BattleGUI::giveTheFightBack(CutsceneStart& made, const std::string& failure) {
    // A scene that has its CutsceneMove is told of the failure and ends in its own way. Without
    // one, the same three things are done here: fighters shown, controls back, hold lifted.
    if (const auto scene = made.scene ? made.scene->get<CutsceneMove>() : engine::Handle<CutsceneMove>()) {
        scene->failed("StartCutscene", failure);
    } else {
        CutsceneMove::showFighters();
        controlsBack(FightFramework::matchMode != MatchMode::MultiplayerMode);
        GameConstants::TagHandler = false;
    }
    // Handles still empty stand for things never made and are skipped, so this works however far
    // the start got.
    for (const auto& copy : {made.casterCopy, made.opponentCopy, made.partnerCopy, made.scene})
        if (copy) copy->destroy();
}

// Throws instead of returning an empty handle, so a caller never puts a scene up around a missing
// model; StartCutscene catches it.
engine::Handle<engine::Object> BattleGUI::modelCopy(const Fighter& definition) {
    if (!definition || !definition->characterPrefab)
        throw std::runtime_error((definition ? definition->characterName : std::string("a fighter")) + " has no model to copy");
    return engine::Engine::current().clone(definition->characterPrefab);
}

namespace {

const BattleGUI::Fighter& listEntry(const std::vector<BattleGUI::Fighter>& list, int index, const char* which) {
    // The sign and upper bound are tested before the cast to std::size_t, and an empty entry
    // counts as missing too.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)])
        throw std::runtime_error(std::string("there is no ") + which + " " + std::to_string(index));
    return list[static_cast<std::size_t>(index)];
}

// Copies carry their template's name with a suffix: a copy of a fighter begins with its model's name.
bool shows(const engine::Handle<engine::Object>& copy, const BattleGUI::Fighter& fighter) {
    // The test for an empty model name matters, since any text starts with an empty one and each
    // copy would then seem to match.
    return copy && fighter && !fighter->modelName.empty() && copy->name().starts_with(fighter->modelName);
}

} // namespace

engine::Handle<engine::Object> BattleGUI::playerPartnerCopy() {
    const auto& fighters = FightFramework::fightConfig.characters;
    const auto combos = ComboManager::Share;
    const auto& partner = listEntry(fighters, GameConstants::getCurrentPlayer2(), "fighter");
    // The copy waiting on the bench tells who the partner is. If it shows the second character,
    // that one is copied; otherwise, or without a combo manager, the first is.
    if (combos && shows(combos->Player2, partner)) return modelCopy(partner);
    return modelCopy(listEntry(fighters, GameConstants::getCurrentPlayer(), "fighter"));
}

// The benched opponent's copy is told by the opponents' list, the list its entries come from.
engine::Handle<engine::Object> BattleGUI::opponentPartnerCopy() {
    const auto& opponents = FightFramework::fightConfig.opponents;
    const auto bridge = FightBridgeScript::bInstance;
    if (!bridge) throw std::runtime_error("there is no fight bridge");
    const auto bench = AiSwitch::Share;
    const auto& second = listEntry(opponents, bridge->enemy2Index, "opponent");
    // The same choice for the opponents, judged by the copy AiSwitch keeps on its bench; without
    // that bench the opponent at enemyIndex is copied.
    if (bench && shows(bench->Player2, second)) return modelCopy(second);
    return modelCopy(listEntry(opponents, bridge->enemyIndex, "opponent"));
}

void BattleGUI::controlsBack(bool withPauseButton) {
    const auto pad = GameConstants::ControlPadButtons;
    // The pad may be missing; the pause button is handled apart from it and still comes back.
    if (pad) {
        hud::setPadInput(pad, true);
        hud::setFirstChildOpacity(pad, 1.f);
    }
    if (withPauseButton) hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
}

void BattleGUI::SuperComboActive() {
    if (hud::tagged(hud::kControlPadTag)) hud::setButtonGroupChild(3, true, "BattleGUI.SuperComboActive");
}

void BattleGUI::buttonsActive() { controlsBack(true); }

// ------------------------------------------------------------------ tutorial

void BattleGUI::OnBasicMove(BasicMoveKind kind, const Fighter&) {
    if (hud::firstPlay() != 1) return;
    try {
        const auto lesson = tutorial("OnBasicMove");
        if (!lesson) return;
        // The step counts only while the lesson has its forward stage on. BlockingHighHit is not a
        // forward kind, so one event never sets off both this and the block step below.
        if (isTutorialForwardKind(kind) && lesson->forward) {
            tick();
            callLater("Call_Forward", 1.f);
        }
        // A high block completes the block step only while caption 7 is up, so a block made
        // earlier in the lesson does not skip ahead.
        if (kind == BasicMoveKind::BlockingHighHit && lesson->captionShown(7)) {
            engine::Log::debug("Basic Move " + std::string(fightkit::basicMoveKindName(kind)) + " Block Move");
            tick();
            callLater("Call_Block", 0.5f);
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in battleguionmove: ") + e.what());
    }
}

void BattleGUI::tick() {
    if (auto lesson = tutorial("Call_TickImage")) lesson->Call_TickImage();
}

// Takes the step as a pointer to member, so the methods below share one test for a fight without a
// lesson, where the step is only logged.
void BattleGUI::relay(const char* operation, void (TutorialManager::*step)()) {
    if (auto lesson = tutorial(operation)) ((*lesson).*step)();
}

// These thin methods exist to be named: callLater reaches them through their operation names after
// a delay, and by then the lesson may be gone, which relay checks.
void BattleGUI::Call_Forward() { relay("Call_Forward", &TutorialManager::MoveForward); }
void BattleGUI::Call_Button1() { relay("Call_Button1", &TutorialManager::Button1); }
void BattleGUI::Call_Button2() { relay("Call_Button2", &TutorialManager::Button2); }
void BattleGUI::Call_Button3() { relay("Call_Button3", &TutorialManager::Button3); }
void BattleGUI::Call_Button4() { relay("Call_Button4", &TutorialManager::Button4); }
void BattleGUI::Call_Block() { relay("Call_Block", &TutorialManager::Block); }
void BattleGUI::Call_Combo() { relay("Call_Combo", &TutorialManager::HitCombo); }

// ------------------------------------------------------------------ clock and music

void BattleGUI::OnTimeOver() {
    // Other fights are left alone here when the clock runs out.
    if (!GameRoundHooks::isTimedKnockoutMission()) return;
    const auto fighter2 = FightFramework::fighter2;
    if (!fighter2) return;
    GameConstants::challengeCompleted = false;
    engine::Log::debug("BattleGUI.OnTimeOver: the mission's time is up");
    // The round is ended by a scheduled action, not from inside the event. The lambda holds its
    // own copy of the handle and tests it again, since the fighter may be gone by the time it
    // runs.
    FightFramework::ScheduleFightAction(0.f, [fighter2] {
        if (fighter2) fighter2->EndRound();
    });
}

engine::SoundClip BattleGUI::GetStageMusic(const fightkit::StageDefinitionPtr& stage) const {
    if (!stage) return {};
    if (FightFramework::fightConfig.stageMusicStorage == 1) {
        auto& sounds = engine::Sounds::current();
        // A clip already loaded under the path is used as it is; otherwise one is made from the
        // path alone. Other storage settings name the clip by the stage's music field.
        return sounds.hasClip(stage->musicPath) ? sounds.clip(stage->musicPath) : engine::SoundClip{stage->musicPath};
    }
    return engine::SoundClip{stage->music};
}

// ------------------------------------------------------------------ engine

void BattleGUI::remapHandles(engine::HandleRemap& remap) {
    // The base class has handles of its own, so its remap has to run as well.
    FightScreen::remapHandles(remap);
    remap(comboCutscene);
}

void BattleGUI::declareOperations(engine::Operations<BattleGUI>& ops) {
    // The names are what callLater looks for. Renaming one means changing the matching text in
    // OnMove's steps, kTutorialGroups or OnBasicMove too.
    ops.add("SuperComboActive", &BattleGUI::SuperComboActive);
    ops.add("buttonsActive", &BattleGUI::buttonsActive);
    ops.add("Call_Forward", &BattleGUI::Call_Forward);
    ops.add("Call_Button1", &BattleGUI::Call_Button1);
    ops.add("Call_Button2", &BattleGUI::Call_Button2);
    ops.add("Call_Button3", &BattleGUI::Call_Button3);
    ops.add("Call_Button4", &BattleGUI::Call_Button4);
    ops.add("Call_Block", &BattleGUI::Call_Block);
    ops.add("Call_Combo", &BattleGUI::Call_Combo);
}

} // namespace game
