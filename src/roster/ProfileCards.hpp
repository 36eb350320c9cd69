#pragma once
// The profile screen's card numbering. Card n (1 to 9) is roster position n + 16, so cards 1 and 9
// are the always-unlocked fighters 17 and 25 that also name the two upgrade slots. Every key,
// picture and stored fighter goes through the position; only the coin price and the analytics
// keep the card number.
#include <optional>
#include <string>

namespace game {

struct ProfileCards {
    static constexpr int kCount = 9;
    static constexpr int kOffset = 16;

    static constexpr int positionOf(int card) { return card + kOffset; }
    // The card showing roster position p, none for a fighter that is no card.
    static std::optional<int> cardOf(int position);
    static std::string unlockKey(int card) { return "Player" + std::to_string(positionOf(card)); }
    static std::string adsKey(int card) { return "TotalAdds" + std::to_string(positionOf(card)); }
    static std::string avatarOf(int position) { return "CharacterAvatar/" + std::to_string(position + 1); }
    static std::string modelOf(int position) { return "PlayersGloves/" + std::to_string(position + 1); }
    static bool unlocked(int card);
    // Past the price table's end there is no price, and no coin button.
    static std::optional<int> price(int card);
    // Ads the card needs; 0 past the ad table's end.
    static int adsNeeded(int card);
};

} // namespace game
