#pragma once
// What the stand-ins answer. Settings, tests and the driver set these; every later call reads them,
// so a test can change its mind between a load and a show.
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// A load reads it when it starts, a show when it starts: an ad loaded under Fill still fails to
// show under ShowFailure, and a loaded ad still shows under NoFill.
enum class AdOutcome {
    Fill,               // loads, shows, pays (rewarded formats), closes
    NoFill,             // loads fail with "no fill"
    ShowFailure,        // loads fill, shows fail
    CloseWithoutReward, // loads fill, the player closes the ad early, no reward
    Silent,             // the network never answers
};

enum class PurchaseOutcome { Succeed, Fail };

// The player's answer on the consent form; Error fails the consent information update.
enum class ConsentOutcome { Given, Refused, Error, Silent };

// The words of settings files and driver commands.
std::optional<AdOutcome> parseAdOutcome(std::string_view word);
std::optional<PurchaseOutcome> parsePurchaseOutcome(std::string_view word);
std::optional<ConsentOutcome> parseConsentOutcome(std::string_view word);
std::string_view wordOf(AdOutcome outcome);
std::string_view wordOf(PurchaseOutcome outcome);
std::string_view wordOf(ConsentOutcome outcome);
// "fill|nofill|..." for usage lines and error messages.
std::string adOutcomeWords();
std::string purchaseOutcomeWords();
std::string consentOutcomeWords();

} // namespace sdk
