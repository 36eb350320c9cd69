#pragma once
// How the stand-ins behave, read once from the "sdk" section of the settings: the script of
// outcomes, how long things take on the unscaled clock, revenue per impression, the store's
// catalogue and the remote values file. Identifiers the game sends (unit ids, keys, product ids)
// are not here: the game reads those and passes them in its calls.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/Outcomes.hpp"
#include "platform/sdk/PurchaseTypes.hpp"
#include "platform/sdk/Quirks.hpp"

namespace engine {
class Settings;
}

namespace sdk {

struct SdkScript {
    AdOutcome ads = AdOutcome::Fill;
    std::map<AdKind, AdOutcome> adsByKind;  // kinds that answer other than `ads`
    Quirks<AdQuirk> adQuirks;
    Quirks<PurchaseQuirk> purchaseQuirks;
    PurchaseOutcome purchases = PurchaseOutcome::Succeed;
    PurchaseFailureReason purchaseFailure = PurchaseFailureReason::PaymentDeclined;
    ConsentOutcome consent = ConsentOutcome::Given;
    bool mediationStarts = true;
    bool networkStarts = true;
    bool storeAvailable = true;
    bool analyticsAvailable = true;
    bool remoteFetchWorks = true;
    bool reviewWorks = true;
};

// Seconds of the unscaled clock: the game's time scale is not the SDKs' business.
struct SdkTimings {
    double initSeconds = 0.5;
    double loadSeconds = 1.0;
    double reloadSeconds = 5.0;        // the mediation network retries its own rewarded loads
    double fullScreenSeconds = 5.0;    // an ad watched to the end
    double rewardAfterSeconds = 4.0;   // a rewarded ad pays this long after it opened
    double skipAfterSeconds = 2.0;     // an ad the player closes early
    double rewardAfterCloseSeconds = 0.5;  // a reward reported after the close comes this long after it
    double lateCallbackSeconds = 90.0;     // late callbacks come this long after the ad left the screen
    double purchaseSeconds = 1.0;
    double consentUpdateSeconds = 0.3;
    double consentFormSeconds = 2.0;
    double fetchSeconds = 0.5;
    double activateSeconds = 0.1;
    double reviewSeconds = 1.0;
    double tokenSeconds = 1.0;
};

struct SdkRevenue {
    double mediationInterstitialUsd = 0.012;
    double mediationRewardedUsd = 0.02;
    double mediationBannerUsd = 0.0005;
    std::int64_t networkStaticMicros = 8000;
    std::int64_t networkInterstitialMicros = 12000;
    std::int64_t networkRewardedMicros = 20000;
    std::int64_t networkAppOpenMicros = 4000;
    std::int64_t networkBannerMicros = 500;
    std::string networkCurrency = "USD";
};

struct SdkSettings {
    SdkScript script;
    SdkTimings timing;
    SdkRevenue revenue;
    std::string mediationServingNetwork;       // named in impression data
    std::string mediationInstanceName;
    std::vector<std::string> networkAdapters;  // reported by the second network's start
    std::string networkAdapterClassName;
    std::string networkSourceInstanceName;
    std::string consentRegion = "EEA";         // EEA: the consent form is required
    bool consentFormWaitsForPlayer = false;    // the form is a screen only a click answers
    std::string deviceHashedId;                // debug geography applies only to test devices
    std::string remoteValuesFile;              // relative to the settings file
    double remoteMinimumFetchIntervalSeconds = 43200;  // cache lifetime of a fetch that names none
    int remoteFetchLimit = 5;                  // fetches the service answers per window...
    double remoteFetchWindowSeconds = 3600;    // ...before it throttles
    std::vector<StoreCatalogueEntry> storeCatalogue;

    // Throws engine::SettingsError naming the file and the field for a value it cannot use.
    static SdkSettings read(const engine::Settings& settings);
};

} // namespace sdk
