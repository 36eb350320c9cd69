/*
 * Fills the end screen from the run's win count, then leads to one of two payouts and a delayed
 * close. OnClaim pays at once; OnClaim2x only fixes the multiplier and asks for a rewarded ad, and
 * AfterAd pays when that ad has been earned. Both payouts pass through takePayout, whose paid_
 * flag also tells the delayed slider, sound and button calls to leave things off. OnOKButtonClick
 * ends the match, clears the win total and destroys the dialog.
 */
#include "fight/InfiniteEndDialog.hpp"

#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "menus/CoinCollectFx.hpp"
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/NeedleSwing.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using Banner = AdController::BannerAdTypes;

namespace {

constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
constexpr const char* kAvatarPath = "CharacterAvatar/";
constexpr float kSliderSoundDelay = 1.2f;
constexpr float kSliderRestartDelay = 1.f;
constexpr float kButtonsBackDelay = 0.15f;

void setText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

void setObjectText(const engine::Handle<engine::Object>& o, const std::string& text) {
    if (!o) return;
    if (auto label = o->get<engine::Text>()) label->setText(text);
}

void setInteractable(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (auto b = o->get<engine::Button>()) b->interactable = on;
}

// The store is flushed straight after the balance changes, so the coins are written out before the
// dialog's delayed close.
void payCoins(int amount) {
    GameConstants::updateCoins(GameConstants::getCoins() + amount);
    engine::Engine::current().store().flush();
    HeaderMenuListener::refreshCoins();
}

// Without a bridge the first opponent is used. An index outside the list or an empty entry gives
// an empty name, which leaves the caller with the bare avatar folder as the sprite path.
std::string opponentPortrait() {
    const auto bridge = FightBridgeScript::bInstance;
    const auto& opponents = FightFramework::fightConfig.opponents;
    const int index = bridge ? bridge->enemyIndex : 0;
    if (index < 0 || index >= static_cast<int>(opponents.size()) || !opponents[static_cast<std::size_t>(index)]) return {};
    return opponents[static_cast<std::size_t>(index)]->profilePictureSmall;
}

} // namespace

int InfiniteEndDialog::multiplierAt(float pointerX) { return DefaultVersusModeAfterBattleScreen::multipleAt(pointerX); }

void InfiniteEndDialog::onWake() {
    share = selfAs<InfiniteEndDialog>();
    audioSource = object().get<engine::SoundPlayer>();
}

// The subscription lasts only while the dialog is enabled; onDisabled must undo it so that the ad
// event does not call a dialog that is off.
void InfiniteEndDialog::onEnabled() {
    AdController::nativeBannerShowMethod.subscribe(*this, &InfiniteEndDialog::NativeBannerAdLoadingSuccessful);
}

void InfiniteEndDialog::onDisabled() { AdController::nativeBannerShowMethod.unsubscribe(*this); }

void InfiniteEndDialog::NativeBannerAdLoadingSuccessful() { hud::setShown(logoImage, false); }

void InfiniteEndDialog::onFirstFrame() {
    callLater("SliderSOund", kSliderSoundDelay);
    // A copy is kept because the global total goes back to zero on closing, while labels and
    // payouts must use the count of this run.
    wins_ = GameConstants::Totalwins;
    setObjectText(victories, std::to_string(wins_));
    if (GameConstants::GetHighestScoreArcade() < wins_) GameConstants::SetHighestScoreArcade(wins_);
    if (const auto gui = DefaultBattleGUI::Share) setObjectText(gui->victories, "0");
    // The labels show the base and its multiples: 4 wins give 4 * 10 + 10 = 50, then 100, 150 and
    // 200. The 3x and 4x sums are written out here, so a change to baseReward must be made in them
    // too.
    setText(reward, std::to_string(baseReward(wins_)));
    setText(coinLabel2x, std::to_string(2 * baseReward(wins_)));
    setText(coinLabel3x, std::to_string(wins_ * 30 + 30));
    setText(coinLabel4x, std::to_string(wins_ * 40 + 40));
    // Avatar sprites of the player are numbered from 1, so player index 0 takes
    // "CharacterAvatar/1".
    if (losAva) losAva->sprite = kAvatarPath + std::to_string(GameConstants::getCurrentPlayer() + 1);
    if (winAva) winAva->sprite = kAvatarPath + opponentPortrait();
    if (const auto bridge = FightBridgeScript::bInstance; bridge && bridge->HeaderMenu) bridge->HeaderMenu->setActive(true);
    AdController::TryShowBannerAd(Banner::MREC_ADNETWORK);
    AdController::TryHideBannerAd(Banner::BANNER);
    hud::setShown(hud::tagged(hud::kControlPadTag), false);
}

// The slider's animation: the pointer sweeps to and fro while the slider's animator runs.
void InfiniteEndDialog::onFrame() {
    // Sweep time grows only while the slider runs, so after a stop the pointer goes on from where
    // it stood instead of jumping ahead.
    if (!rewardPointer || !sliderRunning()) return;
    sweepTime_ += static_cast<float>(engine().clock().deltaTime());
    NeedleSwing::place(rewardPointer, sweepTime_, pointerSweepSpeed, pointerSweepHalfWidth);
}

void InfiniteEndDialog::setClaimsInteractable(bool on) {
    setInteractable(claimBtn, on);
    setInteractable(claim2xBtn, on);
}

void InfiniteEndDialog::flyCoinsFrom(const engine::Handle<engine::Object>& origin) {
    const auto fx = CoinCollectFx::share;
    const auto header = HeaderMenuListener::find();
    // The flying coins are decoration: when a part is missing the method returns and the payout
    // goes on without them.
    if (!fx || !origin || !header || !header->CoinsImage) return;
    fx->origin = origin;
    fx->destination = header->CoinsImage->objectHandle();
    fx->ButtonPressed();
}

// The flag is set as the payout is granted, before any coins move, so a caller that gets true must
// go on to pay; no later call will be granted.
bool InfiniteEndDialog::takePayout(const char* handler) {
    if (paid_) {
        engine::Log::info(std::string("InfiniteEndDialog.") + handler + ": the run's coins are paid already");
        return false;
    }
    paid_ = true;
    return true;
}

void InfiniteEndDialog::setSliderRunning(bool on) { NeedleSwing::setRunning(RewardMultiplierSlider, on); }

bool InfiniteEndDialog::sliderRunning() const { return NeedleSwing::running(RewardMultiplierSlider); }

void InfiniteEndDialog::stopSliderSound() { NeedleSwing::stopTick(audioSource); }

void InfiniteEndDialog::OnClaim() {
    // Taking the payout first makes a second press end here, without another coin flight, overlay
    // or closing call.
    if (!takePayout("OnClaim")) return;
    setSliderRunning(false);
    stopSliderSound();
    AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
    setClaimsInteractable(false);
    flyCoinsFrom(claimBtn);
    if (!engine().spawn(kLoadingAdPath))
        engine::Log::warning(std::string("InfiniteEndDialog.OnClaim: \"") + kLoadingAdPath + "\" is not there");
    // The plain claim has its own rate: 4 wins pay 4 * 20 + 20 = 100 coins.
    payCoins(plainReward(wins_));
    callLater("OnOKButtonClick", kCloseDelay);
}

void InfiniteEndDialog::OnClaim2x() {
    // The payout is only tested here, not taken, since the ad may never come and the plain claim
    // must then stay open. AfterAd takes it.
    if (paid_) {
        engine::Log::info("InfiniteEndDialog.OnClaim2x: the run's coins are paid already");
        return;
    }
    stopSliderSound();
    setSliderRunning(false);
    // The multiplier is fixed at the press, before the slider can move again. Without a pointer
    // the last value stays, which is 2 at the start.
    if (rewardPointer) multiplier_ = multiplierAt(rewardPointer->localPosition().x);
    callLater("SliderSOund", kSliderSoundDelay);
    // The three delayed calls bring the dialog back if no ad pays: buttons after 0.15 s, slider
    // after 1 s, sound after 1.2 s. Each looks at paid_ when it runs, so a payout in between keeps
    // them off.
    callLater("SliderDelay", kSliderRestartDelay);
    setClaimsInteractable(false);
    callLater("ActiveBtnsDelay", kButtonsBackDelay);
    AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
    // A refused request needs no more than a log line, because the calls set up above already
    // restore the dialog.
    if (!PluginCallBacksManager::RequestReward(&PluginCallBacksManager::DoubleAdInfinite))
        engine::Log::info("InfiniteEndDialog.OnClaim2x: no rewarded ad this time");
}

void InfiniteEndDialog::AfterAd() {
    if (!takePayout("AfterAd")) return;
    stopSliderSound();
    // This must be set for the calls still waiting from OnClaim2x: SliderDelay and SliderSOund see
    // it and leave the slider and its loop off.
    slider = true;
    // With 4 wins and a multiplier of 3 this pays 50 * 3 = 150 coins.
    payCoins(baseReward(wins_) * multiplier_);
    setSliderRunning(false);
    callLater("OnOKButtonClick", kCloseDelay);
}

void InfiniteEndDialog::SliderSOund() {
    if (ControllerScript::isSoundOn() && audioSource) {
        audioSource->loop = true;
        audioSource->play();
    }
    // Checked after the start, so a call left over from before a payout ends with the loop
    // stopped, as does one that was already playing.
    if (slider || paid_) stopSliderSound();
}

void InfiniteEndDialog::SliderDelay() {
    if (slider || paid_) {
        stopSliderSound();
        return;
    }
    setSliderRunning(true);
}

// The buttons come back so the player can still claim plainly when no ad shows; never after a payout.
void InfiniteEndDialog::ActiveBtnsDelay() {
    if (!paid_) setClaimsInteractable(true);
}

void InfiniteEndDialog::OnOKButtonClick() {
    // The close can be asked for more than once, by the delayed call or directly; the flag keeps
    // the match from being ended twice.
    if (closed_) return;
    closed_ = true;
    if (const auto fighter1 = FightFramework::GetFighter(1))
        fighter1->EndMatch();
    else
        engine::Log::warning("InfiniteEndDialog.OnOKButtonClick: no fighter 1; the match is over already");
    // Cleared after EndMatch, so whatever runs inside that call still reads the run's wins.
    GameConstants::Totalwins = 0;
    object().destroy();
}

void InfiniteEndDialog::remapHandles(engine::HandleRemap& r) {
    // The handles are grouped by type because each braced list needs a single pointer type; a new
    // handle field goes into the list of its type.
    for (auto* h : {&reward, &reward2x, &coinLabel1x, &coinLabel2x, &coinLabel3x, &coinLabel4x}) r(*h);
    for (auto* h : {&victories, &logoImage, &claimBtn, &claim2xBtn, &RewardMultiplierSlider, &rewardPointer}) r(*h);
    r(winAva);
    r(losAva);
    r(audioSource);
}

std::string InfiniteEndDialog::describe() const {
    return "wins " + std::to_string(wins_) + ", multiplier " + std::to_string(multiplier_) + (paid_ ? ", paid" : "");
}

void InfiniteEndDialog::declareOperations(engine::Operations<InfiniteEndDialog>& ops) {
    ops.add("OnClaim", &InfiniteEndDialog::OnClaim);
    ops.add("OnClaim2x", &InfiniteEndDialog::OnClaim2x);
    ops.add("AfterAd", &InfiniteEndDialog::AfterAd);
    ops.add("SliderSOund", &InfiniteEndDialog::SliderSOund);
    ops.add("SliderDelay", &InfiniteEndDialog::SliderDelay);
    ops.add("ActiveBtnsDelay", &InfiniteEndDialog::ActiveBtnsDelay);
    ops.add("OnOKButtonClick", &InfiniteEndDialog::OnOKButtonClick);
}

} // namespace game
