#pragma once
// PluginCallBacksManager: the reward hub. An offering screen hands the hub the reward it wants
// granted; the hub stores it as the pending reward and asks the ad controller for a rewarded ad
// under a ticket of its own. When the ad of that ticket pays out, the hub runs the reward once.
// When no ad can be shown it puts up the no-video notice and lets a frozen game run again. All
// its state is static; it listens to the ad controller while its object is enabled.
//
// A reward belongs to its request: an answer that names another ticket (a late close of an earlier
// ad, a payout of an ad nobody asked through the hub) changes nothing here. From the request until
// its answer the hub waits, and a second request meanwhile is ignored, so a double tap plays one
// ad and grants once. The waiting ends before the reward runs, so a reward may ask for another ad.
//
// Every reward makes its stored change first and saves it, and only then touches the screen that
// asked, if that screen is still open: a closed screen never stops a paid reward half-way.
#include <functional>
#include <string>
#include <string_view>

#include "monetisation/AdController.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace game {

class MiniGameSummary;
class PlayerM2Controller;

class PluginCallBacksManager : public engine::ComponentOf<PluginCallBacksManager> {
public:
    using Reward = std::function<void()>;
    using RewardTicket = AdController::RewardTicket;

    // The pending reward; empty when nothing is pending.
    static inline Reward reward{};
    // The request that waits for its ad's answer; 0 when none waits.
    static inline RewardTicket rewardTicket = 0;

    // Stores the reward and asks for a rewarded ad for it. Ignored (logged, false) while another
    // request waits for its answer.
    static bool RequestReward(Reward toGrant);
    // The same for the reward a screen stored before (the reward loading overlay shows the ad).
    static bool RequestStoredReward();
    static bool hasPendingReward() { return static_cast<bool>(reward); }
    static bool isWaitingForAd() { return rewardTicket != 0; }
    // Forgets the pending reward, saying why; never while its request waits for its answer.
    static void dropPendingReward(std::string_view why);

    // The hub's rewards by their names ("GetFreeCoins"); empty for another name.
    static Reward rewardNamed(std::string_view name);
    static std::string rewardNames();

    // ---------------------------------------------------------------- handlers of the ad controller
    void GaveReward(RewardTicket ticket);
    void NoRewardedVideo(RewardTicket ticket);
    void RewardCancelled(RewardTicket ticket);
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
    // The fighter the fighter counter names now; a request carries its fighter (below).
    static void PlayerUnlock();
    static void UnlockModeKO();
    static void UnlockModeMultiPlayer();
    static void UnlockModeArcade();
    static void UnlockModeStackBreak();
    static void UnlockModeHyper();
    static void UnlockModeRobot();
    static void GetFreeCoins();
    static void GetFreeLevel();

    // ---------------------------------------------------------------- rewards of the after-battle screens
    // The multiplied coins of the after-battle screen; the screen pays them itself, once.
    static void DoubleAd();
    // The tripled high-score board in place of the normal one.
    static void ScoreBoard3x();

    // ---------------------------------------------------------------- rewards of the versus screen
    // Stored and saved first; the labels follow only while the screen is open.
    static void HealthVersus();
    static void PowerVersus();
    static void StaminaVersus();

    // ---------------------------------------------------------------- rewards of player selection
    // Stored and saved first; the rows follow only while the screen is open.
    static void Power();
    static void Health();
    static void Stamina();
    // Counts an ad for `fighter`, the fighter of the request, and unlocks it once enough were counted;
    // player selection and the profile screen take their steps only while they are open.
    static void CharacterUnlock(int fighter);

    // ---------------------------------------------------------------- reward of the gloves shop
    // `glove`, the glove of the request, is owned, worn and saved whether or not the shop is still
    // open; the open shop then shows it.
    static void UnlockGlove(int glove);
    // ---------------------------------------------------------------- rewards of the roster's pop-ups
    // Each carries its target from the request, stores and saves it first, and touches its screen
    // only while that screen is still open.
    // The new-fighter popup's fighter: unlocked and made current; the open popup dresses it and
    // strikes its victory pose.
    static void PlayerUnlock(int fighter);
    // The combo-card screen's glove card: the glove owned and worn; the open screen closes.
    static void UnlockGloveCardMenu(int glove);
    // The combo-card screen's paid card: card id `card` claimed; the open screen closes.
    static void ComboCard(int card);

    // ---------------------------------------------------------------- reward of the team intro
    // The request's trial team (fighter indexes) becomes the run's team first; the open team intro
    // then plays on and leads to the map. A closed intro leaves the player where it sent them, with
    // the team that was paid for.
    static void TryTeam(int trial1, int trial2);

    // ---------------------------------------------------------------- reward of the fight
    // The power combo the loader asked for, played in the running fight.
    static void PowerCombo();
    // The scene the last power combo reward made.
    static inline engine::Handle<engine::Object> comboCutscene{};

    // ---------------------------------------------------------------- reward of the knock-down offers
    // The stand-up after a knock-down: the player's last fighter up again at full life and the
    // fight on. It grants only while the offer that asked (`pinUpOffer`, the knock-down scene or
    // the pin-up dialog) is open, and closes every open stand-up offer.
    static void PinupClicked();
    static inline engine::Handle<engine::Object> pinUpOffer{};

    // ---------------------------------------------------------------- reward of the outro starters
    // The finisher the starter that asked opens ("SetChoice"), when that starter is still there: a
    // starter gone meanwhile has ended the match already. "OutroRewarded" is sent either way.
    static void SetChoiceOutro(const engine::WeakHandle<engine::Component>& starter);

    // ---------------------------------------------------------------- reward of the mini-game summary
    // The summary's rewarded claim at `factor`, the needle's zone at the press that asked. Nothing
    // after the summary has paid (a plain claim first, or an earlier ad).
    static void DoubleCoinsMiniGame(const engine::Handle<MiniGameSummary>& summary, int factor);

    // ---------------------------------------------------------------- reward of the meter game
    // The meter game's double: Score × 20 + 20 once, both claims locked, then its way out. Nothing
    // once the game has paid or its scene is gone.
    static void DoubleCoinsMiniGame2(const engine::Handle<PlayerM2Controller>& game);

    // ---------------------------------------------------------------- reward of the platform jumper
    // Three times the run's score, once per summary: nothing after a claim or next has paid.
    static void DoubleCoinsMiniGame1();

    void onEnabled() override;
    void onDisabled() override;
    static void declareOperations(engine::Operations<PluginCallBacksManager>& ops);
};

} // namespace game
