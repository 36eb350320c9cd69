/*
 * Sells and grants upgrade steps straight on the stored values. A purchase reads the level, turns
 * away one at its limit, compares the coins, then writes the raised level and last the reduced
 * balance, whose save covers both. A refusal returns before the first write, so it leaves the
 * store as it was. Ad grants skip the price and limit checks and flush the store themselves.
 */
#include "roster/StatUpgrades.hpp"

#include <string>

#include "menus/VersusUpgrades.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using V = VersusUpgrades;

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

// The fighter's health without a save of its own: the coins that follow save it.
void addHealthUnsaved() {
    store().setInt(GameConstants::key("Health", V::kFighterSlot), GameConstants::getHealth(V::kFighterSlot) + V::kHealthPerLevel);
}

// Guards the subtraction that follows: with 100 coins, a price of -30 would otherwise raise the
// balance to 130.
bool chargeable(int price, const char* who) {
    if (price > 0) return true;
    engine::Log::warning(std::string("StatUpgrades.") + who + ": a price of " + std::to_string(price) + " is never charged");
    return false;
}

StatUpgrades::Result buyPowerStep(int slot, float step, int factor, bool firstPhase) {
    const float p = GameConstants::GetPower_P(slot);
    const int coins = GameConstants::getCoins();
    const bool reaches = coins >= V::priceTest(p, step, factor);
    // Worked out for both phases but binding in the first alone; from 1.9 up, buyPower passes
    // firstPhase as false and the coins decide.
    const bool firstPhaseTests = p < StatUpgrades::kPowerCeiling && V::floorTest(p, step, factor) >= 0;
    if (!reaches || (firstPhase && !firstPhaseTests)) return StatUpgrades::Result::Short;
    const int price = V::price(p, step, static_cast<float>(factor));
    if (!chargeable(price, "buyPower")) return StatUpgrades::Result::Short;
    GameConstants::SetPower_P(slot, p + step);
    GameConstants::updateCoins(coins - price);
    return StatUpgrades::Result::Bought;
}

} // namespace

StatUpgrades::Result StatUpgrades::buyPower(int slot, float step) {
    const float p = GameConstants::GetPower_P(slot);
    if (p >= kPowerLimit) return Result::AtLimit;
    return buyPowerStep(slot, step, V::kPriceFactor, p < kFirstPhaseEnd);
}

StatUpgrades::Result StatUpgrades::buyStaminaAlternative(float step) {
    if (GameConstants::GetPower_P(V::kTeamSlot) >= kFirstPhaseEnd) return Result::AtLimit;
    return buyPowerStep(V::kTeamSlot, step, kStaminaFactor, true);
}

StatUpgrades::Result StatUpgrades::buyHealth() {
    const float h = V::healthLevel();
    if (h >= kHealthLimit) return Result::AtLimit;
    const int coins = GameConstants::getCoins();
    const int price = V::healthPrice(h);
    if (price > coins || !chargeable(price, "buyHealth")) return Result::Short;
    // Tested on the level before the purchase: going from 19 to 20 still adds health, going from
    // 20 to 21 does not.
    if (h < kHealthFirstPhaseEnd) addHealthUnsaved();
    GameConstants::SetHealthMultiplyer(V::kTeamSlot, h + 1.f);
    GameConstants::updateCoins(coins - price);
    return Result::Bought;
}

// Narrower than a Short result: a row at 2.0 or above, or one failing the floor test, gives false
// however few the coins.
bool StatUpgrades::powerShort(int slot, float step, int coins, int factor) {
    const float p = GameConstants::GetPower_P(slot);
    return coins < V::priceTest(p, step, factor) && p < kPowerCeiling && V::floorTest(p, step, factor) >= 0;
}

bool StatUpgrades::healthShort(int coins) { return V::healthPrice(V::healthLevel()) > coins; }

void StatUpgrades::grantPower(int slot, float step) {
    GameConstants::SetPower_P(slot, GameConstants::GetPower_P(slot) + step);
    // No updateCoins follows a grant, so the save has to be made here.
    store().flush();
}

void StatUpgrades::grantHealth() {
    addHealthUnsaved();
    GameConstants::SetHealthMultiplyer(V::kTeamSlot, V::healthLevel() + 1.f);
    store().flush();
}

} // namespace game
