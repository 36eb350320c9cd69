#pragma once
// ComboLoadingScript: the power combo's loader. It holds the fight still for a moment while it
// shows, then asks for the rewarded ad that pays for the power combo; the hub plays the combo's
// scene when the ad pays out. Opened by the battle screen for player 1's cast only.
#include "platform/engine/Component.hpp"
#include "platform/engine/Routine.hpp"

namespace game {

class ComboLoadingScript : public engine::ComponentOf<ComboLoadingScript> {
public:
    static constexpr const char* kTemplatePath = "Submenus/ComboLoading";
    // Almost still: the wait below lasts 2.5 s of real time at this scale.
    static constexpr double kFrozenScale = 0.0001;
    static constexpr double kWaitScaled = 0.00025;
    static constexpr float kDestroyDelay = 0.4f;

    void onWake() override;
    void onFirstFrame() override;

    engine::Routine delayDestroy();
    void DestroyME();
    void ComboReward();

    static void declareOperations(engine::Operations<ComboLoadingScript>& ops);

private:
    // Stores the power combo as the pending reward and asks for its ad.
    static void askForTheAd();
};

} // namespace game
