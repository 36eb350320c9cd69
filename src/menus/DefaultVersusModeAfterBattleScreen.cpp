/*
 * Shows the outcome of a fight, saves the progress it brings and pays the coins. commonSteps
 * restores the fight setup and portraits, then one result method per match mode sets randomCoins,
 * the labels and the buttons. The payout handlers pass through takePayout, whose paid_ flag allows
 * one payout per screen, and then schedule Collect or start a rematch. The ad route differs:
 * DoubleCoinsClicked only fixes the multiplier and asks for the ad, and AfterAd does the paying.
 * Delayed steps check paid_ or slider before they switch buttons, sound or the slider back on.
 */
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"

#include <algorithm>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/AlertDialogManager.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/KnockoutSummaryManager.hpp"
#include "menus/VersusMenuListener.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/LevelsMap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/NetworkProbe.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/FightGameConstants.hpp"
#include "state/GameConstants.hpp"
#include "state/ItemCollectingController.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;
using Screen = DefaultVersusModeAfterBattleScreen;
using Banner = AdController::BannerAdTypes;

namespace {

constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
constexpr const char* kHighscorePath = "SubMenus/HighscoreMenu";
constexpr const char* kPlayerPopUpPath = "Menus/PlayerPopUp";
constexpr const char* kAvatarPath = "CharacterAvatar/";

// The delays are in seconds. The player pop-up comes at 1.96, just before the 2-second filler
// animation ends.
constexpr float kSliderSoundDelay = 3.f;
constexpr float kFillerSeconds = 2.f;
constexpr float kShowNativeDelay = 2.f;
constexpr float kPlayerPopUpDelay = 1.96f;
constexpr float kHomeDelay = 0.1f;
constexpr float kClaimCollectDelay = 3.f;
constexpr float kAdCollectDelay = 4.f;
constexpr int kCollectItems = 8;
constexpr std::size_t kPopChild = 3;  // the coin spot inside the multiple's buttons

// Map progress.
constexpr int kLevelsPerBelt = 5;
// Once the highest level played is 76 or more, a map win counts as a frontier win whichever level
// was fought.
constexpr int kFrontierAlways = 76;
// Bounds the levels that raise the highest episode: 71 is the last one that does, and 76 is past
// the limit.
constexpr int kLastEpisodeStep = 74;
// The filler bar runs while the players counter is at most this; from 22 on, frontier wins move
// only the level and episode records.
constexpr int kLastFillerFighter = 21;
constexpr int kLastBelt = 9;
constexpr int kThirdRound = 3;

// Rewards.
constexpr int kKnockoutFinalMission = 8;
constexpr int kKnockoutLateMission = 7;
// Paid for missions up to 2; later missions pay kKnockoutCoins.
constexpr int kKnockoutEarlyCoins = 80;
constexpr int kKnockoutCoins = 100;
constexpr int kMultiplayerCoins = 100;
// A map win pays 25 per factor plus 15: factor 0 gives 15, factor 2 gives 65.
constexpr int kMapCoinsPerFactor = 25;
constexpr int kMapCoinsBase = 15;

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// For handles to a widget: it switches the whole object the widget sits on, not just the widget.
// Handles to a plain object take the overload above.
template <class Widget>
void setActive(const engine::Handle<Widget>& w, bool on) {
    if (w) w->object().setActive(on);
}

// The object stays visible and only its button stops or starts reacting. Empty handles and objects
// without a button are passed over, so callers need no checks.
void setInteractable(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (auto b = o->get<engine::Button>()) b->interactable = on;
}

void setText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

bool isMap() { return FightFramework::matchMode == MatchMode::MapMode; }

// Without a fight bridge the fight counts as lost.
bool playerWon() {
    const auto b = FightBridgeScript::bInstance;
    return b && b->Category == "me";
}

void hideBanner(Banner kind) { AdController::TryHideBannerAd(kind); }
void showBanner(Banner kind) { AdController::TryShowBannerAd(kind); }

// The medium banner of the ad network in place of the standard one.
void showNativeBanner() {
    showBanner(Banner::MREC_ADNETWORK);
    hideBanner(Banner::BANNER);
}

// Drops the event when there is no analytics manager, so game flow never depends on one.
void analytics(const std::function<void(AnalyticsManager&)>& send) {
    if (const auto manager = AnalyticsManager::Instance()) send(*manager);
}

// A missing overlay is only logged, and the caller carries on as if it had opened.
void openOverlay(const char* path, const char* who) {
    if (!engine::Engine::current().spawn(path))
        engine::Log::warning(std::string("DefaultVersusModeAfterBattleScreen.") + who + ": \"" + path + "\" is not there");
}

// Gives null for a negative index or one past the end, so callers have to test the result before
// using it.
fightkit::FighterDefinitionPtr entryAt(const std::vector<fightkit::FighterDefinitionPtr>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

// Falls back to the first opponent when there is no fight bridge, and is null when the list has no
// such entry.
fightkit::FighterDefinitionPtr opponent() {
    const auto b = FightBridgeScript::bInstance;
    return entryAt(FightFramework::fightConfig.opponents, b ? b->enemyIndex : 0);
}

void setAnimatorEnabled(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (auto animator = o->get<engine::Animator>()) animator->setEnabled(on);
}

// False for an empty handle too, which lets onFrame use the object right after this test.
bool animatorEnabled(const engine::Handle<engine::Object>& o) {
    if (!o) return false;
    const auto animator = o->get<engine::Animator>();
    return animator && animator->enabled();
}

// Hides a single object with the tag, while destroyTagged below goes through all of them.
void hideTagged(const char* tag) {
    if (auto o = engine::Engine::current().findWithTag(tag)) o->setActive(false);
}

void destroyTagged(const char* tag) {
    for (auto& o : engine::Engine::current().findAllWithTag(tag)) o->destroy();
}

} // namespace

// Turns the pointer's x into the reward multiple. The ranges include their lower bound and leave
// out the upper one: kFourFrom gives 4, kFourTo already gives 3, -kOuterBound gives 3 and
// kOuterBound gives 2. Whatever lies outside gives 2.
int Screen::multipleAt(float x) {
    // Compared as floats: a pointer standing exactly on a bound gets that bound's zone.
    if (x >= kFourFrom && x < kFourTo) return 4;
    if ((x >= -kOuterBound && x < kFourFrom) || (x >= kFourTo && x < kOuterBound)) return 3;
    return 2;
}

// ---------------------------------------------------------------- framework screen

void Screen::OnShow() {
    fightkit::FightScreen::OnShow();
    // The clip is copied into the action, so playing it later does not need this screen to be
    // there still.
    if (!music.name.empty()) FightFramework::ScheduleLocalAction(delayBeforePlayingMusic, [clip = music] { FightFramework::PlayFightMusic(clip); });
    // Comes before onLoadSound is scheduled, so it silences what the fight left playing and not
    // this screen's own sound.
    if (stopPreviousSoundEffectsOnLoad) FightFramework::StopFightSounds();
    if (!onLoadSound.name.empty())
        FightFramework::ScheduleLocalAction(delayBeforePlayingMusic, [clip = onLoadSound] { FightFramework::PlayFightSound(clip); });
}

void Screen::OnHide() {
    fightkit::FightScreen::OnHide();
    // Takes down the medium banner that showNativeBanner may have put up; onDestroyed sees to the
    // standard one.
    hideBanner(Banner::MREC_ADNETWORK);
}

// The framework's menu navigation has one way out here: cancel (the back key) goes home.
void Screen::DoFixedUpdate() {
    if (!engine::Input::current().keyDown("Escape")) return;
    FightFramework::PlayFightSound(cancelSound);
    GoToMainMenu();
}

void Screen::GoToMainMenu() {
    const int player = FightFramework::GetLocalPlayerNumber();
    const MatchMode mode = FightFramework::matchMode;
    // A won fight takes option 3 in every mode. A lost one takes 4 in map, knockout and
    // multiplayer mode, and 3 in the others.
    const bool routeOpensAMenu = mode == MatchMode::MapMode || mode == MatchMode::KnockoutMode || mode == MatchMode::MultiplayerMode;
    // A lost fight goes on to what follows it, but only where that route leads somewhere.
    TrySelectOption(!playerWon() && routeOpensAMenu ? 4 : 3, player);
}

// Puts the fighter-switch flags and the life values back to a fresh start, then leaves by option
// 0. OnRematchClicked calls it after paying out.
void Screen::RepeatBattle() {
    using GC = GameConstants;
    GC::ExceptPlayerSwitch = false;
    GC::firstTimeCheckEnemy = true;
    GC::PLayer1Back = true;
    GC::PlayerSwitch = GC::EnemySwitch = GC::PLayer1True = GC::Enemy1True = false;
    GC::SwitchCheck = true;
    auto& config = FightFramework::fightConfig;
    // Read before player1Character is replaced below; all three player life values get this one
    // number, or 0 without a character.
    const float playerLife = config.player1Character ? static_cast<float>(config.player1Character->lifePoints) : 0.f;
    GC::PlayerHealthCurrent = GC::Player1Health = GC::Player2Health = playerLife;
    const auto b = FightBridgeScript::bInstance;
    const auto enemy1 = entryAt(config.opponents, b ? b->enemyIndex : 0);
    // The second enemy supplies only its life here; the first one also becomes player 2.
    const auto enemy2 = entryAt(config.opponents, b ? b->enemy2Index : 0);
    GC::Enemy1Health = enemy1 ? static_cast<float>(enemy1->lifePoints) : 0.f;
    GC::Enemy2Health = enemy2 ? static_cast<float>(enemy2->lifePoints) : 0.f;
    config.player1Character = entryAt(config.characters, GC::getCurrentPlayer());
    config.player2Character = enemy1;
    TrySelectOption(0, FightFramework::GetLocalPlayerNumber());
}

// ---------------------------------------------------------------- lifecycle

void Screen::onWake() {
    hideBanner(Banner::BANNER);
    // Published on waking, before onFirstFrame builds the result.
    share = selfAs<Screen>();
    // Stops the fight's sounds before the menu music starts, and the crowd is silenced after it.
    FightFramework::StopFightSounds();
    if (const auto player = BackgroundMusicController::mInstance) {
        player->playBgsound(player->bgSound);
        player->StopCrowdSound();
    }
    audioSource = object().get<engine::SoundPlayer>();
    setActive(replayButton, GameConstants::isReplayVideoSupported);
}

void Screen::onEnabled() {
    // Bound to the enabled state: onDisabled drops the subscription, so a banner that loads later
    // does not reach a disabled screen.
    AdController::nativeBannerShowMethod.subscribe(*this, &Screen::NativeBannerAdLoadingSuccessful);
}

void Screen::onDisabled() { AdController::nativeBannerShowMethod.unsubscribe(*this); }

void Screen::onDestroyed() { hideBanner(Banner::BANNER); }

// The logo gives way once a native banner has loaded.
void Screen::NativeBannerAdLoadingSuccessful() { setActive(logoImage, false); }

void Screen::onFirstFrame() {
    // Has to run first: a multiplayer loss replaces portraits that commonSteps sets, and the
    // result methods change the header's plus button and the banners after it.
    commonSteps();
    switch (FightFramework::matchMode) {
    case MatchMode::KnockoutMode: knockoutResult(); break;
    case MatchMode::MapMode: mapResult(); break;
    case MatchMode::MultiplayerMode: multiplayerResult(); break;
    default: otherModeResult(); break;
    }
    // The result is on disk before the player can do anything: a phone that kills the game here
    // keeps the win.
    store().flush();
}

// The slider's animation: the pointer sweeps to and fro while the slider's animator runs.
void Screen::onFrame() {
    // The order matters: animatorEnabled is false for an empty handle, so the slider is only used
    // when it exists.
    if (!rewardPointer || !animatorEnabled(RewardMultiplierSlider) || !RewardMultiplierSlider->activeInHierarchy()) return;
    // Time adds up only while the slider runs, so after a pause the pointer goes on from where it
    // stopped.
    sweepTime_ += static_cast<float>(engine().clock().deltaTime());
    const float width = 2.f * pointerSweepHalfWidth;
    auto p = rewardPointer->localPosition();
    // pingPong climbs from 0 to width and back, and taking off half the width centres the sweep on
    // 0. With a half width of 100, a travel of 0 gives -100, 200 gives 100 and 300 gives 0 on the
    // way back.
    p.x = engine::math::pingPong(sweepTime_ * pointerSweepSpeed, width) - pointerSweepHalfWidth;
    rewardPointer->setLocalPosition(p);
}

// Work shared by all modes: it fixes who fought whom, draws the portraits, refreshes the coins and
// clears away what is left of the fight.
void Screen::commonSteps() {
    // Home, OnRematchClicked and Collect turn multi-touch on again as the player leaves.
    engine::Input::current().setMultiTouchEnabled(false);
    auto& config = FightFramework::fightConfig;
    config.player2Character = opponent();
    config.player1Character = entryAt(config.characters, GameConstants::getCurrentPlayer());
    const auto b = FightBridgeScript::bInstance;
    if (b && b->HeaderMenu) b->HeaderMenu->setActive(true);
    GameConstants::isRewardedPlay = false;
    // Avatar pictures count from 1 and players from 0: player 0 gets "CharacterAvatar/1".
    if (winAva1) winAva1->sprite = kAvatarPath + std::to_string(GameConstants::getCurrentPlayer() + 1);
    const auto header = HeaderMenuListener::Share;
    // Locked while the result is open. Collect unlocks it, and a multiplayer result does so at
    // once.
    if (header) setInteractable(header->plusBtn, false);
    if (isMap()) {
        if (const auto versus = VersusMenuListener::share; versus.assigned()) {
            const int level = versus->mapModeLevel;
            // Only levels 3 and 10 send a campaign parameter; level 10 is named "LevelCampaign10".
            if (level == 10 || level == 3)
                analytics([&](AnalyticsManager& a) { a.SetCompaignParameter(std::to_string(level), "LevelCampaign" + std::to_string(level)); });
        }
    }
    if (const auto enemy = opponent(); enemy && losAva1) {
        // A boss's portrait is drawn whole; the others have an avatar of the portrait's name.
        const bool boss = isMap() && GameConstants::MapLevelNo % kLevelsPerBelt == 0;
        losAva1->sprite = boss ? enemy->profilePictureSmall : kAvatarPath + enemy->profilePictureSmall;
    }
    HeaderMenuListener::refreshCoins();
    // The second team members come back here once tag-team fights are built.
    destroyTagged("WaitingPlayer1");
    destroyTagged("WaitingPlayer2");
    FightFramework::DisableCanvasScaler();
    hideTagged("HUD");
    hideTagged("GameController");
}

// Writes the multiples of randomCoins, which has to be set before the call. With 40 coins the
// first label shows 40, the next three 80, 120 and 160, and doubleCoinLabel 120. An empty first
// handle is skipped, for callers that have written their base label already.
void Screen::fillLabels(const engine::Handle<engine::Text>& first) {
    setText(first, std::to_string(randomCoins));
    setText(coinLabel2x, std::to_string(2 * randomCoins));
    setText(coinLabel3x, std::to_string(3 * randomCoins));
    setText(coinLabel4x, std::to_string(4 * randomCoins));
    setText(doubleCoinLabel, std::to_string(3 * randomCoins));
}

// ---------------------------------------------------------------- results by mode

void Screen::knockoutResult() {
    hideBanner(Banner::BANNER);
    setActive(repeatBattleButton, false);
    const int mission = GameConstants::KOMissionNo;
    if (!playerWon()) {
        if (const auto b = FightBridgeScript::bInstance) {
            // The bridge is sent to the knockout screen before the match ends and the fight screen
            // is hidden.
            b->GoToKnockoutModeScreen();
            FightFramework::EndMatch();
            FightFramework::HideFightScreen(FightFramework::currentScreen);
            // playerWon reads Category, so from here it answers true until something sets it
            // again.
            b->Category = "me";
        }
        setText(instruction, "you are knocked out !!! better luck next time");
        KnockoutSummaryManager::descriptionText = "Challenge failed. Better luck next time.";
        setText(coinLabel, "0");
        openOverlay(KnockoutSummaryManager::kTemplatePath, "knockout");
        setActive(claim, false);
        setActive(noThanks, false);
        openOverlay(kLoadingAdPath, "knockout");
        randomCoins = 0;
        return;
    }
    callLater("SliderSOund", kSliderSoundDelay);
    // Missions 1 and 2 give 80 coins, mission 3 gives 100.
    randomCoins = mission <= 2 ? kKnockoutEarlyCoins : kKnockoutCoins;
    // The last mission returns before the match number is touched, as there is no mission after it
    // to open.
    if (mission == kKnockoutFinalMission) {
        setText(instruction, "Congratulations, you knocked out all your enemies !!!");
        KnockoutSummaryManager::descriptionText = "Congratulations , You have completed all challenges!!!";
        openOverlay(KnockoutSummaryManager::kTemplatePath, "knockout");
        setText(coinLabel, std::to_string(randomCoins));
        setActive(claim, true);
        fillLabels(coinLabel1x);
        return;
    }
    int match = FightGameConstants::getKnockoutMatchNumber();
    // A stored 0 stands for match 2.
    if (match == 0) match = 2;
    // Moves on only when the mission reached equals the stored match, so replaying an earlier one
    // changes nothing. With match 3, KOMisions 3 and mission 3, 4 is saved; with KOMisions 2 it
    // stays 3. Match 7 can still become 8, and 8 goes no further.
    if (GameConstants::KOMisions >= 2 && GameConstants::KOMisions == match && mission <= kKnockoutLateMission &&
        match <= kKnockoutLateMission)
        ++match;
    FightGameConstants::setKnockoutMatchNumber(match);
    setActive(claim, true);
    setText(coinLabel, std::to_string(randomCoins));
    // coinLabel is written above, so only the multiples are left to fill.
    fillLabels({});
}

// Settles a map fight. The claim buttons are on for a loss too: claiming then pays 0 coins and
// still leads on through Collect.
void Screen::mapResult() {
    setActive(claim, true);
    setActive(claim2x, true);
    setActive(noThanks, false);
    // Used for analytics only; 0 stands for a versus menu that was never assigned.
    const int versusLevel = VersusMenuListener::share.assigned() ? VersusMenuListener::share->mapModeLevel : 0;
    if (!playerWon()) {
        analytics([&](AnalyticsManager& a) {
            a.liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Failed, GameConstants::MapLevelNo);
            a.LevelsAnalytics(versusLevel, AnalyticsManager::LevelStates::LEVEL_FAILED);
        });
        // Leaves word of the loss in a static, which outlives this screen.
        GameConstants::isMapLose = true;
        setActive(cross1, false);
        setActive(cross2, false);
        setActive(cross3, true);
        setActive(cross4, true);
        openOverlay(kLoadingAdPath, "map loss");
        showNativeBanner();
        setActive(LoseMatch, true);
        // Zero has to be set before fillLabels, which turns it into a 0 on each label.
        randomCoins = 0;
        fillLabels(coinLabel);
        return;
    }
    callLater("SliderSOund", kSliderSoundDelay);
    // Both events go out before mapWin changes the stored progress.
    analytics([&](AnalyticsManager& a) {
        a.LevelsAnalytics(versusLevel, AnalyticsManager::LevelStates::LEVEL_ENDED);
        a.liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Completed, GameConstants::MapLevelNo);
    });
    mapWin();
}

// Saves the stars, then checks in turn whether the win opens a belt and whether it moves the
// frontier, and last works out the coins.
void Screen::mapWin() {
    // A fight that ended before the third round earns 3 stars; one that went to it gets a random
    // lower number.
    stars = FightFramework::fightConfig.currentRound == kThirdRound ? engine().random().range(1, 2) : 3;
    auto& progress = MapProgressManager::progress();
    // Must come before the lock checks below, which read the same progress and would otherwise
    // miss this win.
    engine::LevelsMap::CompleteLevel(progress, GameConstants::MapLevelNo, stars);

    const int episode = MapProgressManager::Episode;
    // Belts below 3 are judged by whether level 6 is open, belts from 3 up by level 11.
    const bool opened = (!engine::LevelsMap::IsLevelLocked(progress, 6) && episode < 3) ||
                        (!engine::LevelsMap::IsLevelLocked(progress, 11) && episode >= 3);
    // Replaying a belt below the highest episode played opens nothing and shows the banner
    // instead.
    if (opened && episode >= GameConstants::getMaximumEpisodePlayed()) unlockNextEpisode();
    else showNativeBanner();

    const int maxLevel = GameConstants::getMaximumLevelPlayed();
    // Winning level 4 again when the highest is 9 leaves the frontier alone; winning level 9 moves
    // it.
    if (GameConstants::MapLevelNo >= maxLevel || maxLevel >= kFrontierAlways) mapFrontier();

    setText(instruction, "Level - " + std::to_string(GameConstants::MapLevelNo) + " cleared");
    // With a stored factor of 2 this is 25 * 2 + 15 = 65, and the multiples show 130, 195 and 260.
    randomCoins = kMapCoinsPerFactor * store().getInt("EndLevelMultiplexer", 0) + kMapCoinsBase;
    fillLabels(coinLabel);
    setText(doubleCoinLabel, std::to_string(3 * randomCoins));
    setText(firstLevelLabel, std::to_string(randomCoins));
}

// The belt just played is open already: this win opens the next one.
void Screen::unlockNextEpisode() {
    AlertDialogManager::enableCloseButton = true;
    AlertDialogManager::shouldShowCoinWidget = false;
    number = MapProgressManager::Episode;
    // Belt 9 is the last, so a win there yields 9 again and not a belt 10.
    const int next = std::min(MapProgressManager::Episode + 1, kLastBelt);
    const std::string key = MapProgressManager::EpisodeKey(next);
    if (!GameConstants::isItemUnlocked(key)) engine::Log::info("After battle: belt " + std::to_string(next) + " unlocked");
    // Runs for a belt that is open already as well; only the log line depends on the check above.
    GameConstants::unlockItem(key);
    GameConstants::CurrentBelt = next;
}

// Moves the highest level on by one and, while fighters are left to earn, drives the bar that
// fills over two wins. The first win takes it to half; the second fills it, raises the players
// counter and brings the pop-up.
void Screen::mapFrontier() {
    // Read once before anything is saved: the bar's half and the new level both follow from the
    // old value.
    const int before = GameConstants::getMaximumLevelPlayed();
    // Kept for the whole call, because the counter it is taken from may be raised further down.
    const bool filler = GameConstants::getPlayersCounter() <= kLastFillerFighter;
    if (filler) {
        hideBanner(Banner::MREC_ADNETWORK);
        setActive(playerFiller, true);
        setActive(winnerBase, false);
        setActive(loserBase, false);
        GameConstants::SaveWinCounter(GameConstants::getWinCounter() + 1);
        // An old level of 3 is odd, so the bar goes from 0 to 0.5. The next win starts from 4 and
        // takes it from 0.5 to 1.
        const bool firstHalf = before % 2 == 1;
        fillAmount = firstHalf ? 0.5f : 1.f;
        if (playerFillers) playerFillers->setFillAmount(firstHalf ? 0.f : 0.5f);
        // Only the first half brings the banner back; after the second the pop-up takes its place.
        if (firstHalf) callLater("showNative", kShowNativeDelay);
        startRoutine(FillImage(), "FillImage");
    }
    const int level = before + 1;
    GameConstants::saveMaximumLevelPlayed(level);
    if (const auto header = HeaderMenuListener::Share) header->CheckActivation();
    // True for 6, 11, 16 and so on up to 71, the first level after each group of five.
    if (level % kLevelsPerBelt == 1 && level <= kLastEpisodeStep)
        GameConstants::saveMaximumEpisodePlayed(GameConstants::getMaximumEpisodePlayed() + 1);
    // The new level is odd exactly when the old one was even, so this goes with the full bar: 4
    // becomes 5.
    if (filler && level % 2 == 1) {
        GameConstants::SavePlayersCounter(GameConstants::getPlayersCounter() + 1);
        // Claiming waits for the pop-up; InstantiatePlayerPopuP gives the buttons back after 1.96
        // s.
        setInteractable(claim, false);
        setInteractable(claim2x, false);
        callLater("InstantiatePlayerPopuP", kPlayerPopUpDelay);
        if (GameConstants::MapLevelNo == 2) {
            auto& eng = engine();
            const auto p1 = eng.find("Player1");
            const auto p2 = eng.find("Player2");
            // Both fighters have to be found, or neither has its first child hidden.
            if (p1 && p2) {
                if (auto c = p1->child(0)) c->setActive(false);
                if (auto c = p2->child(0)) c->setActive(false);
            }
        }
        // The pair of wins is used up, so the count for the next fighter starts over.
        GameConstants::SaveWinCounter(0);
    }
}

void Screen::multiplayerResult() {
    // Undoes the lock commonSteps has just set, so in this mode the plus button works while the
    // result is shown.
    if (const auto header = HeaderMenuListener::Share) setInteractable(header->plusBtn, true);
    rematchCounter = engine().random().range(0, 1);
    showNativeBanner();
    if (playerWon()) {
        callLater("SliderSOund", kSliderSoundDelay);
        setActive(rematchBtn, false);
        setActive(claim, true);
        if (rematchBtn) {
            rematchBtn->setLocalScale({0.7f, 0.7f, 0.7f});
            rematchBtn->setLocalPosition({460.3f, -70.f, 0.f});
        }
        randomCoins = kMultiplayerCoins;
        fillLabels(coinLabel);
        setActive(homeBtn, false);
        // Sets where collected items pop from ahead of time; the child count is tested so that
        // child 0 exists.
        if (const auto collector = ItemCollectingController::instance; collector && claim && claim->childCount() > 0)
            collector->popPosition = claim->child(0);
        return;
    }
    setActive(LoseMatch, true);
    // After a loss the sides trade places: the player's portrait goes to the loser's spot and the
    // opponent's to the winner's, over what commonSteps drew.
    if (losAva1) losAva1->sprite = kAvatarPath + std::to_string(GameConstants::getCurrentPlayer() + 1);
    if (losAva2) losAva2->sprite = kAvatarPath + std::to_string(GameConstants::getCurrentPlayer2());
    if (const auto enemy = opponent(); enemy && winAva1) winAva1->sprite = kAvatarPath + enemy->profilePictureSmall;
    setActive(claim, false);
    setActive(claim2x, false);
    randomCoins = 0;
    fillLabels(coinLabel);
    setText(title, "YOU LOSE");
}

// The remaining modes pay nothing: no claim buttons, and a line of text chosen by comparing the
// winner's name with the player's.
void Screen::otherModeResult() {
    setActive(claim, false);
    setActive(noThanks, false);
    const auto b = FightBridgeScript::bInstance;
    if (b && b->winnerName == GameConstants::getTempPlayerName()) setText(instruction, "Welldone, you just smashed " + b->looserName);
    else setText(instruction, "Oh looser, Better luck next time");
    randomCoins = 0;
}

// ---------------------------------------------------------------- filler, pop-up, rematch, home

engine::Routine Screen::FillImage() {
    if (!playerFillers) co_return;
    const auto bar = playerFillers;
    const auto label = progressText;
    engine::Tweens::current()
        .fill(bar, fillAmount, kFillerSeconds)
        .ease(engine::Ease::Linear)
        .onUpdate([bar, label] {
            // The share is shown as a whole percent with halves going to the even number: 0.5
            // reads "50%", and 0.125, which is 12.5, reads "12%".
            if (bar && label) label->text = std::to_string(engine::math::roundHalfToEven(bar->fillAmount() * 100.f)) + "%";
        });
    co_return;
}

void Screen::showNative() { showNativeBanner(); }

void Screen::InstantiatePlayerPopuP() {
    // A reward paid in the meantime keeps the buttons locked.
    if (!paid_) {
        setInteractable(claim, true);
        setInteractable(claim2x, true);
    }
    // Without the pop-up the claim buttons are back all the same, so the screen goes on.
    openOverlay(kPlayerPopUpPath, "InstantiatePlayerPopuP");
    hideBanner(Banner::MREC_ADNETWORK);
}

void Screen::OnRematchClicked() {
    // Taken first, so a second tap can neither pay again nor start a second rematch.
    if (!takePayout("OnRematchClicked")) return;
    using GC = GameConstants;
    GC::RoundCounter = -1;
    GC::pin = false;
    GC::EnemyLife = 1;
    GC::whoWin = 1;
    GC::lose = false;
    engine::Input::current().setMultiTouchEnabled(true);
    if (const auto b = FightBridgeScript::bInstance; b && b->HeaderMenu) b->HeaderMenu->setActive(false);
    // Pays the plain amount without the multiplier, and before RepeatBattle leaves the screen.
    payCoins(randomCoins);
    FightFramework::SetAiControl(2, true);
    GC::randomCounter = static_cast<float>(engine().random().range(1, 3));
    RepeatBattle();
    GC::PlayerLife = 1;
    const int versusLevel = VersusMenuListener::share.assigned() ? VersusMenuListener::share->mapModeLevel : 0;
    analytics([&](AnalyticsManager& a) {
        // The live event is sent for map fights only, the level event in every mode.
        if (isMap()) a.liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Started, GC::MapLevelNo);
        a.LevelsAnalytics(versusLevel, AnalyticsManager::LevelStates::LEVEL_STARTED);
    });
}

void Screen::Home() {
    engine::Input::current().setMultiTouchEnabled(true);
    // Keeps a rematch from starting in the 0.1 s before the screen is left.
    setInteractable(rematchBtn, false);
    callLater("GoToMainMenu", kHomeDelay);
}

void Screen::Test() { TrySelectOption(4, FightFramework::GetLocalPlayerNumber()); }

void Screen::openCrossPromo(std::size_t index, const char* who) {
    const auto games = engine().settings().objects("links.crossPromotion");
    if (index >= games.size()) {
        // The index counts from 0 and the message from 1, so index 1 is reported as game 2.
        engine::Log::error(std::string("DefaultVersusModeAfterBattleScreen.") + who + ": the settings name no game " +
                           std::to_string(index + 1) + " to promote");
        return;
    }
    engine::Device::current().openUrl(games[index].text("storeLink"));
}

void Screen::OnClickCrossPromo() { openCrossPromo(0, "OnClickCrossPromo"); }
void Screen::OnClickCrossPromo2() { openCrossPromo(1, "OnClickCrossPromo2"); }

// ---------------------------------------------------------------- claim

bool Screen::takePayout(const char* handler) {
    if (paid_) {
        engine::Log::info(std::string("DefaultVersusModeAfterBattleScreen.") + handler + ": the reward is paid already");
        return false;
    }
    paid_ = true;
    lockPayoutButtons();
    return true;
}

void Screen::lockPayoutButtons() {
    // homeBtn is not in the list, so it stays usable after a payout.
    for (const auto& b : {claim, claim2, firstLevelClaim, claim2x, noThanks, rematchBtn}) setInteractable(b, false);
}

// Adds to the stored balance, writes it to disk and only then refreshes the header, so the coins
// are kept even if the game ends during the delay before Collect. An amount of 0 leaves the
// balance as it is.
void Screen::payCoins(int amount) {
    GameConstants::updateCoins(GameConstants::getCoins() + amount);
    store().flush();
    HeaderMenuListener::refreshCoins();
}

// Sets the spot items pop from, launches items, or does both. With 0 items only the spot changes;
// with an empty button the spot set earlier is used again. Claim makes one call of each kind.
void Screen::collectFrom(const engine::Handle<engine::Object>& button, std::size_t child, int items) {
    const auto collector = ItemCollectingController::instance;
    if (!collector) return;
    if (button && button->childCount() > child) collector->popPosition = button->child(child);
    if (items > 0) collector->CollectItem(items);
}

void Screen::stopSliderSound() {
    if (!audioSource) return;
    // The loop flag is cleared along with the stop, so a later play does not start out looping.
    audioSource->loop = false;
    audioSource->stop();
}

// The animator's enabled state is the switch that onFrame reads to move the pointer.
void Screen::setSliderRunning(bool on) { setAnimatorEnabled(RewardMultiplierSlider, on); }

// Pays the single amount. The slider and its sound stop, the coins are stored at once, and Collect
// follows 3 s later, which leaves time for the collecting effect.
void Screen::Claim() {
    if (!takePayout("Claim")) return;
    stopSliderSound();
    setSliderRunning(false);
    collectFrom(claim, 0, 0);
    openOverlay(kLoadingAdPath, "Claim");
    payCoins(randomCoins);
    callLater("Collect", kClaimCollectDelay);
    // No button is given, so the items pop from the claim spot set above.
    collectFrom({}, 0, kCollectItems);
}

// The same payout as Claim from another button, with child 3 of claim2 as the pop spot and the
// slider left alone.
void Screen::DoubleCoinsClicked2() {
    if (!takePayout("DoubleCoinsClicked2")) return;
    collectFrom(claim2, kPopChild, 0);
    openOverlay(kLoadingAdPath, "DoubleCoinsClicked2");
    payCoins(randomCoins);
    callLater("Collect", kClaimCollectDelay);
    collectFrom(claim2, kPopChild, kCollectItems);
}

// Asks for the rewarded ad and hands over DoubleAd as its reward; no coins are paid here. A
// refused request is only logged, and the callers schedule their buttons to come back.
void Screen::requestDoubleAd(const char* handler) {
    analytics([](AnalyticsManager& a) { a.rewarded_watch(AnalyticsManager::rewardedstate::FREE_COINS, -1, -1); });
    if (!PluginCallBacksManager::RequestReward(&PluginCallBacksManager::DoubleAd))
        engine::Log::info(std::string("DefaultVersusModeAfterBattleScreen.") + handler + ": no rewarded ad this time");
}

void Screen::DoubleCoinsClicked() {
    // paid_ is only tested, not set: the payout is taken in AfterAd, so the plain claim stays open
    // if the ad gives nothing.
    if (paid_) {
        engine::Log::info("DefaultVersusModeAfterBattleScreen.DoubleCoinsClicked: the reward is paid already");
        return;
    }
    // Stopped before the position is read, so the pointer stays on the spot that decided the
    // multiple.
    setSliderRunning(false);
    stopSliderSound();
    // Without a pointer the multiplier keeps the value it had.
    if (rewardPointer) multiplier = multipleAt(rewardPointer->localPosition().x);
    setInteractable(claim2x, false);
    setInteractable(claim, false);
    collectFrom(claim2x, kPopChild, 0);
    requestDoubleAd("DoubleCoinsClicked");
    // A way back in case no reward comes: the buttons return after 0.3 s, the slider after 1 s and
    // its sound after 1.2 s. Each step looks at paid_ when it runs, so a payout in between cancels
    // its effect.
    callLater("DelayButtonsActive", 0.3f);
    callLater("SliderDelay", 1.f);
    callLater("SliderSOund", 1.2f);
}

void Screen::GoToMenus() {
    if (paid_) {
        engine::Log::info("DefaultVersusModeAfterBattleScreen.GoToMenus: the reward is paid already");
        return;
    }
    // Asks for the same ad without reading the pointer, so a reward uses the multiplier as it
    // stands.
    requestDoubleAd("GoToMenus");
    callLater("DelayButtonsActive", 0.4f);
}

// No button of the screen calls it: an ad here would pay nothing, so its reward is empty on purpose
// and no other request's reward is touched.
void Screen::WatchVideoAdsClicked() {
    PluginCallBacksManager::RequestReward([] { engine::Log::info("DefaultVersusModeAfterBattleScreen: a plain video watched"); });
}

// Pays the multiplied amount: 65 coins with a multiplier of 3 add 195. Only one call gets through,
// and none does after a plain claim.
void Screen::AfterAd() {
    if (!takePayout("AfterAd")) return;
    // Makes SliderDelay and SliderSOund stop the sound when their timers still fire, and
    // SliderDelay then leaves the slider off.
    slider = true;
    stopSliderSound();
    callLater("Collect", kAdCollectDelay);
    payCoins(multiplier * randomCoins);
    setSliderRunning(false);
}

// The step after a payout. Knockout mode goes straight on with option 4, while the other modes
// open the highscore board. Both ways give back multi-touch and the header's plus button.
void Screen::Collect() {
    if (FightFramework::matchMode == MatchMode::KnockoutMode) {
        TrySelectOption(4, FightFramework::GetLocalPlayerNumber());
    } else if (!engine().spawn(kHighscorePath)) {
        // Without the board the road goes on where the board would have sent it.
        engine::Log::warning(std::string("DefaultVersusModeAfterBattleScreen.Collect: \"") + kHighscorePath +
                             "\" is not there; going on to the next battle");
        TrySelectOption(4, FightFramework::GetLocalPlayerNumber());
    }
    engine::Input::current().setMultiTouchEnabled(true);
    if (const auto header = HeaderMenuListener::Share) setInteractable(header->plusBtn, true);
}

// Runs from a timer and may come late: it starts the loop if sound is on, then stops it again when
// the reward is already paid.
void Screen::SliderSOund() {
    if (ControllerScript::isSoundOn() && audioSource) {
        audioSource->loop = true;
        audioSource->play();
    }
    if (slider || paid_) stopSliderSound();
}

void Screen::SliderSound1() {
    if (!audioSource) return;
    audioSource->loop = true;
    audioSource->play();
}

// Restarts the slider after an ad request, unless a payout has settled the matter in the meantime.
void Screen::SliderDelay() {
    if (slider || paid_) {
        stopSliderSound();
        return;
    }
    setSliderRunning(true);
}

void Screen::DelayButtonsActive() {
    // Keeps a late timer from unlocking buttons that takePayout has locked.
    if (paid_) return;
    setInteractable(claim2x, true);
    setInteractable(claim, true);
}

engine::Routine Screen::InternetCheck() {
    waitForInternet = true;
    // The answer may arrive after the screen is gone, so the callback holds it weakly and gives up
    // when the lock fails.
    const engine::WeakHandle<Screen> weak = selfAs<Screen>();
    engine::NetworkProbe::current().check(
        [weak](bool connected) {
            const auto self = weak.lock();
            if (!self) return;
            for (const auto& button : self->CrossPromo)
                if (button) button->object().setActive(connected && self->waitForInternet);
        },
        "DefaultVersusModeAfterBattleScreen.InternetCheck");
    // A wait of 0 s; the co_await is also what makes this function a coroutine.
    co_await engine::seconds(0);
}

// ---------------------------------------------------------------- engine

void Screen::remapHandles(engine::HandleRemap& r) {
    // The base class passes on its own handles first; the lines below cover this class.
    ComponentOf<Screen, fightkit::AfterBattleScreen>::remapHandles(r);
    r(LoseMatch);
    r(coin3x);
    r(winnerBase);
    r(loserBase);
    r(RewardMultiplierSlider);
    r(rewardPointer);
    r(playerImage);
    r(claim2Text);
    r(playerFiller);
    r(playerFillers);
    r(progressText);
    r(cross1);
    r(cross2);
    r(cross3);
    r(cross4);
    r(instruction);
    r(coinLabel);
    r(doubleCoinLabel);
    r(firstLevelLabel);
    r(title);
    r(replayButton);
    r(RestartButton);
    r(claim);
    r(repeatBattleButton);
    r(claim2x);
    r(noThanks);
    r(homeBtn);
    r(claim3x);
    r(firstLevelClaim);
    r(claim2);
    r(winAva1);
    r(winAva2);
    r(losAva1);
    r(losAva2);
    r(audioSource);
    r(CrossPromo);
    r(logoImage);
    r(rematchBtn);
    r(crossImage);
    r(rematchText);
    r(coinLabel1x);
    r(coinLabel2x);
    r(coinLabel3x);
    r(coinLabel4x);
}

// A short state line, such as "coins 65, multiplier 3, paid".
std::string Screen::describe() const {
    return "coins " + std::to_string(randomCoins) + ", multiplier " + std::to_string(multiplier) + (paid_ ? ", paid" : "");
}

// Ties names to methods. The names given to callLater in this class are all registered here, so a
// renamed entry has to be changed at its callLater calls too.
void Screen::declareOperations(engine::Operations<Screen>& ops) {
    ops.add("NativeBannerAdLoadingSuccessful", &Screen::NativeBannerAdLoadingSuccessful);
    ops.add("FillImage", &Screen::FillImage);
    ops.add("showNative", &Screen::showNative);
    ops.add("InstantiatePlayerPopuP", &Screen::InstantiatePlayerPopuP);
    ops.add("OnRematchClicked", &Screen::OnRematchClicked);
    ops.add("Home", &Screen::Home);
    ops.add("Test", &Screen::Test);
    ops.add("GoToMainMenu", &Screen::GoToMainMenu);
    ops.add("OnClickCrossPromo", &Screen::OnClickCrossPromo);
    ops.add("OnClickCrossPromo2", &Screen::OnClickCrossPromo2);
    ops.add("Claim", &Screen::Claim);
    ops.add("DoubleCoinsClicked", &Screen::DoubleCoinsClicked);
    ops.add("DoubleCoinsClicked2", &Screen::DoubleCoinsClicked2);
    ops.add("GoToMenus", &Screen::GoToMenus);
    ops.add("WatchVideoAdsClicked", &Screen::WatchVideoAdsClicked);
    ops.add("AfterAd", &Screen::AfterAd);
    ops.add("Collect", &Screen::Collect);
    ops.add("SliderSOund", &Screen::SliderSOund);
    ops.add("SliderSound1", &Screen::SliderSound1);
    ops.add("SliderDelay", &Screen::SliderDelay);
    ops.add("DelayButtonsActive", &Screen::DelayButtonsActive);
    ops.add("InternetCheck", &Screen::InternetCheck);
}

} // namespace game
