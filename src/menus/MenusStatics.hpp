#pragma once
// Every static of the menus (the published header, versus screen and coin effects) back to its
// start value, as in a new process. app::Game calls it when a game starts.
namespace game {

void resetMenusStatics();

} // namespace game
