#pragma once
// The in-app purchase store: the game registers its consumable and non-consumable products, the
// store answers with the ones its catalogue sells (price, currency, availability), runs purchases
// with transaction ids and delivers each purchase until the game confirms it. Owned
// non-consumables, unconfirmed purchases and the purchase under way are remembered on the device,
// as the store's own servers would remember them: a purchase under way when the game was killed
// is charged all the same and delivered at the next start. At each start the store delivers the
// unconfirmed purchases again and, on the platforms whose stores do so, every owned
// non-consumable too; elsewhere a restore delivers those.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/Outcomes.hpp"
#include "platform/sdk/PurchaseTypes.hpp"
#include "platform/sdk/SdkStateFile.hpp"

namespace sdk {

class SdkContext;

class PurchaseStore {
public:
    // stateFile empty: nothing survives the run.
    PurchaseStore(SdkContext& context, std::filesystem::path stateFile);

    void setOutcome(PurchaseOutcome outcome) { outcome_ = outcome; }
    PurchaseOutcome outcome() const { return outcome_; }
    void setFailureReason(PurchaseFailureReason reason) { failureReason_ = reason; }
    void setAvailable(bool available) { available_ = available; }

    // Asynchronous. On success, purchases still waiting for confirmation are delivered again, and
    // so are the owned non-consumables where the platform's store does that by itself.
    void initialise(const std::vector<ProductDefinition>& products, StoreListener listener);
    bool isInitialised() const { return state_ == State::Ready; }

    // The registered products the store sells; null for any other id.
    const Product* product(std::string_view id) const;
    const std::vector<Product>& products() const { return products_; }

    // The answer comes later through the listener: processPurchase or purchaseFailed. Refused
    // while another purchase is under way, and for a consumable whose last purchase is unconfirmed.
    void purchase(const std::string& productId);
    // Completes a purchase the game answered Pending to.
    void confirmPendingPurchase(const std::string& transactionId);
    const std::vector<Purchase>& pendingPurchases() const { return pending_; }
    // Delivers every owned non-consumable again through processPurchase, then answers done.
    void restoreTransactions(std::function<void(bool ok, const std::string& error)> done);
    bool owns(std::string_view productId) const;

private:
    enum class State { Stopped, Starting, Ready };
    struct Owned {
        std::string productId;
        std::string transactionId;
    };

    void finishInitialise(std::vector<ProductDefinition> requested);
    void deliver(const Purchase& purchase);
    void deliverOnce(const Purchase& purchase);
    bool awaitsConfirmation(std::string_view productId) const;
    void complete(const Purchase& purchase);
    void failPurchase(const std::string& productId, PurchaseFailureReason reason, double delay);
    Product* findProduct(std::string_view id);
    std::string nextTransactionId();
    void loadState();
    void saveState() const;

    SdkContext& context_;
    SdkStateFile stateFile_;
    PurchaseOutcome outcome_;
    PurchaseFailureReason failureReason_;
    bool available_;
    State state_ = State::Stopped;
    StoreListener listener_;
    std::vector<Product> products_;
    std::vector<Purchase> pending_;
    std::vector<Owned> owned_;
    std::optional<Purchase> inFlight_;  // the purchase under way: charged, not yet delivered
    bool failing_ = false;              // a purchase under way that the script fails
    long long transactionCounter_ = 0;
};

} // namespace sdk
