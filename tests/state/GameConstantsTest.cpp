/*
 * Checks the stored player settings and progress, the keys they are stored under, the card list
 * codec and the fixed price and opponent tables. The accessors are static and take no engine, so
 * the tests expect their writes to turn up in the store of the engine the fixture has just built.
 * Most stored values go through one table of getter and setter pairs, which a single test walks
 * with the same steps for each row. Behaviour that doesn't fit that pattern, such as trial
 * fighters, glove reads and ad counts, has tests of its own. The tests without the fixture need no
 * engine; the last one starts a second process to see untouched statics.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/FightGameConstants.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"
#include "support/TestEngine.hpp"

using game::GameConstants;

namespace {

// Chooses both the value written in the round trip (321 or 2.75) and the raw store read it is
// compared with, because the store keeps ints and floats apart.
enum class Kind { Int, Float };

// One accessor pair over one stored key.
struct Accessor {
    const char* name;
    // Compared letter for letter with what the setter wrote, so odd spellings and a trailing blank
    // have to be kept here as they are.
    std::string key;
    Kind kind;
    // What the getter returns while the key is absent. A double holds every int and float value in
    // the table exactly, so one field serves both kinds.
    double fallback;
    // Both functions speak double so that int and float accessors fit in one list; the conversion
    // to the real type happens inside the wrappers made by accessorTable.
    std::function<double()> get;
    std::function<void(double)> set;
    // True when the setter flushes by itself, so that no write is pending once it returns; false
    // when the write has to wait for a later flush.
    bool saves;
};

// Each row names a getter and a setter, which the two small adapters wrap into a pair of
// type-erased functions. To cover a new stored value, add a row; the test body doesn't change as
// long as the value is an int or a float.
std::vector<Accessor> accessorTable() {
    using G = GameConstants;
    // Takes plain functions as well as lambdas. Getter and setter are captured by value because
    // the wrappers outlive this call. The cast to int would cut off a fraction, which does no harm
    // as int rows are only given whole numbers.
    auto i = [](auto getter, auto setter) {
        return std::pair<std::function<double()>, std::function<void(double)>>(
            [getter] { return static_cast<double>(getter()); }, [setter](double v) { setter(static_cast<int>(v)); });
    };
    // The same adapter for floats. The narrowing from double loses nothing for 2.75, which has an
    // exact binary form, so the round trip can be compared as doubles.
    auto f = [](auto getter, auto setter) {
        return std::pair<std::function<double()>, std::function<void(double)>>(
            [getter] { return static_cast<double>(getter()); }, [setter](double v) { setter(static_cast<float>(v)); });
    };
    // Differs from Accessor only in keeping getter and setter together, since the adapters return
    // them as one pair.
    struct Row {
        const char* name;
        std::string key;
        Kind kind;
        double fallback;
        std::pair<std::function<double()>, std::function<void(double)>> pair;
        bool saves;
    };
    // Accessors that need an index are wrapped in lambdas that fix it, and the index shows up in
    // the key: 17 gives "Health17". The argument type matters for getStamina, where 25 reads
    // "Stamina25" and 3.f reads "NewStamina3". Two rows share "Player7PowerMultiplyer" with
    // fallbacks 1 and 2, which works only because the store is emptied before each row.
    const std::vector<Row> rows = {
        {"coins", "COINS_KEY", Kind::Int, 100, i(G::getCoins, G::updateCoins), true},
        {"existing user", "isExistingUser", Kind::Int, 0, i(G::GetForExistingUser, G::SaveForExistingUser), false},
        {"current player", "CurrentPlayer", Kind::Int, 0, i(G::getCurrentPlayer, G::saveCurrentPlayer), false},
        {"current player 2", "CurrentPlayer2", Kind::Int, 0, i(G::getCurrentPlayer2, G::saveCurrentPlayer2), false},
        {"players counter", "PlayerCounter", Kind::Int, 0, i(G::getPlayersCounter, G::SavePlayersCounter), true},
        {"health 17", "Health17", Kind::Int, 500, i([] { return G::getHealth(17); }, [](int v) { G::setHealth(17, v); }), true},
        {"stamina 25", "Stamina25", Kind::Int, 450, i([] { return G::getStamina(25); }, [](int v) { G::setStamina(25, v); }), true},
        {"new stamina 3", "NewStamina3", Kind::Float, 20,
         f([] { return G::getStamina(3.f); }, [](float v) { G::setStamina(3.f, v); }), true},
        {"power 7", "Player7PowerMultiplyer", Kind::Float, 1,
         f([] { return G::GetPower_P(7); }, [](float v) { G::SetPower_P(7, v); }), false},
        {"power 7 second reader", "Player7PowerMultiplyer", Kind::Float, 2,
         f([] { return G::GetPower_P2(7); }, [](float v) { G::SetPower_P2(7, v); }), false},
        {"health multiplier 17", "Player17HealthMultiplyer", Kind::Float, 1,
         f([] { return G::GetHealthMultiplyer(17); }, [](float v) { G::SetHealthMultiplyer(17, v); }), false},
        {"health counter", "HealthCounter", Kind::Int, 40, i(G::getHealthCounter, G::setHealthCounter), true},
        {"stamina counter", "StaminaCounter", Kind::Int, 40, i(G::getStaminaCounter, G::setStaminaCounter), true},
        {"power counter", "PowerCounter", Kind::Int, 40, i(G::getPowerCounter, G::setPowerCounter), true},
        {"health price", "HealthPrice", Kind::Int, 1230, i(G::getHealthPrice, G::setHealthPrice), true},
        {"stamina price", "StaminaPrice", Kind::Int, 1230, i(G::getStaminaPrice, G::setStaminaPrice), true},
        {"power price", "PowerPrice", Kind::Float, 1230, f(G::getPowerPrice, G::setPowerPrice), true},
        {"life points", "LifePoints", Kind::Int, 500, i(G::getHealthLifePoints, G::setHealthLifePoints), true},
        {"power points", "PowerPoints", Kind::Float, 0.5, f(G::getPowerPoints, G::setPowerPoints), true},
        {"glove damage", "Gloves", Kind::Float, 1, f(G::getPowerDamage, G::setPowerDamage), false},
        {"glove worn", "Glove", Kind::Int, 0, i(G::getGloveNum, G::SaveGloveNum), true},
        {"first combo", "FirstCombo", Kind::Int, 0, i(G::getFirstCombo, G::SaveFirstCombo), true},
        {"card 1", "Card1", Kind::Int, 0, i(G::getCard1, G::SaveCard1), true},
        {"card 2", "Card2", Kind::Int, 0, i(G::getCard2, G::SaveCard2), true},
        {"card 3", "Card3", Kind::Int, 0, i(G::getCard3, G::SaveCard3), true},
        {"combo range 1", "ComboRange1", Kind::Int, -1, i(G::getComboRange1, G::SaveComboRange1), true},
        {"combo range 2", "ComboRange2", Kind::Int, 5, i(G::getComboRange2, G::SaveComboRange2), true},
        {"maximum level", "MaximumLevelPlayed", Kind::Int, 1, i(G::getMaximumLevelPlayed, G::saveMaximumLevelPlayed), false},
        {"maximum episode", "MaximumEpisodePlayed", Kind::Int, 1, i(G::getMaximumEpisodePlayed, G::saveMaximumEpisodePlayed), false},
        {"initial maximum level", "initialMaximumLevelPlayed ", Kind::Int, 0,
         i(G::getinitialMaximumLevelPlayed, G::saveinitialMaximumLevelPlayed), false},
        {"panel", "PanelNo", Kind::Int, 1, i(G::getUnlockedPanel, G::saveUnlockedPanel), false},
        {"win counter", "WinCounter", Kind::Int, 0, i(G::getWinCounter, G::SaveWinCounter), true},
        {"crowns", "PlayerCrownPoint", Kind::Int, 0, i(G::getCrown, G::SaveCrown), true},
        {"arcade score", "ArcadeScore", Kind::Int, 0, i(G::GetHighestScoreArcade, G::SetHighestScoreArcade), false},
        {"knockout match", "Knockout#", Kind::Int, 0,
         i(game::FightGameConstants::getKnockoutMatchNumber, game::FightGameConstants::setKnockoutMatchNumber), false},
        {"knockout mode", "UnlockedModeKnockout", Kind::Int, 0, i(G::GetModeSelectionKnockout, G::SetModeSelectionKnockout), false},
        {"multiplayer mode", "UnlockedModeMultiplayer", Kind::Int, 0,
         i(G::GetModeSelectionMultiplayer, G::SetModeSelectionMultiplayer), false},
        {"arcade mode", "UnlockedArcade", Kind::Int, 0, i(G::GetModeSelectionArcade, G::SetModeSelectioArcade), false},
        {"break stack mode", "UnlockedModeBreakStack", Kind::Int, 0,
         i(G::GetModeSelectionBreakStack, G::SetModeSelectionBreakStack), false},
        {"hyper mode", "UnlockedModeHyper", Kind::Int, 0, i(G::GetModeSelectionHyper, G::SetModeSelectionHyper), false},
        {"robot mode", "UnlockedModeRobot", Kind::Int, 0, i(G::GetModeSelectionRobot, G::SetModeSelectionRobot), false},
        {"belt purchase", "BeltInAppStatus", Kind::Int, 0, i(G::getBeltInapp, G::saveBeltInapp), false},
        {"spins", "TotalSpin", Kind::Int, 0, i(G::getTotalSpin, G::setTotalSpin), false},
        {"watch ads 1", "TotalToWatch1", Kind::Int, 0, i(G::getAds, G::saveAds), false},
        {"watch ads 2", "TotalToWatch2", Kind::Int, 0, i(G::getAds2, G::saveAds2), false},
        {"ad count", "TotalAdds5", Kind::Int, 0,
         i([] { return G::getAddNumber("TotalAdds5"); }, [](int v) { G::unlockItemADD("TotalAdds5", v); }), true},
        {"unlock count", "Player9", Kind::Int, 0,
         i([] { return G::getAddNumber("Player9"); }, [](int v) { G::unlockItem2("Player9", v); }), true},
    };
    std::vector<Accessor> out;
    // Splits the pair into the two separate functions of Accessor and copies the strings, so the
    // result doesn't depend on the local rows. The names stay valid as they point to string
    // literals.
    for (const auto& r : rows) out.push_back({r.name, r.key, r.kind, r.fallback, r.pair.first, r.pair.second, r.saves});
    return out;
}

// The test framework builds a new fixture object for each test, so each one gets its own engine,
// and the engine lives until that test is over.
class GameConstantsTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();
    // The reference belongs to the engine and must not be kept beyond the fixture.
    engine::KeyValueStore& store() { return eng->store(); }
};

// The order of steps matters: the default can be read only before the set, and the pending count
// is looked at last, with nothing but reads between it and the set.
TEST_F(GameConstantsTest, EveryAccessorReadsItsDefaultRoundTripsUnderItsKeyAndFlushesWhereItShould) {
    for (const auto& a : accessorTable()) {
        // Adds the row's name to any failure message, as the same checks run for each row.
        SCOPED_TRACE(a.name);
        store().removeAll();
        // Flushing after the clear starts the row with nothing pending, so a count left at the end
        // comes from this row's setter.
        store().flush();
        EXPECT_DOUBLE_EQ(a.get(), a.fallback) << "default";
        // Neither 321 nor 2.75 is a fallback of any row, so a getter that ignored the store and
        // returned its default would fail the round trip.
        const double value = a.kind == Kind::Int ? 321 : 2.75;
        a.set(value);
        EXPECT_DOUBLE_EQ(a.get(), value) << "round trip";
        // A fatal check: if the key is missing, the test ends here and the rows after it are not
        // run. The raw reads below would otherwise only report their own fallback.
        ASSERT_TRUE(store().has(a.key)) << "stored under the exact key";
        // The fallback of -999 can't be mistaken for the written value, so a value stored under
        // the other kind shows up as a mismatch.
        if (a.kind == Kind::Int) EXPECT_EQ(store().getInt(a.key, -999), 321);
        else EXPECT_FLOAT_EQ(store().getFloat(a.key, -999.f), 2.75f);
        // Compares two truths rather than a number: a saving setter must leave exactly zero writes
        // pending, any other setter at least one.
        EXPECT_EQ(store().pendingWrites() == 0, a.saves) << (a.saves ? "should save" : "should leave it pending");
    }
}

TEST_F(GameConstantsTest, AFreshInstallReadsTheStartingProgress) {
    EXPECT_EQ(GameConstants::getCoins(), 100);
    // Read straight from the store with a fallback of 0, so this holds both for an absent key and
    // for a stored 0. It comes after getCoins, so that read must not have marked the first play as
    // done.
    EXPECT_EQ(store().getInt("FirstPlay", 0), 0);
    EXPECT_EQ(GameConstants::getMaximumLevelPlayed(), 1);
    EXPECT_EQ(GameConstants::getMaximumEpisodePlayed(), 1);
    EXPECT_EQ(GameConstants::getPlayerName(), GameConstants::kDefaultPlayerName);
    EXPECT_TRUE(GameConstants::isSoundOn());
    EXPECT_TRUE(GameConstants::shoudDisplayAds());
    EXPECT_TRUE(GameConstants::shoudDisplayUnlockAllCharBtn());
    // Fighters are numbered from 1 and the last number is TOTAL_PLAYERS itself, hence the
    // inclusive bound.
    for (int n = 1; n <= GameConstants::TOTAL_PLAYERS; ++n)
        EXPECT_FALSE(GameConstants::isItemUnlocked(GameConstants::key("Player", n))) << n;
}

// Keys are what ties a new build to progress that is already stored. A changed character would
// make the old value unreachable and bring back the default, so the keys are compared as whole
// strings.
TEST_F(GameConstantsTest, BuiltKeysAreExact) {
    EXPECT_EQ(GameConstants::key("Player", 7), "Player7");
    EXPECT_EQ(GameConstants::key("Player", 7, "PowerMultiplyer"), "Player7PowerMultiplyer");
    EXPECT_EQ(GameConstants::key("TotalModeAdds", 3), "TotalModeAdds3");
    // A whole float is written without a decimal part, so 3.f gives "3" and the key has no ".0" in
    // it, while 2.5f keeps its fraction.
    EXPECT_EQ("NewStamina" + GameConstants::floatText(3.f), "NewStamina3");
    EXPECT_EQ(GameConstants::floatText(2.5f), "2.5");

    // The map keys are put together from these three statics, so they have to be set before the
    // first key is built.
    game::MapProgressManager::PlayerNumber = 17;
    game::MapProgressManager::PlayerNumber2 = 25;
    game::MapProgressManager::Episode = 3;
    // The level is padded to three digits, then fighter, second fighter and episode follow without
    // separators: 17, 25 and 3 become 17253. A level of four digits, such as 1234, is kept whole
    // and not cut.
    EXPECT_EQ(game::MapProgressManager::GetLevelKey(7), "Level.007.StarsCount17253");
    EXPECT_EQ(game::MapProgressManager::GetLevelKey(75), "Level.075.StarsCount17253");
    EXPECT_EQ(game::MapProgressManager::GetLevelKey(1234), "Level.1234.StarsCount17253");
    // The episode key ends in the argument, not in the static: Episode is 3 here and the key still
    // ends in 1.
    EXPECT_EQ(game::MapProgressManager::EpisodeKey(1), "Episode17251");
    game::MapProgressManager::SaveLevelStars(7, 3);
    EXPECT_EQ(store().getInt("Level.007.StarsCount17253"), 3);
    // Saving stars leaves its single write pending, so whoever calls it has to see to the flush.
    EXPECT_EQ(store().pendingWrites(), 1u);
    game::MapProgressManager::ClearLevelStars(7);
    EXPECT_EQ(game::MapProgressManager::LoadLevelStars(7), 0);
    // Static 1 against argument 2, the other way round from the check above, to show again that
    // the argument decides.
    game::MapProgressManager::Episode = 1;
    EXPECT_EQ(game::MapProgressManager::EpisodeKey(2), "Episode17252");

    // The trailing blank is part of the key; the key without it is another one.
    GameConstants::saveinitialMaximumLevelPlayed(9);
    EXPECT_EQ(store().getInt("initialMaximumLevelPlayed ", 0), 9);
    EXPECT_FALSE(store().has("initialMaximumLevelPlayed"));
}

TEST_F(GameConstantsTest, TheTwoPowerReadersDisagreeOnlyUntilAValueIsWritten) {
    EXPECT_FLOAT_EQ(GameConstants::GetPower_P(4), 1.f);
    EXPECT_FLOAT_EQ(GameConstants::GetPower_P2(4), 2.f);
    // One write through the second setter reaches both readers, because they share a key and
    // differ only in the fallback, 1 or 2. The written 1.25 equals neither fallback.
    GameConstants::SetPower_P2(4, 1.25f);
    EXPECT_FLOAT_EQ(GameConstants::GetPower_P(4), 1.25f);
    EXPECT_FLOAT_EQ(GameConstants::GetPower_P2(4), 1.25f);
}

TEST_F(GameConstantsTest, PricesAreStoredAsTheirOwnKinds) {
    // The fraction matters: 1500.5 would come back as 1500 if the price went through an int
    // anywhere on its way.
    GameConstants::setPowerPrice(1500.5f);
    GameConstants::setHealthPrice(1500);
    EXPECT_EQ(store().getInt("PowerPrice", -1), -1);  // a float is not an int
    EXPECT_FLOAT_EQ(store().getFloat("PowerPrice"), 1500.5f);
    EXPECT_EQ(store().getInt("HealthPrice"), 1500);
}

TEST_F(GameConstantsTest, GenericUnlocksAndGloveReads) {
    GameConstants::unlockLimitedItems();
    for (const char* k : {"Player1", "Player17", "Player25", "Episode1"}) EXPECT_TRUE(GameConstants::isItemUnlocked(k)) << k;
    // The unlock saves by itself, so all four items survive even if the game ends right after it.
    EXPECT_EQ(store().pendingWrites(), 0u);

    // Mode unlocks count ads: the first finds 0, the second finds 1.
    EXPECT_FALSE(GameConstants::isItemUnlockedADDS("TotalModeAdds3", 99));
    // The second argument is the count to store, not an amount to add. The call before and the
    // call after ask the same question with the same 99, so only the stored count can change the
    // answer.
    GameConstants::unlockItemADD("TotalModeAdds3", 1);
    EXPECT_TRUE(GameConstants::isItemUnlockedADDS("TotalModeAdds3", 99));

    EXPECT_TRUE(GameConstants::isItemUnlocked2("TotalAdds2", 0));
    EXPECT_TRUE(GameConstants::isItemUnlockedADD("TotalAdds2", 2));  // no ads needed yet
    // A stored count of 1 turns the answer for fighter 2 from true to false. Here more ads watched
    // doesn't simply mean unlocked, unlike the mode check above.
    GameConstants::unlockItemADD("TotalAdds2", 1);
    EXPECT_FALSE(GameConstants::isItemUnlockedADD("TotalAdds2", 2));
    // Fighters 23 to 25 are past the table but in the roster: no ads needed, nothing to report.
    const std::pair<int, bool> pastTheTable[] = {{23, false}, {24, false}, {25, false}, {26, true}, {-1, true}};
    for (const auto& [fighter, warns] : pastTheTable) {
        // Made anew for each fighter, so a warning from one pass can't count for the next.
        engine::LogCapture log;
        EXPECT_TRUE(GameConstants::isItemUnlockedADD("TotalAdds" + std::to_string(fighter), fighter)) << fighter;
        EXPECT_EQ(log.contains("itemPrice"), warns) << fighter;
    }

    // Written past the accessors, straight into the store, to leave a write pending that the glove
    // read can then be seen to flush.
    store().setInt("Glove3", 1);
    EXPECT_GT(store().pendingWrites(), 0u);
    EXPECT_TRUE(GameConstants::IsGloveUnlocked("Glove3"));
    EXPECT_EQ(store().pendingWrites(), 0u);  // reading a glove flushes
    GameConstants::SetAvailableGlove("AvailableGlove2");
    EXPECT_TRUE(GameConstants::IsGloveAvailable("AvailableGlove2"));
}

TEST_F(GameConstantsTest, AiActiveHandsPlayerTwoToTheComputer) {
    // Starts from the opposite state, so the check for player 2 can pass only if aiActive changed
    // it.
    fightkit::FightFramework::SetAiControl(2, false);
    GameConstants::aiActive();
    EXPECT_TRUE(fightkit::FightFramework::IsAiControlled(2));
    EXPECT_FALSE(fightkit::FightFramework::IsAiControlled(1));
}

TEST_F(GameConstantsTest, TrialFightersReplaceTheStoredOnes) {
    // Stored fighters 4 and 6 differ from each other and from the trial values, so each result
    // below shows where it came from.
    GameConstants::saveCurrentPlayer(4);
    GameConstants::saveCurrentPlayer2(6);
    EXPECT_EQ(GameConstants::getCurrentPlayer(), 4);
    EXPECT_EQ(GameConstants::getCurrentPlayer2(), 6);
    GameConstants::trialPlayer1 = 20;
    // With trialPlayer1 at 20, the second getter returns this 0 and not the stored 6. The first
    // trial fighter alone decides whether both getters use the trial values.
    GameConstants::trialPlayer2 = 0;
    EXPECT_EQ(GameConstants::getCurrentPlayer(), 20);
    EXPECT_EQ(GameConstants::getCurrentPlayer2(), 0);
    // Back to 0 ends the trial for both getters and makes the stored 6 visible again. It also
    // leaves the static clear for tests that run later in the same process.
    GameConstants::trialPlayer1 = 0;
    EXPECT_EQ(GameConstants::getCurrentPlayer2(), 6);
}

TEST(GameConstantsCards, ListCodec) {
    struct Case {
        const char* text;
        std::vector<int> cards;
        // Whether the parser is expected to report a skipped piece; empty pieces are dropped
        // without a word.
        bool logs;
    };
    // Pieces between commas are taken or dropped whole. In "5,x,6,2a" the x and the 2a are both
    // skipped and logged, leaving 5 and 6; the leading digit of 2a doesn't save it. Blanks around
    // a number are accepted.
    const Case cases[] = {
        {"", {}, false},
        {"3", {3}, false},
        {"1,4,7", {1, 4, 7}, false},
        {"1,,2", {1, 2}, false},
        {"5,x,6,2a", {5, 6}, true},
        {" 8 , 9", {8, 9}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::LogCapture log;
        EXPECT_EQ(GameConstants::parseCardList(c.text), c.cards);
        EXPECT_EQ(log.contains("skipped"), c.logs);
    }
    // The order given is kept: 2,10,3 isn't sorted.
    EXPECT_EQ(GameConstants::joinCardList({2, 10, 3}), "2,10,3");
    EXPECT_EQ(GameConstants::joinCardList({}), "");
}

TEST(GameConstantsTables, CheckedReadsStayInsideTheTables) {
    EXPECT_EQ(GameConstants::playerPrice(2), 350);
    // The highest index playerPrice accepts; 19 is refused below. In the same way 44 and 8 are the
    // last rows of the two pair tables.
    EXPECT_EQ(GameConstants::playerPrice(18), 2050);
    EXPECT_EQ(GameConstants::opponentPair(44), (std::array<int, 2>{12, 10}));
    EXPECT_EQ(GameConstants::knockoutPair(8), (std::array<int, 2>{26, 9}));
    // Starts after the valid reads, so the five lines expected below belong to the five refused
    // ones, one line each.
    engine::LogCapture log;
    EXPECT_FALSE(GameConstants::playerPrice(19));
    EXPECT_FALSE(GameConstants::playerPrice(-1));
    EXPECT_FALSE(GameConstants::itemPriceAt(23));
    EXPECT_FALSE(GameConstants::opponentPair(45));
    EXPECT_FALSE(GameConstants::knockoutPair(9));
    EXPECT_EQ(log.lines().size(), 5u);
    // There is no 550 among the prices.
    EXPECT_EQ(std::count(GameConstants::playerPric.begin(), GameConstants::playerPric.end(), 550), 0);
}

TEST(GameConstantsTables, OpponentPairsOfTheMapFights) {
    // Indexed by row from 0 to 44. Repeated pairs are intended, such as {1, 2} in rows 0, 16 and
    // 24. The order inside a pair counts too: row 6 is {13, 14} and row 30 is {14, 13}.
    const std::array<std::array<int, 2>, 45> rows{{
        {1, 2},  {3, 8},   {5, 6},   {7, 4},   {9, 10},  {11, 12}, {13, 14}, {15, 16}, {1, 4},
        {6, 3},  {2, 5},   {10, 7},  {12, 9},  {15, 11}, {14, 16}, {8, 13},  {1, 2},   {3, 8},
        {5, 6},  {7, 4},   {9, 10},  {11, 12}, {13, 14}, {15, 16}, {1, 2},   {3, 8},   {5, 6},
        {7, 4},  {9, 10},  {11, 12}, {14, 13}, {16, 15}, {1, 3},   {2, 4},   {3, 5},   {6, 8},
        {9, 11}, {10, 13}, {12, 10}, {14, 15}, {1, 16},  {2, 3},   {4, 6},   {5, 7},   {12, 10},
    }};
    for (int row = 0; row < 45; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        EXPECT_EQ(GameConstants::opponentPair(row), rows[static_cast<std::size_t>(row)]);
    }
}

TEST(GameConstantsRunState, StartValues) {
    // Start values only mean something in a process no other test has run in: run this test
    // again, alone, in a fresh copy of the test binary.
    if (!std::getenv("DOJO_FRESH_PROCESS")) {
        // The variable set here keeps the child from starting another child. The process number is
        // filled in before the shell runs, because /proc/self inside the command would no longer
        // mean this test binary. The child's output is thrown away, so only its exit status tells
        // how it went.
        const std::string cmd = "DOJO_FRESH_PROCESS=1 /proc/" + std::to_string(::getpid()) +
                                "/exe --gtest_filter=GameConstantsRunState.StartValues > /dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << "the start values are wrong in a fresh process";
        // The parent stops here, since tests that ran earlier may have changed the statics in its
        // own memory.
        return;
    }
    // Reached only in the child, where the filter lets no other test run, so these are the values
    // the program starts with.
    EXPECT_TRUE(GameConstants::isfirstTime);
    EXPECT_EQ(GameConstants::RoundCounter, -1);
    EXPECT_EQ(GameConstants::CardIndex, -1);
    EXPECT_EQ(GameConstants::EpisodeNumber, 1);
    EXPECT_EQ(GameConstants::MapWinCounter, 1);
    EXPECT_EQ(GameConstants::PlayerLife, 1);
    EXPECT_EQ(GameConstants::EnemyLife, 1);
    EXPECT_EQ(GameConstants::whoWin, 1);
    EXPECT_TRUE(GameConstants::PLayer1True);
    EXPECT_TRUE(GameConstants::Enemy1True);
    EXPECT_TRUE(GameConstants::PLayer1Back);
    EXPECT_TRUE(GameConstants::firstTimeCheckEnemy);
    EXPECT_TRUE(GameConstants::comboCheck);
    EXPECT_TRUE(GameConstants::challengeCompleted);
    EXPECT_TRUE(GameConstants::PlayFirstTime);
    EXPECT_EQ(GameConstants::mode, GameConstants::GameMode::QUICK_MATCH);
    EXPECT_EQ(GameConstants::hyperModeLevelNum, 80);
    EXPECT_FALSE(GameConstants::comboPlayer1.assigned());
    EXPECT_TRUE(GameConstants::claimedCards.empty());
}

} // namespace
