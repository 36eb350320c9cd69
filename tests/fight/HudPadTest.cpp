#include <gtest/gtest.h>

#include "platform/engine/TouchButton.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "support/TestGame.hpp"

namespace {

// The pad's Block button must press the button the fighters' guard move is on, or it guards nothing.
TEST(HudPad, TheBlockButtonPressesTheGuardMovesButton) {
    testing_support::TestGame game;
    auto hud = game.engine().loadTemplate("SubMenus/BattleGUI");
    ASSERT_TRUE(hud);
    auto block = hud->findDescendant("Block");
    ASSERT_TRUE(block);
    auto touch = block->get<engine::TouchButton>();
    ASSERT_TRUE(touch);
    const auto& fighters = fightkit::FightFramework::fightConfig.characters;
    ASSERT_FALSE(fighters.empty());
    for (const auto& fighter : fighters) {
        ASSERT_TRUE(fighter);
        bool guards = false;
        for (const auto& set : fighter->moves)
            for (const auto& move : set.moves)
                if (move && move->guard &&
                    touch->buttonName == "P1Button" + std::to_string(static_cast<int>(move->input.button)))
                    guards = true;
        EXPECT_TRUE(guards) << fighter->characterName << " has no guard on " << touch->buttonName;
    }
}

} // namespace
