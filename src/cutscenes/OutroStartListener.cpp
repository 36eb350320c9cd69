/*
 * Runs the won match's outro scene on a fixed timeline and ends it in one of two ways. The first
 * frame swaps the live fighters for copies and schedules every timed step by operation name. After
 * that either SetChoice opens the timed-punch finisher or InitializeOutro1 ends the match. Both
 * pass through beginHandOver first, so whichever comes second does nothing.
 */
#include "cutscenes/OutroStartListener.hpp"

#include "cutscenes/OutroCutscene.hpp"
#include "cutscenes/OutroMatchEnd.hpp"
#include "cutscenes/OutroOpening.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {

void OutroStartListener::onWake() {
    Share = selfAs<OutroStartListener>();
    CutsceneListenerBase::onWake();
}

void OutroStartListener::onFirstFrame() {
    hideFightForOutro();
    const auto& config = fightkit::FightFramework::fightConfig;
    opponent = spawnFighter(config.player2Character, objectHandle(), "player 2");
    player = spawnFighter(config.player1Character, objectHandle(), "player 1");
    SetCharacter("Player", player);
    SetCharacter("Opponent", opponent);
    // The buttons show from 4.5 s to 10 s, an offer of 5.5 s; the match ends 2.5 s later if nobody
    // chose.
    callLater("OutroButtonActive", kButtonShows);
    callLater("FinishTxtinActive", kCaptionGoes);
    callLater("OutrobtnDisable", kButtonsGo);
    callLater("InitializeOutro1", kMatchEnds);
}

void OutroStartListener::setButtonsInteractable(bool on) {
    for (const auto& button : {outroBtn, loseBtn}) setButtonInteractable(button, on);
}

void OutroStartListener::SetChoiceWrap() {
    setButtonsInteractable(false);
    // The lock lasts 0.35 s against repeated taps. Unlocking only restores interactable, so after
    // a tap at 9.9 s the buttons still vanish at 10 s.
    callLater("OutroBtnsActive", kButtonLock);
    PluginCallBacksManager::SetChoiceOutro(Share);
}

void OutroStartListener::OutroBtnsActive() { setButtonsInteractable(true); }

void OutroStartListener::SetChoice() {
    // Must come before any other step: the decline or the timer may already have ended the match.
    if (!beginHandOver()) return;
    // Without a finisher the button still ends the match, as letting the scene run out would.
    if (!openTimedPunch(*this, outro)) endMatchAfterOutro("OutroStartListener.SetChoice");
    object().destroy();
}

void OutroStartListener::OutroButtonActive() {
    for (const auto& button : {outroBtn, loseBtn})
        if (button) button->setActive(true);
}

void OutroStartListener::FinishTxtinActive() {
    if (finishTxt) finishTxt->setActive(false);
}

void OutroStartListener::OutrobtnDisable() {
    for (const auto& button : {outroBtn, loseBtn})
        if (button) button->setActive(false);
}

void OutroStartListener::InitializeOutro1() {
    if (!beginHandOver()) return;
    // End the match first, then destroy the scene that is doing it.
    endMatchAfterOutro("OutroStartListener.InitializeOutro1");
    object().destroy();
}

void OutroStartListener::InitializeOutro() { InitializeOutro1(); }

void OutroStartListener::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<OutroStartListener, CutsceneListenerBase>::remapHandles(remap);
    remap(outro);
    remap(outroBtn);
    remap(loseBtn);
    remap(finishTxt);
    remap(player);
    remap(opponent);
    remap(audioSource);
}

// callLater above and the buttons built in OutroTemplates.cpp find these methods by string, so a
// renamed operation has to change in all those places.
void OutroStartListener::declareOperations(engine::Operations<OutroStartListener>& ops) {
    ops.add("SetChoiceWrap", &OutroStartListener::SetChoiceWrap);
    ops.add("OutroBtnsActive", &OutroStartListener::OutroBtnsActive);
    ops.add("SetChoice", &OutroStartListener::SetChoice);
    ops.add("OutroButtonActive", &OutroStartListener::OutroButtonActive);
    ops.add("FinishTxtinActive", &OutroStartListener::FinishTxtinActive);
    ops.add("OutrobtnDisable", &OutroStartListener::OutrobtnDisable);
    ops.add("InitializeOutro1", &OutroStartListener::InitializeOutro1);
    ops.add("InitializeOutro", &OutroStartListener::InitializeOutro);
}

} // namespace game
