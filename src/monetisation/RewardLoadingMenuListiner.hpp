#pragma once
// RewardLoadingMenuListiner: the overlay that waits, up to 10 s of real time, for a rewarded ad to
// become ready and shows it, paying the reward pending in the hub; otherwise it tells the player
// that no video is available. Only the first of its three outcomes acts. An ad that is ready when
// the overlay is enabled is shown at once.
#include "platform/engine/Component.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Routine.hpp"

namespace game {

class RewardLoadingMenuListiner : public engine::ComponentOf<RewardLoadingMenuListiner> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/RewardLoadingMenu";
    static constexpr double kWaitSeconds = 10.0;
    static constexpr double kCloseDelaySeconds = 0.5;

    // The overlay created last.
    static inline engine::Handle<RewardLoadingMenuListiner> share{};

    bool isCalled = false;

    void onReweardedAdLoaded();
    void failedToLoad();
    // Closes the overlay half a second (real time) later.
    void destroyMe();

    void onWake() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;
    static void declareOperations(engine::Operations<RewardLoadingMenuListiner>& ops);

private:
    engine::Routine _destroyMe();
    engine::Routine closeLater();
    // The outcome without an ad: the pending reward goes, the notice comes.
    void noVideo();
    void mapTapsBack();

    engine::HeldRoutine wait_{};
};

} // namespace game
