/*
 * Stops fight time and AI control of fighter 2 as soon as the loader wakes, and starts one routine
 * on the first frame. That routine hides the object after the wait, asks for the ad, restores the
 * time scale and queues DestroyME, which gives fighter 2 back to the AI.
 */
#include "fight/ComboLoadingScript.hpp"

#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {

using fightkit::FightFramework;

void ComboLoadingScript::onWake() {
    engine().clock().setTimeScale(kFrozenScale);
    FightFramework::SetAiControl(2, false);
}

void ComboLoadingScript::onFirstFrame() { startRoutine(delayDestroy(), "delayDestroy"); }

engine::Routine ComboLoadingScript::delayDestroy() {
    co_await engine::seconds(kWaitScaled);
    object().setActive(false);
    askForTheAd();
    engine().clock().setTimeScale(1.0);
    callLater("DestroyME", kDestroyDelay);
}

void ComboLoadingScript::DestroyME() {
    FightFramework::SetAiControl(2, true);
    object().destroy();
}

void ComboLoadingScript::ComboReward() {
    FightFramework::SetAiControl(2, true);
    askForTheAd();
    object().destroy();
}

void ComboLoadingScript::askForTheAd() { PluginCallBacksManager::RequestReward(&PluginCallBacksManager::PowerCombo); }

// callLater finds DestroyME by its text name, so the name here and the one in delayDestroy must
// stay equal.
void ComboLoadingScript::declareOperations(engine::Operations<ComboLoadingScript>& ops) {
    ops.add("delayDestroy", &ComboLoadingScript::delayDestroy);
    ops.add("DestroyME", &ComboLoadingScript::DestroyME);
    ops.add("ComboReward", &ComboLoadingScript::ComboReward);
}

} // namespace game
