/*
 * Drives one timed round of the cannon shooter: StartFiring launches a firing routine and a
 * countdown side by side. Each firing step shoots once, waits SpawnRate seconds and launches the
 * next step, leaving its id in cannonsFire. The countdown uses that id to stop the firing at zero,
 * then has the fighter celebrate. ResetValues must stop both routines before it launches new ones.
 * The menu handlers leave the routines alone and work through the engine's time scale.
 */
#include "minigames/shootingSystem.hpp"

#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "minigames/Cannon.hpp"
#include "minigames/playerController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"

namespace game {

namespace {

constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
constexpr const char* kMainMenuPath = "Menus/MainMenu";

bool mapMode() { return fightkit::FightFramework::matchMode == fightkit::MatchMode::MapMode; }

} // namespace

// Overwrites whatever speed, SpawnRate and TimerMaxValue held before, so StartFiring belongs after
// this. The countdown length becomes 50 in map mode and 90 otherwise.
void shootingSystem::onFirstFrame() {
    speed = kFirstPush;
    SpawnRate = kFirstSpawnRate;
    TimerMaxValue = mapMode() ? kMapModeSeconds : kSeconds;
}

void shootingSystem::setTimer() {
    hud::setShown(timer50, mapMode());
    hud::setShown(timer90, !mapMode());
}

void shootingSystem::StartFiring() {
    startFiringStep();
    startCountdown();
}

void shootingSystem::startFiringStep() { cannonsFire = startRoutine(fireCannons(), "fireCannons"); }
void shootingSystem::startCountdown() { countdown = startRoutine(StartCountdown(), "StartCountdown"); }

bool shootingSystem::isFiring() const { return engine().isRoutineRunning(cannonsFire); }

// One shot, then the wait; the next step is a routine of its own, so stopping the one running
// (whose id is kept) ends the firing.
engine::Routine shootingSystem::fireCannons() {
    // randP below is 0 or 1, so two templates are the minimum, and an empty cannon list would
    // leave nothing to draw from. Returning here launches no further step: the firing is over
    // while the countdown runs on.
    if (cannons.empty() || projectiles.size() < 2) {
        engine::Log::error("shootingSystem.fireCannons: the arena needs cannons and both projectile kinds");
        co_return;
    }
    randC = engine().random().range(0, static_cast<int>(cannons.size()) - 1);
    // The same split as kFirstKindCannons in the next step, so the two must change together.
    // Cannon 1 fires projectile 0 and makes the stand shape a trigger; cannon 2 fires projectile 1
    // and makes it solid.
    randP = randC > 1 ? 1 : 0;
    if (const auto p = player.lock())
        if (const auto stand = p->standShape()) stand->isTrigger = randC < kFirstKindCannons;
    if (const auto& cannon = cannons[static_cast<std::size_t>(randC)]) {
        cannon->fireCannon(projectiles[static_cast<std::size_t>(randP)], speed);
        cannon->PlaySound(cannon->FireSound);
    }
    co_await engine::seconds(SpawnRate);
    startFiringStep();
}

engine::Routine shootingSystem::StartCountdown() {
    // The length is copied once, so changing TimerMaxValue mid-round waits for the next start.
    // From 50, fifty one-second waits bring the value to 0; a length of 0 or less goes straight to
    // the ending.
    currCountdownValue = static_cast<float>(TimerMaxValue);
    while (currCountdownValue > 0) {
        co_await engine::seconds(1);
        currCountdownValue -= 1;
    }
    // Hidden before the celebration delay, so the pause button is gone while the ending plays out.
    hud::setShown(pauseBtn, false);
    stopRoutine(cannonsFire);
    co_await engine::seconds(kCelebrationDelay);
    if (const auto p = player.lock()) p->Celeberate();
}

void shootingSystem::InstantiatePartical(engine::Vec3 position) {
    if (!particalEffect.assigned()) return;
    auto effect = engine().clone(particalEffect, position, engine::Quat{});
    effect->destroyAfter(kEffectLifetime);
}

void shootingSystem::clickSound() const {
    if (const auto music = BackgroundMusicController::mInstance) music->playSound(music->buttonClickSound);
}

void shootingSystem::OnClickPause() {
    clickSound();
    hud::setShown(pauseMenuParent, true);
    hud::setShown(controlPadButtonParent, false);
    if (!engine().spawn(kLoadingAdPath))
        engine::Log::warning(std::string("shootingSystem.OnClickPause: \"") + kLoadingAdPath + "\" is not there");
    // Both routines wait on game time, so they stay alive and pick up where they were once
    // OnClickContinue restores the scale.
    engine().clock().setTimeScale(0);
}

void shootingSystem::OnClickContinue() {
    clickSound();
    hud::setShown(pauseMenuParent, false);
    hud::setShown(controlPadButtonParent, true);
    engine().clock().setTimeScale(1);
}

void shootingSystem::OnClickHome() {
    clickSound();
    if (mapMode()) {
        if (const auto bridge = FightBridgeScript::bInstance) bridge->GoToMapModeScreen();
        else engine::Log::warning("shootingSystem.OnClickHome: no bridge to go back to the map through");
    } else if (!engine().spawn(kMainMenuPath)) {
        engine::Log::error(std::string("shootingSystem.OnClickHome: no \"") + kMainMenuPath + "\"");
    }
    // Home can be pressed while paused. The scale belongs to the engine and outlives this object,
    // so the next screen would start frozen without this. It is restored even when no screen could
    // be opened.
    engine().clock().setTimeScale(1);
    object().root()->destroy();
}

void shootingSystem::ResetValues() {
    // Both must end first: an old countdown left running would stop the new firing early, and an
    // old firing chain would shoot alongside the new one.
    stopRoutine(countdown);
    stopRoutine(cannonsFire);
    startFiringStep();
    if (const auto p = player.lock()) {
        p->score = 0;
        p->updateScore(0);
    }
    speed = kRestartPush;
    SpawnRate = kRestartSpawnRate;
    startCountdown();
}

void shootingSystem::remapHandles(engine::HandleRemap& r) {
    for (auto& h : projectiles) r(h);
    for (auto& h : cannons) r(h);
    for (auto* h : {&particalEffect, &pauseMenuParent, &controlPadButtonParent, &pauseBtn, &timer90, &timer50}) r(*h);
    r(player);
    r(Timer);
}

std::string shootingSystem::describe() const {
    // The rate is cut to three characters, so 2.000000 reads as 2.0; seconds and push lose their
    // fractions.
    return "seconds left " + std::to_string(static_cast<int>(currCountdownValue)) + ", push " +
           std::to_string(static_cast<int>(speed)) + ", every " + std::to_string(SpawnRate).substr(0, 3) + " s";
}

void shootingSystem::declareOperations(engine::Operations<shootingSystem>& ops) {
    ops.add("StartFiring", &shootingSystem::StartFiring);
    ops.add("OnClickPause", &shootingSystem::OnClickPause);
    ops.add("OnClickContinue", &shootingSystem::OnClickContinue);
    ops.add("OnClickHome", &shootingSystem::OnClickHome);
    ops.add("ResetValues", &shootingSystem::ResetValues);
}

} // namespace game
