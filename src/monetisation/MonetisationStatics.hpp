#pragma once
// Every static of the ad, purchase and analytics layer (the published managers and screens, the ad
// controller's events, the run flags the ad code hands around, the pending reward, the app-open
// switches, the first-flow memory) back to its start value, as in a new process. app::Game calls
// it when a game starts.
namespace game {

void resetMonetisationStatics();

} // namespace game
