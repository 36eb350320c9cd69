#pragma once
// StoreMenuListener: the coin store. Five coin packs by in-app purchase and two rewarded-ad buttons
// that pay coins through the reward hub, on two tabs (coins, and energy, which the game does not
// sell). It opens over whatever screen sent the player here and closes with its back button.
//
// A pack is paid by the purchaser's product table whenever the store delivers it; the pack's
// success operation only refreshes the header and shows the coin alert, so it works as well after
// the store has closed.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class StoreMenuListener : public engine::ComponentOf<StoreMenuListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/StoreMenu";
    static constexpr int kPacks = 5;

    // The store created last.
    static inline engine::Handle<StoreMenuListener> share{};

    engine::Handle<engine::Object> coinsParent;
    engine::Handle<engine::Object> EnergyParent;
    std::vector<engine::Handle<engine::Text>> priceTexts;  // entry i: coin pack i

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    // Price text i from the store, "BUY" while the purchaser is not ready.
    void LocalisePrices();
    void OnCoinsBtnClick();
    void OnEnergyBtnClick();
    void BuyCoins500();
    void BuyCoins1000();
    void BuyCoins1200();
    void BuyCoins1800();
    void BuyCoins2000();
    void onSuccessPurchaseCoins0();
    void onSuccessPurchaseCoins1();
    void onSuccessPurchaseCoins2();
    void onSuccessPurchaseCoins3();
    void onSuccessPurchaseCoins5();
    void OnAdClick();
    void OnAdClick2();
    void OnBack();

    // The header's coins and the coin alert of a pack of that many coins; needs no open store.
    static void coinsBought(int coins, const char* who);

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<StoreMenuListener>& ops);

private:
    void buy(int pack);
    // A menu screen is open beneath the store: closing the store shows it.
    bool screenBeneath() const;

    bool pricesFromStore_ = false;  // the prices came from a ready purchaser, not "BUY"
};

} // namespace game
