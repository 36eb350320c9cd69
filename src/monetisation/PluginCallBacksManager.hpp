#pragma once
// PluginCallBacksManager: the reward hub. An offering screen stores what it wants granted as the
// pending reward and asks the ad controller for a rewarded ad; when the ad pays out, the hub runs
// that reward once. When no ad can be shown it puts up the no-video notice and lets a frozen game
// run again. All its state is static; it listens to the ad controller while its object is enabled.
//
// The pending reward is used once: it is dropped when it runs, when no ad is available and when
// the ad closes without paying, so a later ad of another request never pays a stale reward.
//
// Every reward makes its stored change first and saves it, and only then touches the screen that
// asked, if that screen is still open: a closed screen never stops a paid reward half-way.
#include <functional>
#include <string_view>

#include "platform/engine/Component.hpp"

namespace game {

class PluginCallBacksManager : public engine::ComponentOf<PluginCallBacksManager> {
public:
    using Reward = std::function<void()>;

    // The pending reward; empty when nothing is pending.
    static inline Reward reward{};

    // Stores the reward, then asks for a rewarded ad: the order that cannot leave a reward behind
    // when the controller answers "no ad" before it returns.
    static void RequestReward(Reward toGrant);
    static bool hasPendingReward() { return static_cast<bool>(reward); }
    // Forgets the pending reward, saying why.
    static void dropPendingReward(std::string_view why);

    // ---------------------------------------------------------------- handlers of the ad controller
    void GaveReward();
    void NoRewardedVideo();
    void RewardCancelled();
    void promptReviewDialog();
    void BannerAdLoadingSuccessful();

    // Loads the scene after the active one, with progress.
    void LoadScene();

    // ---------------------------------------------------------------- rewards of stored values
    static void LevelUnlock();
    static void DailyRewardAD();
    static void FreeSpin();
    static void WatchAdToGetCoins1();
    static void DoubleAdInfinite();
    static void PlayerUnlock();
    static void UnlockModeKO();
    static void UnlockModeMultiPlayer();
    static void UnlockModeArcade();
    static void UnlockModeStackBreak();
    static void UnlockModeHyper();
    static void UnlockModeRobot();
    static void GetFreeCoins();
    static void GetFreeLevel();

    void onEnabled() override;
    void onDisabled() override;
    static void declareOperations(engine::Operations<PluginCallBacksManager>& ops);
};

} // namespace game
