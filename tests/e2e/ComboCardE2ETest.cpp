// The road into a map fight through the combo cards, from the main menu's quick start on a
// returning player's data: the free first card, a card paid for with a rewarded ad, and the
// new-fighter popup's paid claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fight/FightBridgeScript.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "roster/ComboCardListener.hpp"
#include "roster/GloveTable.hpp"
#include "roster/PlayerPopUpListener.hpp"
#include "state/GameConstants.hpp"
#include "support/VersusWorld.hpp"

namespace {

using game::ComboCardListener;
using game::GameConstants;

// Turns a saved list such as "1,2,3" into numbers, so tests can sort, count and compare ids
// instead of matching text.
std::vector<int> ids(const std::string& text) { return GameConstants::parseCardList(text); }

// The quick start on map level 6, the opponent on its stand, then the fight button.
void toTheCards(testing_support::VersusWorld& world, std::vector<std::string> saved) {
    // `saved` is a copy, so the caller's list is not changed. A failed assertion leaves just this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    saved.push_back("set int MaximumLevelPlayed 6");
    ASSERT_NO_FATAL_FAILURE(world.start(saved));
    ASSERT_TRUE(world.quickStart());
    ASSERT_EQ(world.run("advance 2.1"), "ok");
    ASSERT_EQ(world.run("click VersusMenu(Clone)/Canvas/FightBtn"), "ok");
    ASSERT_EQ(world.run("frames 1"), "ok");
    // One frame after the click the cards must have taken the versus menu's place; the tests below
    // start from this state.
    ASSERT_EQ(world.run("exists ComboCard(Clone)"), "true");
    ASSERT_EQ(world.run("exists VersusMenu(Clone)"), "false");
}

// Nothing about cards is saved beforehand, and so the first card is offered with its free badge.
TEST(ComboCardE2E, TheFreeFirstCardIsClaimedAndTheFightStarts) {
    testing_support::VersusWorld world;
    ASSERT_NO_FATAL_FAILURE(toTheCards(world, {}));
    EXPECT_EQ(world.run("text ComboCard(Clone)/Card1/Damage"), "130");
    EXPECT_EQ(world.run("active ComboCard(Clone)/Card1/Button/FreeBadge"), "true");

    // Calls the card's method directly with position 0, so no ad is involved. Id 0 moves from the
    // remaining list to the claimed one, which leaves 1 to 8.
    ASSERT_EQ(world.run("call ComboCard(Clone) ComboCard 0"), "ok");
    EXPECT_EQ(world.run("get string ClaimedCards"), "0");
    std::vector<int> remaining = ids(world.run("get string RemainingCards"));
    // Sorted first, so the check is about which ids remain and not about their order.
    std::sort(remaining.begin(), remaining.end());
    EXPECT_EQ(remaining, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(world.run("get int FirstCombo"), "1");
    // The claim has to reach the running game's list as well as the saved string checked above.
    EXPECT_EQ(GameConstants::claimedCards, (std::vector<int>{0}));
    EXPECT_TRUE(GameConstants::comboGet);
    ASSERT_EQ(world.run("frames 1"), "ok");
    EXPECT_EQ(world.run("exists ComboCard(Clone)"), "false");
    // The warm-up scene comes next; past it the fight starts through the loading screen.
    ASSERT_NO_FATAL_FAILURE(world.skipWarmUp());
    EXPECT_EQ(game::FightBridgeScript::state, game::FightBridgeScript::MenuState::FIGHT_MENU);
    ASSERT_EQ(world.run("advance 6"), "ok");
    ASSERT_EQ(world.run("click FightButton"), "ok");
    ASSERT_EQ(world.run("advance 12"), "ok");
    EXPECT_NE(world.run("fighters").find("| 2 "), std::string::npos) << world.run("fighters");
}

// With FirstCombo at 1 the free card is already used up, so this one goes through a rewarded ad.
// The saved lists match what the free claim leaves behind.
TEST(ComboCardE2E, APaidCardAppendsItsOwnIdOnce) {
    testing_support::VersusWorld world;
    ASSERT_NO_FATAL_FAILURE(toTheCards(world, {"set int FirstCombo 1", "set string ClaimedCards 0",
                                                "set string RemainingCards 1,2,3,4,5,6,7,8"}));
    // The id is read from the deal, not assumed, and before the click, because `Share` is empty
    // once the screen has closed. Index 1 belongs to Card2.
    const int dealt = ComboCardListener::Share->cardIndexes[1];
    ASSERT_EQ(world.run("ad rewarded fill"), "ok");
    ASSERT_EQ(world.run("click ComboCard(Clone)/Card2/Button"), "ok");
    // The screen's closing is the sign that the ad has paid out, so the wait ends there and not
    // after a fixed time.
    ASSERT_TRUE(world.game().advanceUntil([] { return !ComboCardListener::Share; }, 60));
    // If the deal was 4, the claimed string becomes "0,4" and seven ids remain, none of them 4.
    EXPECT_EQ(world.run("get string ClaimedCards"), "0," + std::to_string(dealt));
    const std::vector<int> remaining = ids(world.run("get string RemainingCards"));
    EXPECT_EQ(remaining.size(), 7u);
    EXPECT_EQ(std::count(remaining.begin(), remaining.end(), dealt), 0);
    EXPECT_EQ(GameConstants::claimedCards.back(), dealt);

    // A second payout for the same card (a late answer) claims nothing more.
    game::PluginCallBacksManager::ComboCard(dealt);
    EXPECT_EQ(world.run("get string ClaimedCards"), "0," + std::to_string(dealt));
}

TEST(ComboCardE2E, ThePopupsPaidClaimGivesTheFighterShownAndClosesFiveSecondsLater) {
    testing_support::VersusWorld world;
    // The counter picks the fighter and the glove value the model: Player5 and CurrentPlayer 5 are
    // expected after the claim, and model 6 on the popup.
    ASSERT_NO_FATAL_FAILURE(world.start({"set int PlayerCounter 5", "set int Glove 6"}));
    ASSERT_EQ(world.run("open Menus/PlayerPopUp"), "ok");
    ASSERT_EQ(world.run("frames 1"), "ok");
    EXPECT_EQ(world.run("exists PlayerPopUp(Clone)/BasePlayer/6(Clone)"), "true") << "model 6 of \"PlayersGloves/\"";

    ASSERT_EQ(world.run("ad rewarded fill"), "ok");
    ASSERT_EQ(world.run("click PlayerPopUp(Clone)/ClaimButton"), "ok");
    // Waits for the saved ownership flag itself, since the ad takes time to play out; the popup's
    // own closing comes later.
    ASSERT_TRUE(world.game().advanceUntil([&] { return world.run("get int Player5") == "1"; }, 60));
    EXPECT_EQ(world.run("get int CurrentPlayer"), "5");
    const auto& fighter = fightkit::FightFramework::fightConfig.characters.at(5);
    // The arms are looked up on the fighter's prefab, not on the copy the popup shows, so this
    // checks that the claim reached the fighter itself.
    const auto arms = game::GloveTable::findArms(fighter->characterPrefab);
    EXPECT_TRUE(arms.right->child(5)->activeSelf()) << "glove 6 is mesh 5";
    // The popup must outlive the claim: it is still there now and gone after a further 5.1 s, just
    // past its five seconds.
    EXPECT_EQ(world.run("exists PlayerPopUp(Clone)"), "true");
    ASSERT_EQ(world.run("advance 5.1"), "ok");
    EXPECT_EQ(world.run("exists PlayerPopUp(Clone)"), "false");
}

} // namespace
