/*
 * Runs one pop-up alert whose content comes from static request fields. Creation reads them and
 * settles the unlock panel, the icon and the bounce at once, while the picture follows through a
 * delayed call. Callers must therefore fill the fields before opening the alert. The buttons then
 * act on it: OK raises the confirm event, close drops its subscribers, and the two unlock buttons
 * either pay with coins or ask for a rewarded ad.
 */
#include "menus/AlertDialogManager.hpp"

#include <algorithm>
#include <string>

#include "fight/RoundEndListener.hpp"
#include "menus/CoinsAlertDialog.hpp"
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuSounds.hpp"
#include "menus/ModeSelectionMenuListener.hpp"
#include "menus/ModeUnlock.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/engine/ui/Button.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr const char* kStorePath = "SubMenus/StoreMenu";

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// For a widget handle it is the object carrying the widget that is switched, not the widget alone.
template <class Widget>
void setActive(const engine::Handle<Widget>& w, bool on) {
    if (w) w->object().setActive(on);
}

void clearModeFlags() {
    GameConstants::koMode = false;
    GameConstants::arcadeMode = false;
    GameConstants::multiPlayerMode = false;
}

// Both fields are static and outlive the alert, so without this the next alert would show the same
// icon again.
void clearIconRequest() {
    AlertDialogManager::Video = 0;
    AlertDialogManager::coinAdded = 0;
}

// Sets normal speed outright; the scale in force before the alert is not remembered.
void resumeTime() { engine::Engine::current().clock().setTimeScale(1.0); }

} // namespace

// The description must be set before this call, because waking copies it into the label. Callers
// have to test the result, which is null when the template cannot be spawned.
engine::Handle<AlertDialogManager> AlertDialogManager::open(const std::string& who) {
    const auto root = engine::Engine::current().spawn(kTemplatePath);
    if (!root) {
        engine::Log::error(who + ": no " + kTemplatePath + "; the alert \"" + descriptionText + "\" is not shown");
        return {};
    }
    return root->get<AlertDialogManager>();
}

void AlertDialogManager::closeOpen() {
    if (const auto open = Share) open->closeRoot();
}

// Everything is decided while the alert is created, so the very frame that opens it shows it whole.
void AlertDialogManager::onWake() {
    Share = selfAs<AlertDialogManager>();
    if (descriptionLabel) descriptionLabel->text = descriptionText;
    // A knock-down scene behind the alert takes its stand-up again.
    if (const auto scene = RoundEndListener::Share) scene->setContinueInteractable(true);
    // The order matters: the mode offer sets the panel and close button first, and the icon
    // request further down may overrule both.
    offerModeUnlock();
    bounceIn();
    if (GameConstants::EpisodeMenu || isKnockoutClick || isArcadeClick || GameConstants::multiPlayerMode)
        callLater("Delay", kPictureDelay);
    showIconOfRequest();
    // Over the after-battle screen its medium banner would cover the alert.
    if (DefaultVersusModeAfterBattleScreen::share)
        AdController::TryHideBannerAd(AdController::BannerAdTypes::MREC_ADNETWORK);
}

// Exactly one of the close button and the unlock panel is left showing here: the panel when a mode
// is waiting, the close button otherwise.
void AlertDialogManager::offerModeUnlock() {
    const ModeUnlock* mode = ModeUnlock::firstToFill();
    if (!mode) {
        setActive(closeButton, true);
        setActive(unlockEpisode, false);
        return;
    }
    engine::Log::info("Heree");
    setActive(closeButton, false);
    setActive(unlockEpisode, true);
    ModeSelectionMenuListener::unlockMode = false;
    // With one ad already watched the label reads 2 - 1 = 1.
    if (adNum) adNum->text = std::to_string(kModeUnlockAds - mode->adsWatched());
    if (coinNum) coinNum->text = std::to_string(kModeUnlockCoins);
}

// On the unscaled clock: an alert over a paused fight still arrives.
void AlertDialogManager::bounceIn() {
    if (!alertBoxBody) return;
    // The box starts at zero size so that the tween has something to grow from; without a box
    // there is no animation and the alert still works.
    alertBoxBody->setLocalScale({0, 0, 0});
    engine::Tweens::current().scale(alertBoxBody, {1, 1, 1}, kBounceSeconds).ease(engine::Ease::OutBounce).unscaled();
}

// A notice of coins or of a video wins over a mode offer still pending from an earlier tap.
void AlertDialogManager::showIconOfRequest() {
    // Video is tested first, so with both fields at 1 only the video icon is turned on.
    if (Video == 1) {
        setActive(unlockEpisode, false);
        setActive(closeButton, true);
        setActive(videoIcon, true);
        return;
    }
    setActive(videoIcon, false);
    if (coinAdded == 1) {
        setActive(closeButton, true);
        setActive(unlockEpisode, false);
        setActive(coinIcon, true);
    }
}

// The picture takes the place of the text, which is why the description is emptied even when there
// is no picture widget.
void AlertDialogManager::showPicture(const std::string& sprite) {
    if (belt) {
        belt->object().setActive(true);
        belt->sprite = sprite;
    }
    if (descriptionLabel) descriptionLabel->text.clear();
    setActive(cardimg, true);
}

// Later checks overwrite earlier ones, so with several requests set the multiplayer picture wins
// over the arcade one, and that over the knockout one. The belt picture is considered only outside
// multiplayer mode.
void AlertDialogManager::Delay() {
    if (isKnockoutClick) showPicture(ModeUnlock::knockout.pictureName());
    if (isArcadeClick) showPicture(ModeUnlock::arcade.pictureName());
    if (GameConstants::multiPlayerMode) {
        showPicture(ModeUnlock::multiplayer.pictureName());
    } else if (GameConstants::EpisodeMenu) {
        const auto header = HeaderMenuListener::find();
        if (!header || header->belts.empty()) {
            engine::Log::warning("AlertDialogManager.Delay: no header belts; the belt picture stays as it is");
        } else if (belt) {
            // An out-of-range belt shows the nearest one rather than none.
            const int last = static_cast<int>(header->belts.size()) - 1;
            // Belts count from 1 and the list from 0: with nine pictures, belt 3 takes entry 2 and
            // belt 12 is held at entry 8.
            const int entry = std::clamp(GameConstants::CurrentBelt - 1, 0, last);
            belt->object().setActive(true);
            belt->sprite = header->belts[static_cast<std::size_t>(entry)];
        }
    }
    // The two click flags are static; they are used up here so that a later alert does not repeat
    // the picture.
    isKnockoutClick = false;
    isArcadeClick = false;
}

// Flags and icon request are reset before the event is raised, so a subscriber can set up a
// following alert without having its request wiped. Closing comes last and concerns this alert's
// own root, not whichever alert is open by then.
void AlertDialogManager::okButtonClicked() {
    playClickSound();
    clearModeFlags();
    resumeTime();
    clearIconRequest();
    if (AlertDialogConfirmButtonClicked.subscribers() > 0) AlertDialogConfirmButtonClicked.raise();
    closeRoot();
}

// Subscribers are cleared without being called: closing means the question was declined, and a
// leftover subscriber would otherwise answer the next alert's OK.
void AlertDialogManager::closeButtonClicked() {
    AlertDialogConfirmButtonClicked.clear();
    clearIconRequest();
    resumeTime();
    playBackSound();
    closeRoot();
}

// Pays only when a mode is waiting and the coins suffice: 1500 coins leave 500, while 999 lead to
// the store. The buttons are disabled first so that a second tap cannot start another payment.
void AlertDialogManager::unlockModeCoins() {
    playClickSound();
    setUnlockButtonsInteractable(false);
    const ModeUnlock* mode = ModeUnlock::firstToFill();
    if (mode && GameConstants::getCoins() >= kModeUnlockCoins) {
        GameConstants::updateCoins(GameConstants::getCoins() - kModeUnlockCoins);
        HeaderMenuListener::refreshCoins();
        mode->unlock(1);
        // The coins are already saved; the mode they paid for goes to disk with them.
        if (!engine::Engine::current().store().flush())
            engine::Log::warning("AlertDialogManager.unlockModeCoins: the unlock is not saved yet");
        *mode->flag = false;
        mode->showUnlocked();
        GameConstants::koMode = false;
        GameConstants::multiPlayerMode = false;
        closeRoot();
        return;
    }
    // The required amount is set before the store is spawned, so it is already in place when the
    // store opens.
    CoinsAlertDialog::requiredCoins = kModeUnlockCoins;
    if (!engine::Engine::current().spawn(kStorePath))
        engine::Log::error(std::string("AlertDialogManager.unlockModeCoins: no ") + kStorePath);
    setUnlockButtonsInteractable(true);
    GameConstants::koMode = false;
    GameConstants::multiPlayerMode = false;
    // Going to the store counts as declining the alert, so the confirm subscribers are dropped and
    // the time scale returns to 1.
    closeButtonClicked();
}

// This only requests the ad for the mode's reward; it neither unlocks anything nor closes the
// alert.
void AlertDialogManager::unlockModeAds() {
    playClickSound();
    const ModeUnlock* mode = ModeUnlock::firstToReward();
    if (!mode) {
        engine::Log::warning("AlertDialogManager.unlockModeAds: no mode is offered; no ad asked for");
        return;
    }
    AnalyticsEvents::send(AnalyticsEvents::UnlockMode, {{AnalyticsEvents::Modes, mode->analytics}});
    AnalyticsEvents::send(AnalyticsEvents::UnlockModeNew);
    PluginCallBacksManager::RequestReward(PluginCallBacksManager::rewardNamed(mode->reward));
}

// Children 1 and 2 of the panel are its coin and ad buttons; a missing child or one without a
// button is skipped.
void AlertDialogManager::setUnlockButtonsInteractable(bool on) {
    if (!unlockEpisode) return;
    for (std::size_t index : {std::size_t{1}, std::size_t{2}})
        if (const auto child = unlockEpisode->child(index))
            if (const auto button = child->get<engine::Button>()) button->interactable = on;
}

// A confirm subscriber may already have closed this alert, so its life is checked before the
// object is touched.
void AlertDialogManager::closeRoot() {
    if (!isAlive()) return;
    object().root()->destroy();
}

void AlertDialogManager::remapHandles(engine::HandleRemap& r) {
    r(cardimg);
    r(descriptionLabel);
    r(adNum);
    r(coinNum);
    r(closeButton);
    r(unlockEpisode);
    r(videoIcon);
    r(coinIcon);
    r(alertBoxBody);
    r(belt);
}

void AlertDialogManager::declareOperations(engine::Operations<AlertDialogManager>& ops) {
    ops.add("okButtonClicked", &AlertDialogManager::okButtonClicked);
    ops.add("closeButtonClicked", &AlertDialogManager::closeButtonClicked);
    ops.add("unlockModeCoins", &AlertDialogManager::unlockModeCoins);
    ops.add("unlockModeAds", &AlertDialogManager::unlockModeAds);
    ops.add("Delay", &AlertDialogManager::Delay);
}

} // namespace game
