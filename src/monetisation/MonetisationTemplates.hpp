#pragma once
// The screens of the ad and purchase layer: the ad break ("SubMenus/Loadingad"), the no-video and
// purchase notices, the reward loading overlay, the in-app alert, the rate-us menu, the multiplier
// needle and the purchase loading overlay.
namespace engine {
class Engine;
}

namespace game {

void registerMonetisationTemplates(engine::Engine& engine);

} // namespace game
