/*
 * Turns each product the game sells into the stored values it changes. The grant functions write
 * through the GrantWrites they are given, so the purchaser can undo a failed grant and save a good
 * one together with its transaction's record. The table ties each function to a list and a
 * position; the store ids are looked up in the purchaser's active lists when needed. registerWith
 * must therefore run after the purchaser has woken and filled those lists: before that every id is
 * empty and nothing gets registered.
 */
#include "monetisation/PurchaseGrants.hpp"

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/GrantWrites.hpp"
#include "monetisation/Purchaser.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using List = PurchaseGrants::List;

constexpr int kFighterCounterBought = 24;  // every fighter revealed
constexpr int kLastFighterBought = 22;     // fighters 0 to 22 unlocked; 23 and 24 keep their state
constexpr int kBelts = 9;
constexpr int kGloves = 16;
constexpr int kLastEpisode = 15;
// The numbers the episode menu builds its belt keys with (Episode17251 to Episode17259). A grant
// may run before any menu has set them, at start-up, and must unlock the belts that menu reads.
constexpr int kEpisodeMenuPlayerNumber = 17;
constexpr int kEpisodeMenuPlayerNumber2 = 25;

// The one write built on a current value; the other grants set fixed numbers and can be repeated
// without changing the result.
void addCoins(GrantWrites& w, int amount) { w.setInt("COINS_KEY", GameConstants::getCoins() + amount); }

// The amount is a template argument so that each pack is a plain function whose address fits
// Entry::grant. With 200 coins held, coins<500> stores 700.
template <int Amount>
void coins(GrantWrites& w) {
    addCoins(w, Amount);
}

void adsOff(GrantWrites& w) { w.setInt(AdConstants::kAdsKey, 0); }

// The steps every fighter purchase shares: all revealed, 0 to 22 unlocked, the offer no more.
void fighters(GrantWrites& w) {
    w.setInt("PlayerCounter", kFighterCounterBought);
    for (int i = 0; i <= kLastFighterBought; ++i) w.setInt(GameConstants::key("Player", i), 1);
    w.setInt("UnlockAllCharBtn_KEY", 0);
}

// Belts count from 1 to 9, while fighters and gloves count from 0.
void beltKeys(GrantWrites& w) {
    const std::string stem =
        "Episode" + std::to_string(kEpisodeMenuPlayerNumber) + std::to_string(kEpisodeMenuPlayerNumber2);
    for (int belt = 1; belt <= kBelts; ++belt) w.setInt(GameConstants::key(stem, belt), 1);
}

// The belt purchase flag opens the three modes too.
void modes(GrantWrites& w) {
    w.setInt("BeltInAppStatus", 1);
    for (const char* key : {"UnlockedModeKnockout", "UnlockedArcade", "UnlockedModeMultiplayer"}) w.setInt(key, 1);
}

void levels(GrantWrites& w) {
    w.setInt("MaximumEpisodePlayed", kLastEpisode);
    w.setInt("MaximumLevelPlayed", GameConstants::lastMapLevel);
}

void removeAds(GrantWrites& w) { adsOff(w); }

void allFighters(GrantWrites& w) {
    fighters(w);
    w.setInt("AllPlayersUnlocked", 1);
}

void allBelts(GrantWrites& w) {
    beltKeys(w);
    w.setInt("BeltInAppStatus", 1);
}

// modes also writes BeltInAppStatus, so beltKeys and modes together cover all that allBelts
// stores.
void premium(GrantWrites& w) {
    adsOff(w);
    fighters(w);
    beltKeys(w);
    modes(w);
    levels(w);
}

void allLevels(GrantWrites& w) {
    w.setInt("PlayerCounter", kFighterCounterBought);
    levels(w);
    w.setInt("AllLevelsUnlocked", 1);
}

void allModes(GrantWrites& w) { modes(w); }

void gloves(GrantWrites& w) {
    for (int glove = 0; glove < kGloves; ++glove) w.setInt(GameConstants::key("Glove", glove), 1);
    w.setInt("AllGlovesUnlocked", 1);
}

// Ads off takes the shown banner away at once.
void bannerGoes() { AdController::TryDestroyBannerAd(AdController::BannerAdTypes::BANNER); }

// The position is cast straight to the enum of its list, so the table's numbers must agree with
// Purchaser::Consumable and Purchaser::NonConsumable.
std::string storeIdAt(const Purchaser& purchaser, const PurchaseGrants::Entry& e) {
    return e.list == List::Consumable
               ? purchaser.consumableId(static_cast<Purchaser::Consumable>(e.position))
               : purchaser.nonConsumableId(static_cast<Purchaser::NonConsumable>(e.position));
}

} // namespace

// Positions follow the purchaser's enums: premium has 3, as NonConsumable::Premium does. A
// reordered enum or settings list would attach grants to the wrong products.
const std::vector<PurchaseGrants::Entry>& PurchaseGrants::table() {
    static const std::vector<Entry> kTable{
        {"coins500", List::Consumable, 0, &coins<500>, nullptr},
        {"coins1000", List::Consumable, 1, &coins<1000>, nullptr},
        {"coins1200", List::Consumable, 2, &coins<1200>, nullptr},
        {"coins1800", List::Consumable, 3, &coins<1800>, nullptr},
        {"coins2000", List::Consumable, 4, &coins<2000>, nullptr},
        {"coins10000", List::Consumable, 5, &coins<10000>, nullptr},
        {"remove-ads", List::NonConsumable, 0, &removeAds, &bannerGoes},
        {"all-fighters", List::NonConsumable, 1, &allFighters, nullptr},
        {"all-belts", List::NonConsumable, 2, &allBelts, nullptr},
        {"premium", List::NonConsumable, 3, &premium, &bannerGoes},
        {"all-levels", List::NonConsumable, 4, &allLevels, nullptr},
        {"all-modes", List::NonConsumable, 5, &allModes, nullptr},
        {"gloves", List::NonConsumable, 6, &gloves, nullptr},
    };
    return kTable;
}

// If two positions hold the same store id, the later row wins, because registerGrant replaces what
// was there.
void PurchaseGrants::registerWith(Purchaser& purchaser) {
    for (const Entry& e : table()) {
        const std::string id = storeIdAt(purchaser, e);
        if (id.empty()) continue;  // logged: the list is too short
        purchaser.registerGrant(id, e.grant, e.afterSaved);
    }
}

// Empty for an unknown name and for a list that is too short; only the second case is logged.
std::string PurchaseGrants::storeIdNamed(const Purchaser& purchaser, std::string_view name) {
    for (const Entry& e : table())
        if (name == e.name) return storeIdAt(purchaser, e);
    return {};
}

std::string PurchaseGrants::names() {
    std::string out;
    for (const Entry& e : table()) {
        if (!out.empty()) out += '|';
        out += e.name;
    }
    return out;
}

} // namespace game
