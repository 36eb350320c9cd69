/*
 * Runs the finisher button on timers and gives the scene three ways out: SetChoice, SetChoice1 and
 * InitializeOutro. Each asks beginHandOver first and destroys the object last, so an exit that
 * comes after another has claimed the hand-over returns without touching the match. The timers
 * name their methods as strings, which have to match the names added in declareOperations.
 */
#include "cutscenes/Outro_Button.hpp"

#include "cutscenes/OutroCutscene.hpp"
#include "cutscenes/OutroCutscsne2.hpp"
#include "cutscenes/OutroMatchEnd.hpp"
#include "cutscenes/OutroOpening.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace game {

void Outro_Button::onWake() {
    Share = selfAs<Outro_Button>();
    CutsceneListenerBase::onWake();
}

void Outro_Button::onFirstFrame() {
    callLater("OutroButtonActive", kButtonShows);
    callLater("InitializeOutro", kMatchEnds);
}

void Outro_Button::SetChoiceWrap() {
    // The lock lasts 0.35 s, so a double press does not ask for two ads. The button then works
    // again whether or not a reward has come.
    setButtonInteractable(outroBtn, false);
    callLater("OutroBtnsActive", kButtonLock);
    // The payout calls back this starter, not whichever outro start is live then.
    const engine::WeakHandle<engine::Component> asker = selfAs<Outro_Button>();
    PluginCallBacksManager::RequestReward([asker] { PluginCallBacksManager::SetChoiceOutro(asker); });
}

void Outro_Button::OutroBtnsActive() { setButtonInteractable(outroBtn, true); }

void Outro_Button::SetChoice() {
    if (!beginHandOver()) return;
    // If the finisher does not open, the match has to end here: the hand-over is already claimed,
    // so the 10 s timer would find it taken and do nothing.
    if (!openTimedPunch(*this, outro)) endMatchAfterOutro("Outro_Button.SetChoice");
    object().destroy();
}

void Outro_Button::SetChoice1() {
    if (!beginHandOver()) return;
    if (!openPunchBar(*this, outro1, heartL, hit)) endMatchAfterOutro("Outro_Button.SetChoice1");
    object().destroy();
}

void Outro_Button::OutroButtonActive() {
    if (outroBtn) outroBtn->setActive(true);
}

void Outro_Button::InitializeOutro() {
    if (!beginHandOver()) return;
    endMatchAfterOutro("Outro_Button.InitializeOutro");
    object().destroy();
}

void Outro_Button::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<Outro_Button, CutsceneListenerBase>::remapHandles(remap);
    remap(outro);
    remap(outro1);
    remap(heart);
    remap(heartL);
    remap(heartR);
    remap(hit);
    remap(outroBtn);
}

void Outro_Button::declareOperations(engine::Operations<Outro_Button>& ops) {
    ops.add("SetChoiceWrap", &Outro_Button::SetChoiceWrap);
    ops.add("OutroBtnsActive", &Outro_Button::OutroBtnsActive);
    ops.add("SetChoice", &Outro_Button::SetChoice);
    ops.add("SetChoice1", &Outro_Button::SetChoice1);
    ops.add("OutroButtonActive", &Outro_Button::OutroButtonActive);
    ops.add("InitializeOutro", &Outro_Button::InitializeOutro);
}

} // namespace game
