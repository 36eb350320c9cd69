#pragma once
// CoinsAlertDialog: the not-enough-coins panel. It says how many coins the player was short of and
// offers free coins for a rewarded ad, or the store.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class CoinsAlertDialog : public engine::ComponentOf<CoinsAlertDialog> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/CoinsAlertDialog";
    // Set by the flow that found too few coins, before it opens the panel or the store.
    static inline int requiredCoins = 0;

    engine::Handle<engine::Text> requiredCoinsLabel;

    void onFirstFrame() override;

    // A rewarded ad for free coins. The panel asks for its own reward: an ad here never pays out
    // whatever another screen asked for last.
    void WatchVideoAdsClicked();
    void OnClickShop();
    void exitButton();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<CoinsAlertDialog>& ops);
};

} // namespace game
