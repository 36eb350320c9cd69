#pragma once
// RemoveBreakTimeVideoDialogListener: the break-advert dialog. Its box scales in on the real-time
// clock, then it opens the loading advert and stands the game still; closing it opens the round-up
// scoring screen. However it goes away, the game runs again.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class RemoveBreakTimeVideoDialogListener : public engine::ComponentOf<RemoveBreakTimeVideoDialogListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/RemoveBreakTimeVideoDialog";
    static constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
    static constexpr float kScaleInSeconds = 0.6f;

    engine::Handle<engine::Object> alertBoxBody;

    void onWake() override;
    void onDestroyed() override;

    void pauseGame();
    void closeDialogButtonClicked();
    // The purchase controls of the layout; this dialog sells nothing.
    void confirmPurchaseButtonClicked() {}
    void InappPurchaseSuccessfull(const std::string&) {}

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<RemoveBreakTimeVideoDialogListener>& ops);
};

} // namespace game
