/*
 * Holds the process-wide data that screens and fights share, in three forms: accessors over the
 * store, constexpr tables fixed at build time, and static inline fields for the current run. The
 * fields are ordinary globals: they take their initial values once per process, keep the last
 * write across scene loads, and are gone on exit unless a setter stores them. No common reset is
 * declared, so code that starts a match must first write the fields it depends on. No lock guards
 * the fields, so reads and writes belong on one thread.
 */
#pragma once
// GameConstants: every stored value of the game behind one accessor pair each, the game-wide state of
// the current run, and the design tables. Never instantiated; everything is static.
//
// Setters marked "saves" flush the store right after writing; the others leave the value to the next
// flush of anyone (or the engine's flush on pause and quit). Each getter keeps its own default, even
// where two readers of one key differ: the game relies on those differences.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vec3.hpp"

namespace fightkit {
// Declared by name only, which keeps the fighter code out of every file that includes this header.
// A file that calls through comboPlayer1 must include the full class itself.
class FighterController;
}

namespace game {

class GameConstants {
public:
    GameConstants() = delete;

    // The numbers do not match GameModeManager::GameMode beyond QUICK_MATCH and TOURNAMENT, so
    // never cast between the two through int: 6 is MAP here but WCKNOCKOUTS there, and
    // SUDDEN_DEATH is 2 here but 4 there.
    enum class GameMode { QUICK_MATCH = 0, TOURNAMENT = 1, SUDDEN_DEATH = 2, WORLDCUP = 3, LEAGUE = 4, TUTORIAL = 5, MAP = 6 };
    enum class Winner { PLAYER = 0, AI = 1, DRAW = 2 };

    // ---------------------------------------------------------------- key building
    // "Player" and 7 give "Player7".
    static std::string key(std::string_view stem, int number);
    // "Player", 7, "PowerMultiplyer" give "Player7PowerMultiplyer".
    static std::string key(std::string_view stem, int number, std::string_view tail);
    // The shortest decimal text of a float: 3 gives "3", 2.5 gives "2.5".
    static std::string floatText(float value);

    // ---------------------------------------------------------------- coins, player, switches
    static int getCoins();
    // Takes the new balance, not a change: with 500 coins, paying 350 means passing 150. Reading
    // and writing are separate calls, so read the balance just before computing the new one.
    static void updateCoins(int total);  // saves
    static std::string getPlayerName();
    static std::string getTempPlayerName();
    static int getPlayerAge();
    static int GetForExistingUser();
    static void SaveForExistingUser(int value);
    static bool isSoundOn();
    static bool shoudDisplayAds();
    static bool shoudDisplayUnlockAllCharBtn();
    static constexpr const char* kDefaultPlayerName = "Player";

    // ---------------------------------------------------------------- fighters and upgrades
    static int getCurrentPlayer();
    static void saveCurrentPlayer(int index);
    static int getCurrentPlayer2();
    static void saveCurrentPlayer2(int index);
    static int getPlayersCounter();
    static void SavePlayersCounter(int count);  // saves
    static int getHealth(int fighter);
    static void setHealth(int fighter, int value);  // saves
    static int getStamina(int fighter);
    static void setStamina(int fighter, int value);  // saves
    // The argument type alone picks between this and the int overload: 3 takes the int one, 3.f
    // this one. A double such as 3.0 converts equally well to both, and the call does not compile.
    static float getStamina(float fighter);
    // Both arguments must be floats. A mixed call such as setStamina(3, 2.5f) is ambiguous, since
    // each overload matches one argument better.
    static void setStamina(float fighter, float value);  // saves
    static float GetPower_P(int fighter);
    // Unlike setHealth and setStamina this does not flush. When several upgrade values change
    // together, call the setters without a flush first and a saving one last, so that one flush
    // covers them all.
    static void SetPower_P(int fighter, float value);
    static float GetPower_P2(int fighter);
    static void SetPower_P2(int fighter, float value);
    static float GetHealthMultiplyer(int fighter);
    static void SetHealthMultiplyer(int fighter, float value);
    static int getHealthCounter();
    static void setHealthCounter(int value);  // saves
    static int getStaminaCounter();
    static void setStaminaCounter(int value);  // saves
    static int getPowerCounter();
    static void setPowerCounter(int value);  // saves
    static int getHealthPrice();
    static void setHealthPrice(int value);  // saves
    static int getStaminaPrice();
    static void setStaminaPrice(int value);  // saves
    // A float, unlike the health and stamina prices. Assigning it to an int drops the fraction, so
    // 2.5 would become 2.
    static float getPowerPrice();
    static void setPowerPrice(float value);  // saves
    static int getHealthLifePoints();
    static void setHealthLifePoints(int value);  // saves
    static float getPowerPoints();
    static void setPowerPoints(float value);  // saves

    // ---------------------------------------------------------------- gloves and combo cards
    static float getPowerDamage();
    // Calling SaveGloveNum afterwards stores the glove and this factor in one flush; in the
    // reverse order the factor stays pending.
    static void setPowerDamage(float factor);
    static int getGloveNum();
    static void SaveGloveNum(int glove);  // saves
    // The flush also writes out whatever earlier setters left pending, so this query costs a store
    // write and is a poor fit for a per-frame check.
    static bool IsGloveUnlocked(const std::string& key);  // flushes after reading
    static bool IsGloveAvailable(const std::string& key);
    static void SetAvailableGlove(const std::string& key);  // saves
    static int getFirstCombo();
    static void SaveFirstCombo(int value);  // saves
    static int getCard1();
    static void SaveCard1(int value);  // saves
    static int getCard2();
    static void SaveCard2(int value);  // saves
    static int getCard3();
    static void SaveCard3(int value);  // saves
    static int getComboRange1();
    static void SaveComboRange1(int value);  // saves
    static int getComboRange2();
    static void SaveComboRange2(int value);  // saves
    // The list form of "ClaimedCards" and "RemainingCards": numbers joined by ",". An empty text is
    // an empty list; entries that are not numbers are skipped and logged.
    static std::vector<int> parseCardList(std::string_view text);
    // The reverse of parseCardList: 1, 4 and 7 give "1,4,7". Parsing and joining again does not
    // always give the same text, because skipped entries are lost: "1,x,3" parses to 1 and 3 and
    // comes back as "1,3".
    static std::string joinCardList(const std::vector<int>& cards);

    // ---------------------------------------------------------------- progress and scores
    static int getMaximumLevelPlayed();
    // Leaves the level unflushed, whereas SaveWinCounter flushes. If a win changes both, write the
    // level first so that the counter's flush takes it along.
    static void saveMaximumLevelPlayed(int level);
    static int getMaximumEpisodePlayed();
    static void saveMaximumEpisodePlayed(int episode);
    static int getinitialMaximumLevelPlayed();
    static void saveinitialMaximumLevelPlayed(int level);
    static int getUnlockedPanel();
    static void saveUnlockedPanel(int panel);
    static int getWinCounter();
    static void SaveWinCounter(int wins);  // saves
    static int getCrown();
    static void SaveCrown(int crowns);  // saves
    static int GetHighestScoreArcade();
    static void SetHighestScoreArcade(int score);

    // ---------------------------------------------------------------- modes and bulk unlocks
    static int GetModeSelectionKnockout();
    static void SetModeSelectionKnockout(int value);
    static int GetModeSelectionMultiplayer();
    static void SetModeSelectionMultiplayer(int value);
    static int GetModeSelectionArcade();
    static void SetModeSelectioArcade(int value);
    static int GetModeSelectionBreakStack();
    static void SetModeSelectionBreakStack(int value);
    static int GetModeSelectionHyper();
    static void SetModeSelectionHyper(int value);
    static int GetModeSelectionRobot();
    static void SetModeSelectionRobot(int value);
    static int getBeltInapp();
    static void saveBeltInapp(int value);
    static int getTotalSpin();
    static void setTotalSpin(int spins);
    static int getAds();
    static void saveAds(int count);
    static int getAds2();
    static void saveAds2(int count);

    // ---------------------------------------------------------------- generic unlocks over built keys
    static bool isItemUnlocked(const std::string& key);
    // The check has to use exactly the text that was unlocked, so build it with key() on both
    // sides: unlocking "Player7" does nothing for "Player07".
    static void unlockItem(const std::string& key);  // saves
    static void unlockItem2(const std::string& key, int number);  // saves
    static void unlockItemADD(const std::string& key, int number);  // saves
    static bool isItemUnlocked2(const std::string& key, int number);
    static bool isItemUnlockedADD(const std::string& key, int number);
    static bool isItemUnlockedADDS(const std::string& key, int number);
    static int getAddNumber(const std::string& key);
    // Because each write is flushed by itself, a stop halfway keeps the unlocks made so far.
    static void unlockLimitedItems();  // saves after each write

    // Puts player 2 under computer control.
    static void aiActive();

    // ---------------------------------------------------------------- design tables
    static constexpr int TOTAL_PLAYERS = 25;
    static constexpr int totRounds = 3;
    // Entries 0 and 1 are free, so a price of 0 is a real entry and callers of playerPrice must
    // test the optional, not the amount. From entry 4 on each step adds 100: entry 18 is 650 + 14
    // * 100 = 2050.
    static constexpr std::array<int, 19> playerPric{0,    0,    350,  450,  650,  750,  850,  950,  1050, 1150,
                                                    1250, 1350, 1450, 1550, 1650, 1750, 1850, 1950, 2050};
    // The empty braces zero all 23 entries, so the entries at 0 to 22 hold 0, which is different
    // from the missing entry past the end.
    static constexpr std::array<int, 23> itemPrice{};
    // Rows repeat, so a row number cannot be recovered from its pair: {1, 2} stands in rows 0, 16
    // and 24. Order within a pair also varies, as {13, 14} in row 22 and {14, 13} in row 30 show.
    // The numbers run from 1 to 16, not from 0.
    static constexpr std::array<std::array<int, 2>, 45> OpponentsPairs{{
        {1, 2},  {3, 8},   {5, 6},   {7, 4},   {9, 10},  {11, 12}, {13, 14}, {15, 16}, {1, 4},
        {6, 3},  {2, 5},   {10, 7},  {12, 9},  {15, 11}, {14, 16}, {8, 13},  {1, 2},   {3, 8},
        {5, 6},  {7, 4},   {9, 10},  {11, 12}, {13, 14}, {15, 16}, {1, 2},   {3, 8},   {5, 6},
        {7, 4},  {9, 10},  {11, 12}, {14, 13}, {16, 15}, {1, 3},   {2, 4},   {3, 5},   {6, 8},
        {9, 11}, {10, 13}, {12, 10}, {14, 15}, {1, 16},  {2, 3},   {4, 6},   {5, 7},   {12, 10},
    }};
    // Nine rows, 0 to 8. The numbers 24 and 26 lie past the last entry of playerPric, so they must
    // not index that table directly.
    static constexpr std::array<std::array<int, 2>, 9> KnouckoutPairs{{
        {10, 2}, {11, 3}, {24, 4}, {12, 5}, {16, 7}, {12, 13}, {14, 15}, {16, 10}, {26, 9},
    }};
    // Has nine entries, as colorValues does, and neither has a checked read below. Keep an index
    // within 0 to 8, since operator[] on std::array does not check it.
    static constexpr std::array<const char*, 9> beltNames{"Strawweight",  "Flyweight",    "Bantamweight",
                                                          "Featherweight", "Lightweight", "Welterweight",
                                                          "Middleweight", "Cruiserweight", "Heavyweight"};
    // Components are fractions of 1, so byte values are divided by 255: 235 becomes about 0.92.
    // The f suffix keeps the division in floating point; 235 / 255 in ints would give 0.
    static constexpr std::array<engine::Color, 9> colorValues{{
        {1.f, 1.f, 1.f, 1.f},
        {1.f, 235.f / 255.f, 4.f / 255.f, 1.f},
        {1.f, 132.f / 255.f, 0.f, 1.f},
        {0.f, 1.f, 0.f, 1.f},
        {0.f, 0.f, 1.f, 1.f},
        {188.f / 255.f, 31.f / 255.f, 178.f / 255.f, 1.f},
        {150.f / 255.f, 101.f / 255.f, 49.f / 255.f, 1.f},
        {1.f, 0.f, 0.f, 1.f},
        {0.f, 0.f, 0.f, 1.f},
    }};
    static constexpr int lastOpponentIndex = 18;
    // The map ends at level 75 (episode 15 of five levels); nothing opens a level past it.
    static constexpr int lastMapLevel = 75;
    static constexpr int lastPlayerIndex = 36;
    // Not constexpr, unlike the limits around it: a write changes it for the rest of the process.
    static inline int hyperModeLevelNum = 80;
    static constexpr float p1DamageMultiplyer = 3.5f;

    // Checked reads of the tables: past an end they log and give no entry.
    static std::optional<int> playerPrice(int fighter);
    static std::optional<int> itemPriceAt(int fighter);
    // Hands back a copy of the row, so changing the result leaves the table alone. Rows 0 to 44
    // exist; 45 gives no entry.
    static std::optional<std::array<int, 2>> opponentPair(int row);
    static std::optional<std::array<int, 2>> knockoutPair(int row);

    // ---------------------------------------------------------------- run state: flags and menu flow
    static inline bool isfirstTime = true;
    static inline bool GameOn = true;
    static inline bool MainMenu = true;
    static inline bool isfirstAd = true;
    static inline bool levelsMenu = false;
    static inline int counterlevel = 0;
    static inline bool EpisodeMenu = false;
    // This flag, arcadeMode, multiPlayerMode and mode are independent variables. Setting one does
    // not clear the others, so code that enters a mode must also clear those left from the last
    // one.
    static inline bool koMode = false;
    static inline bool arcadeMode = false;
    static inline bool multiPlayerMode = false;
    // Separate from GameModeManager::mode; writing one leaves the other unchanged.
    static inline GameMode mode = GameMode::QUICK_MATCH;
    // Winner has no undecided value, so before a result is written this already reads as a player
    // win. Read it only once the fight is decided.
    static inline Winner winner = Winner::PLAYER;
    static inline bool isInternetConnected = false;
    static inline int pauseAdCount = 0;
    static inline int testingVar = 0;
    static inline bool SummaryMenu = false;
    static inline bool isReplayVideoSupported = false;
    static inline bool spinWheel = false;
    static inline bool soundcheck = false;
    static inline int comboMove = 0;
    static inline bool FreeSpin = false;
    static inline bool isRewardedPlay = false;
    static inline bool isHyperAfterBattle = false;
    static inline bool isPlayerHurts = false;
    static inline bool selfDefenceButtonsBool = false;
    static inline bool challengeCompleted = true;

    // ---------------------------------------------------------------- run state: map, episode, knockout, endless
    static inline int MapLevelNo = 0;
    static inline int EpisodeNumber = 1;
    static inline int CurrentBelt = 0;
    static inline int MaximumLevelPlayed = 0;
    static inline int initialMaximumLevelPlayed = 0;
    static inline int MapWinCounter = 1;
    static inline bool isMapLose = false;
    static inline int Player1index = 0;
    static inline int Player2index = 0;
    static inline int multiplexerForMP = 0;
    static inline float randomCounter = 0;
    static inline float randomHealthValue = 0;
    static inline int KOMissionNo = 0;
    static inline int KOMisions = 0;
    static inline float KOcurrentTime = 0;
    static inline int reqNo = 0;
    static inline int usedNo = 0;
    static inline int Totalwins = 0;
    static inline int arcadeEnemyIndex = 0;
    static inline int enemyIndexUpdate = 0;
    static inline float lifePointsUpdate = 0;
    static inline bool PlayFirstTime = true;
    static inline int trialPlayer1 = 0;
    static inline int trialPlayer2 = 0;

    // ---------------------------------------------------------------- run state: rounds and results
    static inline int RoundCounter = -1;
    static inline int currentRound = 1;
    // Not a Winner value: its starting 1 would turn into Winner::AI if cast, while winner starts
    // at PLAYER.
    static inline int whoWin = 1;
    static inline bool lose = false;
    static inline bool pin = false;
    static inline bool PinUpCheck = false;
    static inline bool isPinUp = false;
    // Differs from the float playerLife below only in the case of one letter, as EnemyLife does
    // from enemyLife. They are separate variables, and a mix-up still compiles because int and
    // float convert silently.
    static inline int PlayerLife = 1;
    static inline int EnemyLife = 1;
    static inline float playerLife = 0;
    static inline float enemyLife = 0;
    static inline float playerStamina = 0;
    static inline float enemyStamina = 0;

    // ---------------------------------------------------------------- run state: tag team
    static inline bool PlayerSwitch = false;
    static inline bool EnemySwitch = false;
    static inline bool PLayer1True = true;
    static inline bool Enemy1True = true;
    static inline bool PLayer1Back = true;
    static inline bool TutorialSwitchCheck = false;
    static inline bool CheckTheSwitchButtonForTutorial = false;
    static inline bool SwitchCheck = false;
    static inline bool checkTag = false;
    static inline bool ExceptPlayerSwitch = false;
    static inline bool firstTimeCheckEnemy = true;
    static inline bool NewTagSwitch = false;
    static inline bool shouldResetValue = false;
    static inline bool shouldResetValueEnemy = false;
    // These health values start at 0, which cannot be told from health that has run out, so fill
    // them before testing for a defeat.
    static inline float Player1Health = 0;
    static inline float Player2Health = 0;
    static inline float Enemy1Health = 0;
    static inline float Enemy2Health = 0;
    static inline float PlayerHealthCurrent = 0;
    static inline float EnemyHealthCurrent = 0;
    // The four reset positions hold a default vector until real ones are recorded, so record them
    // before moving anyone back.
    static inline engine::Vec3 player1ResetPos{};
    static inline engine::Vec3 player2ResetPos{};
    static inline engine::Vec3 enemy1ResetPos{};
    static inline engine::Vec3 enemy2ResetPos{};
    static inline bool TagHandler = false;
    static inline bool Player1run = false;
    static inline bool Player2run = false;
    static inline bool switchPlayersAfter = false;
    static inline bool switchingOpponent = false;
    static inline bool isTutorial = false;

    // ---------------------------------------------------------------- run state: combos, cards, upgrades
    // Empty until the combo-card screen fills it from "ClaimedCards".
    static inline std::vector<int> claimedCards{};
    static inline bool comboGet = false;
    static inline int comboAdvance = 0;
    static inline bool comboCheck = true;
    // -1 is no list position. Converted to std::size_t it becomes the largest value, so test for a
    // negative before indexing with it.
    static inline int CardIndex = -1;
    static inline bool isTwoPlayersInCombo = false;
    static inline bool Isperfect = false;
    static inline int playernumb = 0;
    // A static handle outlives the scene whose objects it was filled from, so test it before each
    // use and fill it again for a new scene.
    static inline engine::Handle<engine::Object> prefab1{};
    static inline engine::Handle<fightkit::FighterController> comboPlayer1{};
    static inline engine::Handle<engine::Object> combopla1{};
    static inline engine::Handle<engine::Object> combopla2{};
    static inline bool reward = false;
    static inline bool Health = false;
    static inline bool Speed = false;
    static inline bool Power = false;

    // ---------------------------------------------------------------- control pad
    static inline engine::Handle<engine::Object> ControlPad{};
    static inline engine::Handle<engine::Object> ControlPadButtons{};
    // Finds the object tagged "GameController" once and keeps it.
    static void SaveControlPad();
};

} // namespace game
