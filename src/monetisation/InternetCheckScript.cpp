/*
 * Drives the no-internet panel from one repeating check. The first frame starts the loop; each
 * pass sets the panel from the device's online state and then waits. The two operations restart
 * that loop or make a single pass outside it.
 */
#include "monetisation/InternetCheckScript.hpp"

#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

void InternetCheckScript::declareOperations(engine::Operations<InternetCheckScript>& ops) {
    ops.add("InternetCheckButton", &InternetCheckScript::InternetCheckButton);
    ops.add("TryAgain", &InternetCheckScript::TryAgain);
}

void InternetCheckScript::remapHandles(engine::HandleRemap& remap) {
    ComponentOf::remapHandles(remap);
    remap(timeoutMenu);
}

void InternetCheckScript::onFirstFrame() {
    // Straight to the suite at every start, online or not: the dashboards count starts with it.
    engine::guarded("InternetCheckScript.Start", [] {
        if (sdk::Sdks::exists()) sdk::Sdks::current().analytics().logEvent("NoInternetConnection");
    });
    if (object().parent()) engine::Log::warning("InternetCheckScript: not a root object; it goes with its scene");
    else engine().keepAcrossScenes(objectHandle());
    InternetCheckButton();
}

void InternetCheckScript::InternetCheckButton() {
    // The old loop is stopped first; otherwise each call would leave one more loop running beside
    // the new one.
    stopRoutine(timeCoroutine);
    timeCoroutine = startRoutine(PeriodicCheck(), "InternetCheckScript.PeriodicCheck");
}

void InternetCheckScript::TryAgain() {
    // With no panel set, each pass logs this error and the loop carries on.
    if (!timeoutMenu) return engine::Log::error("InternetCheckScript: no timeoutMenu to show");
    timeoutMenu->setActive(!engine::Device::current().online());
}

engine::Routine InternetCheckScript::PeriodicCheck() {
    for (;;) {
        // The check comes before the wait, so a new loop sets the panel on its first pass and not
        // 5 s later.
        TryAgain();
        co_await engine::realSeconds(kCheckSeconds);
    }
}

} // namespace game
