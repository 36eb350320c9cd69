#pragma once
// The records both ad networks hand to the game: failures with their reasons, rewards, revenue,
// and the callback sets of full-screen ads and banners.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sdk {

enum class AdFailureReason {
    NoFill,          // the network had no ad for the request
    NetworkError,    // the request never reached the network
    InvalidRequest,  // no unit id, or the request could not be built
    NotInitialised,  // the network was asked before it started
    NotReady,        // shown before it loaded
    AlreadyUsed,     // a full-screen ad shows once; this one has been shown
    AlreadyShowing,  // shown again while on screen
    Internal,        // the ad failed to show
};
std::string_view reasonName(AdFailureReason reason);

struct AdFailure {
    AdFailureReason reason = AdFailureReason::Internal;
    std::string message;  // for logs; never holds an id or a key
};

// Names one full-screen ad for the whole run, so a late answer can be told from the current one's.
using AdId = std::uint64_t;

struct AdReward {
    std::string type;
    double amount = 0;
};

enum class AdValuePrecision { Unknown, Estimated, PublisherProvided, Precise };
std::string_view precisionName(AdValuePrecision precision);

// Revenue of one paid impression of the second network, in millionths of its currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
    AdValuePrecision precision = AdValuePrecision::Unknown;
};

// Revenue of one impression of the mediation network, always in US dollars.
struct ImpressionData {
    std::string networkName;   // the network that served the ad
    std::string adFormat;      // "INTER", "REWARDED", "BANNER"
    std::string instanceName;
    double revenueUsd = 0;
};

// Who served a second-network ad.
struct AdResponseInfo {
    std::string adapterClassName;
    std::string adSourceInstanceName;
};

enum class AdFormat { Banner, Interstitial, Rewarded };

// Callbacks of one full-screen ad. Each arrives on a later frame, guarded. Handlers that hold the
// ad itself must let it go (destroy() clears these) or the ad and its handlers keep each other.
struct FullScreenAdEvents {
    std::function<void()> loaded;
    std::function<void(const AdFailure&)> loadFailed;
    std::function<void()> opened;
    std::function<void()> impression;
    std::function<void(const AdReward&)> rewarded;  // rewarded formats, before closed unless a quirk says otherwise
    std::function<void(const AdFailure&)> showFailed;
    std::function<void()> closed;
    std::function<void(const AdValue&)> paid;       // second network only
};

enum class BannerSize { Standard, Adaptive, MediumRectangle };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Centre };

struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(const AdFailure&)> loadFailed;
    std::function<void()> displayed;
    std::function<void(const AdFailure&)> displayFailed;
    std::function<void()> impression;
    std::function<void(const AdValue&)> paid;  // second network only
    std::function<void()> overlayOpened;       // the player tapped the banner and it opened a full-screen page
};

} // namespace sdk
