#include "monetisation/CoinsAlert.hpp"

#include "menus/AlertDialogManager.hpp"

namespace game {

void showCoinsAlert(int coins, const std::string& who) {
    AlertDialogManager::descriptionText = "You Got " + std::to_string(coins) + " Coins.";
    // A video alert left over from another screen would show its video icon on these coins.
    AlertDialogManager::Video = 0;
    AlertDialogManager::coinAdded = 1;
    AlertDialogManager::open(who);
}

} // namespace game
