#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/Sdks.hpp"

namespace app {

namespace {

sdk::Sdks& runningSdks() {
    if (!sdk::Sdks::exists()) throw DriverError("the SDK stand-ins are not running");
    return sdk::Sdks::current();
}

// Each command sets the script for every later call of its SDK and answers "ok".
template <class Outcome>
DriverCommand scriptCommand(std::string usage, std::optional<Outcome> (*parse)(std::string_view),
                            void (*apply)(sdk::Sdks&, Outcome)) {
    return [usage = std::move(usage), parse, apply](Driver&, const DriverArgs& args) -> std::vector<std::string> {
        expectArgs(args, 1, 1, usage.c_str());
        const auto outcome = parse(args[0]);
        if (!outcome) throw DriverError("usage: " + usage + " (not '" + args[0] + "')");
        apply(runningSdks(), *outcome);
        return {"ok"};
    };
}

} // namespace

void addSdkCommands(Driver& driver) {
    driver.addCommand("ad", scriptCommand<sdk::AdOutcome>(
                                "ad " + sdk::adOutcomeWords(), sdk::parseAdOutcome,
                                [](sdk::Sdks& s, sdk::AdOutcome o) { s.setAdOutcome(o); }));
    driver.addCommand("purchase", scriptCommand<sdk::PurchaseOutcome>(
                                      "purchase " + sdk::purchaseOutcomeWords(), sdk::parsePurchaseOutcome,
                                      [](sdk::Sdks& s, sdk::PurchaseOutcome o) { s.store().setOutcome(o); }));
    driver.addCommand("consent", scriptCommand<sdk::ConsentOutcome>(
                                     "consent " + sdk::consentOutcomeWords(), sdk::parseConsentOutcome,
                                     [](sdk::Sdks& s, sdk::ConsentOutcome o) { s.consent().setOutcome(o); }));
}

} // namespace app
