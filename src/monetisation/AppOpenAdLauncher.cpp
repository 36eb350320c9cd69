/*
 * Connects app start-up and app state changes to the app-open ad manager, which does the actual
 * loading and showing. On waking, the surviving singleton queues the first load with the ad
 * network's initialisation manager and subscribes to foreground and background changes; on
 * destruction it unsubscribes.
 */
#include "monetisation/AppOpenAdLauncher.hpp"

#include <memory>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdNetworkInitializationManager.hpp"
#include "monetisation/AppOpenAdManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game::AppOpenAds {

void AppOpenAdLauncher::declareOperations(engine::Operations<AppOpenAdLauncher>& ops) {
    ops.add("LoadAd", &AppOpenAdLauncher::LoadAd);
}

void AppOpenAdLauncher::LoadAd() { AppOpenAdManager::Instance().LoadAd(); }

void AppOpenAdLauncher::onWake() {
    // The base runs first, since the check below depends on the singleton's instance being
    // settled.
    GenericSingletonClass<AppOpenAdLauncher>::onWake();
    if (instance != selfAs<AppOpenAdLauncher>()) return;  // a second copy on its way out
    AdNetworkInitializationManager::add(*this, [this] { LoadAd(); });
    if (!sdk::Sdks::exists()) return engine::Log::warning("AppOpenAdLauncher: no ad network in this run");
    // The listener holds only a weak pointer, so the subscription neither keeps the component
    // alive nor calls into a destroyed one.
    std::weak_ptr<AppOpenAdLauncher> weak = selfAs<AppOpenAdLauncher>().shared();
    appStateListener_ = sdk::Sdks::current().adNetwork().addAppStateListener([weak](sdk::AppState state) {
        const auto self = weak.lock();
        if (self && self->isAlive()) self->onAppStateChanged(state == sdk::AppState::Foreground);
    });
}

void AppOpenAdLauncher::onDestroyed() {
    if (appStateListener_ != 0 && sdk::Sdks::exists()) sdk::Sdks::current().adNetwork().removeAppStateListener(appStateListener_);
    appStateListener_ = 0;
}

void AppOpenAdLauncher::onAppStateChanged(bool foreground) {
    engine::Log::info(std::string("App State changed to : ") + (foreground ? "Foreground" : "Background"));
    if (!foreground) return;
    AppOpenAdManager& manager = AppOpenAdManager::Instance();
    // Leaves resumeFromAds as it is; the manager clears it when the ad closes.
    if (manager.isShowingAd) return engine::Log::info("AppOpenAdLauncher: back from our own app-open ad; nothing more");
    if (AppOpenAdManager::ConfigResumeApp && !AdConstants::resumeFromAds) manager.ShowAdIfAvailable();
    // The flag excuses one return only: the next one may show an ad again.
    AdConstants::resumeFromAds = false;
}

} // namespace game::AppOpenAds
