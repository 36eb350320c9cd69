/*
 * Runs the warm-up before a fight and keeps the way to the fight open when the set-up throws.
 * onFirstFrame calls setUp, where chooseSequence picks the sequence and queues StartGame; an
 * exception leads to fallBack, which rebuilds the scene with the configured characters. The timer,
 * skipButton and changeName all end in StartGame, where beginHandOver decides whether the
 * hand-over goes on. The arena is read from the header and the opponent from the fight bridge, so
 * both must exist by the first frame for the normal set-up.
 */
#include "cutscenes/CutSceneListener.hpp"

#include <exception>
#include <stdexcept>

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

void hideBanner() { AdController::TryHideBannerAd(AdController::BannerAdTypes::BANNER); }

// An index past the end, an empty handle and an inactive stage all count as off. The size test
// comes first to keep the lookups in range; the index must not be negative.
bool isOn(const std::vector<Handle<Object>>& stages, int index) {
    return index < static_cast<int>(stages.size()) && stages[static_cast<std::size_t>(index)] &&
           stages[static_cast<std::size_t>(index)]->activeSelf();
}

} // namespace

// Stage 4 wins when both are on. A list of four stages or fewer can't pass either test, so the
// drawn number is returned.
int CutSceneListener::arenaFor(const std::vector<Handle<Object>>& stages, int drawn) {
    if (isOn(stages, 4)) return 4;
    if (isOn(stages, 5)) return 5;
    return drawn;
}

void CutSceneListener::onWake() {
    CutsceneListenerBase::onWake();
    hideBanner();
    Share = selfAs<CutSceneListener>();
}

void CutSceneListener::onFirstFrame() {
    try {
        setUp();
    } catch (const std::exception& e) {
        fallBack(e.what());
    }
}

void CutSceneListener::setUp() {
    hideBanner();
    // Asset, start time and the StartGame timer are set before play(). If a later step throws, the
    // timer stays pending and fallBack finds it.
    chooseSequence();
    if (!sequencer) throw std::runtime_error("the scene has no sequence player");
    sequencer->play();
    resetRunForFight();
    const auto root = object().root();
    player1 = spawnFighter(currentFighter(), root, "the player's fighter");
    const auto bridge = FightBridgeScript::bInstance;
    if (!bridge) throw std::runtime_error("there is no fight bridge to take the opponent from");
    enemyIndexCutscene = bridge->enemyIndex;
    // The bridge's index points into the opponents' list, whatever list the player's fighter is from.
    player2 = spawnFighter(opponentAt(enemyIndexCutscene), root, "opponent " + std::to_string(enemyIndexCutscene));
    // Both fighters are required here, unlike the round girl. Throwing lets fallBack replace the
    // pair, including the one that did spawn.
    if (!player1 || !player2) throw std::runtime_error("a fighter of the warm-up has no model");
    enlarge(player1);
    enlarge(player2);
    clearMenusForFight(true);
    if (playerName) playerName->setText("Try to defeat me, haha!");
    roundGirl = spawnResource(kRoundGirlPath, root);
    SetCharacter("P1", player1);
    SetCharacter("O1", player2);
    SetCharacter("Lady1", roundGirl);
    mainCamera = engine::Camera::main();
    callLater("skipButtonActive", kSkipDelay);
}

void CutSceneListener::chooseSequence() {
    const auto header = HeaderMenuListener::Share;
    if (!header) throw std::runtime_error("there is no header to read the arena from");
    random_ = arenaFor(header->stages, header->rand);
    // Returning here queues no StartGame; setUp then throws for the missing player and fallBack
    // queues the long timer.
    if (!sequencer) return;
    // Arena 3 plays sequence 1 from 2.6 s and hands over after 26 s; arena 4 plays sequence 2 with
    // its wall and hands over after 16.3 s.
    if (random_ < kFirstWalledArena) {
        if (!sequencer->setAsset(kShortSequence)) engine::Log::warning(std::string("CutSceneListener: no sequence ") + kShortSequence);
        callLater("StartGame", kShortHandOver);
        sequencer->setTime(kShortSequenceStart);
        return;
    }
    if (!sequencer->setAsset(kLongSequence)) engine::Log::warning(std::string("CutSceneListener: no sequence ") + kLongSequence);
    // The drawn number may lie past the end of the list; an empty handle then makes bindArenaWall
    // warn instead of reading out of range.
    const bool known = random_ < static_cast<int>(header->stages.size());
    bindArenaWall(known ? header->stages[static_cast<std::size_t>(random_)] : Handle<Object>());
    callLater("StartGame", kLongHandOver);
}

// A missing wall leaves the wall's tracks unbound; the scene plays on.
void CutSceneListener::bindArenaWall(const Handle<Object>& arena) {
    const auto wall = arena ? arena->child(kWallChild) : Handle<Object>();
    if (!wall) {
        engine::Log::warning("CutSceneListener: arena " + std::to_string(random_) + " has no wall at child " +
                             std::to_string(kWallChild) + "; \"envWall\" stays unbound");
        return;
    }
    SetCharacter("envWall", wall);
}

void CutSceneListener::fallBack(const std::string& error) {
    engine::Log::error("Error in cutscsnelistener: " + error);
    const auto& characters = fightkit::FightFramework::fightConfig.characters;
    const auto root = object().root();
    // The set-up may have failed after spawning one or both fighters; they are removed first so
    // that the defaults don't stand beside them.
    for (auto* model : {&player1, &player2})
        if (*model) (*model)->destroy();
    player1 = spawnFighter(characters.empty() ? nullptr : characters[0], root, "the default player 1");
    SetCharacter("P1", player1);
    engine::Log::warning("Default character instantiated for Player 1.");
    player2 = spawnFighter(characters.size() < 2 ? nullptr : characters[1], root, "the default player 2");
    SetCharacter("O1", player2);
    engine::Log::warning("Default character instantiated for Player 2.");
    enlarge(player1);
    enlarge(player2);
    if (!roundGirl) roundGirl = spawnResource(kRoundGirlPath, root);
    if (!mainCamera) engine::Log::warning("MainCamera is missing! Check scene setup.");
    clearMenusForFight(false);
    // A sequence that setUp already started is left running.
    if (sequencer && !sequencer->isPlaying()) sequencer->play();
    // Whatever step failed, the player gets the skip button and the fight after the long timer.
    skipButtonActive();
    // A timer queued by chooseSequence is kept, not doubled: a failure in arena 2 after that point
    // still hands over on the 26 s timer.
    if (!isCallPending("StartGame")) callLater("StartGame", kLongHandOver);
}

// The card gets no parent handle, whereas the scene's models are spawned under its root.
void CutSceneListener::ComboCardActivation() { spawnResource(kComboCardPath, {}); }

void CutSceneListener::skipButtonActive() {
    if (SkipButton) SkipButton->setActive(true);
}

void CutSceneListener::skipButton() { StartGame(); }

// The reply depends on the playback time, with both bounds excluded: at 20 s the second line is
// shown, at 15 s the text stays as it was. The hand-over follows in either case, and without a
// sequence player the time counts as 0, which matches neither window.
void CutSceneListener::changeName() {
    const double t = sequencer ? sequencer->time() : 0.0;
    if (playerName) {
        if (t > 14.07 && t < 14.44) playerName->setText("I'm limitless, you're powerless");
        else if (t > 16.09 && t < 28.32) playerName->setText("I'm your cup of tea? Nah..");
    }
    StartGame();
}

void CutSceneListener::StartGame() {
    // The timer and the buttons can both arrive here, so nothing may be done before this check.
    if (!beginHandOver()) return;
    try {
        closeOpenComboCard(true);
        StartFight();
        // A store without "FirstPlay" reads as 0 and sends no event. This runs for the timer as
        // well as for the button.
        if (fightkit::FightFramework::matchMode == fightkit::MatchMode::MapMode && engine().store().getInt("FirstPlay", 0) == 2)
            if (const auto analytics = AnalyticsManager::Instance()) analytics->Menu_Button_Clicked("Skip_Btn", "7_Btn_Clicked");
        cameraForFight(mainCamera);
        closeScene({player1, player2});
    } catch (const std::exception& e) {
        // A failed hand-over removes the whole scene from its root and calls the bridge's fight
        // menu instead. After the destroy only static objects and the caught exception are used,
        // none of this object's members.
        object().root()->destroy();
        if (const auto bridge = FightBridgeScript::bInstance) bridge->fightMenuCalled();
        engine::Log::error(std::string("Error in cutscnelistner start game fun: ") + e.what());
    }
}

void CutSceneListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<CutSceneListener, CutsceneListenerBase>::remapHandles(remap);
    remap(mainCamera);
    remap(player1);
    remap(player2);
    remap(roundGirl);
    remap(playerName);
    remap(SkipButton);
}

void CutSceneListener::declareOperations(engine::Operations<CutSceneListener>& ops) {
    ops.add("ComboCardActivation", &CutSceneListener::ComboCardActivation);
    ops.add("skipButtonActive", &CutSceneListener::skipButtonActive);
    ops.add("skipButton", &CutSceneListener::skipButton);
    ops.add("changeName", &CutSceneListener::changeName);
    ops.add("StartGame", &CutSceneListener::StartGame);
}

} // namespace game
