#pragma once
// AlertDialogManager: the shared message box of every menu. Callers describe the next alert in the
// static request fields and then open the template; the alert reads them when it is created. With a
// mode unlock pending it becomes the mode-unlock offer (1000 coins, or two rewarded ads).
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class AlertDialogManager : public engine::ComponentOf<AlertDialogManager> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/AlertDialog";
    static constexpr int kModeUnlockCoins = 1000;
    static constexpr int kModeUnlockAds = 2;
    static constexpr float kBounceSeconds = 0.6f;
    static constexpr float kPictureDelay = 0.1f;

    // --- The request for the next alert (read when it is created) ---
    static inline std::string descriptionText{};
    static inline int Video = 0;      // 1: video icon and close button, no unlock panel
    static inline int coinAdded = 0;  // 1 (without Video): coin icon and close button, no unlock panel
    static inline bool isKnockoutClick = false;  // show the knockout mode's picture
    static inline bool isArcadeClick = false;    // show the endless run's picture
    static inline bool enableCloseButton = false;
    static inline bool shouldShowCoinWidget = false;
    // Raised by the OK button; the close button drops every subscriber.
    static inline engine::Event<> AlertDialogConfirmButtonClicked{"AlertDialogManager.AlertDialogConfirmButtonClicked"};
    // The open alert (a second alert replaces it).
    static inline engine::Handle<AlertDialogManager> Share{};

    engine::Handle<engine::Object> cardimg;         // the picture card
    engine::Handle<engine::Text> descriptionLabel;
    engine::Handle<engine::Text> adNum;             // rewarded ads still needed
    engine::Handle<engine::Text> coinNum;           // the coin price
    engine::Handle<engine::Object> closeButton;
    engine::Handle<engine::Object> unlockEpisode;   // the unlock panel: child 1 pays coins, child 2 plays an ad
    engine::Handle<engine::Image> videoIcon;
    engine::Handle<engine::Image> coinIcon;
    engine::Handle<engine::Object> alertBoxBody;    // the box that bounces in
    engine::Handle<engine::Image> belt;             // the belt or mode picture

    // Opens the alert as the request fields describe it; null (logged under `who`) without the
    // template.
    static engine::Handle<AlertDialogManager> open(const std::string& who);
    // The open alert's root goes; nothing when no alert is open.
    static void closeOpen();

    void onWake() override;

    void okButtonClicked();
    void closeButtonClicked();
    void unlockModeCoins();
    void unlockModeAds();
    // The picture of the alert, a moment after it opened.
    void Delay();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<AlertDialogManager>& ops);

private:
    void offerModeUnlock();
    void bounceIn();
    void showIconOfRequest();
    void showPicture(const std::string& sprite);
    void setUnlockButtonsInteractable(bool on);
    void closeRoot();
};

} // namespace game
