/*
 * Turns the "sdk" section of the settings into one SdkSettings value. Each helper fills a struct
 * that already holds its defaults and passes the current value as the fallback, so an absent
 * setting keeps its default. Words, prices and timings that do not fit are turned down through
 * reject, which names the setting. The result is built in a local, so a throw part-way leaves the
 * caller with nothing half read.
 */
#include "platform/sdk/SdkSettings.hpp"

#include <array>
#include <utility>

#include "platform/engine/Settings.hpp"

namespace sdk {

namespace {

// The stand-ins' waits: a day is far beyond any the game sits through.
constexpr engine::SettingsRange<double> kSeconds{0.0, 86400.0};
// Revenue of one impression, in dollars or in micros of the network's currency.
constexpr engine::SettingsRange<double> kUsd{0.0, 1000.0};
// A billion micros is 1000 units of currency, the same ceiling as kUsd.
constexpr engine::SettingsRange<std::int64_t> kMicros{0, 1'000'000'000};
// Fetches the remote-config service lets through in one window; kept to an int.
constexpr engine::SettingsRange<std::int64_t> kFetchLimit{1, 1000};
// Remote-config cache lifetimes and throttling windows: up to a year.
constexpr engine::SettingsRange<double> kLongSeconds{0.0, 366.0 * 86400.0};

// Reads an enum by its word. The fallback is turned into its word and parsed back, so word and
// parse must agree on each value. The dereference at the end relies on reject throwing and not
// returning.
template <class E>
E readWord(const engine::Settings& s, const std::string& path, E fallback, std::optional<E> (*parse)(std::string_view),
           std::string_view (*word)(E), const std::string& words) {
    const std::string text = s.textOr(path, std::string(word(fallback)));
    const auto value = parse(text);
    if (!value) s.reject(path, "must be one of " + words + ", not '" + text + "'");
    return *value;
}

// Asks has first, so a missing list comes back empty.
std::vector<std::string> readTextList(const engine::Settings& s, const std::string& path) {
    return s.has(path) ? s.texts(path) : std::vector<std::string>{};
}

void readScript(const engine::Settings& s, SdkScript& script) {
    // Naming the enum explicitly selects the right overload of wordOf, which serves several enums.
    script.ads = readWord<AdOutcome>(s, "sdk.script.ads", script.ads, parseAdOutcome, wordOf, adOutcomeWords());
    script.purchases = readWord<PurchaseOutcome>(s, "sdk.script.purchases", script.purchases, parsePurchaseOutcome,
                                                 wordOf, purchaseOutcomeWords());
    script.consent = readWord<ConsentOutcome>(s, "sdk.script.consent", script.consent, parseConsentOutcome, wordOf,
                                              consentOutcomeWords());
    const std::string failure = s.textOr("sdk.script.purchaseFailure", std::string(reasonName(script.purchaseFailure)));
    const auto reason = parsePurchaseFailureReason(failure);
    if (!reason) s.reject("sdk.script.purchaseFailure", "names no purchase failure reason: '" + failure + "'");
    script.purchaseFailure = *reason;

    // Pairs each path with the member it fills. A new switch needs a row here and a larger array
    // size: a size greater than the rows would leave a null path and a null member pointer for the
    // loop to use.
    static constexpr std::array<std::pair<const char*, bool SdkScript::*>, 6> kSwitches{{
        {"sdk.script.mediationStarts", &SdkScript::mediationStarts},
        {"sdk.script.networkStarts", &SdkScript::networkStarts},
        {"sdk.script.storeAvailable", &SdkScript::storeAvailable},
        {"sdk.script.analyticsAvailable", &SdkScript::analyticsAvailable},
        {"sdk.script.remoteFetchWorks", &SdkScript::remoteFetchWorks},
        {"sdk.script.reviewWorks", &SdkScript::reviewWorks},
    }};
    for (const auto& [path, member] : kSwitches) script.*member = s.flagOr(path, script.*member);

    // A kind with no word of its own gets no entry in adsByKind, so the map holds only the kinds
    // that were set explicitly, even if their outcome equals script.ads.
    for (const AdKind kind : allAdKinds()) {
        const std::string path = "sdk.script.adsByKind." + std::string(wordOf(kind));
        const std::string text = s.textOr(path, "");
        if (text.empty()) continue;
        const auto outcome = parseAdOutcome(text);
        if (!outcome) s.reject(path, "must be one of " + adOutcomeWords() + ", not '" + text + "'");
        script.adsByKind[kind] = *outcome;
    }
    // Quirks are off unless the settings name them, and each is written either way, so a quirk
    // already set in the script passed in would be cleared.
    for (const AdQuirk quirk : allAdQuirks())
        script.adQuirks.set(quirk, s.flagOr("sdk.script.adQuirks." + std::string(wordOf(quirk)), false));
    for (const PurchaseQuirk quirk : allPurchaseQuirks())
        script.purchaseQuirks.set(quirk, s.flagOr("sdk.script.purchaseQuirks." + std::string(wordOf(quirk)), false));
}

void readTimings(const engine::Settings& s, SdkTimings& timing) {
    // Works like kSwitches: the array size has to match the number of rows.
    static constexpr std::array<std::pair<const char*, double SdkTimings::*>, 15> kTimes{{
        {"sdk.timing.initSeconds", &SdkTimings::initSeconds},
        {"sdk.timing.loadSeconds", &SdkTimings::loadSeconds},
        {"sdk.timing.reloadSeconds", &SdkTimings::reloadSeconds},
        {"sdk.timing.fullScreenSeconds", &SdkTimings::fullScreenSeconds},
        {"sdk.timing.rewardAfterSeconds", &SdkTimings::rewardAfterSeconds},
        {"sdk.timing.skipAfterSeconds", &SdkTimings::skipAfterSeconds},
        {"sdk.timing.rewardAfterCloseSeconds", &SdkTimings::rewardAfterCloseSeconds},
        {"sdk.timing.lateCallbackSeconds", &SdkTimings::lateCallbackSeconds},
        {"sdk.timing.purchaseSeconds", &SdkTimings::purchaseSeconds},
        {"sdk.timing.consentUpdateSeconds", &SdkTimings::consentUpdateSeconds},
        {"sdk.timing.consentFormSeconds", &SdkTimings::consentFormSeconds},
        {"sdk.timing.fetchSeconds", &SdkTimings::fetchSeconds},
        {"sdk.timing.activateSeconds", &SdkTimings::activateSeconds},
        {"sdk.timing.reviewSeconds", &SdkTimings::reviewSeconds},
        {"sdk.timing.tokenSeconds", &SdkTimings::tokenSeconds},
    }};
    // The check below compares two of these, so it must wait until both have their final values.
    // Setting only fullScreenSeconds to 3 is rejected, because rewardAfterSeconds keeps its
    // default of 4; equal values pass.
    for (const auto& [path, member] : kTimes) timing.*member = s.numberOr(path, timing.*member, kSeconds);
    // A reward that came after the close would make every fill a close without reward.
    if (timing.rewardAfterSeconds > timing.fullScreenSeconds)
        s.reject("sdk.timing.rewardAfterSeconds", "must not be longer than sdk.timing.fullScreenSeconds");
}

// Mediation amounts are fractional dollars, while network amounts are whole micros, so the two
// groups need separate tables and ranges.
void readRevenue(const engine::Settings& s, SdkRevenue& revenue) {
    static constexpr std::array<std::pair<const char*, double SdkRevenue::*>, 3> kUsdFields{{
        {"sdk.revenue.mediationUsd.interstitial", &SdkRevenue::mediationInterstitialUsd},
        {"sdk.revenue.mediationUsd.rewarded", &SdkRevenue::mediationRewardedUsd},
        {"sdk.revenue.mediationUsd.banner", &SdkRevenue::mediationBannerUsd},
    }};
    // Micros are millionths: the interstitial default of 12000 is 0.012 of networkCurrency.
    static constexpr std::array<std::pair<const char*, std::int64_t SdkRevenue::*>, 5> kMicrosFields{{
        {"sdk.revenue.networkMicros.static", &SdkRevenue::networkStaticMicros},
        {"sdk.revenue.networkMicros.interstitial", &SdkRevenue::networkInterstitialMicros},
        {"sdk.revenue.networkMicros.rewarded", &SdkRevenue::networkRewardedMicros},
        {"sdk.revenue.networkMicros.appOpen", &SdkRevenue::networkAppOpenMicros},
        {"sdk.revenue.networkMicros.banner", &SdkRevenue::networkBannerMicros},
    }};
    for (const auto& [path, member] : kUsdFields) revenue.*member = s.numberOr(path, revenue.*member, kUsd);
    for (const auto& [path, member] : kMicrosFields) revenue.*member = s.integerOr(path, revenue.*member, kMicros);
    revenue.networkCurrency = s.textOr("sdk.revenue.networkCurrency", revenue.networkCurrency);
}

// Keeps the entries in the order the settings list them; without a catalogue setting the result is
// empty. Ids are not compared, so a repeated id gives two entries.
std::vector<StoreCatalogueEntry> readCatalogue(const engine::Settings& s) {
    const std::string path = "sdk.store.catalogue";
    std::vector<StoreCatalogueEntry> out;
    if (!s.has(path)) return out;
    for (const engine::Settings& product : s.objects(path)) {
        StoreCatalogueEntry entry;
        // The id, price and currency are read without a fallback, while the title falls back to
        // the id and availability to true.
        entry.id = product.text("id");
        entry.priceText = product.text("price");
        // The amount is worked out from the price text, so the text and the number in an entry
        // cannot disagree.
        const auto micros = parsePriceMicros(entry.priceText);
        if (!micros) product.reject("price", "must be a plain decimal price such as 0.99, not '" + entry.priceText + "'");
        entry.priceMicros = *micros;
        entry.currency = product.text("currency");
        entry.title = product.textOr("title", entry.id);
        entry.available = product.flagOr("available", true);
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace

// Starts from a default-built value, since the helpers take their fallbacks from what it holds.
SdkSettings SdkSettings::read(const engine::Settings& s) {
    SdkSettings out;
    readScript(s, out.script);
    readTimings(s, out.timing);
    readRevenue(s, out.revenue);
    out.mediationServingNetwork = s.textOr("sdk.mediation.servingNetwork", "");
    out.mediationInstanceName = s.textOr("sdk.mediation.instanceName", "");
    out.networkAdapters = readTextList(s, "sdk.adNetwork.adapters");
    out.networkAdapterClassName = s.textOr("sdk.adNetwork.adapterClassName", "");
    out.networkSourceInstanceName = s.textOr("sdk.adNetwork.sourceInstanceName", "");
    // The region is passed on as plain text; no list of known regions is applied here.
    out.consentRegion = s.textOr("sdk.consent.region", out.consentRegion);
    out.consentFormWaitsForPlayer = s.flagOr("sdk.consent.formWaitsForPlayer", out.consentFormWaitsForPlayer);
    out.deviceHashedId = s.textOr("sdk.device.hashedId", "");
    out.remoteValuesFile = s.textOr("sdk.remoteConfig.valuesFile", "");
    // Uses the year-long range because a cache may well outlast the single day kSeconds allows.
    out.remoteMinimumFetchIntervalSeconds =
        s.numberOr("sdk.remoteConfig.minimumFetchIntervalSeconds", out.remoteMinimumFetchIntervalSeconds, kLongSeconds);
    // The range of 1 to 1000 makes the cast to int lossless. The lower bound matters to
    // RemoteConfig too: with a limit of 0 it would take the front of an empty hit list.
    out.remoteFetchLimit = static_cast<int>(s.integerOr("sdk.remoteConfig.fetchLimit", out.remoteFetchLimit, kFetchLimit));
    out.remoteFetchWindowSeconds =
        s.numberOr("sdk.remoteConfig.fetchWindowSeconds", out.remoteFetchWindowSeconds, kLongSeconds);
    out.storeCatalogue = readCatalogue(s);
    return out;
}

} // namespace sdk
