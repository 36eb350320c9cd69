#pragma once
// InAppDialogListener: the offer dialogs. One component serves every dialog that sells the
// non-consumables (remove ads, all fighters, all belts, all levels, all modes, the premium offer)
// and the 10000-coin pack; the name of the object it sits on says which prices the dialog shows.
//
// The purchaser's product table grants each product whenever the store delivers it. A success
// operation here is what the player sees of it: the notice or the coin alert, and the open player
// selection's locks, shown whether the dialog is still open or not; the dialog's own steps (its
// buttons, its closing) only while it is open.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class InAppDialogListener : public engine::ComponentOf<InAppDialogListener> {
public:
    static constexpr const char* kCharacterUnlockPath = "SubMenus/CharacterUnlockPopup";
    static constexpr const char* kRemoveAdsPath = "SubMenus/RemoveAdsPopup";
    static constexpr const char* kVipPath = "SubMenus/VIPMembershipPopup";
    static constexpr const char* kOfferStorePath = "SubMenus/Store";

    // Purchase buttons, made non-interactable by their purchase; any may be unset.
    engine::Handle<engine::Button> removeAdsBtn;
    engine::Handle<engine::Button> unlockFighterBtn;
    engine::Handle<engine::Button> unlockBeltsBtn;
    engine::Handle<engine::Button> unlockAllBtn;
    // Layout objects of the template; the component does not use them.
    engine::Handle<engine::Object> panelParent;
    engine::Handle<engine::Object> buttonParent;
    std::vector<engine::Handle<engine::Object>> panels;
    engine::Handle<engine::Text> discountPrice;  // the doubled price beside the offer
    std::vector<engine::Handle<engine::Text>> priceTexts;

    void onFirstFrame() override;
    void onFrame() override;

    // The prices the object's name asks for; "BUY" while the purchaser is not ready.
    void LocalisePrices();

    void RemoveAds();
    void RemoveAds1();
    void BuyAllCharacter();
    void BuyAllCharacter1();
    void UnlockAllBelts();
    void UnlockAllLevels();
    void UnlockAllModes();
    void BuyCoins10000();
    void UnlockPreiumOffer();
    void UnlockPreiumOffer1();

    void onSuccessPurchaseRemoveAds();
    void onSuccessPurchaseRemoveAds1();
    void onSuccessPurchaseCharacters();
    void onSuccessPurchaseCharacters1();
    void onSuccessPurchaseBelts();
    void onSuccessPurchaseLevels();
    void onSuccessPurchaseModes();
    void onSuccessPurchaseCoins6();
    void onSuccessPurchasePreiumOffer();
    void onSuccessPurchasePreiumOffer1();

    void GoBack();
    void BackHome();
    void CloseDialog();
    // The main menu, unless one is open already; the dialog closes either way.
    void BackToMainMenu();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<InAppDialogListener>& ops);

    struct Sale;

private:
    void fillPrices();
    void buy(const Sale& sale);
    void closeDialog();

    bool pricesFromStore_ = false;  // the prices came from a ready purchaser, not "BUY"
};

} // namespace game
