#pragma once
// What the app's scene list and template registry call to bring the ad and analytics layer in:
// the managers the managers' scene holds, and the screen templates of this layer.
namespace engine {
class Engine;
}

namespace game {

// The ad controller, the analytics fronts, the live-ops manager, the reward hub and the purchaser,
// configured from the settings ("ads.controller", "analytics.liveOps", "purchases") and placed in
// the active scene; each keeps itself across scene loads.
void placeMonetisationManagers(engine::Engine& engine);

// "SubMenus/Loadingad", the delayed-interstitial screen, and the reward and purchase screens.
void registerMonetisationTemplates(engine::Engine& engine);

} // namespace game
