#pragma once
// Products, purchases and the store's answers.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class ProductKind { Consumable, NonConsumable };
std::string_view kindName(ProductKind kind);

struct ProductDefinition {
    std::string id;
    ProductKind kind = ProductKind::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceText;  // plain decimal, "0.99"
    std::int64_t priceMicros = 0;    // the same price in millionths, for exact arithmetic
    std::string isoCurrencyCode;
    std::string title;
};

struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    std::string transactionId;  // of the latest purchase of this product in this run
    bool hasReceipt = false;
};

struct Purchase {
    std::string productId;
    std::string transactionId;
    ProductKind kind = ProductKind::Consumable;
    bool restored = false;  // delivered again by a restore
};

enum class InitFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
std::string_view reasonName(InitFailureReason reason);
std::string_view reasonName(PurchaseFailureReason reason);
std::optional<PurchaseFailureReason> parsePurchaseFailureReason(std::string_view name);

// Complete: the game has granted it; the store forgets it. Pending: not granted yet; the store
// keeps it and delivers it again at the next start until it is confirmed.
enum class PurchaseAnswer { Complete, Pending };

struct StoreListener {
    std::function<void()> initialised;
    std::function<void(InitFailureReason, const std::string& message)> initialiseFailed;
    std::function<PurchaseAnswer(const Purchase&)> processPurchase;
    std::function<void(const Product&, PurchaseFailureReason)> purchaseFailed;
};

// What the store sells, as the store's own console lists it.
struct StoreCatalogueEntry {
    std::string id;
    std::string priceText;
    std::int64_t priceMicros = 0;
    std::string currency;
    std::string title;
    bool available = true;
};

// The platforms whose stores deliver owned products again only when the game asks for a restore
// (Apple phones and desktops); the others deliver them at every start by themselves.
bool restoresOnlyOnRequest(std::string_view platform);

// "0.99" as 990000; nothing for anything that is not a plain decimal with at most six places.
std::optional<std::int64_t> parsePriceMicros(std::string_view text);

} // namespace sdk
