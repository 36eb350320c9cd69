#pragma once
// What the stand-ins answer. Settings, tests and the driver set these; every later call reads them,
// so a test can change its mind between a load and a show.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// A load reads it when it starts, a show when it starts: an ad loaded under Fill still fails to
// show under ShowFailure, and a loaded ad still shows under NoFill.
enum class AdOutcome {
    Fill,               // loads, shows, pays (rewarded formats), closes
    NoFill,             // loads fail with "no fill"
    ShowFailure,        // loads fill, shows fail
    CloseWithoutReward, // loads fill, the player closes the ad early, no reward
    Silent,             // the network never answers: a load never ends, a shown ad never closes
};

enum class PurchaseOutcome { Succeed, Fail };

// The player's answer on the consent form; Error fails the consent information update.
enum class ConsentOutcome { Given, Refused, Error, Silent };

// The kinds of ad a script can answer apart ("ad rewarded nofill").
enum class AdKind { Banner, Interstitial, Rewarded, Static, AppOpen };

// How the ad networks misbehave when asked to.
enum class AdQuirk {
    RewardAfterClose,    // the reward of a watched ad is reported just after its close
    DuplicateCallbacks,  // the reward and the close of a full-screen ad each come twice
    LateCallbacks,       // the reward and the close come long after the ad left the screen
    PausesApplication,   // a full-screen ad pauses the application (focus and pause) while it shows
};

// How the purchase store misbehaves when asked to.
enum class PurchaseQuirk {
    DuplicateDeliveries,  // every purchase is delivered twice
    LostConfirmations,    // the game's confirmations never reach the store: purchases come back at each start
};

// The words of settings files and driver commands.
std::optional<AdOutcome> parseAdOutcome(std::string_view word);
std::optional<PurchaseOutcome> parsePurchaseOutcome(std::string_view word);
std::optional<ConsentOutcome> parseConsentOutcome(std::string_view word);
std::optional<AdKind> parseAdKind(std::string_view word);
std::optional<AdQuirk> parseAdQuirk(std::string_view word);
std::optional<PurchaseQuirk> parsePurchaseQuirk(std::string_view word);
std::string_view wordOf(AdOutcome outcome);
std::string_view wordOf(PurchaseOutcome outcome);
std::string_view wordOf(ConsentOutcome outcome);
std::string_view wordOf(AdKind kind);
std::string_view wordOf(AdQuirk quirk);
std::string_view wordOf(PurchaseQuirk quirk);
// "fill|nofill|..." for usage lines and error messages.
std::string adOutcomeWords();
std::string purchaseOutcomeWords();
std::string consentOutcomeWords();
std::string adKindWords();
std::string adQuirkWords();
std::string purchaseQuirkWords();
// Every kind, every quirk: for reading settings.
const std::vector<AdKind>& allAdKinds();
const std::vector<AdQuirk>& allAdQuirks();
const std::vector<PurchaseQuirk>& allPurchaseQuirks();

} // namespace sdk
