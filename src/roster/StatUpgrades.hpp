#pragma once
// StatUpgrades: the stored side of the player-selection screen's three upgrade rows. The rows'
// arithmetic is the versus screen's (VersusUpgrades); this adds the rules of a coin purchase here.
//
// A row's phase is read from its stored value, never from its bar: power and stamina buy their
// first phase while P < 1.9 (the floor test applies there), health while HM < 20 (each level then
// also adds 80 health). P >= 2.9 and HM >= 40 stop every coin purchase, so no visit, however its
// bars were left, buys past level 40. A price of 0 or less is never charged. A purchase writes the
// upgrade, then the coins, which saves both at once.
namespace game {

class StatUpgrades {
public:
    StatUpgrades() = delete;

    enum class Result { Bought, Short, AtLimit };

    static constexpr float kFirstPhaseEnd = 1.9f;
    static constexpr float kPowerLimit = 2.9f;
    static constexpr float kPowerCeiling = 2.f;  // the first phase's own test
    static constexpr float kHealthFirstPhaseEnd = 20.f;
    static constexpr float kHealthLimit = 40.f;
    // The alternative stamina purchase prices with 20 in place of 30 and has no second phase.
    static constexpr int kStaminaFactor = 20;

    // Coin purchase of power (slot 17) or stamina (slot 25) by one step.
    static Result buyPower(int slot, float step);
    // Coin purchase of one health level.
    static Result buyHealth();
    // The alternative stamina purchase: slot 25 on the factor 20, first phase only.
    static Result buyStaminaAlternative(float step);

    // Whether the row should offer its ad: the coins do not reach what the row tests against.
    static bool powerShort(int slot, float step, int coins, int factor);
    static bool healthShort(int coins);

    // What a paid ad grants, stored and saved; no coins, no limits.
    static void grantPower(int slot, float step);
    static void grantHealth();
};

} // namespace game
