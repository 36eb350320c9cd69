#pragma once
// The screens of the ad and purchase layer: the ad break ("SubMenus/Loadingad"), the no-video and
// purchase notices, the reward loading overlay, the in-app alert, the rate-us menu, the multiplier
// needle, the purchase loading overlay, the coin store and the offer dialogs.
namespace engine {
class Engine;
}

namespace game {

void registerMonetisationTemplates(engine::Engine& engine);

} // namespace game
