#pragma once
// A fighter's moves compiled for the fight step: which move a button, stance and direction cast.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/fightkit/FighterDefinition.hpp"

namespace fightkit {

class FightMoveTable {
public:
    FightMoveTable() { lookup_.fill(-1); }
    // The first stance of the definition: its moves, then its intro, outro and tag move.
    explicit FightMoveTable(const FighterDefinition& definition);

    // The move cast by that button in that stance with that direction held; a move without a
    // direction answers for any direction. -1 when none.
    int find(FightButton button, MoveInput::Stance stance, MoveInput::Direction direction) const;
    int indexOf(const MoveDefinition* move) const;
    // The index of the move, adding it when the table lacks it (a move cast by the game directly).
    int indexOrAdd(const MoveDefinitionPtr& move);

    int size() const { return static_cast<int>(moves_.size()); }
    const MoveDefinition& at(int index) const { return *moves_[static_cast<std::size_t>(index)]; }
    const MoveDefinitionPtr& ptr(int index) const { return moves_[static_cast<std::size_t>(index)]; }
    int intro() const { return intro_; }
    int outro() const { return outro_; }
    int tagMove() const { return tag_; }
    // Moves that are cast from buttons, for the AI to choose from.
    const std::vector<int>& castable() const { return castable_; }
    // The longest reach of its attacks that cost no gauge: inside it, one can come at any step.
    float plainReach() const { return plainReach_; }
    // Its standing attack without gauge of most damage per start-up step, or -1.
    int favourite() const { return favourite_; }
    std::size_t memoryBytes() const;

private:
    static constexpr int kButtons = 12;
    static std::size_t slot(int button, MoveInput::Stance stance, MoveInput::Direction direction) {
        return static_cast<std::size_t>(((button - 1) * 3 + static_cast<int>(stance)) * 3 + static_cast<int>(direction));
    }

    std::vector<MoveDefinitionPtr> moves_;
    std::vector<int> castable_;
    std::array<std::int16_t, kButtons * 3 * 3> lookup_{};
    int intro_ = -1, outro_ = -1, tag_ = -1;
    float plainReach_ = 0.f;
    int favourite_ = -1;
};

} // namespace fightkit
