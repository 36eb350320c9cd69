/*
 * Runs the unlock dialog for the card noted in the profile screen's currentPlayer. On the first
 * frame it fills in the price and ad progress, spawns the fighter's preview and hides what an
 * unlocked card does not need. Paying with coins hands the purchase to the profile screen and
 * returns there; the ad button asks for a reward whose callback unlocks the fighter. The profile
 * stays hidden behind this dialog, so both the coin path and Closed leave through backToProfile,
 * which shows it again.
 */
#include "roster/WatchAddAlertDialogEditePlayer.hpp"

#include <algorithm>

#include "fight/FightBridgeScript.hpp"
#include "menus/CoinsAlertDialog.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "roster/ProfileCards.hpp"
#include "roster/UserProfileData.hpp"
#include "state/GameConstants.hpp"

namespace game {

void WatchAddAlertDialogEditePlayer::onWake() { Share = selfAs<WatchAddAlertDialogEditePlayer>(); }

void WatchAddAlertDialogEditePlayer::onDestroyed() {
    // Leaves Share alone when a later dialog has already taken it.
    if (Share.get() == this) Share = {};
}

void WatchAddAlertDialogEditePlayer::onEnabled() {
    if (const auto bridge = FightBridgeScript::bInstance) bridge->setCameraToInitialPosition();
}

// Gives 0, meaning no card, when the profile screen is gone.
int WatchAddAlertDialogEditePlayer::card() const {
    return UserProfileData::Share ? UserProfileData::Share->currentPlayer : 0;
}

// The preview must be spawned before the unlocked case, which moves Player away from the place
// showPreview gave it. A card without a price loses its coin button but keeps the ad button while
// locked.
void WatchAddAlertDialogEditePlayer::onFirstFrame() {
    const int n = card();
    UpdateStatus();
    const auto cost = ProfileCards::price(n);
    if (price) price->text = cost ? std::to_string(*cost) : "";
    if (coinBtn && !cost) coinBtn->object().setActive(false);
    showPreview(n);
    if (ProfileCards::unlocked(n)) {
        for (const auto& b : {coinBtn, videoBtn})
            if (b) b->object().setActive(false);
        if (lockImage) lockImage->setActive(false);
        if (Player) Player->setLocalPosition(kUnlockedPreviewAt);
        if (renderTextureParent) renderTextureParent->setLocalPosition({320.f, -56.f, 0.f});
    }
    if (title) title->text.clear();
}

// The fighters' own graph picks the card's pose by its number.
void WatchAddAlertDialogEditePlayer::showPreview(int n) {
    const std::string model = ProfileCards::modelOf(ProfileCards::positionOf(n));
    if (!PlayerPostion || !engine().hasTemplate(model)) {
        engine::Log::info("WatchAddAlertDialogEditePlayer: no preview model \"" + model + "\"");
        return;
    }
    Player = engine().spawn(model, PlayerPostion);
    if (!Player) return;
    Player->setLocalPosition(kPreviewAt);
    Player->setLocalScale({kPreviewScale, kPreviewScale, kPreviewScale});
    auto animator = Player->get<engine::Animator>();
    // A model without an animator is given one, since the pose needs the graph.
    if (!animator) animator = Player->add<engine::Animator>();
    animator->setGraph(std::string_view(kPreviewController));
    animator->play(kPreviewState);
    animator->setFloat(kPoseParameter, static_cast<float>(n));
    Player->setLocalEulerAngles({0.f, kPreviewYaw, 0.f});
}

void WatchAddAlertDialogEditePlayer::setButtons(bool on) {
    for (const auto& b : {coinBtn, videoBtn})
        if (b) b->interactable = on;
}

// With 2 in the table and 1 ad watched, the label shows 2 - 1 + 1 = 2 and the bar 1 / 3. The bar
// is capped at 1 in case more were watched. Both buttons become pressable again, which undoes
// DisableButton.
void WatchAddAlertDialogEditePlayer::UpdateStatus() {
    const int n = card();
    const int needed = ProfileCards::adsNeeded(n);
    const int watched = GameConstants::getAddNumber(ProfileCards::adsKey(n));
    if (NumberOfAdds) NumberOfAdds->text = std::to_string(needed - watched + 1);
    // One more than the table's entry, so a table of zeros never divides by zero.
    if (TotalAdds) TotalAdds->setValue(std::min(1.f, static_cast<float>(watched) / static_cast<float>(needed + 1)));
    setButtons(true);
}

void WatchAddAlertDialogEditePlayer::UnlockPlayerWithCoins() {
    // Turned off first so a second press cannot start another purchase; a player short of coins
    // gets them back below.
    setButtons(false);
    const int n = card();
    const auto cost = ProfileCards::price(n);
    const auto profile = UserProfileData::Share;
    if (!cost || !profile) return;
    if (GameConstants::getCoins() < *cost) {
        CoinsAlertDialog::requiredCoins = *cost;
        engine::Log::warning(std::string("WatchAddAlertDialogEditePlayer: \"") + kStorePath + "\" is not there yet");
        setButtons(true);
        return;
    }
    // Matches the slot the profile's openUnlock filled: buttonNumber for cards up to 8,
    // buttonNumber2 for the last.
    if (n <= 8) profile->unlockItem();
    else profile->unlockItem2();
    backToProfile();
}

void WatchAddAlertDialogEditePlayer::UnlockPlayerWithAdds() {
    // The hub's reward carries the card's fighter, so it unlocks this card whatever player
    // selection highlights meanwhile, and finishes on the profile screen.
    const int fighter = ProfileCards::positionOf(card());
    PluginCallBacksManager::RequestReward([fighter] { PluginCallBacksManager::CharacterUnlock(fighter); });
}

void WatchAddAlertDialogEditePlayer::DisableButton() { setButtons(false); }

void WatchAddAlertDialogEditePlayer::Closed() { backToProfile(); }

// Undoes the hiding done by the profile's BuyButtonClick before this dialog goes; without it the
// profile would stay hidden.
void WatchAddAlertDialogEditePlayer::backToProfile() {
    if (const auto profile = UserProfileData::Share)
        if (const auto parent = profile->object().parent()) parent->setActive(true);
    object().root()->destroy();
}

// Player is listed too, although it is spawned by showPreview and not set from outside.
void WatchAddAlertDialogEditePlayer::remapHandles(engine::HandleRemap& r) {
    r(price), r(NumberOfAdds), r(title), r(TotalAdds), r(coinBtn), r(videoBtn);
    r(lockImage), r(PlayerPostion), r(Player), r(renderTextureParent);
}

void WatchAddAlertDialogEditePlayer::declareOperations(engine::Operations<WatchAddAlertDialogEditePlayer>& ops) {
    ops.add("UpdateStatus", &WatchAddAlertDialogEditePlayer::UpdateStatus);
    ops.add("UnlockPlayerWithCoins", &WatchAddAlertDialogEditePlayer::UnlockPlayerWithCoins);
    ops.add("UnlockPlayerWithAdds", &WatchAddAlertDialogEditePlayer::UnlockPlayerWithAdds);
    ops.add("DisableButton", &WatchAddAlertDialogEditePlayer::DisableButton);
    ops.add("Closed", &WatchAddAlertDialogEditePlayer::Closed);
}

} // namespace game
