#pragma once
// DefaultPauseScreen: the pause screen of every fight. While it is up the HUD, the banner and the
// canvas scaler are off and a loading advert may come first; it offers resume, the main menu
// behind a confirmation, the store link, a rewarded offers panel and two help dialogs (controls
// and special moves). In knockout missions 6 to 8 it rearranges the pad's buttons around the pause.
// Its sub-screens follow the framework's scheme: one shown at a time, each with its own step.
//
// The fight goes on however the screen closes: the resume button, or the pause key, which closes
// it without the button; either way the HUD and the mission buttons come back.
#include <vector>

#include "fight/PauseScreen.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class DefaultPauseScreen : public engine::ComponentOf<DefaultPauseScreen, PauseScreen> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/PauseScreen";

    static inline engine::Handle<DefaultPauseScreen> Share{};
    // The HUD, hidden while the fight is paused.
    static inline engine::Handle<engine::Object> hud{};

    engine::Handle<fightkit::FightScreen> backToMenuConfirmationDialog;
    std::vector<engine::Handle<fightkit::FightScreen>> screens;
    int currentScreen = 0;
    bool confirmationDialogVisible = false;
    engine::Handle<engine::Object> confirmDialog;
    engine::Handle<engine::Object> controlDialog;
    engine::Handle<engine::Object> specialMovesDialog;
    engine::Handle<engine::Object> Offers;

    void onWake() override;
    void onFirstFrame() override;
    void onDestroyed() override;

    // --- The framework's screen ---
    void DoFixedUpdate() override;
    void OnHide() override;
    void OnShow() override;
    void SelectOption(int option, int player) override;
    using PauseScreen::IsVisible;

    // --- Pause ---
    void GoToMainMenu() override;
    void ResumeGame() override;

    // --- Sub-screens ---
    void HideBackToMenuConfirmationDialog() {}
    void HideBackToMenuConfirmationDialogMenu();
    void GoToScreen(int index);
    void ShowBackToMenuConfirmationDialog();
    void HideScreen(const engine::Handle<fightkit::FightScreen>& screen);
    bool IsVisible(const engine::Handle<fightkit::FightScreen>& screen) const;
    void ShowScreen(const engine::Handle<fightkit::FightScreen>& screen);

    // --- Dialogs and offers ---
    void openControlDialog();
    void closeControlDialog();
    void openSMDialog();
    void closeSMDialog();
    // A rewarded advert for 50 coins; the reward hides the offers panel.
    void WatchVideoAdsClicked();
    // A rewarded advert for the next map level; the reward hides the offers panel.
    void WatchVideoAdsForLevelClicked();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<DefaultPauseScreen>& ops);

private:
    // The fight going on again: the HUD, the scaler and the mission buttons back.
    void resumeFight();
    bool validScreen(int index) const;
    bool closedByButton_ = false;
};

} // namespace game
