#include "platform/sdk/Outcomes.hpp"

#include <array>
#include <utility>

namespace sdk {

namespace {

// N is written out at each table and must grow with it: an entry too many does not compile, while
// one too few leaves an empty word paired with the enumerator of value zero.
template <class E, std::size_t N>
using WordTable = std::array<std::pair<std::string_view, E>, N>;

constexpr WordTable<AdOutcome, 5> kAdWords{{
    {"fill", AdOutcome::Fill},
    {"nofill", AdOutcome::NoFill},
    {"fail", AdOutcome::ShowFailure},
    {"close-without-reward", AdOutcome::CloseWithoutReward},
    {"silent", AdOutcome::Silent},
}};

constexpr WordTable<PurchaseOutcome, 2> kPurchaseWords{{
    {"ok", PurchaseOutcome::Succeed},
    {"fail", PurchaseOutcome::Fail},
}};

constexpr WordTable<ConsentOutcome, 4> kConsentWords{{
    {"yes", ConsentOutcome::Given},
    {"no", ConsentOutcome::Refused},
    {"error", ConsentOutcome::Error},
    {"silent", ConsentOutcome::Silent},
}};

constexpr WordTable<AdKind, 5> kKindWords{{
    {"banner", AdKind::Banner},
    {"interstitial", AdKind::Interstitial},
    {"rewarded", AdKind::Rewarded},
    {"static", AdKind::Static},
    {"app-open", AdKind::AppOpen},
}};

constexpr WordTable<AdQuirk, 4> kAdQuirkWords{{
    {"reward-after-close", AdQuirk::RewardAfterClose},
    {"duplicate-callbacks", AdQuirk::DuplicateCallbacks},
    {"late-callbacks", AdQuirk::LateCallbacks},
    {"pauses-app", AdQuirk::PausesApplication},
}};

constexpr WordTable<PurchaseQuirk, 2> kPurchaseQuirkWords{{
    {"duplicate-deliveries", PurchaseQuirk::DuplicateDeliveries},
    {"lost-confirmations", PurchaseQuirk::LostConfirmations},
}};

template <class E, std::size_t N>
std::vector<E> values(const WordTable<E, N>& table) {
    std::vector<E> out;
    for (const auto& entry : table) out.push_back(entry.second);
    return out;
}

// The match is exact and case-sensitive: "fill" gives AdOutcome::Fill, while "Fill" gives nullopt.
template <class E, std::size_t N>
std::optional<E> parse(const WordTable<E, N>& table, std::string_view word) {
    for (const auto& [w, value] : table)
        if (w == word) return value;
    return std::nullopt;
}

// The view points at a string literal, so it stays valid after the call. An enumerator missing
// from its table comes out as "?", which no table lists as a word.
template <class E, std::size_t N>
std::string_view word(const WordTable<E, N>& table, E value) {
    for (const auto& [w, v] : table)
        if (v == value) return w;
    return "?";
}

// The bar goes in only once out holds something, so kPurchaseWords gives "ok|fail" with no bar at
// either end.
template <class E, std::size_t N>
std::string words(const WordTable<E, N>& table) {
    std::string out;
    for (const auto& entry : table) {
        if (!out.empty()) out += '|';
        out += entry.first;
    }
    return out;
}

} // namespace

std::optional<AdOutcome> parseAdOutcome(std::string_view w) { return parse(kAdWords, w); }
std::optional<PurchaseOutcome> parsePurchaseOutcome(std::string_view w) { return parse(kPurchaseWords, w); }
std::optional<ConsentOutcome> parseConsentOutcome(std::string_view w) { return parse(kConsentWords, w); }
std::optional<AdKind> parseAdKind(std::string_view w) { return parse(kKindWords, w); }
std::optional<AdQuirk> parseAdQuirk(std::string_view w) { return parse(kAdQuirkWords, w); }
std::optional<PurchaseQuirk> parsePurchaseQuirk(std::string_view w) { return parse(kPurchaseQuirkWords, w); }
std::string_view wordOf(AdOutcome o) { return word(kAdWords, o); }
std::string_view wordOf(PurchaseOutcome o) { return word(kPurchaseWords, o); }
std::string_view wordOf(ConsentOutcome o) { return word(kConsentWords, o); }
std::string_view wordOf(AdKind k) { return word(kKindWords, k); }
std::string_view wordOf(AdQuirk q) { return word(kAdQuirkWords, q); }
std::string_view wordOf(PurchaseQuirk q) { return word(kPurchaseQuirkWords, q); }
std::string adOutcomeWords() { return words(kAdWords); }
std::string purchaseOutcomeWords() { return words(kPurchaseWords); }
std::string consentOutcomeWords() { return words(kConsentWords); }
std::string adKindWords() { return words(kKindWords); }
std::string adQuirkWords() { return words(kAdQuirkWords); }
std::string purchaseQuirkWords() { return words(kPurchaseQuirkWords); }

// Built at the first call and kept until the program ends, so callers may hold the reference. A
// row added to kKindWords appears here by itself, in table order.
const std::vector<AdKind>& allAdKinds() {
    static const std::vector<AdKind> all = values(kKindWords);
    return all;
}
const std::vector<AdQuirk>& allAdQuirks() {
    static const std::vector<AdQuirk> all = values(kAdQuirkWords);
    return all;
}
const std::vector<PurchaseQuirk>& allPurchaseQuirks() {
    static const std::vector<PurchaseQuirk> all = values(kPurchaseQuirkWords);
    return all;
}

} // namespace sdk
