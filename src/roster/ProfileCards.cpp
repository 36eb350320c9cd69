/*
 * Turns a profile card into its roster position before asking for its lock or ads; only the coin
 * price is looked up by the card number itself.
 */
#include "roster/ProfileCards.hpp"

#include "state/GameConstants.hpp"

namespace game {

std::optional<int> ProfileCards::cardOf(int position) {
    // Position 25 gives card 9; 16 gives 0 and 26 gives 10, so both return none.
    const int card = position - kOffset;
    if (card < 1 || card > kCount) return std::nullopt;
    return card;
}

bool ProfileCards::unlocked(int card) { return GameConstants::isItemUnlocked(unlockKey(card)); }

std::optional<int> ProfileCards::price(int card) { return GameConstants::playerPrice(card); }

int ProfileCards::adsNeeded(int card) { return GameConstants::itemPriceAt(positionOf(card)).value_or(0); }

} // namespace game
