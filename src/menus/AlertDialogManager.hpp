#pragma once
// AlertDialogManager: the shared message box of every menu. Callers describe the next alert in the
// static request fields and then open the template; the alert reads them when it is created. With a
// mode unlock pending it becomes the mode-unlock offer (1000 coins, or two rewarded ads).
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class AlertDialogManager : public engine::ComponentOf<AlertDialogManager> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/AlertDialog";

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

    void onWake() override;
};

} // namespace game
