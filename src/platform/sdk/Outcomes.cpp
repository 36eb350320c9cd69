#include "platform/sdk/Outcomes.hpp"

#include <array>
#include <utility>

namespace sdk {

namespace {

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

template <class E, std::size_t N>
std::optional<E> parse(const WordTable<E, N>& table, std::string_view word) {
    for (const auto& [w, value] : table)
        if (w == word) return value;
    return std::nullopt;
}

template <class E, std::size_t N>
std::string_view word(const WordTable<E, N>& table, E value) {
    for (const auto& [w, v] : table)
        if (v == value) return w;
    return "?";
}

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
std::string_view wordOf(AdOutcome o) { return word(kAdWords, o); }
std::string_view wordOf(PurchaseOutcome o) { return word(kPurchaseWords, o); }
std::string_view wordOf(ConsentOutcome o) { return word(kConsentWords, o); }
std::string adOutcomeWords() { return words(kAdWords); }
std::string purchaseOutcomeWords() { return words(kPurchaseWords); }
std::string consentOutcomeWords() { return words(kConsentWords); }

} // namespace sdk
