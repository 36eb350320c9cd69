#pragma once
// VersusUpgrades: the arithmetic of the versus screen's upgrade panel and the stored values behind
// its three rows. The screen's coin buttons and the reward hub's watch-ad rewards both go through
// it, so a level, a price and the switch to counter mode are worked out in one place.
//
// Power and stamina raise a 32-bit multiplier by repeated addition of the step c; their level is
// nearest(P / c) - 19 and their price nearest(P / c * 30 - 540). Health raises a whole level H
// (and, for its first 19 levels, the fighter's stored health by 80); its price is H * 30 + 30. From
// level 40 on a row is in counter mode: it counts a shown level and a price of its own instead.
namespace game {

class VersusUpgrades {
public:
    VersusUpgrades() = delete;

    // The step the screen's template uses; the reward hub, which may run after the screen closed,
    // uses it too.
    static constexpr float kStep = 0.05f;
    static constexpr int kCounterModeLevel = 40;
    static constexpr int kHealthBarLevels = 20;  // the health bar is full at this level
    static constexpr int kHealthPerLevel = 80;
    static constexpr int kCounterPriceStep = 30;
    static constexpr int kPriceFactor = 30;
    static constexpr int kPriceOffset = 540;
    static constexpr int kFighterSlot = 17;  // the slot whose power and health the fight reads
    static constexpr int kTeamSlot = 25;     // the slot holding stamina and the health level

    // One of the two multiplier rows.
    struct PowerRow {
        int slot;
        int (*counter)();
        void (*setCounter)(int);
        int (*price)();  // a stored float price is truncated
        void (*setPrice)(int);
    };
    static const PowerRow power;
    static const PowerRow stamina;

    static float multiplier(const PowerRow& row);
    static int level(float multiplier, float step);
    // The shown price S; the player-selection screen's alternative stamina purchase uses the factor 20.
    static int price(float multiplier, float step, float factor = kPriceFactor);
    // What a purchase is tested against: T = factor * nearest(P / c) - 540, F = factor * floor(P / c) - 540.
    static int priceTest(float multiplier, float step, int factor = kPriceFactor);
    static int floorTest(float multiplier, float step, int factor = kPriceFactor);
    static bool inCounterMode(const PowerRow& row, float step) { return level(multiplier(row), step) >= kCounterModeLevel; }

    static float healthLevel();  // H
    static int healthPrice(float h);
    static bool healthInCounterMode() { return healthLevel() >= kCounterModeLevel; }

    // What a watched ad grants, stored and flushed: one level, or in counter mode one counted level
    // and the price 30 higher. Health adds 80 to the fighter's health at every level below counter
    // mode.
    static void grantPower(const PowerRow& row, float step);
    static void grantHealth();
};

} // namespace game
