// The rewards that change stored values, each paid out with no screen open: what it stores, and
// that it is saved by the time it returns.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "monetisation/GameOnDisk.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "state/GameConstants.hpp"

namespace {

using game::PluginCallBacksManager;
using Values = std::vector<std::pair<const char*, int>>;

// One row of the reward table. Because totalWins comes last and has a default, a row can leave it
// off, and only the endless-mode row gives it.
struct RuleCase {
    const char* name;
    Values before;
    void (*reward)();
    int payouts;
    // A value of -1 here means the key must still be absent, because the check reads with -1 as
    // its fallback.
    Values after;
    int totalWins = 0;
};

class RewardRules : public ::testing::TestWithParam<RuleCase> {};

// Each row runs in a World of its own. The starting values are stored, the reward is called as a
// plain function as often as the row says, and the store is read back.
TEST_P(RewardRules, StoresItsChangeAndSavesIt) {
    const RuleCase& c = GetParam();
    monetisation_test::World w(monetisation_test::baseSettings(), false);
    for (const auto& [key, value] : c.before) w.store().setInt(key, value);
    // Flushing here empties the queue of the row's own starting values, so the pending count at
    // the end speaks only of what the reward wrote.
    w.store().flush();
    // This is a static that outlives the World, so it is set for every row, even to 0. Otherwise
    // the 4 wins of the endless row could reach a later one.
    game::GameConstants::Totalwins = c.totalWins;

    // No frame runs between payouts, so a reward that counts ads has to find its earlier count at
    // once.
    for (int i = 0; i < c.payouts; ++i) c.reward();

    // The fallback of -1 tells a missing key from a stored 0, as with TotalToWatch2 after the
    // sixth ad.
    for (const auto& [key, value] : c.after) EXPECT_EQ(w.store().getInt(key, -1), value) << key;
    // Nothing steps the engine or flushes after the payouts, so a reward that leaves its save to a
    // later frame fails here.
    EXPECT_EQ(w.store().pendingWrites(), 0u) << "saved before the reward returned";
}

// Free level: 5 becomes 6 and opens episode 2, while 6 becomes 7 and raises PlayerCounter from 3
// to 4. At 75 the level stays but the counter still rises, and at 22 the counter stays. The sixth
// coin ad adds 700 coins and puts its count back to 0. Four wins double to 140 coins. For the
// two-ad modes the first ad stores a count of 1, and the second stores the unlock and leaves that
// count at 1.
INSTANTIATE_TEST_SUITE_P(
    Reward, RewardRules,
    ::testing::Values(
        RuleCase{"FreeLevelOpensTheNextEpisode",
                 {{"MaximumLevelPlayed", 5}, {"MaximumEpisodePlayed", 1}, {"PlayerCounter", 3}},
                 &PluginCallBacksManager::GetFreeLevel, 1,
                 {{"MaximumLevelPlayed", 6}, {"MaximumEpisodePlayed", 2}, {"PlayerCounter", 3}}},
        RuleCase{"FreeLevelOnAnOddLevelRevealsAFighter",
                 {{"MaximumLevelPlayed", 6}, {"MaximumEpisodePlayed", 2}, {"PlayerCounter", 3}},
                 &PluginCallBacksManager::GetFreeLevel, 1,
                 {{"MaximumLevelPlayed", 7}, {"MaximumEpisodePlayed", 2}, {"PlayerCounter", 4}}},
        RuleCase{"FreeLevelRevealsNoFighterPastTheLastOne",
                 {{"MaximumLevelPlayed", 6}, {"PlayerCounter", 22}},
                 &PluginCallBacksManager::GetFreeLevel, 1,
                 {{"MaximumLevelPlayed", 7}, {"PlayerCounter", 22}}},
        RuleCase{"FreeLevelStopsAtTheLastLevel",
                 {{"MaximumLevelPlayed", 75}, {"MaximumEpisodePlayed", 9}, {"PlayerCounter", 3}},
                 &PluginCallBacksManager::GetFreeLevel, 1,
                 {{"MaximumLevelPlayed", 75}, {"MaximumEpisodePlayed", 9}, {"PlayerCounter", 4}}},
        RuleCase{"LevelUnlockStopsAtTheLastLevel", {{"MaximumLevelPlayed", 75}},
                 &PluginCallBacksManager::LevelUnlock, 1, {{"MaximumLevelPlayed", 75}}},
        RuleCase{"LevelUnlockOpensTheNextLevel", {{"MaximumLevelPlayed", 10}},
                 &PluginCallBacksManager::LevelUnlock, 1, {{"MaximumLevelPlayed", 11}}},
        RuleCase{"FiveCoinAdsOnlyCount", {{"TotalToWatch2", 0}, {"COINS_KEY", 100}},
                 &PluginCallBacksManager::WatchAdToGetCoins1, 5, {{"TotalToWatch2", 5}, {"COINS_KEY", 100}}},
        RuleCase{"TheSixthCoinAdPays", {{"TotalToWatch2", 5}, {"COINS_KEY", 100}},
                 &PluginCallBacksManager::WatchAdToGetCoins1, 1, {{"TotalToWatch2", 0}, {"COINS_KEY", 800}}},
        RuleCase{"FreeSpin", {{"TotalSpin", 2}}, &PluginCallBacksManager::FreeSpin, 1, {{"TotalSpin", 3}}},
        RuleCase{"DailyExtraReward", {}, &PluginCallBacksManager::DailyRewardAD, 1, {{"Reward1", 1}}},
        RuleCase{"FreeCoins", {{"COINS_KEY", 320}}, &PluginCallBacksManager::GetFreeCoins, 1, {{"COINS_KEY", 370}}},
        RuleCase{"EndlessDoublePaysForTheWins", {{"COINS_KEY", 100}}, &PluginCallBacksManager::DoubleAdInfinite, 1,
                 {{"COINS_KEY", 240}}, 4},
        RuleCase{"RevealedFighterIsUnlockedAndChosen", {{"PlayerCounter", 3}, {"CurrentPlayer", 0}},
                 &PluginCallBacksManager::PlayerUnlock, 1, {{"Player3", 1}, {"CurrentPlayer", 3}}},
        RuleCase{"KnockoutFirstAdCounts", {}, &PluginCallBacksManager::UnlockModeKO, 1,
                 {{"TotalModeAdds3", 1}, {"UnlockedModeKnockout", -1}}},
        RuleCase{"KnockoutSecondAdUnlocks", {}, &PluginCallBacksManager::UnlockModeKO, 2,
                 {{"TotalModeAdds3", 1}, {"UnlockedModeKnockout", 1}}},
        RuleCase{"MultiplayerSecondAdUnlocks", {}, &PluginCallBacksManager::UnlockModeMultiPlayer, 2,
                 {{"TotalModeAdds2", 1}, {"UnlockedModeMultiplayer", 1}, {"UnlockedModeKnockout", -1}}},
        RuleCase{"ArcadeSecondAdUnlocks", {}, &PluginCallBacksManager::UnlockModeArcade, 2,
                 {{"TotalModeAdds1", 1}, {"UnlockedArcade", 1}}},
        RuleCase{"StackBreaker", {}, &PluginCallBacksManager::UnlockModeStackBreak, 1, {{"UnlockedModeBreakStack", 1}}},
        RuleCase{"CannonShooter", {}, &PluginCallBacksManager::UnlockModeHyper, 1, {{"UnlockedModeHyper", 1}}},
        RuleCase{"PracticeMachine", {}, &PluginCallBacksManager::UnlockModeRobot, 1, {{"UnlockedModeRobot", 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both flags start true, so arcadeMode is the control: it shows that the second multiplayer ad
// clears its own flag and not every mode's.
TEST(RewardRulesModeAlert, TheUnlockingAdClearsOnlyItsOwnModeFlag) {
    monetisation_test::World w(monetisation_test::baseSettings(), false);
    game::GameConstants::multiPlayerMode = true;
    game::GameConstants::arcadeMode = true;

    PluginCallBacksManager::UnlockModeMultiPlayer();
    EXPECT_TRUE(game::GameConstants::multiPlayerMode) << "the alert stays open for the second ad";
    PluginCallBacksManager::UnlockModeMultiPlayer();
    EXPECT_FALSE(game::GameConstants::multiPlayerMode);
    EXPECT_TRUE(game::GameConstants::arcadeMode);
}

} // namespace
