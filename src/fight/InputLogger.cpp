/*
 * Polls the pad each frame and turns the first use of a control into one analytics event, with
 * alreadyTriggered holding the controls already seen. The stored flag is read once, on the first
 * frame, and written on destruction, whether or not every control was used.
 */
#include "fight/InputLogger.hpp"

#include <cmath>

#include "monetisation/AnalyticsManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/TouchPad.hpp"

namespace game {

// The pad's heavy punch, kick and punch are taught first, second and third: the event numbers them
// in that order, not by their buttons.
const InputLogger::Control InputLogger::kControls[6] = {
    {kJoystick, "_0Joystick"},  {"P1Button1", "_3P1Button3"}, {"P1Button2", "_4P1Button4"},
    {"P1Button3", "_1P1Button1"}, {"P1Button4", "_2P1Button2"}, {"P1Button8", "_5Combo"},
};

void InputLogger::onFirstFrame() {
    if (!engine().store().has(PlayerPrefKey)) return;
    engine::Log::debug("Tutorial already completed. Disabling InputLogger.");
    setEnabled(false);
}

bool InputLogger::used(const Control& control) const {
    const auto pad = engine::TouchPad::find();
    if (!pad) return false;
    // Compared as string_view, since == on two char pointers would compare addresses. Either axis
    // counts in both directions, and must pass the dead zone: 0.1 is no use, -0.2 is.
    if (std::string_view(control.control) == kJoystick)
        return std::abs(pad->axis("Horizontal")) > kAxisDeadZone || std::abs(pad->axis("Vertical")) > kAxisDeadZone;
    return pad->buttonDown(control.control);
}

void InputLogger::onFrame() {
    for (const Control& control : kControls) {
        if (alreadyTriggered.count(control.control) || !used(control)) continue;
        // Marked before analytics is looked up, so a first use without analytics is not reported
        // later.
        alreadyTriggered.insert(control.control);
        engine::Log::debug(std::string(control.control) + " used for the first time.");
        if (const auto analytics = AnalyticsManager::Instance()) analytics->TutorialStatus("GamePlay", control.reported);
    }
}

void InputLogger::onDestroyed() {
    auto& store = engine().store();
    store.setInt(PlayerPrefKey, 1);
    store.flush();
    engine::Log::debug("Tutorial input complete. Disabling InputLogger permanently.");
}

} // namespace game
