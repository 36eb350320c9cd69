/*
 * Turns the stored card text into checked id lists and moves a claimed card from one list to the
 * other. Both stored getters parse through read, so unknown or repeated ids are gone before claim
 * or the fight sees them. claim works on the stored lists and not on GameConstants::claimedCards,
 * because forFight has already taken ids out of that one and writing it back would lose them.
 */
#include "roster/ComboCardLists.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

bool contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

} // namespace

std::vector<int> ComboCardLists::read(std::string_view text, std::string_view key) {
    std::vector<int> ids;
    for (const int id : GameConstants::parseCardList(text)) {
        if (id < 0 || id >= kTableRows) {
            engine::Log::warning("ComboCardLists: \"" + std::string(key) + "\" holds " + std::to_string(id) +
                                 ", which is no card; dropped");
        } else if (contains(ids, id)) {
            engine::Log::warning("ComboCardLists: \"" + std::string(key) + "\" holds card " + std::to_string(id) +
                                 " twice; kept once");
        } else {
            ids.push_back(id);
        }
    }
    return ids;
}

std::vector<int> ComboCardLists::forFight(const std::vector<int>& stored) {
    std::vector<int> fight;
    for (const int id : stored) {
        if (id < kDealtCards) fight.push_back(id);
        else engine::Log::info("ComboCardLists: card " + std::to_string(id) + " has no combo button; the fight leaves it out");
    }
    return fight;
}

std::vector<int> ComboCardLists::storedClaimed() {
    return read(store().getString(ClaimedCardsKey, ""), ClaimedCardsKey);
}

std::vector<int> ComboCardLists::storedRemaining() {
    // Tests for the key itself, so a stored list with no ids left stays empty and is not dealt
    // afresh as 0 to 8.
    if (!store().has(RemainingCardsKey)) {
        std::vector<int> all(kDealtCards);
        for (int id = 0; id < kDealtCards; ++id) all[static_cast<std::size_t>(id)] = id;
        return all;
    }
    return read(store().getString(RemainingCardsKey, ""), RemainingCardsKey);
}

void ComboCardLists::loadClaimedForFight() { GameConstants::claimedCards = forFight(storedClaimed()); }

// From remaining 3, 4, 5 and claimed 7, claim(4) writes 3, 5 and 7, 4 and returns true. A second
// claim(4) writes the same lists and returns false.
bool ComboCardLists::claim(int id) {
    std::vector<int> claimed = storedClaimed();
    std::vector<int> remaining = storedRemaining();
    std::erase(remaining, id);
    const bool fresh = !contains(claimed, id);
    if (fresh) claimed.push_back(id);
    else engine::Log::info("ComboCardLists: card " + std::to_string(id) + " was claimed before; not appended again");
    store().setString(RemainingCardsKey, GameConstants::joinCardList(remaining));
    store().setString(ClaimedCardsKey, GameConstants::joinCardList(claimed));
    store().flush();
    GameConstants::claimedCards = forFight(claimed);
    return fresh;
}

} // namespace game
