#pragma once
// Puts the mini-games' published statics back to their start, as a new process has them.
namespace game {

void resetMiniGamesStatics();

} // namespace game
