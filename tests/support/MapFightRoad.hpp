#pragma once
// A map fight on its road, stopped where the pre-fight scenes open: the start-up chain to the menu
// scene for a player at onboarding stage "FirstPlay" 2, the map mode set through the bridge and the
// player's fighter selected. The header's arenas are all off, as before the versus screen draws one.
#include <gtest/gtest.h>

#include "menus/HeaderMenuListener.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace testing_support {

inline void reachMapFightRoad(TestGame& game) {
    ASSERT_NO_FATAL_FAILURE(reachMapMode(game, 2));
    const auto header = game::HeaderMenuListener::Share;
    ASSERT_TRUE(header);
    for (const auto& stage : header->stages) stage->setActive(false);
}

// The header as the versus screen leaves it: arena `on` switched on (-1: none) and `drawn` drawn.
inline void setArena(int on, int drawn) {
    const auto header = game::HeaderMenuListener::Share;
    ASSERT_TRUE(header);
    for (std::size_t s = 0; s < header->stages.size(); ++s) header->stages[s]->setActive(static_cast<int>(s) == on);
    header->rand = drawn;
}

} // namespace testing_support
