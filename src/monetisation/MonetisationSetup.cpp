#include "monetisation/MonetisationSetup.hpp"

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "monetisation/AdController.hpp"
#include "monetisation/AdNetworkController.hpp"
#include "monetisation/AdNetworkInitializationManager.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/AppOpenAdLauncher.hpp"
#include "monetisation/LiveOpsAnalyticsManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PurchaseGrants.hpp"
#include "monetisation/Purchaser.hpp"
#include "monetisation/SocialAnalyticsManager.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Settings.hpp"

namespace game {

namespace {

struct Switch {
    const char* field;
    bool AdController::*member;
};

constexpr std::array<Switch, 11> kControllerSwitches{{
    {"callOnlyAdNetwork", &AdController::callOnlyAdNetwork},
    {"isAdaptiveBanner", &AdController::isAdaptiveBanner},
    {"shouldBannerIgnoreNotchArea", &AdController::shouldBannerIgnoreNotchArea},
    {"showBannerOnIntialization", &AdController::showBannerOnIntialization},
    {"canDestoryBanner", &AdController::canDestoryBanner},
    {"callAdNetworkIntersititialOnFail", &AdController::callAdNetworkIntersititialOnFail},
    {"shouldResetIntersititialTimeOnReward", &AdController::shouldResetIntersititialTimeOnReward},
    {"CallMediationIntersititial", &AdController::CallMediationIntersititial},
    {"CallMediationIntersititialAndAdNetworkIntersititial",
     &AdController::CallMediationIntersititialAndAdNetworkIntersititial},
    {"CallAdNetworkReward", &AdController::CallAdNetworkReward},
    {"dontDestroyOnLoad", &AdController::dontDestroyOnLoad},
}};

// A bad value is a mistake in the file: it is reported and the component's own default stays.
void configure(AdController& controller, const engine::Settings& settings) {
    for (const Switch& s : kControllerSwitches) {
        const std::string path = std::string("ads.controller.") + s.field;
        engine::guarded("placeMonetisationManagers", [&] { controller.*s.member = settings.flagOr(path, controller.*s.member); });
    }
    engine::guarded("placeMonetisationManagers", [&] {
        const std::string position = settings.textOr("ads.controller.bannerPosition", "bottom");
        if (position == "top") controller.bannerPosition = AdController::BannerPosition::TopCentre;
        else if (position == "bottom") controller.bannerPosition = AdController::BannerPosition::BottomCentre;
        else engine::Log::error("placeMonetisationManagers: ads.controller.bannerPosition must be top or bottom, not '" +
                                position + "'");
    });
    engine::guarded("placeMonetisationManagers", [&] {
        // No ad runs past an hour; a grace past a minute would pay rewards for ads long gone.
        controller.showAnswerTimeoutSeconds =
            settings.numberOr("ads.controller.showAnswerTimeoutSeconds", controller.showAnswerTimeoutSeconds, {1.0, 3600.0});
        controller.lateRewardGraceSeconds =
            settings.numberOr("ads.controller.lateRewardGraceSeconds", controller.lateRewardGraceSeconds, {0.0, 60.0});
    });
}

// Components wake when their object is active; the object stays inactive until they are set up,
// so they wake with the scene's values as they would in an authored scene.
template <class T, class Setup>
engine::Handle<T> place(engine::Engine& eng, const char* name, Setup setup) {
    auto holder = eng.createObject(name);
    holder->setActive(false);
    auto component = holder->add<T>();
    setup(*component, *holder);
    holder->setActive(true);
    return component;
}

// The product lists of the settings; a missing list keeps the purchaser's own default.
void configure(Purchaser& purchaser, const engine::Settings& settings) {
    const auto list = [&](const char* path, std::vector<std::string>& ids) {
        engine::guarded("placeMonetisationManagers", [&] {
            if (!settings.has(path)) {
                engine::Log::error(std::string("placeMonetisationManagers: the settings have no ") + path);
                return;
            }
            ids = settings.texts(path);
        });
    };
    list("purchases.consumable", purchaser.AndroidInAppIds_Consumable);
    list("purchases.nonConsumable", purchaser.AndroidInAppIds_NonConsumable);
    engine::guarded("placeMonetisationManagers", [&] {
        purchaser.failFirstGrant = settings.flagOr("purchases.testFaults.failFirstGrant", false);
    });
}

struct NetworkSwitch {
    const char* field;
    bool AdNetworkController::*member;
};

constexpr std::array<NetworkSwitch, 6> kNetworkSwitches{{
    {"shouldLoadStaticOnInitilization", &AdNetworkController::shouldLoadStaticOnInitilization},
    {"shouldLoadIntersititialOnInitilization", &AdNetworkController::shouldLoadIntersititialOnInitilization},
    {"shouldCallStaticOnFail", &AdNetworkController::shouldCallStaticOnFail},
    {"shouldAdDelay", &AdNetworkController::shouldAdDelay},
    {"shouldLoadRewardOnInitilization", &AdNetworkController::shouldLoadRewardOnInitilization},
    {"shouldCallRewardedIntersititialOnFail", &AdNetworkController::shouldCallRewardedIntersititialOnFail},
}};

void configure(AdNetworkController& controller, const engine::Settings& settings) {
    for (const NetworkSwitch& s : kNetworkSwitches) {
        const std::string path = std::string("ads.networkController.") + s.field;
        engine::guarded("placeAdNetworkManagers", [&] { controller.*s.member = settings.flagOr(path, controller.*s.member); });
    }
    engine::guarded("placeAdNetworkManagers", [&] {
        const auto anchor = settings.integerOr("ads.networkController.mrecBannerPosition",
                                               static_cast<std::int64_t>(controller.mrec_banner_Position), {0, 6});
        controller.mrec_banner_Position = static_cast<AdNetworkController::AdPosition>(anchor);
    });
}

} // namespace

void placeAdNetworkManagers(engine::Engine& eng) {
    const engine::Settings& settings = eng.settings();
    // The ad controller routes to it in every scene, as long as the controller itself lives.
    place<AdNetworkController>(eng, "AdNetworkController", [&](AdNetworkController& c, engine::Object& holder) {
        configure(c, settings);
        eng.keepAcrossScenes(holder.handle());
    });
    place<AdNetworkInitializationManager>(eng, "AdNetworkInitializationManager",
                                          [](AdNetworkInitializationManager&, engine::Object&) {});
    place<AppOpenAds::AppOpenAdLauncher>(eng, "AppOpenAdLauncher", [](AppOpenAds::AppOpenAdLauncher&, engine::Object&) {});
}

void placeMonetisationManagers(engine::Engine& eng) {
    const engine::Settings& settings = eng.settings();
    place<AdController>(eng, "AdController", [&](AdController& c, engine::Object&) { configure(c, settings); });
    place<TavoAnalysisManager>(eng, "TavoAnalysisManager", [&](TavoAnalysisManager&, engine::Object& holder) {
        holder.add<SocialAnalyticsManager>();
        // Screens of every later scene read the manager without asking whether it is there.
        eng.keepAcrossScenes(holder.handle());
    });
    place<LiveOpsAnalyticsManager>(eng, "LiveOpsAnalyticsManager", [&](LiveOpsAnalyticsManager& m, engine::Object&) {
        engine::guarded("placeMonetisationManagers",
                        [&] { m.shouldDoInitilization = settings.flagOr("analytics.liveOps.initialise", true); });
    });
    AnalyticsManager::Instance();
    // The hub must hear every rewarded ad that completes, in whatever scene the player is.
    place<PluginCallBacksManager>(eng, "PluginCallBacksManager",
                                  [&](PluginCallBacksManager&, engine::Object& holder) { eng.keepAcrossScenes(holder.handle()); });
    // The grants go by store id, which the purchaser knows once it has woken with its lists.
    const auto purchaser = place<Purchaser>(eng, "Purchaser", [&](Purchaser& p, engine::Object&) { configure(p, settings); });
    PurchaseGrants::registerWith(*purchaser);
}

} // namespace game
