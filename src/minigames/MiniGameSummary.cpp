/*
 * Shows the result of a mini game, pays its coins once and returns to the menus. There are two
 * ways to be paid: Next gives the plain amount, while WatchVideoAdsClicked stops the swinging
 * needle, turns its position into a factor and asks for an ad, with AfterAd paying the multiplied
 * amount. Both share paid_, so whichever comes first shuts out the other. Each then schedules
 * NextBtn, which closes the panel and destroys its whole tree.
 */
#include "minigames/MiniGameSummary.hpp"

#include <exception>

#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "fight/InfiniteEndDialog.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/NeedleSwing.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/ItemCollectingController.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

using Banner = AdController::BannerAdTypes;

namespace {

constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
constexpr const char* kAvatarPath = "CharacterAvatar/";
// The header's screen holder starts with six screen slots and the coin flight's slot.
constexpr std::size_t kHeaderSlots = 7;

// The zones of the needle's bar; the middle one sits right of centre.
constexpr double kFourTimesFrom = -57.65628;
constexpr double kFourTimesTo = 71.82867;
constexpr double kOuterEdge = 176.7013;

void show(const engine::Handle<engine::Text>& label, int amount) {
    if (label) label->setText(std::to_string(amount));
}

void setInteractable(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (auto b = o->get<engine::Button>()) b->interactable = on;
}

// Flushes the store at once so that the new balance is written before the panel closes, then
// refreshes the header to show it.
void payCoins(int amount) {
    GameConstants::updateCoins(GameConstants::getCoins() + amount);
    engine::Engine::current().store().flush();
    HeaderMenuListener::refreshCoins();
}

// Prefers the bridge's header and falls back on the listener's shared one. That static handle may
// outlast its object, hence the hasObject test. The result is empty when neither is there.
engine::Handle<engine::Object> sharedHeader() {
    if (const auto bridge = FightBridgeScript::bInstance)
        if (auto header = bridge->HeaderMenu.lock()) return header;
    if (const auto header = HeaderMenuListener::Share; header && header->hasObject()) return header->objectHandle();
    return {};
}

} // namespace

// Removes at most one screen, the last: with 8 children the one at index 7 goes, with 7 none does.
// The header is returned either way, for revealHeader to show.
engine::Handle<engine::Object> MiniGameSummary::closeLastHeaderScreen() {
    auto header = sharedHeader();
    // The holder's own slots (the coin flight's among them) come first and stay.
    if (const auto screens = header ? header->child(0) : engine::Handle<engine::Object>{};
        screens && screens->childCount() > kHeaderSlots)
        screens->child(screens->childCount() - 1)->destroy();
    return header;
}

// Each zone includes its lower bound and excludes its upper one, so no position falls between two.
// For example 0 gives 4, 71.82867 and 100 give 3, and 176.7013 or anything beyond gives 2.
int MiniGameSummary::multiplierAt(double x) {
    if (x >= kFourTimesFrom && x < kFourTimesTo) return 4;
    if ((x >= -kOuterEdge && x < kFourTimesFrom) || (x >= kFourTimesTo && x < kOuterEdge)) return 3;
    return 2;
}

void MiniGameSummary::onWake() {
    share = selfAs<MiniGameSummary>();
    audioSource = object().get<engine::SoundPlayer>();
}

void MiniGameSummary::onEnabled() {
    // Paired with the unsubscribe in onDisabled, so a disabled panel gets no more banner calls.
    AdController::nativeBannerShowMethod.subscribe(*this, &MiniGameSummary::NativeBannerAdLoadingSuccessful);
}

void MiniGameSummary::onDisabled() { AdController::nativeBannerShowMethod.unsubscribe(*this); }

void MiniGameSummary::NativeBannerAdLoadingSuccessful() { hud::setShown(logoImage, false); }

// score and scoreHandler are the opener's by now: it writes them before this frame.
void MiniGameSummary::onFirstFrame() {
    callLater("SliderSOund", kSliderSoundDelay);
    if (const auto music = BackgroundMusicController::mInstance) {
        music->playBgsound(music->bgSound);
        music->StopCrowdSound();
    }
    setSummary();
}

void MiniGameSummary::setSummary() {
    const int amount = plainAmount();
    show(summaryScoreText, score);
    show(summaryCoin, amount);
    show(coinLabel2x, 2 * amount);
    show(coinLabel3x, 3 * amount);
    show(coinLabel4x, 4 * amount);
    revealHeader("MiniGameSummary.setSummary");
    // Avatar pictures are numbered one above the player index: player 0 shows CharacterAvatar/1.
    if (playerImage) playerImage->sprite = kAvatarPath + std::to_string(GameConstants::getCurrentPlayer() + 1);
    // The panel swaps the ordinary banner for the MREC one, which the claim handlers and NextBtn
    // hide again.
    AdController::TryShowBannerAd(Banner::MREC_ADNETWORK);
    AdController::TryHideBannerAd(Banner::BANNER);
}

void MiniGameSummary::revealHeader(const std::string& who) {
    if (const auto header = closeLastHeaderScreen()) header->setActive(true);
    else engine::Log::warning(who + ": there is no header to show");
}

// The needle's animation: it swings to and fro while its driver runs.
void MiniGameSummary::onFrame() {
    if (!NeedleSwing::running(RewardMultiplierSlider)) return;
    // Time is added only while the needle runs, so after a stop it goes on from the same point of
    // its swing.
    swingTime_ += engine().clock().deltaTime();
    NeedleSwing::place(rewardPointer, swingTime_, needleSpeed, needleHalfWidth);
}

void MiniGameSummary::Next() {
    if (paid_) {
        engine::Log::info("MiniGameSummary.Next: the coins are paid already");
        return;
    }
    try {
        NeedleSwing::setRunning(RewardMultiplierSlider, false);
        NeedleSwing::stopTick(audioSource);
        if (const auto collector = ItemCollectingController::instance) collector->popPosition = claimBtn;
        AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
        setClaimsInteractable(false);
        InfiniteEndDialog::flyCoinsFrom(claimBtn);
        if (!engine().spawn(kLoadingAdPath))
            engine::Log::warning(std::string("MiniGameSummary.Next: \"") + kLoadingAdPath + "\" is not there");
        // Set before the coins are added, so a second press or a late ad reward finds the payment
        // taken.
        paid_ = true;
        payCoins(plainAmount());
        callLater("NextBtn", kCloseDelay);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("MiniGameSummary.Next: ") + e.what());
    }
}

void MiniGameSummary::WatchVideoAdsClicked() {
    if (paid_) {
        engine::Log::info("MiniGameSummary.WatchVideoAdsClicked: the coins are paid already; no ad asked");
        return;
    }
    NeedleSwing::stopTick(audioSource);
    NeedleSwing::setRunning(RewardMultiplierSlider, false);
    // The needle stands in float; its zones are doubles, compared as they are written.
    if (rewardPointer) multiplier = multiplierAt(static_cast<double>(rewardPointer->localPosition().x));
    // These timers are set before the ad's outcome is known: needle, tick and buttons come back so
    // the player can choose again if no reward arrives. After a reward, slider and paid_ hold them
    // off.
    callLater("SliderDelay", kSliderRestartDelay);
    callLater("SliderSOund", kSliderSoundDelay);
    setClaimsInteractable(false);
    callLater("DelayBtns", kButtonsBackDelay);
    AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
    if (!engine::Device::current().online()) {
        setInteractable(claim2xBtn, false);
        PopUpDialog::ShowNoVideo("MiniGameSummary.WatchVideoAdsClicked");
        return;
    }
    askForAd(multiplier, "MiniGameSummary.WatchVideoAdsClicked");
}

// Asks with the multiplier already stored and does not read the needle again.
void MiniGameSummary::Next2X() {
    askForAd(multiplier, "MiniGameSummary.Next2X");
    if (const auto collector = ItemCollectingController::instance) collector->popPosition = claim2xBtn;
}

void MiniGameSummary::askForAd(int factor, const char* who) {
    const auto self = selfAs<MiniGameSummary>();
    // The callback holds its own copies of the handle and the factor, since the reward can arrive
    // after this function has returned.
    if (!PluginCallBacksManager::RequestReward([self, factor] { PluginCallBacksManager::DoubleCoinsMiniGame(self, factor); }))
        engine::Log::info(std::string(who) + ": no rewarded ad this time");
}

void MiniGameSummary::AfterAd() {
    if (paid_) {
        engine::Log::info("MiniGameSummary.AfterAd: the coins are paid already; nothing more");
        return;
    }
    paid_ = true;
    if (audioSource) audioSource->stop();
    // Tells the timers still pending from the press that the ad has paid: SliderDelay then leaves
    // the needle still, and SliderSOund stops the tick it has just started.
    slider = true;
    // With scoreHandler 10, multiplier 3 and score 4 this pays 10 × 3 × 5 = 150. The added 1 means
    // that a score of 0 still pays.
    payCoins(scoreHandler * multiplier * (score + 1));
    NeedleSwing::setRunning(RewardMultiplierSlider, false);
    callLater("NextBtn", kCloseDelay);
}

void MiniGameSummary::NextBtn() {
    // It can be called as an operation as well as by the timer, so closed_ lets just the first
    // call through.
    if (closed_) return;
    closed_ = true;
    // Both episode values go to the highest one reached before the bridge opens the map.
    MapProgressManager::Episode = GameConstants::getMaximumEpisodePlayed();
    GameConstants::EpisodeNumber = GameConstants::getMaximumEpisodePlayed();
    AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
    if (const auto bridge = FightBridgeScript::bInstance)
        bridge->GoToMapModeScreen();
    else
        engine::Log::warning("MiniGameSummary.NextBtn: no bridge to go back to the menus through");
    object().root()->destroy();
}

void MiniGameSummary::SliderSOund() {
    if (ControllerScript::isSoundOn() && audioSource) {
        audioSource->loop = true;
        audioSource->play();
    }
    if (slider) NeedleSwing::stopTick(audioSource);
}

void MiniGameSummary::SliderDelay() {
    if (slider) {
        if (audioSource) audioSource->stop();
        return;
    }
    NeedleSwing::setRunning(RewardMultiplierSlider, true);
}

void MiniGameSummary::DelayBtns() {
    // A payment made while the timer was running leaves the buttons locked.
    if (!paid_) setClaimsInteractable(true);
}

void MiniGameSummary::setClaimsInteractable(bool on) {
    setInteractable(claimBtn, on);
    setInteractable(claim2xBtn, on);
}

void MiniGameSummary::remapHandles(engine::HandleRemap& r) {
    // A braced list needs a single element type, so the text handles and the object handles go
    // through separate loops.
    for (auto* h : {&summaryCoin, &summaryCoin2X, &summaryScoreText, &coinLabel1x, &coinLabel2x, &coinLabel3x, &coinLabel4x})
        r(*h);
    for (auto* h : {&claimBtn, &claim2xBtn, &logoImage, &RewardMultiplierSlider, &rewardPointer}) r(*h);
    r(playerImage);
    r(audioSource);
}

std::string MiniGameSummary::describe() const {
    return "score " + std::to_string(score) + ", coins " + std::to_string(plainAmount()) + ", multiplier " +
           std::to_string(multiplier) + (paid_ ? ", paid" : "");
}

// The names handed to callLater in this file are all listed here; rename one and its string there
// has to follow.
void MiniGameSummary::declareOperations(engine::Operations<MiniGameSummary>& ops) {
    ops.add("Next", &MiniGameSummary::Next);
    ops.add("WatchVideoAdsClicked", &MiniGameSummary::WatchVideoAdsClicked);
    ops.add("Next2X", &MiniGameSummary::Next2X);
    ops.add("AfterAd", &MiniGameSummary::AfterAd);
    ops.add("NextBtn", &MiniGameSummary::NextBtn);
    ops.add("SliderSOund", &MiniGameSummary::SliderSOund);
    ops.add("SliderDelay", &MiniGameSummary::SliderDelay);
    ops.add("DelayBtns", &MiniGameSummary::DelayBtns);
}

} // namespace game
