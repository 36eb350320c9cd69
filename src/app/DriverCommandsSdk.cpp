#include "app/Driver.hpp"
#include "app/DriverCommands.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "menus/HeaderMenuListener.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PurchaseGrants.hpp"
#include "monetisation/Purchaser.hpp"
#include "platform/sdk/Sdks.hpp"

namespace app {

namespace {

sdk::Sdks& runningSdks() {
    if (!sdk::Sdks::exists()) throw DriverError("the SDK stand-ins are not running");
    return sdk::Sdks::current();
}

template <class Word>
Word parsed(const std::string& text, std::optional<Word> (*parse)(std::string_view), const std::string& usage) {
    const auto word = parse(text);
    if (!word) throw DriverError("usage: " + usage + " (not '" + text + "')");
    return *word;
}

bool onOff(const std::string& text, const std::string& usage) {
    if (text == "on") return true;
    if (text == "off") return false;
    throw DriverError("usage: " + usage + " (not '" + text + "')");
}

// Each sets the script of every later call of its SDK: an outcome for all kinds, or for one kind
// of ad, or a misbehaviour on or off.
std::vector<std::string> adCommand(const DriverArgs& args) {
    static const std::string usage = "ad [" + sdk::adKindWords() + "] " + sdk::adOutcomeWords() + " | ad " +
                                     sdk::adQuirkWords() + " on|off";
    expectArgs(args, 1, 2, usage.c_str());
    sdk::Sdks& sdks = runningSdks();
    if (args.size() == 1) {
        sdks.setAdOutcome(parsed(args[0], sdk::parseAdOutcome, usage));
    } else if (const auto kind = sdk::parseAdKind(args[0])) {
        sdks.setAdOutcome(*kind, parsed(args[1], sdk::parseAdOutcome, usage));
    } else {
        const sdk::AdQuirk quirk = parsed(args[0], sdk::parseAdQuirk, usage);
        sdks.setAdQuirk(quirk, onOff(args[1], usage));
    }
    return {"ok"};
}

std::vector<std::string> purchaseCommand(const DriverArgs& args) {
    static const std::string usage =
        "purchase " + sdk::purchaseOutcomeWords() + " | purchase " + sdk::purchaseQuirkWords() + " on|off";
    expectArgs(args, 1, 2, usage.c_str());
    sdk::Sdks& sdks = runningSdks();
    if (args.size() == 1) {
        sdks.store().setOutcome(parsed(args[0], sdk::parsePurchaseOutcome, usage));
    } else {
        const sdk::PurchaseQuirk quirk = parsed(args[0], sdk::parsePurchaseQuirk, usage);
        sdks.setPurchaseQuirk(quirk, onOff(args[1], usage));
    }
    return {"ok"};
}

// The hub's reward of that name, asked for as an offering screen asks.
std::vector<std::string> rewardCommand(const DriverArgs& args) {
    using game::PluginCallBacksManager;
    expectArgs(args, 1, 2, "reward NAME [ARG]");
    const auto reward = PluginCallBacksManager::rewardNamed(args[0]);
    if (!reward) throw DriverError("no reward '" + args[0] + "' in the hub (" + PluginCallBacksManager::rewardNames() + ")");
    if (args.size() == 2) throw DriverError("the reward " + args[0] + " takes no argument");
    if (PluginCallBacksManager::isWaitingForAd()) {
        PluginCallBacksManager::RequestReward(reward);  // logs that it is ignored
        return {"ignored: a reward request waits for its ad"};
    }
    PluginCallBacksManager::RequestReward(reward);
    return {"ok"};
}

// A product of the purchaser's lists, by its name in the grants table or its store id, bought as
// a screen buys it: its own step is the header's coins.
std::vector<std::string> buyCommand(const DriverArgs& args) {
    static const std::string usage = "buy " + game::PurchaseGrants::names() + "|STORE_ID";
    expectArgs(args, 1, 1, usage.c_str());
    const auto purchaser = game::Purchaser::Instance;
    if (!purchaser) throw DriverError("there is no purchaser in this run");
    std::string id = game::PurchaseGrants::storeIdNamed(*purchaser, args[0]);
    if (id.empty()) id = args[0];
    if (!purchaser->hasGrant(id)) throw DriverError("no product '" + args[0] + "' (" + usage + ")");
    const bool busy = purchaser->isPurchasing();
    purchaser->BuyProductID(id, [] { game::HeaderMenuListener::refreshCoins(); });
    if (busy) return {"refused: a purchase is with the store"};
    return {purchaser->isPurchasing() ? "ok" : "not started: see the log"};
}

// What the ad SDKs were told, for scripts that check a start-up: "sdk network" (started or not
// started) and "sdk privacy KEY" (the mediation's privacy value, or unset).
std::vector<std::string> sdkQuery(const DriverArgs& args) {
    static const char* usage = "sdk network | sdk privacy KEY";
    expectArgs(args, 1, 2, usage);
    sdk::Sdks& sdks = runningSdks();
    if (args[0] == "network" && args.size() == 1) return {sdks.adNetwork().isInitialised() ? "started" : "not started"};
    if (args[0] == "privacy" && args.size() == 2) return {sdks.mediation().privacyValue(args[1]).value_or("unset")};
    throw DriverError(std::string("usage: ") + usage);
}

} // namespace

void addSdkCommands(Driver& driver) {
    driver.addCommand("ad", [](Driver&, const DriverArgs& args) { return adCommand(args); });
    driver.addCommand("purchase", [](Driver&, const DriverArgs& args) { return purchaseCommand(args); });
    driver.addCommand("consent", [](Driver&, const DriverArgs& args) -> std::vector<std::string> {
        const std::string usage = "consent " + sdk::consentOutcomeWords();
        expectArgs(args, 1, 1, usage.c_str());
        runningSdks().consent().setOutcome(parsed(args[0], sdk::parseConsentOutcome, usage));
        return {"ok"};
    });
    driver.addCommand("reward", [](Driver&, const DriverArgs& args) { return rewardCommand(args); });
    driver.addCommand("buy", [](Driver&, const DriverArgs& args) { return buyCommand(args); });
    driver.addCommand("sdk", [](Driver&, const DriverArgs& args) { return sdkQuery(args); });
}

} // namespace app
