/*
 * Holds the one reward the player is waiting for and grants it when the rewarded ad pays out. A
 * request stores the reward, draws a ticket and asks the ad controller for an ad; the controller
 * answers through events that carry the ticket, and the answer runs the reward, drops it or leads
 * to the no-video notice. The rest is the rewards themselves, which grant something and then
 * refresh the screen that asked, if it is still open after the ad. The pending reward and its
 * ticket are static, so one request at a time can be open in the whole game.
 */
#include "monetisation/PluginCallBacksManager.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "cutscenes/TeamIntroListener.hpp"
#include "fight/CutsceneMove.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/DefaultPauseScreen.hpp"
#include "fight/FighterKnockDown.hpp"
#include "fight/InfiniteEndDialog.hpp"
#include "fight/PinUpDialogListener.hpp"
#include "fight/RoundEndListener.hpp"
#include "menus/AlertDialogManager.hpp"
#include "menus/BridgeMapListener.hpp"
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/HighscoreMenuListener.hpp"
#include "menus/ModeUnlock.hpp"
#include "menus/PointNextLevel.hpp"
#include "menus/RewardCalendarWindow.hpp"
#include "menus/SideModeLauncher.hpp"
#include "menus/SpinningWheelController.hpp"
#include "menus/VersusMenuListener.hpp"
#include "menus/VersusUpgrades.hpp"
#include "menus/WatchAddAlertDialog.hpp"
#include "minigames/GameUI.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "minigames/PlayerM2Controller.hpp"
#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/CoinsAlert.hpp"
#include "monetisation/InappReviewManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/LevelsMap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "roster/ComboCardListener.hpp"
#include "roster/ComboCardLists.hpp"
#include "roster/GloveTable.hpp"
#include "roster/GlovesMenuListener.hpp"
#include "roster/PlayerPopUpListener.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "roster/ProfileCards.hpp"
#include "roster/StatUpgrades.hpp"
#include "roster/UserProfileData.hpp"
#include "roster/WatchAddAlertDialogEditePlayer.hpp"
#include "state/GameConstants.hpp"
#include "state/ItemCollectingController.hpp"

namespace game {

namespace {

using RewardTicket = PluginCallBacksManager::RewardTicket;
using engine::Handle;

// The same text as NativeAndroidRateDialogListener::kTemplatePath, under which the dialog is
// registered; the two have to stay equal or the spawn finds no template.
constexpr const char* kRateDialogPath = "PotraitNativeAndroidRateDialogMenu";
constexpr int kLevelsPerEpisode = 5;
// The players counter is still raised when it stands at this value, so GetFreeLevel can take it to
// 22 and no further.
constexpr int kLastRevealedFighter = 21;
constexpr int kFreeCoins = 50;
// The coin store's caption "6 ADS: 700 COINS" spells out this number and the next one as plain
// text, so a change here has to be made there too.
constexpr int kAdsPerCoinPack = 6;
constexpr int kCoinPack = 700;

// A paid reward is on disk before anything else happens: a crash right after the ad costs nothing.
void saveNow() { engine::Engine::current().store().flush(); }

// updateCoins takes the new total and not the difference, hence the read first.
void addCoins(int amount) { GameConstants::updateCoins(GameConstants::getCoins() + amount); }

// Runs a reward's steps; an error ends that reward only, with the reward's own log text.
void guardedReward(const char* errorText, const std::function<void()>& steps) {
    // Steps that were done before the error stay done, so a reward should store what it grants
    // first and touch the screens afterwards. Only exceptions derived from std::exception are
    // caught here.
    try {
        steps();
    } catch (const std::exception& e) {
        engine::Log::error(std::string(errorText) + e.what());
    }
}

// A mode that two rewarded ads unlock: the first counts, the second unlocks. The open offer closes
// on the unlock and shows the count otherwise.
void unlockModeByAds(const ModeUnlock& mode) {
    guardedReward("an error ocurred", [&] {
        const std::string key = mode.counterKey();
        // Tested before this ad is counted, and the unlocking branch returns early, so the ad that
        // unlocks the mode is not added to the counter.
        if (GameConstants::isItemUnlockedADDS(key, mode.counter)) {
            mode.unlock(1);
            *mode.flag = false;
            // On disk before the dialog closes and the screen changes, so an error in those steps
            // cannot take the mode away again.
            saveNow();
            engine::Log::info(std::string(mode.reward) + ": mode unlocked");
            AlertDialogManager::closeOpen();
            mode.showUnlocked();
            return;
        }
        const int count = GameConstants::getAddNumber(key) + 1;
        GameConstants::unlockItemADD(key, count);
        engine::Log::info(std::string(mode.reward) + ": " + std::to_string(count) + " ad(s) counted");
        // The offer may have closed while the ad played. The count is stored by then, and only its
        // display is skipped.
        if (const auto alert = AlertDialogManager::Share; alert && alert->adNum) alert->adNum->text = std::to_string(count);
    });
}

// Takes the mode's setter, so that the three side modes share one order: mark as unlocked, write
// to disk, and only then let the caller launch the game.
void unlockMiniGame(void (*unlock)(int)) {
    unlock(1);
    saveNow();
}

// What the hub and a request without a controller both do when no ad can be shown.
void showNoVideo(const char* who) {
    // Works only when no ticket is open, because dropPendingReward refuses while an ad is awaited.
    // That is why callers clear rewardTicket before they come here.
    PluginCallBacksManager::dropPendingReward("no rewarded video available");
    GameConstants::koMode = false;
    GameConstants::multiPlayerMode = false;
    AlertDialogManager::coinAdded = 0;
    if (const auto analytics = AnalyticsManager::Instance())
        analytics->rewarded_watch(AnalyticsManager::rewardedstate::NO_VIDEO, -1, -1);
    // A map that waited for the ad takes taps again.
    if (const auto map = engine::LevelsMap::instance) {
        engine::Log::info(std::string(who) + ": the level map is open; its taps are on again");
        map->IsClickEnabled = true;
    }
    // The knock-down scene's stand-up can be asked for again.
    if (const auto scene = RoundEndListener::Share) scene->setContinueInteractable(true);
    engine::Log::info("NO video available");
    PopUpDialog::ShowNoVideo(who);
    // An ad still on screen holds the clock by itself: the game runs again when that ad leaves.
    engine::Engine::current().clock().setTimeScale(1.0);
}

// Every ad answer names its request; the hub acts on the one it waits for only.
bool isOurs(RewardTicket ticket, const char* answer) {
    // Zero stands for no request, so an answer with ticket 0 is turned down even while the hub
    // itself holds 0.
    if (ticket != 0 && ticket == PluginCallBacksManager::rewardTicket) {
        // Cleared on the first match, so each request is answered once. If the hub waits for 7, an
        // answer for 6 changes nothing, the first answer for 7 is taken and a second one for 7 is
        // ignored.
        PluginCallBacksManager::rewardTicket = 0;
        return true;
    }
    engine::Log::info(std::string("PluginCallBacksManager.") + answer + ": the answer of request " +
                      std::to_string(ticket) + ", not of the one the hub waits for; nothing changes");
    return false;
}

} // namespace

// ---------------------------------------------------------------- the pending reward

bool PluginCallBacksManager::RequestReward(Reward toGrant) {
    // Checked before the new reward is stored; otherwise a second tap would replace the reward
    // that the running ad is going to pay.
    if (isWaitingForAd()) {
        engine::Log::info("PluginCallBacksManager.RequestReward: ignored: request " + std::to_string(rewardTicket) +
                          " still waits for its ad");
        return false;
    }
    reward = std::move(toGrant);
    return RequestStoredReward();
}

// The second half of RequestReward, also usable alone when the static reward has been set
// beforehand. It makes the same waiting check itself, because such a caller has not been through
// the one above.
bool PluginCallBacksManager::RequestStoredReward() {
    if (isWaitingForAd()) {
        engine::Log::info("PluginCallBacksManager.RequestStoredReward: ignored: request " +
                          std::to_string(rewardTicket) + " still waits for its ad");
        return false;
    }
    // An empty reward is refused before an ad is asked for, so the player never watches one that
    // pays nothing. An unknown name from rewardNamed ends up here.
    if (!reward) {
        engine::Log::warning("PluginCallBacksManager.RequestStoredReward: no reward is stored; no ad asked for");
        return false;
    }
    const auto controller = AdController::instance;
    // Treated like an ad that could not be found: the stored reward is dropped, the game modes are
    // reset and the notice is shown.
    if (!controller) {
        engine::Log::warning("PluginCallBacksManager.RequestReward: no ad controller; no ad can be shown");
        showNoVideo("PluginCallBacksManager.RequestReward");
        return false;
    }
    // The ticket is the hub's before the controller can answer, which it may do before it returns.
    rewardTicket = AdController::NewRewardTicket();
    // A copy, because the controller may answer inside the call below and so change rewardTicket.
    const RewardTicket ticket = rewardTicket;
    const bool asked = engine::guarded("PluginCallBacksManager.RequestReward", [&] { controller->ShowRewarded(ticket); });
    // The second test matters when the controller answered first and failed afterwards. The ticket
    // is then 0 or belongs to a newer request, and the no-video steps must not run a second time
    // or drop that newer reward.
    if (!asked && rewardTicket == ticket) {
        rewardTicket = 0;
        showNoVideo("PluginCallBacksManager.RequestReward");
    }
    // True means only that the ad was asked for. Whether the reward is granted is known later,
    // when GaveReward, NoRewardedVideo or RewardCancelled comes in.
    return asked;
}

void PluginCallBacksManager::dropPendingReward(std::string_view why) {
    // Leaves the reward alone while its ad is still awaited, so an unrelated failure cannot take
    // it from the player. A caller that really ends a request clears the ticket first.
    if (!reward || isWaitingForAd()) return;
    reward = {};
    engine::Log::info("PluginCallBacksManager: pending reward dropped: " + std::string(why));
}

// ---------------------------------------------------------------- handlers

void PluginCallBacksManager::GaveReward(RewardTicket ticket) {
    // The ticket is used up here even when no reward turns out to be stored, so the hub is free
    // for a new request either way.
    if (!isOurs(ticket, "GaveReward")) return;
    if (!reward) {
        engine::Log::info("PluginCallBacksManager.GaveReward: no reward pending; nothing granted");
        return;
    }
    // Taken out before it runs, so a reward that asks for another ad keeps that one's reward.
    const Reward pending = std::exchange(reward, {});
    // Runs the local copy under guard, so that an error in one reward is held here and not passed
    // on into the controller's event.
    engine::guarded("PluginCallBacksManager.GaveReward", pending);
}

void PluginCallBacksManager::NoRewardedVideo(RewardTicket ticket) {
    // isOurs has cleared the ticket by the time showNoVideo runs, and that is what allows the
    // pending reward to be dropped.
    if (isOurs(ticket, "NoRewardedVideo")) showNoVideo("PluginCallBacksManager.NoRewardedVideo");
}

void PluginCallBacksManager::RewardCancelled(RewardTicket ticket) {
    // A closed ad only loses the reward. The no-video notice and the resets that go with it are
    // left out, since there was a video.
    if (isOurs(ticket, "RewardCancelled")) dropPendingReward("the ad closed without paying out");
}

// Picks the way to ask for a rating by the shape of the screen: taller than wide opens the game's
// own star dialog, anything else, a square included, goes straight to the review component. A
// screen of 1080 by 1920 gets the dialog, one of 1920 by 1080 the review component.
void PluginCallBacksManager::promptReviewDialog() {
    AdConstants::IsAdWasShowing = true;
    const engine::Vec2 screen = engine::Device::current().screenSize();
    if (screen.y > screen.x) {
        if (!engine().spawn(kRateDialogPath))
            engine::Log::error(std::string("PluginCallBacksManager.promptReviewDialog: no ") + kRateDialogPath);
    } else {
        engine::Log::info("Calling Rate us ");
        const auto controller = AdController::instance;
        if (controller && controller->iapInstance) controller->iapInstance->showRateMenu();
        else engine::Log::warning("PluginCallBacksManager.promptReviewDialog: no review component");
    }
    // Done in both cases, whether or not a dialog or a review component was found.
    if (const auto controller = AdController::instance)
        controller->DestroyBannerAd(AdController::BannerAdTypes::MREC_ADNETWORK);
}

void PluginCallBacksManager::BannerAdLoadingSuccessful() { engine::Log::info("banner load successful"); }

// Reachable by name through declareOperations, and the only operation declared there.
void PluginCallBacksManager::LoadScene() {
    engine::Engine& eng = engine();
    const int next = eng.activeSceneIndex() + 1;
    // Indices start at 0, so the count itself is already out of range: with 4 scenes and scene 3
    // active, next is 4 and nothing is loaded.
    if (next >= eng.sceneCount()) {
        engine::Log::error("PluginCallBacksManager.LoadScene: no scene after \"" + eng.activeSceneName() + "\"");
        return;
    }
    eng.loadSceneWithProgress(next);
}

// ---------------------------------------------------------------- the level map's unlock

// The level is the player's on disk before the map moves; a map closed meanwhile only misses the show.
void PluginCallBacksManager::LevelUnlock() {
    WatchAddAlertDialog::openFrontierLevel();
    saveNow();
    const auto map = engine::LevelsMap::instance;
    // Taps go back on here because the map may have been locked while it waited for the ad;
    // showNoVideo does the same when no ad came.
    if (map) map->IsClickEnabled = true;
    const auto screen = BridgeMapListener::share;
    if (screen && screen->tutorialImage) screen->tutorialImage->setActive(false);
    if (const auto pointer = PointNextLevel::Share) pointer->PointNectLevel();
    // Asked for only after the level was opened above, since this is the level the map moves to.
    const int frontier = BridgeMapListener::CheckUnlockedLevel();
    if (map) map->TeleportToLevelInternal(frontier, true);
    // An empty position is zero, so the marker returns to its parent's origin after the map has
    // moved.
    if (screen && screen->currentImage) screen->currentImage->setLocalPosition({});
}

// ---------------------------------------------------------------- rewards

void PluginCallBacksManager::DailyRewardAD() {
    // The stored flag is the reward itself. The calendar window only redraws from it, so a closed
    // window loses nothing.
    engine::Engine::current().store().setInt("Reward1", 1);
    saveNow();
    if (auto window = RewardCalendarWindow::share) window->UpdateUI();
}

void PluginCallBacksManager::FreeSpin() {
    // The spin is added to the stored total and flushed before the wheel is looked for, so it is
    // kept when the wheel's screen is gone.
    GameConstants::setTotalSpin(GameConstants::getTotalSpin() + 1);
    saveNow();
    if (auto wheel = SpinningWheelController::instance) wheel->showSpinCount();
}

void PluginCallBacksManager::WatchAdToGetCoins1() {
    // Includes the ad just watched. A stored 4 becomes 5, which is below 6 and is only saved; a
    // stored 5 becomes 6, so the counter goes back to 0 and the 700 coins are paid.
    const int watched = GameConstants::getAds2() + 1;
    if (watched < kAdsPerCoinPack) {
        GameConstants::saveAds2(watched);
        saveNow();
        return;
    }
    GameConstants::saveAds2(0);
    showCoinsAlert(kCoinPack, "PluginCallBacksManager.WatchAdToGetCoins1");
    addCoins(kCoinPack);
    // After addCoins, so that the header shows the new total.
    HeaderMenuListener::refreshCoins();
}

void PluginCallBacksManager::DoubleAdInfinite() {
    // The run pays once: after a plain claim (the dialog open or closed since) the ad adds nothing.
    const auto dialog = InfiniteEndDialog::share;
    // Asks assigned() and not the plain handle test, so that a dialog that paid and has closed
    // since still blocks a second payment.
    if (dialog.assigned() && dialog->paid()) {
        engine::Log::info("PluginCallBacksManager.DoubleAdInfinite: the run's coins are paid already; nothing granted");
        return;
    }
    // Locked before the coins are added, so the plain claim cannot be tapped on top of the doubled
    // one.
    if (dialog) dialog->setClaimsInteractable(false);
    // The hub's part of the payout: 4 wins give 140 coins, and a run without a win still gives 20.
    addCoins(GameConstants::Totalwins * 30 + 20);
    saveNow();
    HeaderMenuListener::refreshCoins();
    if (!dialog) {
        engine::Log::warning("PluginCallBacksManager.DoubleAdInfinite: the end dialog is closed; only the hub's part is paid");
        return;
    }
    // child(3) is the fourth child, so more than three are needed. With fewer, the coins are paid
    // without the flying effect.
    if (dialog->claim2xBtn && dialog->claim2xBtn->childCount() > 3) InfiniteEndDialog::flyCoinsFrom(dialog->claim2xBtn->child(3));
    dialog->AfterAd();
}

// Adds no coins itself. The factor is put into the summary's multiplier, the claim buttons are
// locked, and the summary's own AfterAd finishes the claim, so the multiplier has to be set before
// that call.
void PluginCallBacksManager::DoubleCoinsMiniGame(const Handle<MiniGameSummary>& summary, int factor) {
    if (!summary) {
        engine::Log::warning("PluginCallBacksManager.DoubleCoinsMiniGame: the summary is closed; nothing to pay");
        return;
    }
    // A summary that was claimed the plain way while the ad was on its way must not pay again.
    if (summary->paid()) {
        engine::Log::info("PluginCallBacksManager.DoubleCoinsMiniGame: the summary has paid already; nothing granted");
        return;
    }
    summary->multiplier = factor;
    summary->setClaimsInteractable(false);
    HeaderMenuListener::refreshCoins();
    if (summary->claim2xBtn && summary->claim2xBtn->childCount() > 3)
        InfiniteEndDialog::flyCoinsFrom(summary->claim2xBtn->child(3));
    summary->AfterAd();
}

void PluginCallBacksManager::SetChoiceOutro(const engine::WeakHandle<engine::Component>& starter) {
    // The hub holds the starter weakly, so a pending reward does not keep a finished fight's
    // component in use. lock() gives nothing once it is gone, and the reward then only sends its
    // analytics event.
    if (const auto asker = starter.lock())
        engine::guarded("PluginCallBacksManager.SetChoiceOutro", [&] { asker->callOperation("SetChoice"); });
    else
        engine::Log::info("PluginCallBacksManager.SetChoiceOutro: the starter that asked is gone; no finisher opens");
    AnalyticsEvents::send(AnalyticsEvents::OutroRewarded);
}

void PluginCallBacksManager::DoubleCoinsMiniGame2(const Handle<PlayerM2Controller>& game) {
    if (!game) {
        engine::Log::warning("PluginCallBacksManager.DoubleCoinsMiniGame2: the meter game is closed; nothing to pay");
        return;
    }
    // Asks the game for its single payout and must come before the coins are added: when the
    // payout has been taken already, the function ends here and adds nothing.
    if (!game->takePayout("DoubleCoinsMiniGame2")) return;
    addCoins(game->doubleAmount());
    saveNow();
    // The coins are added and flushed by now; what follows only concerns the screen.
    game->setClaimsInteractable(false);
    HeaderMenuListener::refreshCoins();
    if (game->claim2xBtn && game->claim2xBtn->childCount() > 3) InfiniteEndDialog::flyCoinsFrom(game->claim2xBtn->child(3));
    game->AfterAd();
}

// ---------------------------------------------------------------- reward of the platform jumper

void PluginCallBacksManager::DoubleCoinsMiniGame1() {
    const auto ui = GameUI::instance;
    if (!ui) {
        engine::Log::warning("PluginCallBacksManager.DoubleCoinsMiniGame1: the jumper is closed; nothing to pay");
        return;
    }
    // The same single-payout rule as in the meter game. A plain claim made earlier makes this
    // return before any coins are added.
    if (!ui->takePayout("DoubleCoinsMiniGame1")) return;
    addCoins(GameUI::kDoubleFactor * GameUI::score());
    saveNow();
    HeaderMenuListener::refreshCoins();
    ui->AfterAd();
}

// The form without an argument, used by the named rewards: it unlocks the fighter whose number is
// the current players counter. The work is done by the overload that takes the fighter.
void PluginCallBacksManager::PlayerUnlock() { PlayerUnlock(GameConstants::getPlayersCounter()); }

void PluginCallBacksManager::UnlockModeKO() { unlockModeByAds(ModeUnlock::knockout); }
void PluginCallBacksManager::UnlockModeMultiPlayer() { unlockModeByAds(ModeUnlock::multiplayer); }
void PluginCallBacksManager::UnlockModeArcade() { unlockModeByAds(ModeUnlock::arcade); }

// As in the two functions below, the mode is marked and flushed before the launch, so the player
// keeps it even if the game cannot be started.
void PluginCallBacksManager::UnlockModeStackBreak() {
    unlockMiniGame(&GameConstants::SetModeSelectionBreakStack);
    GameConstants::isPlayerHurts = false;
    SideModeLauncher::launch(SideModeLauncher::Game::StackBreaker, false, "PluginCallBacksManager.UnlockModeStackBreak");
}

void PluginCallBacksManager::UnlockModeHyper() {
    unlockMiniGame(&GameConstants::SetModeSelectionHyper);
    SideModeLauncher::launch(SideModeLauncher::Game::Cannon, false, "PluginCallBacksManager.UnlockModeHyper");
}

void PluginCallBacksManager::UnlockModeRobot() {
    engine::Log::info("UnlockModeRobot");
    unlockMiniGame(&GameConstants::SetModeSelectionRobot);
    SideModeLauncher::launch(SideModeLauncher::Game::PracticeMachine, false, "PluginCallBacksManager.UnlockModeRobot");
}

namespace {

// The pause screen's offers are paid once: the panel goes when its reward is granted.
void hidePauseOffers() {
    // The screen and its panel are tested separately, since the pause screen may be open without
    // an offers panel.
    if (const auto pause = DefaultPauseScreen::Share; pause && pause->Offers) pause->Offers->setActive(false);
}

} // namespace

void PluginCallBacksManager::GetFreeCoins() {
    addCoins(kFreeCoins);
    hidePauseOffers();
    HeaderMenuListener::refreshCoins();
    showCoinsAlert(kFreeCoins, "PluginCallBacksManager.GetFreeCoins");
}

void PluginCallBacksManager::GetFreeLevel() {
    // At the last map level the stored level stays where it is, so further ads cannot push it past
    // the end of the map.
    if (GameConstants::getMaximumLevelPlayed() < GameConstants::lastMapLevel)
        GameConstants::saveMaximumLevelPlayed(GameConstants::getMaximumLevelPlayed() + 1);
    // The new level opens an episode: 6, 11, ... 71.
    const int level = GameConstants::getMaximumLevelPlayed();
    // Level 6 gives (6 - 1) % 5 = 0 and opens the next episode; level 7 gives 1 and does not. The
    // second test leaves out the last map level, where the level no longer moves and repeated ads
    // would otherwise go on adding episodes.
    if ((level - 1) % kLevelsPerEpisode == 0 && level < GameConstants::lastMapLevel) {
        engine::Log::info("Level");
        GameConstants::saveMaximumEpisodePlayed(GameConstants::getMaximumEpisodePlayed() + 1);
    }
    // Every second level reveals a fighter: with the counter at 5, reaching level 7 makes it 6,
    // while reaching level 8 leaves it alone.
    if (GameConstants::getPlayersCounter() <= kLastRevealedFighter && GameConstants::getMaximumLevelPlayed() % 2 == 1)
        GameConstants::SavePlayersCounter(GameConstants::getPlayersCounter() + 1);
    saveNow();
    hidePauseOffers();
    if (const auto header = HeaderMenuListener::Share) header->CheckActivation();
}

// ---------------------------------------------------------------- rewards of the after-battle screens

void PluginCallBacksManager::DoubleAd() {
    // This event and the collected item come before the screen is looked for, so they happen even
    // when the screen has closed and nothing is paid.
    AnalyticsEvents::send(AnalyticsEvents::SummaryMenuRewardsStrategy, {{AnalyticsEvents::DoubleButtonClick, AnalyticsEvents::Click}});
    HeaderMenuListener::refreshCoins();
    if (const auto collector = ItemCollectingController::instance) collector->CollectItem(8);
    const auto screen = DefaultVersusModeAfterBattleScreen::share;
    // A screen without its object counts as closed too, so AfterAd is not called on something that
    // is being taken down.
    if (!screen || !screen->hasObject()) {
        engine::Log::warning("PluginCallBacksManager.DoubleAd: the after-battle screen is closed; nothing to pay");
        return;
    }
    screen->AfterAd();
}

void PluginCallBacksManager::ScoreBoard3x() {
    // The plain board goes first, so that the tripled copy takes its place and does not stand
    // beside it.
    if (const auto board = HighscoreMenuListener::Share) board->DestroyMe();
    const auto copy = engine::Engine::current().spawn(HighscoreMenuListener::kTripledTemplatePath);
    if (!copy) {
        engine::Log::error(std::string("PluginCallBacksManager.ScoreBoard3x: no ") + HighscoreMenuListener::kTripledTemplatePath);
        return;
    }
    // The flag belongs to the fresh copy and not to the shared handle, which may still have
    // pointed at the old board.
    if (const auto board = copy->get<HighscoreMenuListener>()) board->x3 = true;
}

// ---------------------------------------------------------------- rewards of the versus screen

namespace {

void sendVersusUpgrade(const char* fitness) {
    AnalyticsEvents::send(AnalyticsEvents::UpgradePlayerVersusmenu, {{AnalyticsEvents::Fitness, fitness}});
}

// The screen that asked may have closed while the ad played; the reward is stored all the same.
void showOnVersusScreen(int icon) {
    // The icon numbers are the same here and on the selection screen: 1 is health, 2 is power and
    // 3 is stamina.
    if (const auto screen = VersusMenuListener::share) screen->ShowRewardedUpgrade(icon);
}

} // namespace

void PluginCallBacksManager::HealthVersus() {
    // Sent outside the guard and before the grant, so the event is counted even if the grant then
    // fails. The power and stamina rewards below do the same.
    sendVersusUpgrade(AnalyticsEvents::FitnessHealth);
    guardedReward("an error occurred", [] {
        VersusUpgrades::grantHealth();
        showOnVersusScreen(1);
    });
}

void PluginCallBacksManager::PowerVersus() {
    sendVersusUpgrade(AnalyticsEvents::FitnessPower);
    // Has its own catch in place of guardedReward, because a failed power grant also has to reset
    // what the versus screen shows.
    try {
        VersusUpgrades::grantPower(VersusUpgrades::power, VersusUpgrades::kStep);
        showOnVersusScreen(2);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in PowerVersus: ") + e.what());
        // The error path must not fail in turn, so the screen and each part of it are tested
        // before use, and icons needs at least three entries before entry 2 is read.
        const auto screen = VersusMenuListener::share;
        if (!screen) return;
        if (screen->powerTitle) screen->powerTitle->text = "0";
        if (screen->powerPrice) screen->powerPrice->text = "0";
        if (screen->ownPower) screen->ownPower->setFillAmount(0.f);
        if (screen->icons.size() > 2 && screen->icons[2]) screen->icons[2]->setActive(false);
    }
}

void PluginCallBacksManager::StaminaVersus() {
    sendVersusUpgrade(AnalyticsEvents::FitnessStamina);
    guardedReward("an error occured", [] {
        // Stamina goes through the same grantPower as power; only the slot passed in tells the two
        // apart.
        VersusUpgrades::grantPower(VersusUpgrades::stamina, VersusUpgrades::kStep);
        showOnVersusScreen(3);
    });
}

// ---------------------------------------------------------------- rewards of player selection

namespace {

void sendSelectionUpgrade(const char* fitness) {
    AnalyticsEvents::send(AnalyticsEvents::UpgradePlayerSelectionmenu, {{AnalyticsEvents::Fitness, fitness}});
}

// Turns a screen that has lost its object into an empty handle, so that callers need a single test
// to know whether the selection is open.
Handle<PlayerSelectionListner> openSelection() {
    const auto screen = PlayerSelectionListner::share;
    return screen && screen->hasObject() ? screen : Handle<PlayerSelectionListner>{};
}

void showOnSelection(int icon) {
    if (const auto screen = openSelection()) screen->ShowRewardedUpgrade(icon);
}

} // namespace

void PluginCallBacksManager::Power() {
    // Granted first and shown second, so that a closed selection screen costs only the display.
    // Health and Stamina keep the same order.
    StatUpgrades::grantPower(VersusUpgrades::kFighterSlot, VersusUpgrades::kStep);
    showOnSelection(2);
    sendSelectionUpgrade(AnalyticsEvents::FitnessPower);
}

void PluginCallBacksManager::Health() {
    StatUpgrades::grantHealth();
    showOnSelection(1);
    sendSelectionUpgrade(AnalyticsEvents::FitnessHealth);
}

void PluginCallBacksManager::Stamina() {
    // The team slot is what makes this a stamina upgrade; Power uses the fighter slot with the
    // same step.
    StatUpgrades::grantPower(VersusUpgrades::kTeamSlot, VersusUpgrades::kStep);
    showOnSelection(3);
    sendSelectionUpgrade(AnalyticsEvents::FitnessStamina);
}

namespace {

// The profile screen finishes an unlock its dialog asked for; the dialog shows the new count.
void finishOnProfile(int fighter, bool unlockedNow) {
    const auto profile = UserProfileData::Share;
    // The player may have turned to another fighter while the ad played, so the unlock is shown
    // only when the profile still stands on the one that was paid for.
    if (unlockedNow && profile && profile->hasObject() && ProfileCards::positionOf(profile->currentPlayer) == fighter)
        profile->UnlockUpdateThrougAdd();
    // Refreshed in both cases, after an unlock and after an ad that was only counted.
    if (const auto dialog = WatchAddAlertDialogEditePlayer::Share; dialog && dialog->hasObject()) dialog->UpdateStatus();
}

} // namespace

void PluginCallBacksManager::CharacterUnlock(int fighter) {
    const std::string key = GameConstants::key("TotalAdds", fighter);
    // The number of ads before this one; the count is kept under a key of its own for each
    // fighter.
    const int counted = GameConstants::getAddNumber(key);
    const auto screen = openSelection();
    // With a price of 1, an ad that finds a count of 0 raises it to 1, and the next one finds 1
    // and unlocks. A fighter without a listed price is treated as having price 0.
    if (counted == GameConstants::itemPriceAt(fighter).value_or(0)) {
        engine::Log::info("..............ADDif");
        GameConstants::unlockItem2(key, 2);
        GameConstants::unlockItem(GameConstants::key("Player", fighter));
        // The unlock is recorded by now; the selection screen only follows it, and may be closed.
        if (screen) {
            screen->unlockThroughAdd(fighter);
            screen->UpdateStatus();
        }
        finishOnProfile(fighter, true);
        return;
    }
    engine::Log::info("..............ADDelse" + std::to_string(fighter) + " " + std::to_string(counted + 1));
    GameConstants::unlockItemADD(key, counted + 1);
    if (screen) screen->UpdateStatus();
    finishOnProfile(fighter, false);
}

// ---------------------------------------------------------------- reward of the gloves shop

void PluginCallBacksManager::UnlockGlove(int glove) {
    // Has to be read before GrantGlove, which may change the glove being worn. The shop gets the
    // earlier value in AfterADFor.
    const int wornBefore = engine::Engine::current().store().getInt("CurrentGlove", 0);
    GlovesMenuListener::GrantGlove(glove);
    const auto shop = GlovesMenuListener::Share;
    if (!shop || !shop->hasObject()) {
        engine::Log::info("PluginCallBacksManager.UnlockGlove: the gloves shop is closed; glove " + std::to_string(glove) +
                          " is granted all the same");
        return;
    }
    shop->AfterADFor(glove, wornBefore);
}

// ---------------------------------------------------------------- rewards of the roster's pop-ups

void PluginCallBacksManager::PlayerUnlock(int fighter) {
    // The unlock and the choice of the current fighter are flushed before the pop-up is touched,
    // so an error in the pop-up cannot undo them.
    guardedReward("an error ocuured here", [fighter] {
        engine::Log::info(std::to_string(fighter) + " Player Unlock");
        GameConstants::unlockItem(GameConstants::key("Player", fighter));
        GameConstants::saveCurrentPlayer(fighter);
        saveNow();
        if (const auto popup = PlayerPopUpListener::Share) {
            // Locked first, so that a tap cannot start another action while the pop-up is
            // finishing and closing.
            popup->setButtonsInteractable(false);
            popup->ChangePlayerGLove();
            popup->DestroyMe();
            saveNow();  // the new fighter's glove factor too
        }
        // Last inside the guard, so it is sent only when the steps before it went through.
        AnalyticsEvents::send(AnalyticsEvents::PlayerUnlockInSummary, {{AnalyticsEvents::PlayerIndex, std::to_string(fighter)}});
    });
}

void PluginCallBacksManager::UnlockGloveCardMenu(int glove) {
    engine::Log::info("After Ad");
    const auto screen = ComboCardListener::Share;
    // A screen that is already closing counts as closed. The glove is then granted straight
    // through GloveTable, so the reward does not depend on the screen.
    if (!screen || screen->closing()) {
        GloveTable::grant(glove, GloveTable::makeMaterials(), "PluginCallBacksManager.UnlockGloveCardMenu");
        return;
    }
    // AfterAD takes no argument, so the glove has to be set in the screen before the call.
    screen->gloveNum = glove;
    screen->AfterAD();
    screen->DestroyMe();
}

void PluginCallBacksManager::ComboCard(int card) {
    GameConstants::comboGet = true;
    // Claimed before the screen is looked for, so the card belongs to the player even when the
    // card screen has closed.
    ComboCardLists::claim(card);
    AnalyticsEvents::send(AnalyticsEvents::CombosUnlock, {{AnalyticsEvents::Comboid, std::to_string(card)}});
    engine::Log::info("ComboCard: card " + std::to_string(card) + " claimed");
    const auto screen = ComboCardListener::Share;
    if (!screen) return;
    // Removes the card from the screen's own list before it closes, so that the claimed card no
    // longer counts as remaining.
    std::erase(screen->remainingCards, card);
    screen->DestroyMe();
}

// ---------------------------------------------------------------- reward of the team intro

void PluginCallBacksManager::TryTeam(int trial1, int trial2) {
    // Stored before the intro resumes, so that the fighters are in place when the timeline goes
    // on; they stay set when the intro is already gone.
    GameConstants::trialPlayer1 = trial1;
    GameConstants::trialPlayer2 = trial2;
    const auto scene = TeamIntroListener::Share;
    if (!scene || scene->handedOver()) {
        engine::Log::info("PluginCallBacksManager.TryTeam: the team intro is closed; trial fighters " + std::to_string(trial1) +
                          " and " + std::to_string(trial2) + " are the run's team all the same");
        return;
    }
    scene->ResumeTimeline();
}

// ---------------------------------------------------------------- reward of the fight

namespace {

// Gives a new object cloned from the fighter's prefab, so the cut-scene can use it without
// touching the fighter in the ring. A missing definition or prefab throws, and PowerCombo's catch
// deals with it.
engine::Handle<engine::Object> modelCopy(const fightkit::FighterDefinitionPtr& definition) {
    if (!definition || !definition->characterPrefab) throw std::runtime_error("a fighter has no model to copy");
    return engine::Engine::current().clone(definition->characterPrefab);
}

} // namespace

void PluginCallBacksManager::PowerCombo() {
    AnalyticsEvents::send(AnalyticsEvents::RewardedSuperCombo, {{AnalyticsEvents::SuperCombo, AnalyticsEvents::Clicks}});
    engine::Log::info("Ads Reward...............!");
    // Declared outside the try, so that the catch can see which of the three objects had been made
    // when a step failed.
    engine::Handle<engine::Object> casterCopy, opponentCopy, scene;
    try {
        const auto fighter = fightkit::FightFramework::GetFighter(GameConstants::playernumb);
        if (!fighter) throw std::runtime_error("there is no fighter " + std::to_string(GameConstants::playernumb));
        casterCopy = modelCopy(fighter->myDefinition);
        opponentCopy = modelCopy(fighter->opponentDefinition);
        if (!GameConstants::prefab1) throw std::runtime_error("there is no power combo scene");
        // Kept twice: the local handle serves this function and its cleanup, the static one is
        // there for other code after it has returned.
        scene = comboCutscene = engine::Engine::current().clone(GameConstants::prefab1);
        GameConstants::isRewardedPlay = true;
        const auto move = scene->get<CutsceneMove>();
        if (!move) throw std::runtime_error("the power combo scene has no cut-scene move");
        // The scene receives the two copies and not the fighters' own models.
        move->OnShow(GameConstants::comboPlayer1, casterCopy, opponentCopy);
    } catch (const std::exception& e) {
        // The fight goes on without the combo: nothing of it stays on the stage.
        engine::Log::error(std::string("PluginCallBacksManager.PowerCombo: ") + e.what());
        // A failure part-way leaves the later handles empty, and those are skipped. If the
        // opponent's copy could not be made, only the caster's is destroyed.
        for (const auto& made : {casterCopy, opponentCopy, scene})
            if (made) made->destroy();
    }
}

// ---------------------------------------------------------------- reward of the knock-down offers

namespace {

// An offer whose destruction is under way counts as closed, even though its handle still works.
bool isOpen(const engine::Handle<engine::Object>& offer) { return offer && !offer->isDestroyPending(); }

} // namespace

void PluginCallBacksManager::PinupClicked() {
    if (!isOpen(pinUpOffer)) {
        // The offer closed (declined or timed out) while its ad played: the match is lost already.
        engine::Log::warning("PluginCallBacksManager.PinupClicked: the stand-up offer that asked is closed; nothing granted");
        return;
    }
    try {
        // The buttons are locked before anything else, so that the offer cannot be declined while
        // the fighter is being stood up.
        if (const auto scene = RoundEndListener::Share) scene->setButtonsInteractable(false);
        engine::Engine::current().clock().setTimeScale(1.0);
        if (!GameConstants::claimedCards.empty()) GameConstants::comboGet = true;
        engine::Log::info("pinupcalled");
        const auto fighter2 = fightkit::FightFramework::fighter2;
        // Tested after the clock runs again, so a missing fighter ends the reward with a log line
        // but does not leave the game standing still.
        if (!fighter2) throw std::runtime_error("there is no fighter 2");
        FighterKnockDown::PinUp(*fighter2);
        // Set only after PinUp has returned, so an error there does not mark the stand-up as used.
        GameConstants::pin = true;
        if (const auto& gui = DefaultBattleGUI::Share; gui && gui->Rafree) gui->Rafree->setActive(false);
        // The pin-up dialog too: its time-out would count the player out who just stood up.
        if (const auto dialog = PinUpDialogListener::Share) dialog->GlobalClose();
        if (const auto scene = RoundEndListener::Share) {
            scene->GlobalClose();
            engine::Log::info("CUtscene Destroy...!");
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in StartCutscene: ") + e.what());
    }
    // Reached after success and after a caught error alike. The offer is then empty, so another
    // call stops at the first test and grants nothing.
    pinUpOffer = {};
}

// ---------------------------------------------------------------- component

namespace {

// Pairs a reward's name with a plain function. As run takes no argument, rewards that need a
// fighter, glove or card number cannot be listed, and of the two PlayerUnlock forms the one
// without an argument is chosen.
struct NamedReward {
    const char* name;
    void (*run)();
};

// The rewards a request can name, in the order of the hub's list.
constexpr NamedReward kNamedRewards[] = {
    {"LevelUnlock", &PluginCallBacksManager::LevelUnlock},
    {"DailyRewardAD", &PluginCallBacksManager::DailyRewardAD},
    {"FreeSpin", &PluginCallBacksManager::FreeSpin},
    {"WatchAdToGetCoins1", &PluginCallBacksManager::WatchAdToGetCoins1},
    {"DoubleAdInfinite", &PluginCallBacksManager::DoubleAdInfinite},
    {"DoubleCoinsMiniGame1", &PluginCallBacksManager::DoubleCoinsMiniGame1},
    {"PlayerUnlock", &PluginCallBacksManager::PlayerUnlock},
    {"UnlockModeKO", &PluginCallBacksManager::UnlockModeKO},
    {"UnlockModeMultiPlayer", &PluginCallBacksManager::UnlockModeMultiPlayer},
    {"UnlockModeArcade", &PluginCallBacksManager::UnlockModeArcade},
    {"UnlockModeStackBreak", &PluginCallBacksManager::UnlockModeStackBreak},
    {"UnlockModeHyper", &PluginCallBacksManager::UnlockModeHyper},
    {"UnlockModeRobot", &PluginCallBacksManager::UnlockModeRobot},
    {"GetFreeCoins", &PluginCallBacksManager::GetFreeCoins},
    {"GetFreeLevel", &PluginCallBacksManager::GetFreeLevel},
    {"DoubleAd", &PluginCallBacksManager::DoubleAd},
    {"ScoreBoard3x", &PluginCallBacksManager::ScoreBoard3x},
    {"HealthVersus", &PluginCallBacksManager::HealthVersus},
    {"PowerVersus", &PluginCallBacksManager::PowerVersus},
    {"StaminaVersus", &PluginCallBacksManager::StaminaVersus},
    {"Power", &PluginCallBacksManager::Power},
    {"Health", &PluginCallBacksManager::Health},
    {"Stamina", &PluginCallBacksManager::Stamina},
};

} // namespace

// The name has to match exactly, including case. An unknown name gives an empty Reward, which
// RequestReward then refuses without asking for an ad.
PluginCallBacksManager::Reward PluginCallBacksManager::rewardNamed(std::string_view name) {
    for (const NamedReward& r : kNamedRewards)
        if (name == r.name) return r.run;
    return {};
}

std::string PluginCallBacksManager::rewardNames() {
    std::string out;
    for (const NamedReward& r : kNamedRewards) {
        // The separator goes in front of each name but the first, so the result starts
        // "LevelUnlock|DailyRewardAD" and has no bar at its end.
        if (!out.empty()) out += '|';
        out += r.name;
    }
    return out;
}

// The controller's answers, then the two events the controller never raises, in the hub's order.
void PluginCallBacksManager::onEnabled() {
    // Each subscription here has its counterpart in onDisabled; an event added to one has to be
    // added to the other, or a disabled hub would still be called.
    AdController::gaveRewardMethod.subscribe(*this, &PluginCallBacksManager::GaveReward);
    AdController::noRewardedVideoMethod.subscribe(*this, &PluginCallBacksManager::NoRewardedVideo);
    AdController::reviewDialogMethod.subscribe(*this, &PluginCallBacksManager::promptReviewDialog);
    AdController::bannerLoadingSuccessfulMethod.subscribe(*this, &PluginCallBacksManager::BannerAdLoadingSuccessful);
    AdController::cancelRewardedAdMethod.subscribe(*this, &PluginCallBacksManager::RewardCancelled);
}

void PluginCallBacksManager::onDisabled() {
    // Takes only this hub off the lists, so other subscribers of the same events stay. The pending
    // reward and its ticket are static and are not touched by switching the hub off.
    AdController::gaveRewardMethod.unsubscribe(*this);
    AdController::noRewardedVideoMethod.unsubscribe(*this);
    AdController::reviewDialogMethod.unsubscribe(*this);
    AdController::bannerLoadingSuccessfulMethod.unsubscribe(*this);
    AdController::cancelRewardedAdMethod.unsubscribe(*this);
}

void PluginCallBacksManager::declareOperations(engine::Operations<PluginCallBacksManager>& ops) {
    ops.add("LoadScene", &PluginCallBacksManager::LoadScene);
}

} // namespace game
