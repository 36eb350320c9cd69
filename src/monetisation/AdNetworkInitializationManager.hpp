#pragma once
// AdNetworkInitializationManager: starts the second ad network once, a moment after the managers'
// scene starts, and then runs what parts of the game registered for that moment (the ad network
// controller's first loads, the app-open launcher's first load).
//
// The network never starts without the player's answer allowing ads: when the consent service
// says ads may not be requested (the first scene asked), it logs and raises nothing, so nothing of
// that network loads this run.
#include <functional>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Routine.hpp"
#include "state/GenericSingletonClass.hpp"

namespace game {

class AdNetworkInitializationManager
    : public engine::ComponentOf<AdNetworkInitializationManager, GenericSingletonClass<AdNetworkInitializationManager>> {
public:
    using AdNetworkSdkInitializationAddition = std::function<void()>;

    // Raised once the network has started.
    static inline engine::Event<> adNetworkSdkInitializationAddition{
        "AdNetworkInitializationManager.adNetworkSdkInitializationAddition"};
    // The callback runs at the start for as long as its owner lives, or until removed.
    static void add(const engine::Component& owner, AdNetworkSdkInitializationAddition callback);
    static void remove(const engine::Component& owner);

    // Scaled seconds before the start; unscaled twice that while the game stands still.
    float startDelaySeconds = 1.f;

    void onFirstFrame() override;

private:
    engine::Routine startNetwork();
    static void networkOptions();
    void InitializeAdNetwork();
};

} // namespace game
