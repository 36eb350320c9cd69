#pragma once
// The shared alert as a coin reward shows it: "You Got N Coins." with the coin icon and its close
// button. Used by the rewards of the hub and by every coin pack, wherever it was bought.
#include <string>

namespace game {

void showCoinsAlert(int coins, const std::string& who);

} // namespace game
