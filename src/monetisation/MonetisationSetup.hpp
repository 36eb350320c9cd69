#pragma once
// What the managers' scene calls to bring the ad and analytics layer in: the managers it holds.
namespace engine {
class Engine;
}

namespace game {

// The ad controller, the analytics fronts, the live-ops manager, the reward hub and the purchaser,
// configured from the settings ("ads.controller", "analytics.liveOps", "purchases") and placed in
// the active scene; each keeps itself across scene loads. The purchaser gets the product grants.
void placeMonetisationManagers(engine::Engine& engine);

// The second ad network's controller (configured from "ads.networkController"), the manager that
// starts that network and the app-open launcher; each keeps itself across scene loads.
void placeAdNetworkManagers(engine::Engine& engine);

} // namespace game
