/*
 * Compiles the first move set of a definition into a flat table, so that casting a move is an
 * array lookup instead of a search. Moves are held in one list and named by their index in it; the
 * lookup, the castable list and the intro, outro and tag entries all store such indices, with -1
 * for none.
 */
#include "platform/fightkit/FightMoveTable.hpp"

#include <algorithm>

#include "platform/engine/Log.hpp"

namespace fightkit {

FightMoveTable::FightMoveTable(const FighterDefinition& definition) {
    lookup_.fill(-1);
    if (definition.moves.empty()) return;
    const FighterMoveSet& set = definition.moves.front();
    for (const auto& move : set.moves) {
        if (!move) continue;
        const int index = static_cast<int>(moves_.size());
        moves_.push_back(move);
        const int button = static_cast<int>(move->input.button);
        // A move without a button in 1 to 12 keeps its index but cannot be found by input.
        if (button < 1 || button > kButtons) continue;
        // Example: button 2, stance 1, direction 2 gives ((2 - 1) * 3 + 1) * 3 + 2 = slot 14.
        std::int16_t& entry = lookup_[slot(button, move->input.stance, move->input.direction)];
        if (entry >= 0) {
            engine::Log::warning("FightMoveTable: " + definition.characterName + " casts both " +
                                 moves_[static_cast<std::size_t>(entry)]->moveName + " and " + move->moveName +
                                 " from one input; the first is kept");
            continue;
        }
        entry = static_cast<std::int16_t>(index);
        castable_.push_back(index);
        if (!move->attacks() || move->gaugeCost > 0.f) continue;
        plainReach_ = std::max(plainReach_, move->reach);
        // The strict comparison keeps the earlier move when two are equal.
        if (move->input.stance == MoveInput::Stance::Standing &&
            (favourite_ < 0 || move->damagePerStartUp() > moves_[static_cast<std::size_t>(favourite_)]->damagePerStartUp()))
            favourite_ = index;
    }
    intro_ = set.intro ? indexOrAdd(set.intro) : -1;
    outro_ = set.outro ? indexOrAdd(set.outro) : -1;
    tag_ = set.tagMove ? indexOrAdd(set.tagMove) : -1;
}

int FightMoveTable::find(FightButton button, MoveInput::Stance stance, MoveInput::Direction direction) const {
    const int b = static_cast<int>(button);
    if (b < 1 || b > kButtons) return -1;
    const int exact = lookup_[slot(b, stance, direction)];
    // A direction without a move of its own falls back to the one stored for no direction.
    if (exact >= 0 || direction == MoveInput::Direction::None) return exact;
    return lookup_[slot(b, stance, MoveInput::Direction::None)];
}

// Compares addresses, so an equal copy of a move is not found.
int FightMoveTable::indexOf(const MoveDefinition* move) const {
    for (std::size_t i = 0; i < moves_.size(); ++i)
        if (moves_[i].get() == move) return static_cast<int>(i);
    return -1;
}

int FightMoveTable::indexOrAdd(const MoveDefinitionPtr& move) {
    if (!move) return -1;
    const int known = indexOf(move.get());
    if (known >= 0) return known;
    // Moves are only ever appended, so indices already handed out stay valid; references from
    // ptr() may not, as the vector can reallocate.
    moves_.push_back(move);
    return static_cast<int>(moves_.size()) - 1;
}

std::size_t FightMoveTable::memoryBytes() const {
    return sizeof(*this) + moves_.capacity() * sizeof(MoveDefinitionPtr) + castable_.capacity() * sizeof(int);
}

} // namespace fightkit
