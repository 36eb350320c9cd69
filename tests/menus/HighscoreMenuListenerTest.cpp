// The high-score board in a whole game process, opened the way the after-battle screen opens it:
// the belt bar by level, the made-up ranking and what it stores, the tripled board, the ways on,
// and the generated names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/HighscoreMenuListener.hpp"
#include "menus/MenusTestWorld.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"

namespace {

using fightkit::FightFramework;
using fightkit::MatchMode;
using game::GameConstants;
using Board = game::HighscoreMenuListener;

// Holds one game process for one board. The member `world` is already built when the constructor
// body runs, so the rank can be stored there.
class BoardWorld {
public:
    // The rank the arithmetic below starts from: 3200 is shown as 3190, stored as 3175 and, once
    // tripled, as 3155. A test that needs another rank overwrites it before open().
    BoardWorld() { store().setInt("PlayerRankPoints", 3200); }

    engine::KeyValueStore& store() { return world.eng().store(); }
    // The default of -1 keeps a missing key apart from a stored 0 or 1.
    int getInt(const std::string& key) { return store().getInt(key, -1); }

    // The mode and both levels are set before the spawn so that the board finds them when it
    // starts. The step lets it start before Share is read.
    engine::Handle<Board> open(MatchMode mode, int mapLevel, int maximum, const char* path = Board::kTemplatePath) {
        FightFramework::matchMode = mode;
        GameConstants::MapLevelNo = mapLevel;
        store().setInt("MaximumLevelPlayed", maximum);
        world.eng().spawn(path);
        world.eng().step();
        return Board::Share;
    }
    // Looks for the name as a substring of the screen list. The "(Clone)" ending matters: without
    // it "HighscoreMenu" would also match "HighscoreMenuNew(Clone)".
    bool isOpen(const std::string& screen) { return world.run("screens").find(screen) != std::string::npos; }
    // A failed ASSERT in here leaves just this helper; the test that called it goes on.
    void advance(double s) { ASSERT_EQ(world.run("advance " + std::to_string(s)), "ok"); }

    menus_test::MenusWorld world;
};

// One row: `level` is the place in the belt, -1 for a replay and 0 outside map mode, and `target`
// is the bar's end in percent.
struct BarCase {
    MatchMode mode;
    int mapLevel, maximum;
    int level;
    const char* start;
    int target;
};

TEST(HighscoreBoard, TheBarShowsThePlaceInTheBelt) {
    // A belt has five levels, so each is worth 20 percent: level 8 is the third of the belt that
    // begins at 6, which gives 3 * 20 = 60. A level just won has the furthest level one above it;
    // level 2 with 9 reached is a replay and fills nothing.
    const BarCase cases[] = {
        {MatchMode::MapMode, 5, 6, 5, "80", 100},   // the belt's last level just won
        {MatchMode::MapMode, 6, 7, 1, "0", 20},     // the first of the next belt
        {MatchMode::MapMode, 8, 9, 3, "40", 60},
        {MatchMode::MapMode, 2, 9, -1, "0", 0},     // a replay of an older level
        {MatchMode::VersusMode, 5, 6, 0, "0", 20},  // outside map mode level 0 counts as 1
    };
    for (const BarCase& c : cases) {
        BoardWorld w;
        const auto board = w.open(c.mode, c.mapLevel, c.maximum);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->currentLevel, c.level) << c.maximum;
        EXPECT_EQ(board->targetTextValue, c.target) << c.maximum;
        w.advance(3.2);
        EXPECT_EQ(board->fillText->text, std::to_string(c.target)) << c.maximum;
        // The image takes a fraction where the text shows percent, so 60 becomes 0.6.
        EXPECT_NEAR(board->fillImage->fillAmount(), c.target / 100.f, 1e-5f);
        // This holds for the rows above. Past the last belt the title is on in map mode too.
        EXPECT_EQ(board->Title->activeSelf(), c.mode != MatchMode::MapMode);
        (void)c.start;
    }
}

TEST(HighscoreBoard, TheNormalBoardClimbsStoresAndOpensTheBeltPopUpAtAFullBar) {
    BoardWorld w;
    w.store().setInt("PlayerCrownPoint", 4);
    const auto board = w.open(MatchMode::MapMode, 5, 6);
    EXPECT_EQ(board->text3x->text, "3155");  // what the tripled board will store
    // The first of the climb's numbers, 3200 - 10. A smaller rank is a better one.
    EXPECT_EQ(board->text->text, "3190");
    EXPECT_FALSE(board->nextButton3x->interactable);
    // After two seconds the climb has stored 3200 - 25 = 3175, while the belt pop-up of the full
    // bar is still to come; it is open by 5.6 seconds.
    w.advance(2);
    EXPECT_EQ(w.getInt("PlayerRankPoints"), 3175);
    EXPECT_EQ(w.getInt("PlayerCrownPoint"), 5);
    EXPECT_EQ(board->playerCol->child(0)->child(1)->get<engine::Text>()->text, "3185");
    EXPECT_EQ(w.store().pendingWrites(), 0u);
    EXPECT_FALSE(w.isOpen("UnlockBeltMenu(Clone)"));
    w.advance(3.6);
    EXPECT_TRUE(w.isOpen("UnlockBeltMenu(Clone)"));
    EXPECT_TRUE(board->nextButton3x->interactable);
}

TEST(HighscoreBoard, AFirstShowingSeedsTheRankAndEndsWithOneCrown) {
    BoardWorld w;
    w.store().setInt("PlayerRankPoints", 0);
    w.store().setInt("PlayerCrownPoint", 9);
    const auto board = w.open(MatchMode::MultiplayerMode, 1, 1);
    // Rank1x is ten better than the rank it starts from, as 3190 is for 3200, so adding ten gives
    // the seeded rank back.
    const int seeded = board->Rank1x + 10;
    EXPECT_GE(seeded, 3000);
    EXPECT_LE(seeded, 3499);
    w.advance(2);
    // The stored 9 does not become 10: a first showing starts the crown count again.
    EXPECT_EQ(w.getInt("PlayerCrownPoint"), 1);
    EXPECT_EQ(w.getInt("PlayerRankPoints"), seeded - 25);
}

TEST(HighscoreBoard, PastTheLastBeltThereIsNoBeltPartAndNoPopUp) {
    BoardWorld w;
    const auto board = w.open(MatchMode::MapMode, 71, 72);
    EXPECT_TRUE(board->Title->activeSelf());
    EXPECT_FALSE(board->BeltImage->activeSelf());
    // Longer than the 5.6 seconds within which a full bar opens its pop-up above.
    w.advance(6);
    EXPECT_FALSE(w.isOpen("UnlockBeltMenu(Clone)"));
}

TEST(HighscoreBoard, ARankNearTheTopNeverStoresZero) {
    BoardWorld w;
    w.store().setInt("PlayerRankPoints", 12);
    w.open(MatchMode::VersusMode, 1, 1);
    w.advance(2);
    // 12 - 25 would be -13, so the result is held at 1. A stored 0 would count as a first showing
    // and seed a new rank.
    EXPECT_EQ(w.getInt("PlayerRankPoints"), 1);
}

TEST(HighscoreBoard, TheTripledBoardStoresTwentyBetterTwoCrownsAndClosesByItself) {
    BoardWorld w;
    w.store().setInt("PlayerCrownPoint", 1);
    w.open(MatchMode::VersusMode, 1, 1);
    w.advance(2);
    ASSERT_EQ(w.getInt("PlayerRankPoints"), 3175);
    // The tripled board takes the place of the first, so Share is read again after the step.
    game::PluginCallBacksManager::ScoreBoard3x();
    w.world.eng().step();
    const auto tripled = Board::Share;
    ASSERT_TRUE(tripled);
    EXPECT_TRUE(tripled->x3);
    EXPECT_FALSE(w.isOpen("HighscoreMenu(Clone)"));
    w.advance(2.3);  // eight arrival steps
    // 3175 - 20, the same number the first board announced. The crowns go from 1 to 2 on the first
    // board and to 4 on this one.
    EXPECT_EQ(w.getInt("PlayerRankPoints"), 3155);
    EXPECT_EQ(w.getInt("PlayerCrownPoint"), 4);
    EXPECT_TRUE(w.isOpen("HighscoreMenuNew(Clone)"));
    w.advance(3);
    EXPECT_FALSE(w.isOpen("HighscoreMenuNew(Clone)"));
    EXPECT_FALSE(w.isOpen("UnlockBeltMenu(Clone)"));
}

TEST(HighscoreBoard, ClosingAfterABossLevelOpensThePracticeGame) {
    BoardWorld w;
    const auto board = w.open(MatchMode::MapMode, 10, 11);
    // Closed once the rank is stored but before the belt pop-up, which level 10 would also earn
    // with its full bar.
    w.advance(2);
    board->close();
    w.advance(1);
    EXPECT_TRUE(w.world.eng().find("PracticeWithMachine(Clone)"));
    EXPECT_FALSE(w.isOpen("HighscoreMenu(Clone)"));
}

TEST(HighscoreBoard, ClosingAfterABossLevelWithoutThePracticeGameGoesBackToTheMap) {
    BoardWorld w;
    w.world.eng().forgetTemplate("PracticeWithMachine");
    // The way back needs a main menu to open; an empty one will do.
    if (!w.world.eng().hasTemplate("Menus/MainMenu")) engine::registerScreen(w.world.eng(), "Menus/MainMenu", [](engine::Object&) {});
    const auto board = w.open(MatchMode::MapMode, 10, 11);
    w.advance(2);
    engine::LogCapture log;
    board->close();
    w.advance(1);
    EXPECT_TRUE(log.contains("PracticeWithMachine"));
    EXPECT_TRUE(w.isOpen("MainMenu(Clone)"));
    EXPECT_TRUE(game::FightBridgeScript::bInstance->HeaderMenu.lock()->activeSelf());
    EXPECT_FALSE(w.isOpen("HighscoreMenu(Clone)"));
}

TEST(HighscoreBoard, GeneratedNamesAreWordsOfTheTablesAndANumberOf1To98) {
    BoardWorld w;
    // Returns the length of the first table word that `s` begins with, or npos. Table order
    // decides, so a word that begins with another one has to stand before it.
    const auto startsWithWordOf = [](const std::string& s, const auto& table) -> std::size_t {
        for (const char* word : table)
            if (s.rfind(word, 0) == 0) return std::string(word).size();
        return std::string::npos;
    };
    for (int i = 0; i < 400; ++i) {
        std::string name = Board::NameGenerator();
        // Walks back over the trailing digits to split the name. The cast there keeps isdigit
        // defined for negative chars.
        std::size_t digits = name.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
        if (digits < name.size()) {
            const int number = std::stoi(name.substr(digits));
            EXPECT_TRUE(number >= 1 && number <= 98) << name;
        }
        const std::string words = name.substr(0, digits);
        // A nickname has to be the whole text before the number. Anything else must be a given
        // name, alone or followed by exactly one epithet.
        bool nickname = false;
        for (const char* n : Board::kNicknames) nickname = nickname || words == n;
        if (nickname) continue;
        const std::size_t given = startsWithWordOf(words, Board::kGivenNames);
        ASSERT_NE(given, std::string::npos) << name;
        const std::string rest = words.substr(given);
        bool epithet = rest.empty();
        for (const char* e : Board::kEpithets) epithet = epithet || rest == e;
        EXPECT_TRUE(epithet) << name;
    }
}

} // namespace
