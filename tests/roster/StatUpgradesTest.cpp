// The coin purchases of the player-selection screen's upgrade rows over the stored values: their
// phases, limits and prices, and that each purchase lands on disk in one save.
#include <gtest/gtest.h>

#include <memory>

#include "menus/VersusUpgrades.hpp"
#include "roster/StatUpgrades.hpp"
#include "state/GameConstants.hpp"
#include "support/GameStatics.hpp"
#include "support/TestEngine.hpp"

namespace {

using game::GameConstants;
using game::StatUpgrades;
using Result = StatUpgrades::Result;
using V = game::VersusUpgrades;

constexpr float kStep = 0.05f;

// Members are built in the order they are declared, so the statics are fresh before the engine is
// made, and the engine is destroyed first. Swapping the two lines would change that order.
class StatUpgradesTest : public ::testing::Test {
protected:
    testing_support::FreshGameStatics statics_;
    std::unique_ptr<engine::Engine> engine_ = testing_support::makeEngine();
    // Sets the balance and doesn't add to it: a test that has 40 coins left and calls coins(10000)
    // then has 10000.
    void coins(int c) { GameConstants::updateCoins(c); }
    // Power and stamina are the same kind of value in two slots. Health is split: its level lies
    // in the team slot, the hit points in the fighter slot.
    float power() { return GameConstants::GetPower_P(V::kFighterSlot); }
    float stamina() { return GameConstants::GetPower_P(V::kTeamSlot); }
    float healthLevel() { return GameConstants::GetHealthMultiplyer(V::kTeamSlot); }
    int health() { return GameConstants::getHealth(V::kFighterSlot); }
};

struct PowerCase {
    float from;
    int coins;
    Result result;
    int charged;
};

class PowerPurchase : public StatUpgradesTest, public ::testing::WithParamInterface<PowerCase> {};

TEST_P(PowerPurchase, FollowsItsPhase) {
    const PowerCase c = GetParam();
    coins(c.coins);
    // This write is left pending on purpose. After a purchase the count must be 0, which shows
    // that the new power was saved along with the coins; after a refusal this one write is still
    // waiting.
    GameConstants::SetPower_P(V::kFighterSlot, c.from);  // left unsaved
    EXPECT_EQ(StatUpgrades::buyPower(V::kFighterSlot, kStep), c.result);
    EXPECT_EQ(GameConstants::getCoins(), c.coins - c.charged);
    EXPECT_FLOAT_EQ(power(), c.result == Result::Bought ? c.from + kStep : c.from);
    EXPECT_EQ(engine_->store().pendingWrites(), c.result == Result::Bought ? 0u : 1u)
        << "a purchase saves the upgrade with the coins";
}

// The pairs 60/59 and 600/599 stand on either side of a price, so having exactly the price is
// enough. At 2.9 the limit is reported however many coins there are.
INSTANTIATE_TEST_SUITE_P(Table, PowerPurchase,
                         ::testing::Values(PowerCase{1.0f, 1000, Result::Bought, 60},   // level 1
                                           PowerCase{1.0f, 59, Result::Short, 0},
                                           PowerCase{1.9f, 1000, Result::Bought, 600},  // second phase
                                           PowerCase{1.9f, 599, Result::Short, 0},
                                           PowerCase{2.9f, 100000, Result::AtLimit, 0},
                                           // a floor test below zero: nothing is charged
                                           PowerCase{0.5f, 1000, Result::Short, 0}));

TEST_F(StatUpgradesTest, ThirtyNinePowerPurchasesReachLevelFortyAndTheFortiethIsRefused) {
    coins(1000000);
    // Thirty-nine steps take power from 1.0 to about 2.95. The last purchase starts from a sum of
    // floats close to 2.9, not from the literal 2.9f that the table above expects to be refused.
    for (int i = 0; i < 39; ++i) ASSERT_EQ(StatUpgrades::buyPower(V::kFighterSlot, kStep), Result::Bought) << i;
    EXPECT_EQ(V::level(power(), kStep), 40);
    const int left = GameConstants::getCoins();
    EXPECT_EQ(StatUpgrades::buyPower(V::kFighterSlot, kStep), Result::AtLimit);
    EXPECT_EQ(GameConstants::getCoins(), left);
    EXPECT_EQ(V::level(power(), kStep), 40);
}

struct HealthCase {
    float level;
    Result result;
    int healthAdded;
};

class HealthPurchase : public StatUpgradesTest, public ::testing::WithParamInterface<HealthCase> {};

// The price is 30 x level + 30, so level 19 costs 600 and level 39 costs 1200. From 20 on the
// player pays and the level rises, but the health stays at its starting 500; at 40 nothing is
// charged.
TEST_P(HealthPurchase, AddsHealthOnlyBelowLevelTwenty) {
    const HealthCase c = GetParam();
    GameConstants::SetHealthMultiplyer(V::kTeamSlot, c.level);
    coins(5000);
    EXPECT_EQ(StatUpgrades::buyHealth(), c.result);
    const bool bought = c.result == Result::Bought;
    EXPECT_EQ(health(), 500 + c.healthAdded);
    EXPECT_FLOAT_EQ(healthLevel(), bought ? c.level + 1 : c.level);
    EXPECT_EQ(GameConstants::getCoins(), bought ? 5000 - static_cast<int>(30 * c.level + 30) : 5000);
}

INSTANTIATE_TEST_SUITE_P(Table, HealthPurchase,
                         ::testing::Values(HealthCase{19.f, Result::Bought, 80}, HealthCase{20.f, Result::Bought, 0},
                                           HealthCase{39.f, Result::Bought, 0}, HealthCase{40.f, Result::AtLimit, 0}));

TEST_F(StatUpgradesTest, HealthShortOfCoinsChangesNothing) {
    // Level 1 costs 60, so this is one coin too few.
    coins(59);
    EXPECT_EQ(StatUpgrades::buyHealth(), Result::Short);
    EXPECT_EQ(health(), 500);
    EXPECT_FLOAT_EQ(healthLevel(), 1.f);
}

TEST_F(StatUpgradesTest, TheAlternativeStaminaPurchasePricesOnTwentyInItsFirstPhaseOnly) {
    coins(100);
    // 20 x 20 - 540 is below zero: never charged.
    EXPECT_EQ(StatUpgrades::buyStaminaAlternative(kStep), Result::Short);
    EXPECT_FLOAT_EQ(stamina(), 1.f);
    // At 1.5 the price is positive again: 60 of the 100 coins go and 40 remain. At 1.9, where
    // ordinary power can still be bought, this purchase is already at its limit.
    GameConstants::SetPower_P(V::kTeamSlot, 1.5f);
    EXPECT_EQ(StatUpgrades::buyStaminaAlternative(kStep), Result::Bought);
    EXPECT_FLOAT_EQ(stamina(), 1.55f);
    EXPECT_EQ(GameConstants::getCoins(), 40);
    GameConstants::SetPower_P(V::kTeamSlot, 1.9f);
    coins(10000);
    EXPECT_EQ(StatUpgrades::buyStaminaAlternative(kStep), Result::AtLimit);
    EXPECT_EQ(GameConstants::getCoins(), 10000);
}

// A grant does what a purchase does, including the 80 health below level 20, but takes no coins,
// so it works with a balance of 0. It saves by itself, which the empty list of pending writes
// shows.
TEST_F(StatUpgradesTest, PaidAdsGrantAStepSavedWithoutCoins) {
    coins(0);
    StatUpgrades::grantPower(V::kTeamSlot, kStep);
    StatUpgrades::grantHealth();
    EXPECT_FLOAT_EQ(stamina(), 1.05f);
    EXPECT_EQ(health(), 580);
    EXPECT_FLOAT_EQ(healthLevel(), 2.f);
    EXPECT_EQ(GameConstants::getCoins(), 0);
    EXPECT_EQ(engine_->store().pendingWrites(), 0u);
}

} // namespace
