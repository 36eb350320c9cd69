#pragma once
// MainMenuListener: the hub screen from which the player reaches every mode, the gear and the
// shops. Behind the buttons stands the current fighter's model; on the first main menu of a run the
// equipped glove goes onto the fighter's fight model, with its damage factor.
//
// `Share` keeps pointing at the last main menu after it closes: the versus screen reads `mainmenu`
// through it, and the side-mode rewards close the main menu through it.
//
// A button that leaves for another screen keeps the main menu (and the header) while that screen's
// template is not there, and logs it: the player is never left on an empty screen.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Animator.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/ui/Image.hpp"

namespace game {

class MainMenuListener : public engine::ComponentOf<MainMenuListener> {
public:
    static constexpr const char* kTemplatePath = "Menus/MainMenu";
    static inline engine::Handle<MainMenuListener> Share{};

    // The three side modes; each has a lock icon whose button carries an offer badge.
    enum class SideMode { SelfDefence, StackBreaker, PracticeMachine };
    // Whether the mode plays now (else its button asks for a rewarded unlock).
    static bool sideModeOpen(SideMode mode);
    // Whether its lock icon shows; the belt purchase opens two modes but hides no icon.
    static bool sideModeLockShown(SideMode mode);
    // The knockout ladder and the endless run open together.
    static bool knockoutOpen();

    engine::Handle<engine::Object> MusicText;   // music credit, shown for 3 s
    engine::Handle<engine::Object> rightGlove;  // bones of the fight model, found by name
    engine::Handle<engine::Object> leftGlove;
    engine::Handle<engine::Image> belt;
    engine::Handle<engine::Object> adsBtn;
    engine::Handle<engine::Object> playButton;  // moves under the tutorial highlight on the first play
    engine::Handle<engine::Object> selfDefLock;  // its button's child 2 is the offer badge
    engine::Handle<engine::Object> stackLock;    // its button's child 0 is the offer badge
    engine::Handle<engine::Object> robotLock;    // its button's child 5 is the offer badge
    engine::Handle<engine::Object> extracoins;
    engine::Handle<engine::Image> tutorialImage;
    engine::Handle<engine::Object> tutorialPointer;
    engine::Handle<engine::Object> dailyRewardCanvas;  // its first child is the visible panel
    engine::Handle<engine::Object> multiPlayerPenalParent;
    engine::Handle<engine::Image> cp_Icon;
    std::vector<std::string> cp_Images;  // sprites of the promoted games, by promotion order
    bool mainmenu = false;               // set by the quick start
    engine::Handle<engine::Animator> anim1;
    std::vector<std::shared_ptr<engine::Material>> materials;  // by glove number
    engine::Handle<engine::Object> player1;
    engine::Handle<engine::Object> basePlayer;

    void onWake() override;
    void onEnabled() override;
    void onFirstFrame() override;

    // --- Buttons ---
    void GotoModeSelectionMenu();
    void quickStartButtonClicked();
    void GoToCareerModeScreen();
    void MultiEnemiesButtonClicked();
    void MultiplayerMode();
    void HyperMode();
    void StackBreakerMode();
    void PracticeLevelAnimatorController();
    void GlovesMenu();
    void editPlayerButtonClicked();
    void OnStoreButton();
    void OfferMenu();
    void SpinningWheelClicked();
    void settingButtonClicked();
    void ShowDailyReward();
    void RemoveAds1();
    void onSuccessPurchaseRemoveAds1();
    void WatchVideoAdsClicked();
    void GetExtraCoins();
    void clearAllClicked();
    void CrossPromoClick();
    void RateUsButtonClicked();
    void moreGames();
    void MoreGamesLink();
    void VideoChannelLink();
    void SocialPageLink();
    void MusicCreditClicked();
    void MusicCreditClicked2();
    void SoundOnOff(int muted);
    void ChangeAnimation();
    void PlayAnimationWithDelay();

    // --- Internal steps ---
    void ChangePlayerGLove();
    engine::Routine InternetCheck();
    void checkInternetFile(std::function<void(bool)> answer);

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<MainMenuListener>& ops);

private:
    // The start steps, in order; each is guarded on its own so one failure skips only itself.
    void showBanner();
    void offerVipMembership();
    void applyGloveOncePerRun();
    void resetRunState();
    void endOnboardingAfterMap();
    void showSideModeLocks();
    void enterVersusMode();
    void showBeltBadge();
    void recordMenuState();
    void refreshHeader();
    void hideAdsButtonWithoutAds();
    void highlightFirstPlay();
    void rebuildAvatar();
    void drawCrossPromotion();
    void hideDailyRewardOnFirstPlay();
    void standFighter();
    void resetPauseAds();

    void onInternetAnswer(bool connected);
    // True when the screen's template is there; else logs under `who` and the main menu stays.
    bool screenThere(std::string_view who, const char* path) const;
    // Opens the screen and closes the main menu.
    engine::Handle<engine::Object> openInstead(const char* path);
    void close();
    void openAlert(const std::string& text);
    void openLink(std::string_view who, const char* setting);
    void playOnStand(const std::string& state, std::string_view who);
    void launchSideMode(SideMode mode, std::string_view who);
};

} // namespace game
