#pragma once
// Purchaser: the one manager of in-app purchases. It registers the game's products with the store,
// answers display prices, starts purchases with the "InAppLoadingMenu" overlay on screen, grants
// every purchase the store delivers, reports it to analytics and attribution, then runs the
// success operation of the request it belongs to (the calling screen's own steps), and restores
// owned products where the platform allows it.
//
// What a product grants is the grant registered for it at start-up (PurchaseGrants), whoever asked
// for it and whenever it arrives: bought now, delivered again at start-up, restored, or late. Each
// transaction is granted once: the grant's writes and the record of its transaction id go into
// one flush of the store, and only once that flush has landed is the purchase confirmed to the
// purchase store. A delivery whose transaction is on record is confirmed without a second grant; a
// grant that fails, or a flush that fails, leaves the purchase unconfirmed, so the store delivers
// it again. A kill at any point never loses a paid purchase and never pays one twice.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/sdk/PurchaseTypes.hpp"

namespace game {

class GrantWrites;

class Purchaser : public engine::ComponentOf<Purchaser> {
public:
    using SuccessOperation = std::function<void()>;
    using Grant = std::function<void(GrantWrites&)>;

    // The transaction ids granted so far, joined by ",".
    static constexpr const char* kGrantedTransactionsKey = "GrantedTransactionIds";
    // Written once the test fault below has fired, so it fires once per save.
    static constexpr const char* kGrantFaultKey = "TestFaultFirstGrantFailed";

    // Positions in the active product lists; PurchaseGrants says what each grants.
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
    // The product of the latest request that reached the store.
    std::string inAppToBuy;
    // A test fault, off in the shipped settings: the first grant on a save throws.
    bool failFirstGrant = false;

    // What the product grants at each of its deliveries; afterSaved runs once the grant is saved.
    void registerGrant(const std::string& productId, Grant grant, std::function<void()> afterSaved = {});
    bool hasGrant(const std::string& productId) const;
    bool isGranted(const std::string& transactionId) const;

    // Starts a purchase. The product's registered grant pays for it when the store delivers it;
    // OnSuccess (the screen's own steps) then runs for this request only. Refused (logged) while
    // another purchase is with the store, so a second tap never charges twice.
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
    struct Registered {
        Grant grant;
        std::function<void()> afterSaved;
    };
    enum class Settled { Granted, GrantedBefore, Kept };

    void InitializePurchasing();
    // Grants the purchase unless its transaction is on record, and saves; Kept: not safe to confirm.
    Settled settle(const sdk::Purchase& purchase);
    // The grant's writes and the transaction's record, or nothing at all when the grant fails.
    bool runGrant(const Registered& registered, const sdk::Purchase& purchase);
    void recordGranted(const std::string& transactionId);
    // Flushes the store; true once nothing is left unsaved.
    bool saved(const std::string& what);
    void report(const sdk::Purchase& purchase) const;
    std::string price(const std::string& id, int factor) const;
    void showLoadingMenu();
    void closeLoadingMenu();

    std::optional<Request> request_;
    std::map<std::string, Registered> grants_;
    engine::Handle<engine::Object> loadingMenu_;
};

} // namespace game
