/*
 * Wraps the engine's key-value store in typed getters and setters for saved progress such as
 * coins, fighters, upgrades, gloves, cards, scores and unlocks. The getters carry the default that
 * applies until a key is written. Writes go through writeInt or writeFloat, whose save flag
 * decides whether the store is flushed at once or the value waits for a later flush. Around these
 * sit helpers that build keys, turn card lists into text and back, and look up the price and
 * pairing tables with a range check.
 */
#include "state/GameConstants.hpp"

#include <charconv>

#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {
namespace {

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

int readInt(const std::string& k, int fallback) { return store().getInt(k, fallback); }
float readFloat(const std::string& k, float fallback) { return store().getFloat(k, fallback); }
// A save the player asked for that fails is worth a line under the key; the store has said why.
void saveAfterWriting(const std::string& k) {
    if (!store().flush()) engine::Log::warning("GameConstants: \"" + k + "\" is not saved yet; it stays pending");
}
// With save false the new value waits in the store for a later flush, which the next setter with
// save true brings about.
void writeInt(const std::string& k, int v, bool save) {
    store().setInt(k, v);
    if (save) saveAfterWriting(k);
}
void writeFloat(const std::string& k, float v, bool save) {
    store().setFloat(k, v);
    if (save) saveAfterWriting(k);
}

// An index outside 0 to N - 1 gives a warning and an empty result, so the caller picks its own
// fallback. N comes from the table's type, so the check follows when the table grows; name serves
// only to label the warning.
template <std::size_t N>
std::optional<int> checkedEntry(const std::array<int, N>& table, int index, const char* name) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        engine::Log::warning(std::string("GameConstants.") + name + ": no entry " + std::to_string(index) +
                             " (the table has " + std::to_string(N) + ")");
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(index)];
}

// The two-column form of checkedEntry. It returns a copy of the pair, so changing the result
// leaves the table as it is.
template <std::size_t N>
std::optional<std::array<int, 2>> checkedRow(const std::array<std::array<int, 2>, N>& table, int row, const char* name) {
    if (row < 0 || static_cast<std::size_t>(row) >= N) {
        engine::Log::warning(std::string("GameConstants.") + name + ": no row " + std::to_string(row) +
                             " (the table has " + std::to_string(N) + ")");
        return std::nullopt;
    }
    return table[static_cast<std::size_t>(row)];
}

} // namespace

// ---------------------------------------------------------------- key building

std::string GameConstants::key(std::string_view stem, int number) { return std::string(stem) + std::to_string(number); }

// Puts the number between two pieces of text: "Player", 3 and "PowerMultiplyer" give
// "Player3PowerMultiplyer". Saved values are found by this exact text, so a change in spelling
// loses sight of them.
std::string GameConstants::key(std::string_view stem, int number, std::string_view tail) {
    return key(stem, number) + std::string(tail);
}

// std::to_chars writes the shortest text that reads back as the same float and ignores the locale,
// so a fighter number gives the same key on any device: 1.f gives "1" and 1.5f gives "1.5". The
// buffer is larger than the longest such text.
std::string GameConstants::floatText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, end);
}

// ---------------------------------------------------------------- coins, player, switches

int GameConstants::getCoins() { return readInt("COINS_KEY", 100); }
// Stores the total as given: to add 50 coins to a balance of 100, the caller passes 150.
void GameConstants::updateCoins(int total) { writeInt("COINS_KEY", total, true); }
std::string GameConstants::getPlayerName() { return store().getString("playerName", kDefaultPlayerName); }
std::string GameConstants::getTempPlayerName() { return store().getString("tempPlayerName", ""); }
int GameConstants::getPlayerAge() { return readInt("playerAge", 20); }
int GameConstants::GetForExistingUser() { return readInt("isExistingUser", 0); }
void GameConstants::SaveForExistingUser(int value) { writeInt("isExistingUser", value, false); }
// Uses the same key and default as ControllerScript::isSoundOn, so a change to one has to be made
// in the other.
bool GameConstants::isSoundOn() { return readInt("soundEnabled", 1) == 1; }
// Ads count as on until "ADS_KEY" holds something other than 1.
bool GameConstants::shoudDisplayAds() { return readInt("ADS_KEY", 1) == 1; }
bool GameConstants::shoudDisplayUnlockAllCharBtn() { return readInt("UnlockAllCharBtn_KEY", 1) == 1; }

// ---------------------------------------------------------------- fighters and upgrades

int GameConstants::getCurrentPlayer() { return trialPlayer1 != 0 ? trialPlayer1 : readInt("CurrentPlayer", 0); }
// Changes only the saved choice: while trialPlayer1 is not 0, getCurrentPlayer goes on returning
// the trial fighter.
void GameConstants::saveCurrentPlayer(int index) { writeInt("CurrentPlayer", index, false); }
// A trial team replaces both fighters, even when its partner is 0.
int GameConstants::getCurrentPlayer2() { return trialPlayer1 != 0 ? trialPlayer2 : readInt("CurrentPlayer2", 0); }
void GameConstants::saveCurrentPlayer2(int index) { writeInt("CurrentPlayer2", index, false); }
int GameConstants::getPlayersCounter() { return readInt("PlayerCounter", 0); }
void GameConstants::SavePlayersCounter(int count) { writeInt("PlayerCounter", count, true); }
// The key carries the fighter's number, so fighter 3 reads "Health3" and gets 500 until that key
// is written.
int GameConstants::getHealth(int fighter) { return readInt(key("Health", fighter), 500); }
void GameConstants::setHealth(int fighter, int value) { writeInt(key("Health", fighter), value, true); }
int GameConstants::getStamina(int fighter) { return readInt(key("Stamina", fighter), 450); }
void GameConstants::setStamina(int fighter, int value) { writeInt(key("Stamina", fighter), value, true); }
// The argument's type picks the overload, and the two share no data: getStamina(2.f) reads
// "NewStamina2" with default 20, while getStamina(2) reads "Stamina2" with default 450. Turning an
// int argument into a float therefore changes which value is read, with no compile error.
float GameConstants::getStamina(float fighter) { return readFloat("NewStamina" + floatText(fighter), 20.f); }
void GameConstants::setStamina(float fighter, float value) { writeFloat("NewStamina" + floatText(fighter), value, true); }
float GameConstants::GetPower_P(int fighter) { return readFloat(key("Player", fighter, "PowerMultiplyer"), 1.f); }
void GameConstants::SetPower_P(int fighter, float value) { writeFloat(key("Player", fighter, "PowerMultiplyer"), value, false); }
// Shares its key with GetPower_P and differs only in the default. For a fighter never written the
// two return 2 and 1; once either setter has run, both return the stored value.
float GameConstants::GetPower_P2(int fighter) { return readFloat(key("Player", fighter, "PowerMultiplyer"), 2.f); }
void GameConstants::SetPower_P2(int fighter, float value) { writeFloat(key("Player", fighter, "PowerMultiplyer"), value, false); }
float GameConstants::GetHealthMultiplyer(int fighter) { return readFloat(key("Player", fighter, "HealthMultiplyer"), 1.f); }
void GameConstants::SetHealthMultiplyer(int fighter, float value) {
    writeFloat(key("Player", fighter, "HealthMultiplyer"), value, false);
}
// From here to setPowerPoints the keys carry no fighter number, so one value serves the whole
// roster.
int GameConstants::getHealthCounter() { return readInt("HealthCounter", 40); }
void GameConstants::setHealthCounter(int value) { writeInt("HealthCounter", value, true); }
int GameConstants::getStaminaCounter() { return readInt("StaminaCounter", 40); }
void GameConstants::setStaminaCounter(int value) { writeInt("StaminaCounter", value, true); }
int GameConstants::getPowerCounter() { return readInt("PowerCounter", 40); }
void GameConstants::setPowerCounter(int value) { writeInt("PowerCounter", value, true); }
int GameConstants::getHealthPrice() { return readInt("HealthPrice", 1230); }
void GameConstants::setHealthPrice(int value) { writeInt("HealthPrice", value, true); }
int GameConstants::getStaminaPrice() { return readInt("StaminaPrice", 1230); }
void GameConstants::setStaminaPrice(int value) { writeInt("StaminaPrice", value, true); }
// Kept as a float, unlike the health and stamina prices, so reads and writes of this key must both
// use the float calls.
float GameConstants::getPowerPrice() { return readFloat("PowerPrice", 1230.f); }
void GameConstants::setPowerPrice(float value) { writeFloat("PowerPrice", value, true); }
int GameConstants::getHealthLifePoints() { return readInt("LifePoints", 500); }
void GameConstants::setHealthLifePoints(int value) { writeInt("LifePoints", value, true); }
float GameConstants::getPowerPoints() { return readFloat("PowerPoints", 0.5f); }
void GameConstants::setPowerPoints(float value) { writeFloat("PowerPoints", value, true); }

// ---------------------------------------------------------------- gloves and combo cards

float GameConstants::getPowerDamage() { return readFloat("Gloves", 1.f); }
void GameConstants::setPowerDamage(float factor) { writeFloat("Gloves", factor, false); }
// "Glove" and "Gloves" differ by one letter and hold different things: the glove's number here,
// and the float factor of getPowerDamage under the other.
int GameConstants::getGloveNum() { return readInt("Glove", 0); }
void GameConstants::SaveGloveNum(int glove) { writeInt("Glove", glove, true); }
// The answer is taken before the flush, so a failed save does not alter it. The flush also covers
// values that earlier setters left pending, which makes this more than a plain read.
bool GameConstants::IsGloveUnlocked(const std::string& k) {
    const bool unlocked = readInt(k, 0) == 1;
    store().flush();
    return unlocked;
}
// Makes the same test as IsGloveUnlocked without the flush. The caller supplies the whole key, and
// SetAvailableGlove must get the same text for its 1 to be seen here.
bool GameConstants::IsGloveAvailable(const std::string& k) { return readInt(k, 0) == 1; }
void GameConstants::SetAvailableGlove(const std::string& k) { writeInt(k, 1, true); }
int GameConstants::getFirstCombo() { return readInt("FirstCombo", 0); }
void GameConstants::SaveFirstCombo(int value) { writeInt("FirstCombo", value, true); }
int GameConstants::getCard1() { return readInt("Card1", 0); }
void GameConstants::SaveCard1(int value) { writeInt("Card1", value, true); }
int GameConstants::getCard2() { return readInt("Card2", 0); }
void GameConstants::SaveCard2(int value) { writeInt("Card2", value, true); }
int GameConstants::getCard3() { return readInt("Card3", 0); }
void GameConstants::SaveCard3(int value) { writeInt("Card3", value, true); }
int GameConstants::getComboRange1() { return readInt("ComboRange1", -1); }
void GameConstants::SaveComboRange1(int value) { writeInt("ComboRange1", value, true); }
int GameConstants::getComboRange2() { return readInt("ComboRange2", 5); }
void GameConstants::SaveComboRange2(int value) { writeInt("ComboRange2", value, true); }

// Splits the text at commas and trims blanks from both ends of an entry. Empty entries are dropped
// quietly, while one that is not a whole int, or is too large for one, is skipped with a warning
// and the rest are still read. "1, 2,,x3" gives 1 and 2 and a warning for "x3".
std::vector<int> GameConstants::parseCardList(std::string_view text) {
    std::vector<int> cards;
    std::size_t start = 0;
    // start can equal the size, for instance after a trailing comma. substr allows that and gives
    // an empty entry, and finding no further comma then ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        std::string_view entry = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        if (!entry.empty()) {
            int value = 0;
            auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
            // The number has to use up the whole entry: "12a" converts to 12 but stops before the
            // letter, so it is refused.
            if (ec == std::errc() && end == entry.data() + entry.size()) {
                cards.push_back(value);
            } else {
                engine::Log::warning("GameConstants.parseCardList: skipped '" + std::string(entry) + "', not a card number");
            }
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return cards;
}

// The reverse of parseCardList. It writes no blanks and no trailing comma, so the cards 3 and 7
// become "3,7" and read back as the same list.
std::string GameConstants::joinCardList(const std::vector<int>& cards) {
    std::string text;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i) text += ',';
        text += std::to_string(cards[i]);
    }
    return text;
}

// ---------------------------------------------------------------- progress and scores

int GameConstants::getMaximumLevelPlayed() { return readInt("MaximumLevelPlayed", 1); }
// Writes the level without comparing it with the stored one, so the caller has to make sure it is
// higher.
void GameConstants::saveMaximumLevelPlayed(int level) { writeInt("MaximumLevelPlayed", level, false); }
int GameConstants::getMaximumEpisodePlayed() { return readInt("MaximumEpisodePlayed", 1); }
void GameConstants::saveMaximumEpisodePlayed(int episode) { writeInt("MaximumEpisodePlayed", episode, false); }
// The key really ends with a blank.
int GameConstants::getinitialMaximumLevelPlayed() { return readInt("initialMaximumLevelPlayed ", 0); }
// Keep the blank here too: without it the level would land under another key and the getter would
// not see it.
void GameConstants::saveinitialMaximumLevelPlayed(int level) { writeInt("initialMaximumLevelPlayed ", level, false); }
int GameConstants::getUnlockedPanel() { return readInt("PanelNo", 1); }
void GameConstants::saveUnlockedPanel(int panel) { writeInt("PanelNo", panel, false); }
int GameConstants::getWinCounter() { return readInt("WinCounter", 0); }
void GameConstants::SaveWinCounter(int wins) { writeInt("WinCounter", wins, true); }
int GameConstants::getCrown() { return readInt("PlayerCrownPoint", 0); }
void GameConstants::SaveCrown(int crowns) { writeInt("PlayerCrownPoint", crowns, true); }
int GameConstants::GetHighestScoreArcade() { return readInt("ArcadeScore", 0); }
// Neither compares with the old score nor flushes: the caller decides whether this is a new best,
// and it waits for a later save. SaveWinCounter and SaveCrown, by contrast, flush at once.
void GameConstants::SetHighestScoreArcade(int score) { writeInt("ArcadeScore", score, false); }

// ---------------------------------------------------------------- modes and bulk unlocks

int GameConstants::GetModeSelectionKnockout() { return readInt("UnlockedModeKnockout", 0); }
// The setters from here to saveAds2 pass false for save, so a mode unlock, spin total or ad count
// is kept on disk only after a later flush.
void GameConstants::SetModeSelectionKnockout(int value) { writeInt("UnlockedModeKnockout", value, false); }
int GameConstants::GetModeSelectionMultiplayer() { return readInt("UnlockedModeMultiplayer", 0); }
void GameConstants::SetModeSelectionMultiplayer(int value) { writeInt("UnlockedModeMultiplayer", value, false); }
int GameConstants::GetModeSelectionArcade() { return readInt("UnlockedArcade", 0); }
void GameConstants::SetModeSelectioArcade(int value) { writeInt("UnlockedArcade", value, false); }
int GameConstants::GetModeSelectionBreakStack() { return readInt("UnlockedModeBreakStack", 0); }
void GameConstants::SetModeSelectionBreakStack(int value) { writeInt("UnlockedModeBreakStack", value, false); }
int GameConstants::GetModeSelectionHyper() { return readInt("UnlockedModeHyper", 0); }
void GameConstants::SetModeSelectionHyper(int value) { writeInt("UnlockedModeHyper", value, false); }
int GameConstants::GetModeSelectionRobot() { return readInt("UnlockedModeRobot", 0); }
void GameConstants::SetModeSelectionRobot(int value) { writeInt("UnlockedModeRobot", value, false); }
int GameConstants::getBeltInapp() { return readInt("BeltInAppStatus", 0); }
void GameConstants::saveBeltInapp(int value) { writeInt("BeltInAppStatus", value, false); }
int GameConstants::getTotalSpin() { return readInt("TotalSpin", 0); }
void GameConstants::setTotalSpin(int spins) { writeInt("TotalSpin", spins, false); }
int GameConstants::getAds() { return readInt("TotalToWatch1", 0); }
void GameConstants::saveAds(int count) { writeInt("TotalToWatch1", count, false); }
int GameConstants::getAds2() { return readInt("TotalToWatch2", 0); }
void GameConstants::saveAds2(int count) { writeInt("TotalToWatch2", count, false); }

// ---------------------------------------------------------------- generic unlocks

bool GameConstants::isItemUnlocked(const std::string& k) { return readInt(k, 0) == 1; }
// Writes 1, the one value isItemUnlocked accepts, and flushes at once so the unlock does not wait
// for another save.
void GameConstants::unlockItem(const std::string& k) { writeInt(k, 1, true); }
void GameConstants::unlockItem2(const std::string& k, int number) { writeInt(k, number, true); }
// Replaces the stored number and does not add to it. To raise a count by one, pass getAddNumber(k)
// + 1.
void GameConstants::unlockItemADD(const std::string& k, int number) { writeInt(k, number, true); }
// Only the exact number matches: with 3 stored, asking for 2 gives false. Asking for 0 is true for
// a key never written.
bool GameConstants::isItemUnlocked2(const std::string& k, int number) { return number == readInt(k, 0); }
// Unlocked means that the count under k equals the fighter's itemPrice entry exactly; a higher
// count does not match either.
bool GameConstants::isItemUnlockedADD(const std::string& k, int number) {
    // The table stops at fighter 22 while the roster runs to 25: the last fighters need no ads,
    // like every fighter in it. Only a number outside the roster is worth a warning.
    const bool pastTheTable = number >= static_cast<int>(itemPrice.size()) && number <= TOTAL_PLAYERS;
    // Fighters 23 to 25 take the 0 directly, which keeps them clear of itemPriceAt and its
    // warning. A number such as 26 or -1 does go through it, is logged and also ends up with 0.
    const int needed = pastTheTable ? 0 : itemPriceAt(number).value_or(0);
    return readInt(k, 0) == needed;
}
// The number is ignored: this tests for a stored 1, as isItemUnlocked does, and not for an ad
// count.
bool GameConstants::isItemUnlockedADDS(const std::string& k, int) { return readInt(k, 0) == 1; }
int GameConstants::getAddNumber(const std::string& k) { return readInt(k, 0); }

// Grants a fixed set of three fighters and the first episode. unlockItem flushes on its own, so
// this saves once per key, and running it again writes the same values.
void GameConstants::unlockLimitedItems() {
    for (const char* k : {"Player1", "Player17", "Player25", "Episode1"}) unlockItem(k);
}

void GameConstants::aiActive() { fightkit::FightFramework::SetAiControl(2, true); }

// ---------------------------------------------------------------- tables

std::optional<int> GameConstants::playerPrice(int fighter) { return checkedEntry(playerPric, fighter, "playerPric"); }
std::optional<int> GameConstants::itemPriceAt(int fighter) { return checkedEntry(itemPrice, fighter, "itemPrice"); }
std::optional<std::array<int, 2>> GameConstants::opponentPair(int row) {
    // Rows count from 0. The result is empty for a row outside the table, so test it before
    // reading the pair.
    return checkedRow(OpponentsPairs, row, "OpponentsPairs");
}
std::optional<std::array<int, 2>> GameConstants::knockoutPair(int row) {
    return checkedRow(KnouckoutPairs, row, "KnouckoutPairs");
}

// ---------------------------------------------------------------- control pad

void GameConstants::SaveControlPad() {
    // The search by tag is skipped once ControlPad is set. While it tests false, the next call
    // searches again, so a call that finds no pad can be repeated later.
    if (ControlPad) return;
    ControlPad = engine::Engine::current().findWithTag("GameController");
}

} // namespace game
