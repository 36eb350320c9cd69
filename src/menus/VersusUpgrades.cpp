/*
 * Turns the stored multipliers and levels of the upgrade panel into shown levels and prices, and
 * writes back what a grant adds. Power and stamina share one set of functions, steered by a
 * PowerRow that carries the slot and the accessors for counter and price; health has its own
 * functions. Both grants end in a flush.
 */
#include "menus/VersusUpgrades.hpp"

#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/MathUtil.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

// Wraps the float price so that it fits the int pointers of a PowerRow.
int powerPrice() { return static_cast<int>(GameConstants::getPowerPrice()); }
void setPowerPrice(int price) { GameConstants::setPowerPrice(static_cast<float>(price)); }

void saveNow() { engine::Engine::current().store().flush(); }

} // namespace

const VersusUpgrades::PowerRow VersusUpgrades::power{kFighterSlot, &GameConstants::getPowerCounter,
                                                     &GameConstants::setPowerCounter, &powerPrice, &setPowerPrice};
const VersusUpgrades::PowerRow VersusUpgrades::stamina{kTeamSlot, &GameConstants::getStaminaCounter,
                                                       &GameConstants::setStaminaCounter, &GameConstants::getStaminaPrice,
                                                       &GameConstants::setStaminaPrice};

float VersusUpgrades::multiplier(const PowerRow& row) { return GameConstants::GetPower_P(row.slot); }

// With a step of 0.05, a multiplier of 1.0 is 20 steps, so level 1; 2.95 is 59 steps, so level 40.
int VersusUpgrades::level(float multiplier, float step) { return engine::math::roundHalfToEven(multiplier / step) - 19; }

int VersusUpgrades::price(float multiplier, float step, float factor) {
    return engine::math::roundHalfToEven(multiplier / step * factor - static_cast<float>(kPriceOffset));
}

// Rounds before it multiplies, unlike price: at 20.6 steps price gives 78, this gives 90 and
// floorTest 60.
int VersusUpgrades::priceTest(float multiplier, float step, int factor) {
    return factor * engine::math::roundHalfToEven(multiplier / step) - kPriceOffset;
}

int VersusUpgrades::floorTest(float multiplier, float step, int factor) {
    return factor * static_cast<int>(std::floor(multiplier / step)) - kPriceOffset;
}

float VersusUpgrades::healthLevel() { return GameConstants::GetHealthMultiplyer(kTeamSlot); }

int VersusUpgrades::healthPrice(float h) { return static_cast<int>(h * 30.f + 30.f); }

// The mode is read before the change, so the grant at level 39 still raises the multiplier and
// later ones count.
void VersusUpgrades::grantPower(const PowerRow& row, float step) {
    if (inCounterMode(row, step)) {
        row.setCounter(row.counter() + 1);
        row.setPrice(row.price() + kCounterPriceStep);
    } else {
        GameConstants::SetPower_P(row.slot, multiplier(row) + step);
    }
    saveNow();
}

void VersusUpgrades::grantHealth() {
    if (healthInCounterMode()) {
        GameConstants::setHealthCounter(GameConstants::getHealthCounter() + 1);
        GameConstants::setHealthPrice(GameConstants::getHealthPrice() + kCounterPriceStep);
    } else {
        // Health and its level sit in different slots and must rise together.
        GameConstants::setHealth(kFighterSlot, GameConstants::getHealth(kFighterSlot) + kHealthPerLevel);
        GameConstants::SetHealthMultiplyer(kTeamSlot, healthLevel() + 1.f);
    }
    saveNow();
}

} // namespace game
