#pragma once
// A stance of a fighter: its moves, its basic moves and its cinematic and tag moves.
#include <string>
#include <vector>

#include "platform/fightkit/BasicMoveDefinition.hpp"
#include "platform/fightkit/MoveDefinition.hpp"

namespace fightkit {

struct FighterMoveSet {
    std::string combatStance = "Stance1";
    std::vector<MoveDefinitionPtr> moves;
    std::vector<BasicMoveDefinition> basicMoves;
    MoveDefinitionPtr intro;
    MoveDefinitionPtr outro;
    MoveDefinitionPtr tagMove;  // the stance's tag move, copied in as "Tagging"

    // The basic move of that kind, or null.
    const BasicMoveDefinition* basicMove(BasicMoveKind kind) const {
        for (const auto& b : basicMoves)
            if (b.kind == kind) return &b;
        return nullptr;
    }
    // The move of that name in this stance (cinematic and tag moves included), or null.
    MoveDefinitionPtr findMove(const std::string& name) const {
        for (const auto& m : moves)
            if (m && m->moveName == name) return m;
        for (const auto* m : {&intro, &outro, &tagMove})
            if (*m && (*m)->moveName == name) return *m;
        return nullptr;
    }
};

} // namespace fightkit
