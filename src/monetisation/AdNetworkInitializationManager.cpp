/*
 * Once the first frame comes, a routine waits out a delay, checks that the SDK layer exists and
 * that consent allows ad requests, then sets the network's options and asks it to initialise. The
 * answer arrives in a callback, and a successful one raises the static event that components join
 * through add and leave through remove. A failed check ends the routine with a log line and no
 * retry, so subscribers hear nothing.
 */
#include "monetisation/AdNetworkInitializationManager.hpp"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

void AdNetworkInitializationManager::add(const engine::Component& owner, AdNetworkSdkInitializationAddition callback) {
    adNetworkSdkInitializationAddition.subscribe(owner, std::move(callback));
}

void AdNetworkInitializationManager::remove(const engine::Component& owner) {
    adNetworkSdkInitializationAddition.unsubscribe(owner);
}

void AdNetworkInitializationManager::onFirstFrame() {
    if (instance != selfAs<AdNetworkInitializationManager>()) return;  // a second copy on its way out
    startRoutine(startNetwork(), "AdNetworkInitializationManager.startNetwork");
}

engine::Routine AdNetworkInitializationManager::startNetwork() {
    // The time scale is read once, here: at zero a scaled wait would not advance, so the default 1
    // becomes 2 real seconds.
    if (engine().clock().effectiveTimeScale() == 0) co_await engine::realSeconds(2.0 * startDelaySeconds);
    else co_await engine::seconds(startDelaySeconds);
    if (!sdk::Sdks::exists()) {
        engine::Log::error("AdNetworkInitializationManager: no ad network in this run");
        co_return;
    }
    // Asked after the delay, so an answer given during the wait still counts.
    if (!sdk::Sdks::current().consent().canRequestAds()) {
        engine::Log::info("AdNetworkInitializationManager: the player's consent does not allow ads; the ad network stays off");
        co_return;
    }
    InitializeAdNetwork();
}

void AdNetworkInitializationManager::networkOptions() {
    sdk::SecondAdNetwork& network = sdk::Sdks::current().adNetwork();
    network.setPauseAppWhileBackground(true);
    network.setEventsOnMainThread(true);
}

void AdNetworkInitializationManager::InitializeAdNetwork() {
    try {
        networkOptions();
        // The pending callback must not keep the manager alive; if it is gone by then, the answer
        // is dropped and nothing is raised.
        std::weak_ptr<AdNetworkInitializationManager> weak = selfAs<AdNetworkInitializationManager>().shared();
        sdk::Sdks::current().adNetwork().initialise([weak](std::optional<sdk::NetworkStartStatus> status) {
            const auto self = weak.lock();
            if (!self || !self->isAlive()) return;
            if (!status) {
                engine::Log::error("AdNetworkInitializationManager: the ad network did not start");
                return;
            }
            // The callback may run after the outer try has been left, so it catches its own
            // exceptions; a throw from networkOptions skips the raise.
            try {
                networkOptions();
                engine::Log::info("AdNetworkInitializationManager: ad network started");
                adNetworkSdkInitializationAddition.raise();
            } catch (const std::exception& e) {
                engine::Log::error(std::string("Error in AdNetworkInitializationManager.InitializeAdNetwork: ") + e.what());
            }
        });
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in AdNetworkInitializationManager.InitializeAdNetwork: ") + e.what());
    }
}

} // namespace game
