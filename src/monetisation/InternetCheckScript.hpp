#pragma once
// InternetCheckScript: shows its no-internet panel while the phone has no network and hides it
// when the network is back. It asks the phone's reachability, never the network itself, every
// 5 s of unscaled time, so the panel also comes and goes while a fight is paused.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace game {

class InternetCheckScript : public engine::ComponentOf<InternetCheckScript> {
public:
    static constexpr double kCheckSeconds = 5.0;

    engine::HeldRoutine timeCoroutine;  // the newest check routine
    engine::Handle<engine::Object> timeoutMenu;

    // Restarts the periodic check at once.
    void InternetCheckButton();
    // Shows or hides the panel for the network as it is now, leaving the routine alone.
    void TryAgain();

    void onFirstFrame() override;
    void remapHandles(engine::HandleRemap& remap) override;

    static void declareOperations(engine::Operations<InternetCheckScript>& ops);

private:
    engine::Routine PeriodicCheck();
};

} // namespace game
