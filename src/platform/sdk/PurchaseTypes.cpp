/*
 * Gives the store's enums their printed and saved names, reads purchase failure reasons back from
 * those names, and turns price texts into whole millionths without going through floating point.
 */
#include "platform/sdk/PurchaseTypes.hpp"

#include <array>
#include <limits>

namespace sdk {

namespace {

// Indexed by the enum's value in both directions, so the order must follow PurchaseFailureReason;
// a name out of place would print and parse as another reason.
constexpr std::array<std::string_view, 8> kPurchaseFailureNames{
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable", "SignatureInvalid",
    "UserCancelled", "PaymentDeclined", "DuplicateTransaction", "Unknown"};

} // namespace

// The purchase store also writes these words to its saved state, so changing one makes purchases
// saved earlier unreadable.
std::string_view kindName(ProductKind kind) {
    return kind == ProductKind::Consumable ? "consumable" : "non-consumable";
}

std::string_view reasonName(InitFailureReason reason) {
    static constexpr std::array<std::string_view, 3> kNames{"PurchasingUnavailable", "NoProductsAvailable",
                                                            "AppNotKnown"};
    return kNames[static_cast<std::size_t>(reason)];
}

std::string_view reasonName(PurchaseFailureReason reason) {
    return kPurchaseFailureNames[static_cast<std::size_t>(reason)];
}

std::optional<PurchaseFailureReason> parsePurchaseFailureReason(std::string_view name) {
    for (std::size_t i = 0; i < kPurchaseFailureNames.size(); ++i)
        if (kPurchaseFailureNames[i] == name) return static_cast<PurchaseFailureReason>(i);
    return std::nullopt;
}

bool restoresOnlyOnRequest(std::string_view platform) { return platform == "iOS" || platform == "macOS"; }

// "0.99" leaves whole 0, fraction 99 and places 2, and four more tens make it 990000. "5" gives
// 5000000, while ".5", "5." and "-1" give nothing.
std::optional<std::int64_t> parsePriceMicros(std::string_view text) {
    constexpr int kPlaces = 6;
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int places = -1;  // -1 until the decimal point
    bool digits = false;
    for (const char c : text) {
        if (c == '.') {
            if (places >= 0 || !digits) return std::nullopt;
            places = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        const int d = c - '0';
        if (places < 0) {
            if (whole > (std::numeric_limits<std::int64_t>::max() / 1'000'000 - d) / 10) return std::nullopt;
            whole = whole * 10 + d;
            digits = true;
        } else {
            if (++places > kPlaces) return std::nullopt;
            fraction = fraction * 10 + d;
        }
    }
    if (!digits || places == 0) return std::nullopt;
    // A price without a point has a fraction of 0, so the padding leaves it at 0.
    for (int p = places < 0 ? 0 : places; p < kPlaces; ++p) fraction *= 10;
    return whole * 1'000'000 + fraction;
}

} // namespace sdk
