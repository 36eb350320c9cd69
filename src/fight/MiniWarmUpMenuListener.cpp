/*
 * Runs a short break with the opponent's model on a stand. Delay waits, places the model and hides
 * the control pad, then picks one of two ends by the win total: StartGame on a timer, or
 * StratGameonAdd, which stops the clock until ResumePlay is called. Both ends remove the model,
 * show the pad again and destroy the break's object, so each thing hidden on the way in has to be
 * restored there.
 */
#include "fight/MiniWarmUpMenuListener.hpp"

#include <string>

#include "fight/AiSwitch.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/FighterModelRig.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Tweens.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";

void destroyIfPresent(engine::Handle<engine::Object>& o) {
    if (o) o->destroy();
}

} // namespace

void MiniWarmUpMenuListener::onFirstFrame() {
    hud::setShown(ResumeButton, false);
    // Kept, since a hidden object is found by its tag no more.
    winCounter_ = hud::tagged(kWinCounterTag);
    hud::setShown(winCounter_, false);
    startRoutine(Delay(), "Delay");
}

engine::Routine MiniWarmUpMenuListener::Delay() {
    co_await engine::seconds(kModelDelay);
    placeModel();
    if (const auto pad = hud::tagged(hud::kControlPadTag)) {
        // The handle is stored before the pad is hidden, because both ends of the break show the
        // pad through it and could not find it by tag.
        GameConstants::ControlPadButtons = pad;
        pad->setActive(false);
    }
    // A total of 0 also leaves no remainder, so a run without wins takes the advert branch.
    if (GameConstants::Totalwins % kAdBreakEvery == 0)
        callLater("StratGameonAdd", kAdBreakDelay);
    else
        callLater("StartGame", kEndDelay);
}

// A missing model leaves the stand empty; the break runs on all the same.
void MiniWarmUpMenuListener::placeModel() {
    const auto bridge = FightBridgeScript::bInstance;
    // The model's path ends in the opponent's index, or in 0 when there is no bridge.
    const std::string path = FighterModelRig::kWarmUpModelStem + std::to_string(bridge ? bridge->enemyIndex : 0);
    Player = engine().spawn(path, PlayerPosition);
    if (!Player) {
        engine::Log::warning("MiniWarmUpMenuListener.Delay: no model \"" + path + "\"; the stand stays empty");
        return;
    }
    Player->setLocalPosition({0.f, 0.f, 0.f});
    Player->setLocalEulerAngles({0.f, 0.f, 0.f});
    // Read after the local reset, so the drop keeps that place's x and z and changes only the
    // world height: a model at height 3 glides down to 0.
    auto at = Player->position();
    at.y = 0.f;
    engine::Tweens::current().moveWorld(Player, at, kDropSeconds);
    auto animator = Player->get<engine::Animator>();
    if (!animator) animator = Player->add<engine::Animator>();
    animator->setGraph(AiSwitch::kWaitingControllerPath);
    animator->play("Entry");
}

void MiniWarmUpMenuListener::StratGameonAdd() {
    hud::setShown(ResumeButton, true);
    // Game time stands still from here, so the way on is ResumePlay, which sets the scale back to
    // 1; the resume button is shown before the stop.
    engine().clock().setTimeScale(0.0);
    if (!engine().spawn(kLoadingAdPath))
        engine::Log::warning(std::string("MiniWarmUpMenuListener.StratGameonAdd: \"") + kLoadingAdPath + "\" is not there");
}

// This end leaves the time scale alone, since only the advert branch stops the clock.
void MiniWarmUpMenuListener::StartGame() {
    destroyIfPresent(Player);
    hud::setShown(GameConstants::ControlPadButtons, true);
    hud::setShown(winCounter_, true);
    endBreak();
}

void MiniWarmUpMenuListener::ResumePlay() {
    // The clock must be started before the break's object goes, as nothing else in this class does
    // it.
    engine().clock().setTimeScale(1.0);
    destroyIfPresent(Player);
    hud::setShown(GameConstants::ControlPadButtons, true);
    if (const auto gui = DefaultBattleGUI::Share) hud::setShown(gui->victories, true);
    endBreak();
}

// The break's own object only: the scene around it has its own end.
void MiniWarmUpMenuListener::endBreak() { object().destroy(); }

void MiniWarmUpMenuListener::remapHandles(engine::HandleRemap& r) {
    // winCounter_ is not in the list: onFirstFrame looks it up by tag in the running scene.
    for (auto* h : {&Player, &PlayerPosition, &ParticlePosition, &ParticleEffect, &ResumeButton}) r(*h);
}

void MiniWarmUpMenuListener::declareOperations(engine::Operations<MiniWarmUpMenuListener>& ops) {
    ops.add("StratGameonAdd", &MiniWarmUpMenuListener::StratGameonAdd);
    ops.add("StartGame", &MiniWarmUpMenuListener::StartGame);
    ops.add("ResumePlay", &MiniWarmUpMenuListener::ResumePlay);
}

} // namespace game
