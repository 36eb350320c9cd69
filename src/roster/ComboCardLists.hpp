#pragma once
// ComboCardLists: the two stored card lists, "ClaimedCards" (in claiming order) and
// "RemainingCards" (still to deal), and the claimed list the fight reads.
//
// The lists on disk may come from older builds, the testing tools or a hand-edited store, so they
// are read carefully: only the card table's rows (ids 0 to 9) are kept, each once; anything else is
// dropped and logged. Id 9 has a table row but no combo button in the fight: it stays in the
// stored lists as written, yet never reaches GameConstants::claimedCards, whose every entry must
// name a button.
#include <string_view>
#include <vector>

namespace game {

class ComboCardLists {
public:
    ComboCardLists() = delete;

    static constexpr const char* ClaimedCardsKey = "ClaimedCards";
    static constexpr const char* RemainingCardsKey = "RemainingCards";
    static constexpr int kTableRows = 10;  // ids 0 to 9
    static constexpr int kDealtCards = 9;  // ids 0 to 8 are dealt and have a combo button

    // A stored list: the ids of the table, in order, each once. `key` names the list in the log.
    static std::vector<int> read(std::string_view text, std::string_view key);
    // The claimed ids the fight can show: `stored` without the ids that have no combo button.
    static std::vector<int> forFight(const std::vector<int>& stored);

    // The lists as stored now; the remaining list is ids 0 to 8 while its key is absent.
    static std::vector<int> storedClaimed();
    static std::vector<int> storedRemaining();
    // GameConstants::claimedCards from the stored claimed list (empty when the key is absent).
    static void loadClaimedForFight();

    // Moves `id` from the remaining list to the end of the claimed list, writes both and saves,
    // then reloads GameConstants::claimedCards. An id claimed before is not appended again. Returns
    // whether the id was newly claimed.
    static bool claim(int id);
};

} // namespace game
