/*
 * Covers the fight while it is paused and puts its display back afterwards. The first frame may
 * open an advert, hides the HUD and, in knockout missions 6 to 8, some of the pad's buttons;
 * resumeFight undoes this. ResumeGame calls resumeFight itself, and OnHide does so when the screen
 * closes another way with the fight no longer paused; closedByButton_ tells the two apart. Steps
 * and menu options are passed to one target at a time: the confirmation dialog while
 * confirmationDialogVisible is set, otherwise the sub-screen at currentScreen.
 */
#include "fight/DefaultPauseScreen.hpp"

#include <exception>
#include <string>

#include "fight/AiSwitch.hpp"
#include "fight/ComboManager.hpp"
#include "fight/FighterCountOut.hpp"
#include "fight/HudLookup.hpp"
#include "fight/midroundinterstitalpause.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "monetisation/interstitalad.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::FightScreen;
using Banner = AdController::BannerAdTypes;

namespace {

constexpr const char* kStartOp = "DefaultPauseScreen.Start";
constexpr const char* kResumeOp = "DefaultPauseScreen.ResumeGame";

void logFailure(const std::exception& e) { engine::Log::error(std::string("an error ocuured here") + e.what()); }

} // namespace

void DefaultPauseScreen::onWake() {
    Share = selfAs<DefaultPauseScreen>();
    AdController::TryHideBannerAd(Banner::BANNER);
}

void DefaultPauseScreen::onDestroyed() {
    // The screen may be destroyed while the engine itself is shutting down, so the banner is asked
    // for only if the engine still exists.
    if (engine::Engine::exists()) AdController::TryShowBannerAd(Banner::BANNER);
}

void DefaultPauseScreen::onFirstFrame() {
    // One try covers all the steps: if one throws, the error is logged and the steps after it are
    // skipped.
    try {
        hud::setShown(Offers, true);
        // The break screen between rounds has had its advert, and hid the banner on its own.
        if (!midroundinterstitalpause::notfrommidround) {
            // The flag falls back to false, so without a remote value no advert opens.
            if (TavoAnalysisManager::remoteFlag(TavoAnalysisManager::kPauseLoadingAdEntry, false))
                engine().spawn(interstitalad::kTemplatePath);
            AdController::TryHideBannerAd(Banner::BANNER);
        }
        hud::setShown(confirmDialog, false);
        // Before "::" C++ looks only for namespaces and types, so hud::tagged means the namespace
        // although the class has a member called hud. The handle is kept in that static member for
        // resumeFight to show the HUD again.
        hud = hud::tagged("HUD");
        hud::setShown(hud, false);
        FightFramework::DisableCanvasScaler();
        // The buttons are changed only if their group is in the scene. Of the children hidden
        // here, resumeFight brings back 11 to 13, and 10 in mission 7.
        if (hud::knockoutMission({6, 7, 8}) && hud::tagged(hud::kButtonGroupTag))
            for (int child : {11, 12, 13, 10}) hud::setButtonGroupChild(child, false, kStartOp);
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

// ------------------------------------------------------------------ pause

void DefaultPauseScreen::ResumeGame() {
    // Set before the pause is lifted: if that closes the screen, OnHide sees the flag and leaves
    // resumeFight to this method, so it doesn't run twice.
    closedByButton_ = true;
    try {
        FightFramework::SetPaused(false);
    } catch (const std::exception& e) {
        logFailure(e);
        // If lifting the pause failed, the HUD and buttons stay as they are for a paused fight.
        return;
    }
    resumeFight();
}

void DefaultPauseScreen::resumeFight() {
    try {
        FightFramework::EnableCanvasScaler();
        hud::setShown(hud, true);
        // Outside missions 6 to 8, or without the button group, the scaler and the HUD are all
        // there is to restore.
        if (!hud::knockoutMission({6, 7, 8}) || !hud::tagged(hud::kButtonGroupTag)) return;
        // In each of the three missions children 1 and 2 go off and 11 to 13 come on. Mission 6
        // also turns off 8; mission 7 turns off 0 and 8 and turns on 10; mission 8 changes nothing
        // further.
        for (int child : {1, 2}) hud::setButtonGroupChild(child, false, kResumeOp);
        for (int child : {11, 12, 13}) hud::setButtonGroupChild(child, true, kResumeOp);
        if (GameConstants::KOMissionNo == 6) hud::setButtonGroupChild(8, false, kResumeOp);
        if (GameConstants::KOMissionNo == 7) {
            hud::setButtonGroupChild(0, false, kResumeOp);
            hud::setButtonGroupChild(10, true, kResumeOp);
            hud::setButtonGroupChild(8, false, kResumeOp);
        }
    } catch (const std::exception& e) {
        logFailure(e);
    }
}

void DefaultPauseScreen::GoToMainMenu() {
    // The pause is lifted further down, so OnHide would take this for a fight going on and bring
    // the HUD back; the flag prevents that.
    closedByButton_ = true;
    // Objects found by tag may be absent, so each is tested before it is destroyed.
    if (const auto banner = hud::tagged("Round")) banner->destroy();
    if (const auto combos = ComboManager::Share; combos && combos->Player2) combos->Player2->setActive(true);
    if (const auto opponents = AiSwitch::Share; opponents && opponents->Player2) opponents->Player2->setActive(true);
    for (const char* tag : {"WaitingPlayer1", "WaitingPlayer2"})
        if (const auto waiting = hud::tagged(tag)) waiting->destroy();
    FighterCountOut::missionButtonRestore();
    FightFramework::SetPaused(false);
    FightFramework::ShowMainMenuScreen();
    FightFramework::StopFightSounds();
    if (const auto music = BackgroundMusicController::mInstance) {
        music->playBgsound(music->bgSound);
        music->StopCrowdSound();
    }
    // An endless run ends here.
    GameConstants::Totalwins = 0;
}

// ------------------------------------------------------------------ the framework's screen

void DefaultPauseScreen::OnShow() {
    FightScreen::OnShow();
    confirmationDialogVisible = false;
    // Each opening starts again at the first sub-screen. With an empty list currentScreen keeps
    // its value, and validScreen then rejects it.
    if (!screens.empty()) GoToScreen(0);
}

// The sub-screen is hidden before the base's own OnHide. If the fight is still paused at the end,
// the HUD stays hidden.
void DefaultPauseScreen::OnHide() {
    confirmationDialogVisible = false;
    if (validScreen(currentScreen)) HideScreen(screens[static_cast<std::size_t>(currentScreen)]);
    FightScreen::OnHide();
    // The pause key closes the screen without its resume button: the fight goes on all the same.
    if (!closedByButton_ && !FightFramework::IsPaused()) resumeFight();
}

void DefaultPauseScreen::DoFixedUpdate() {
    FightScreen::DoFixedUpdate();
    // The dialog takes the step in place of the sub-screen, which stands still behind it.
    if (confirmationDialogVisible) {
        if (backToMenuConfirmationDialog) backToMenuConfirmationDialog->DoFixedUpdate();
    } else if (validScreen(currentScreen)) {
        if (const auto& screen = screens[static_cast<std::size_t>(currentScreen)]) screen->DoFixedUpdate();
    }
}

void DefaultPauseScreen::SelectOption(int option, int player) {
    // The same choice as in DoFixedUpdate, so the part that gets the steps also gets the player's
    // options.
    if (confirmationDialogVisible) {
        if (backToMenuConfirmationDialog) backToMenuConfirmationDialog->SelectOption(option, player);
    } else if (validScreen(currentScreen)) {
        if (const auto& screen = screens[static_cast<std::size_t>(currentScreen)]) screen->SelectOption(option, player);
    }
}

// ------------------------------------------------------------------ sub-screens

bool DefaultPauseScreen::validScreen(int index) const {
    // The sign is tested before the cast, as a negative index would turn into a huge unsigned
    // number. With three screens 0 to 2 pass; with none, no index does.
    return index >= 0 && static_cast<std::size_t>(index) < screens.size();
}

// The others are hidden before the chosen one is shown, so two are not up together. An index out
// of range, such as 5 with three screens, hides them all and is still stored; steps and options
// then go to no sub-screen.
void DefaultPauseScreen::GoToScreen(int index) {
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (static_cast<int>(i) != index) HideScreen(screens[i]);
    if (validScreen(index)) ShowScreen(screens[static_cast<std::size_t>(index)]);
    currentScreen = index;
}

void DefaultPauseScreen::ShowScreen(const engine::Handle<FightScreen>& screen) {
    if (!screen || !screen->hasObject()) return;
    // The object is made active first, so OnShow runs on an active screen. HideScreen goes the
    // other way round and calls OnHide before switching the object off.
    screen->object().setActive(true);
    screen->OnShow();
}

void DefaultPauseScreen::HideScreen(const engine::Handle<FightScreen>& screen) {
    // GoToScreen calls this for each screen but the chosen one, shown before or not, so a
    // sub-screen's OnHide must cope with running without an OnShow.
    if (!screen || !screen->hasObject()) return;
    screen->OnHide();
    screen->object().setActive(false);
}

bool DefaultPauseScreen::IsVisible(const engine::Handle<FightScreen>& screen) const {
    return screen && screen->IsVisible();
}

// This switches the confirmDialog object and leaves confirmationDialogVisible alone, so it does
// not change where steps and options go.
void DefaultPauseScreen::ShowBackToMenuConfirmationDialog() { hud::setShown(confirmDialog, true); }
void DefaultPauseScreen::HideBackToMenuConfirmationDialogMenu() { hud::setShown(confirmDialog, false); }

// ------------------------------------------------------------------ dialogs and offers

void DefaultPauseScreen::openControlDialog() { hud::setShown(controlDialog, true); }
void DefaultPauseScreen::closeControlDialog() { hud::setShown(controlDialog, false); }
void DefaultPauseScreen::openSMDialog() { hud::setShown(specialMovesDialog, true); }
void DefaultPauseScreen::closeSMDialog() { hud::setShown(specialMovesDialog, false); }

// The reward function is handed to the request and not called here, so the click alone gives no
// coins.
void DefaultPauseScreen::WatchVideoAdsClicked() { PluginCallBacksManager::RequestReward(&PluginCallBacksManager::GetFreeCoins); }

void DefaultPauseScreen::WatchVideoAdsForLevelClicked() {
    PluginCallBacksManager::RequestReward(&PluginCallBacksManager::GetFreeLevel);
}

// ------------------------------------------------------------------ engine

void DefaultPauseScreen::remapHandles(engine::HandleRemap& remap) {
    // The static handles Share and hud are not passed on: onWake and onFirstFrame set them afresh
    // for each screen.
    PauseScreen::remapHandles(remap);
    remap(backToMenuConfirmationDialog);
    remap(screens);
    remap(confirmDialog);
    remap(controlDialog);
    remap(specialMovesDialog);
    remap(Offers);
}

// Two of these names differ only in their ending: HideBackToMenuConfirmationDialog has an empty
// body, while the one ending in Menu hides the dialog.
void DefaultPauseScreen::declareOperations(engine::Operations<DefaultPauseScreen>& ops) {
    ops.add("HideBackToMenuConfirmationDialog", &DefaultPauseScreen::HideBackToMenuConfirmationDialog);
    ops.add("HideBackToMenuConfirmationDialogMenu", &DefaultPauseScreen::HideBackToMenuConfirmationDialogMenu);
    ops.add("GoToScreen", &DefaultPauseScreen::GoToScreen);
    ops.add("ShowBackToMenuConfirmationDialog", &DefaultPauseScreen::ShowBackToMenuConfirmationDialog);
    ops.add("openControlDialog", &DefaultPauseScreen::openControlDialog);
    ops.add("closeControlDialog", &DefaultPauseScreen::closeControlDialog);
    ops.add("openSMDialog", &DefaultPauseScreen::openSMDialog);
    ops.add("closeSMDialog", &DefaultPauseScreen::closeSMDialog);
    ops.add("WatchVideoAdsClicked", &DefaultPauseScreen::WatchVideoAdsClicked);
    ops.add("WatchVideoAdsForLevelClicked", &DefaultPauseScreen::WatchVideoAdsForLevelClicked);
}

} // namespace game
