#pragma once
// Purchaser: the one manager of in-app purchases. It registers the game's products with the store,
// answers display prices, starts purchases with the "InAppLoadingMenu" overlay on screen, matches
// each purchase the store delivers against the request it was asked for, runs that request's
// success operation (the calling screen's grant), reports the purchase to analytics and
// attribution, and restores owned products where the platform allows it.
//
// A purchase is confirmed to the store only once its grant is on disk: the success operation
// returns, the purchaser flushes the store, and only then tells the store the purchase is done.
// A purchase that matches no request, or whose success operation throws, stays unconfirmed, so
// the store keeps it and delivers it again; a kill at any point never loses a paid purchase.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/sdk/PurchaseTypes.hpp"

namespace game {

class Purchaser : public engine::ComponentOf<Purchaser> {
public:
    using SuccessOperation = std::function<void()>;

    // Positions in the active product lists, with what the calling screen grants for them.
    enum class Consumable { Coins500 = 0, Coins1000 = 1, Coins1200 = 2, Coins1800 = 3, Coins2000 = 4, Coins10000 = 5 };
    enum class NonConsumable { RemoveAds = 0, AllFighters = 1, AllBelts = 2, Premium = 3, AllLevels = 4, AllModes = 5, Gloves = 6 };
    static constexpr std::size_t kConsumablesInUse = 6;
    static constexpr std::size_t kNonConsumablesInUse = 7;
    static constexpr const char* kNotForSale = "BUY";

    // The purchaser that woke last; the store's answers go to it.
    static inline engine::Handle<Purchaser> Instance{};

    // The configured lists (the scene sets them from the settings before the purchaser wakes).
    std::vector<std::string> AndroidInAppIds_Consumable{"inapp.100Coins"};
    std::vector<std::string> AndroidInAppIds_NonConsumable{"inapp.removeads"};
    // The active lists, copied from the configured ones when the purchaser wakes.
    std::vector<std::string> InAppIds_Consumable;
    std::vector<std::string> InAppIds_NonConsumable;
    // The product of the latest request.
    std::string inAppToBuy;

    // Starts a purchase; OnSuccess runs for this request only, once the store delivers it. A
    // request without one grants nothing. A new request replaces one still waiting for the store.
    void BuyProductID(const std::string& productId, SuccessOperation OnSuccess);
    void BuyConsumable(Consumable position, SuccessOperation OnSuccess);
    void BuyNonConsumable(NonConsumable position, SuccessOperation OnSuccess);
    // The store id at a position, or empty (logged) when the list is shorter.
    std::string consumableId(Consumable position) const;
    std::string nonConsumableId(NonConsumable position) const;

    // "0.99 USD" in the device's number format; "BUY" before the store is up or for an unknown id.
    std::string GetProductInfo(const std::string& id) const;
    // The same at twice the price, shown beside an offer.
    std::string GetProductInfoDiscount(const std::string& id) const;
    void RestorePurchases();
    bool IsInitialized() const;
    // A request is waiting for the store's answer.
    bool isPurchasing() const { return request_.has_value(); }

    // ---------------------------------------------------------------- the store's listener
    void OnInitialized();
    void OnInitializeFailed(sdk::InitFailureReason reason, const std::string& message);
    sdk::PurchaseAnswer ProcessPurchase(const sdk::Purchase& purchase);
    void OnPurchaseFailed(const sdk::Product& product, sdk::PurchaseFailureReason reason);

    void onWake() override;
    void onFirstFrame() override;
    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<Purchaser>& ops);

private:
    struct Request {
        std::string productId;
        SuccessOperation onSuccess;
    };

    void InitializePurchasing();
    // Runs the request's grant and saves it; false when there is nothing safe to confirm.
    bool grant(const Request& request, const sdk::Purchase& purchase);
    void report(const sdk::Purchase& purchase) const;
    std::string price(const std::string& id, int factor) const;
    void showLoadingMenu();
    void closeLoadingMenu();

    std::optional<Request> request_;
    engine::Handle<engine::Object> loadingMenu_;
};

} // namespace game
