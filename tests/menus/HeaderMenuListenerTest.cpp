/*
 * Runs the menu header inside a started game and checks its coin label, level markers, belts, name
 * field, stage draw and coin effect, and apart from these the table from level to belt entry. Most
 * tests share a fixture that starts the game and takes the header from its static handle. Tests
 * about what the header does at its start build their own game instead, because stored values must
 * be written before startToMenu. Later changes go in through the stored state or the name field,
 * and the results are read back from labels, images and the store.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <vector>

#include "menus/CoinCollectFx.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/UpdateBelt.hpp"

#include <set>
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

class HeaderTest : public ::testing::Test {
protected:
    // The game is started here and not in a constructor, because a fatal failure in SetUp makes
    // gtest skip the test body. No test then runs with a null header.
    void SetUp() override {
        game.startToMenu();
        header = game::HeaderMenuListener::Share;
        ASSERT_TRUE(header);
    }
    // The member shares its name with the namespace, yet game:: still works inside the tests,
    // since a name before :: is looked up among namespaces and types and skips variables.
    testing_support::TestGame game;
    // Declared after the game so that it is destroyed first, and the handle is let go while the
    // engine still exists.
    engine::Handle<game::HeaderMenuListener> header;
};

TEST_F(HeaderTest, CoinLabelFollowsTheStoredCoins) {
    EXPECT_EQ(game.run("text Canvas/Header/Bar/CoinsLabel"), "100");
    // Storing the coins and showing them are two steps: the test sets the balance and then asks
    // the header to refresh its label.
    game::GameConstants::updateCoins(2450);
    game::HeaderMenuListener::refreshCoins();
    EXPECT_EQ(header->coinsLabel->text, "2450");
    // The label bounces back to full size on the unscaled clock, even while the game is paused.
    game.engine().clock().setTimeScale(0);
    game.engine().advance(1.0);
    EXPECT_FLOAT_EQ(header->coinsLabel->object().localScale().x, 1.f);
}

TEST_F(HeaderTest, LevelMarkersAndBeltsFollowTheHighestLevel) {
    struct Case {
        int level;
        std::array<char, 5> looks;  // d: done, c: current, l: locked
        int startBelt, endBelt;
    };
    // Five levels share one belt: the start belt is (level - 1) / 5 and the current marker (level
    // - 1) % 5. Level 13 gives belt 2 and marker 2, with two done before it. The end belt is one
    // further but stops at 14, so from level 71 on both ends are the same.
    const Case cases[] = {
        {1, {'c', 'l', 'l', 'l', 'l'}, 0, 1},
        {5, {'d', 'd', 'd', 'd', 'c'}, 0, 1},
        {6, {'c', 'l', 'l', 'l', 'l'}, 1, 2},
        {13, {'d', 'd', 'c', 'l', 'l'}, 2, 3},
        {70, {'d', 'd', 'd', 'd', 'c'}, 13, 14},
        {71, {'c', 'l', 'l', 'l', 'l'}, 14, 14},
        {75, {'d', 'd', 'd', 'd', 'c'}, 14, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        game::GameConstants::saveMaximumLevelPlayed(c.level);
        header->CheckActivation();
        header->ChangeBelt();
        // Each place has three objects, one for each look. All three are checked, so two looks lit
        // at once would fail.
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(header->unlocked[i]->activeSelf(), c.looks[i] == 'd') << "marker " << i;
            EXPECT_EQ(header->current[i]->activeSelf(), c.looks[i] == 'c') << "marker " << i;
            EXPECT_EQ(header->locked[i]->activeSelf(), c.looks[i] == 'l') << "marker " << i;
        }
        EXPECT_EQ(header->startBelt->get<engine::Image>()->sprite, "BeltRender" + std::to_string(c.startBelt));
        EXPECT_EQ(header->endBelt->get<engine::Image>()->sprite, "BeltRender" + std::to_string(c.endBelt));
    }
}

// The header is enabled once, when the menu scene places it; by then it must have its markers.
TEST(HeaderPlacement, TheMenuOpensOnTheStoredLevelsMarkersAndBelts) {
    testing_support::TestGame game;
    // Stored before the start, and the test calls no refresh afterwards, so the markers must be
    // set by the header's own start.
    game.engine().store().setInt("MaximumLevelPlayed", 13);
    game.startToMenu();
    auto header = game::HeaderMenuListener::Share;
    ASSERT_TRUE(header);
    ASSERT_EQ(header->current.size(), 5u);
    std::string looks;
    for (std::size_t i = 0; i < 5; ++i)
        looks += header->unlocked[i]->activeSelf() ? 'd' : header->current[i]->activeSelf() ? 'c' : 'l';
    EXPECT_EQ(looks, "ddcll");
    EXPECT_EQ(header->startBelt->get<engine::Image>()->sprite, "BeltRender2");
    EXPECT_EQ(header->endBelt->get<engine::Image>()->sprite, "BeltRender3");
    EXPECT_EQ(game.engine().findPath("Canvas/Header"), header->objectHandle());
}

TEST_F(HeaderTest, OnAFreshInstallThePlayersFighterTakesTheDefaultName) {
    const auto& characters = fightkit::FightFramework::fightConfig.characters;
    const auto index = static_cast<std::size_t>(game::GameConstants::getCurrentPlayer());
    // Asserted before the index is used. A negative player number would turn into a huge unsigned
    // value in the cast and be stopped here too.
    ASSERT_LT(index, characters.size());
    EXPECT_EQ(characters[index]->characterName, game::GameConstants::kDefaultPlayerName);
    EXPECT_EQ(game.engine().store().getString("tempPlayerName"), game::GameConstants::kDefaultPlayerName);
}

// Whatever ends the edit, the label shows, the store keeps (saved at once) and the next start's
// "tempPlayerName" holds the same name; no length limit cuts it.
TEST_F(HeaderTest, NameFieldStoresTypedNamesAndTheDefaultForBlankOnes) {
    // The label's object is a child of the input field, so the field is reached through its
    // parent.
    auto field = header->playerName->object().parent();
    auto input = field->get<engine::InputField>();
    ASSERT_TRUE(input);
    const std::string twenty = "Grandmaster Takeru X";
    ASSERT_EQ(twenty.size(), 20u);
    struct Case {
        std::string typed;
        std::string name;
    };
    // A real name stands before each blank one, so the default cannot be a leftover from the case
    // before. A lone space counts as blank, while leading spaces in front of a name are kept.
    const Case cases[] = {{"Ryu Taro", "Ryu Taro"},
                          {"", game::GameConstants::kDefaultPlayerName},
                          {"Ryu Taro", "Ryu Taro"},
                          {" ", game::GameConstants::kDefaultPlayerName},
                          {"  two", "  two"},
                          {twenty, twenty}};
    auto& store = game.engine().store();
    for (const auto& c : cases) {
        SCOPED_TRACE("typed '" + c.typed + "'");
        input->type(c.typed);
        EXPECT_EQ(store.getString("playerName"), c.name);
        EXPECT_EQ(input->text(), c.name);
        EXPECT_EQ(header->playerName->text, c.name);
        EXPECT_EQ(store.getString("tempPlayerName"), c.name);
        EXPECT_EQ(store.pendingWrites(), 0u) << "saved";
    }
}

// A stored name longer than any field shows whole and stays whole through the header's start.
TEST(HeaderName, AStoredLongNameIsShownAndKeptWhole) {
    testing_support::TestGame game;
    const std::string name = "Grandmaster Takeru X";
    // Stored directly and before the start, so the name reaches the header without passing through
    // the field's typing.
    game.engine().store().setString("playerName", name);
    game.startToMenu();
    auto header = game::HeaderMenuListener::Share;
    ASSERT_TRUE(header);
    auto input = header->playerName->object().parent()->get<engine::InputField>();
    EXPECT_EQ(header->playerName->text, name);
    EXPECT_EQ(input->text(), name);
    input->type(input->text());  // the player opens the field and closes it again
    EXPECT_EQ(game.engine().store().getString("playerName"), name);
}

// An old or edited save may name a fighter the roster does not have: the header reports it once,
// lets fighter 0 stand in, and does everything else its start does.
TEST(HeaderName, ACurrentFighterOutsideTheRosterIsReportedOnceAndTheHeaderGoesOn) {
    testing_support::TestGame game;
    game.engine().store().setInt("CurrentPlayer", 40);
    game.engine().store().setInt("COINS_KEY", 2450);
    // The capture begins before the start, as the header's report is made during it.
    engine::LogCapture log;
    game.startToMenu();
    auto header = game::HeaderMenuListener::Share;
    ASSERT_TRUE(header);
    ASSERT_GT(fightkit::FightFramework::fightConfig.characters.size(), 0u);
    // A roster of at most 40 fighters ends at index 39, so 40 is outside. With a larger roster the
    // test would prove nothing.
    ASSERT_LT(fightkit::FightFramework::fightConfig.characters.size(), 41u) << "40 must lie outside the roster";
    for (std::size_t i = 0; i < header->stages.size(); ++i) EXPECT_FALSE(header->stages[i]->activeSelf()) << "stage " << i;
    EXPECT_EQ(header->coinsLabel->text, "2450");
    // A second balance after the start shows that the header still responds and did not just fill
    // its label once.
    game::GameConstants::updateCoins(2500);
    game::HeaderMenuListener::refreshCoins();
    EXPECT_EQ(header->coinsLabel->text, "2500");

    int errors = 0;
    // Just errors that name the header are counted, so messages from other parts of the start do
    // not disturb the expected 1.
    for (const auto& [level, line] : log.lines())
        if (level == engine::LogLevel::Error && line.find("HeaderMenuListener") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(log.contains("Exception"));
    EXPECT_EQ(fightkit::FightFramework::fightConfig.characters.front()->characterName, game::GameConstants::getPlayerName());
    EXPECT_EQ(game.engine().store().getInt("CurrentPlayer", 0), 40) << "the stored value is left alone";
}

TEST_F(HeaderTest, ATypedNameThatCannotBeSavedStaysPendingAndTheHeaderSaysSo) {
    auto input = header->playerName->object().parent()->get<engine::InputField>();
    ASSERT_TRUE(input);
    // Earlier writes are saved first, so what is pending after the typing comes from the new name.
    ASSERT_TRUE(game.engine().store().flush());
    // Another connection holding the write lock makes the save fail as a busy disk would.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((game.data().path() / "store.db").c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, whereas a plain BEGIN would wait for the
    // first write and leave the save free to succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::LogCapture log;
        input->type("Kenji");
        EXPECT_TRUE(log.contains("KeyValueStore.flush: could not commit"));
        EXPECT_TRUE(log.contains("HeaderMenuListener.LockInput: the new name is not saved yet"));
    }
    // The store already answers with the new name although the commit failed, so the running game
    // goes on with it.
    EXPECT_EQ(game.engine().store().getString("playerName"), "Kenji");
    EXPECT_GT(game.engine().store().pendingWrites(), 0u);
    // The lock has to be released before the last flush, or that one would fail in the same way.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_TRUE(game.engine().store().flush()) << "the next save takes it";
}

TEST_F(HeaderTest, TheTestingNameOpensTheTestingTools) {
    auto input = header->playerName->object().parent()->get<engine::InputField>();
    input->type("Tam!rOx");
    // Looked for without running a frame, so the tools must be created while the edit is being
    // ended.
    EXPECT_TRUE(game.engine().find("TestingTools(Clone)"));
}

TEST_F(HeaderTest, ChooseEnvDrawsTheStageRangeOfTheMode) {
    using fightkit::MatchMode;
    struct Case {
        int firstPlay;
        MatchMode mode;
        int episode, level;
        int lo, hi;
    };
    const int last = static_cast<int>(header->stages.size()) - 1;
    // The bounds are inclusive. The first play draws from stages 4 and 5. In map mode, levels 5
    // and 10 of the given episodes stay within 0 to 4, while level 4 may draw any stage.
    const Case cases[] = {
        {1, MatchMode::MapMode, 1, 1, 4, 5},
        {4, MatchMode::MultiEnimies, 1, 1, 0, 4},
        {4, MatchMode::KnockoutMode, 2, 5, 0, last},
        {4, MatchMode::MultiplayerMode, 2, 5, 0, last},
        {4, MatchMode::MapMode, 2, 5, 0, 4},
        {4, MatchMode::MapMode, 8, 10, 0, 4},
        {4, MatchMode::MapMode, 3, 4, 0, last},
    };
    for (const auto& c : cases) {
        game.engine().store().setInt("FirstPlay", c.firstPlay);
        fightkit::FightFramework::matchMode = c.mode;
        game::GameConstants::EpisodeNumber = c.episode;
        game::GameConstants::MapLevelNo = c.level;
        std::set<int> seen;
        // Both ends of the range have to turn up for the checks below. If five stages are equally
        // likely, sixty draws miss a given one with a chance of (4/5)^60, about one in 650,000.
        for (int i = 0; i < 60; ++i) {
            // The stages are switched off before each draw, so the active one found afterwards was
            // lit by this draw.
            for (auto& s : header->stages) s->setActive(false);
            header->ChooseEnv();
            seen.insert(header->rand);
            EXPECT_TRUE(header->stages[static_cast<std::size_t>(header->rand)]->activeSelf());
        }
        // A std::set is sorted, so its first and last elements are the lowest and highest stage
        // drawn.
        EXPECT_EQ(*seen.begin(), c.lo) << static_cast<int>(c.mode) << " ep " << c.episode;
        EXPECT_EQ(*seen.rbegin(), c.hi) << static_cast<int>(c.mode) << " ep " << c.episode;
    }
}

TEST_F(HeaderTest, CoinEffectFliesElevenCoinsIntoTheCoinSlot) {
    auto fx = game::CoinCollectFx::share;
    ASSERT_TRUE(fx);
    // The coins appear as children of the origin, which is why the loop below watches the plus
    // button.
    fx->origin = header->plusBtn;
    fx->ButtonPressed();
    auto slot = game.engine().findPath("Canvas/Header/Screens/CoinSlot");
    ASSERT_TRUE(slot);
    EXPECT_EQ(fx->parent->parent(), slot);
    // The coins themselves, held: a spent coin's address may come back as a later coin's.
    std::vector<engine::Handle<engine::Object>> coins;
    // Coins may come and go in different frames, so the children are gathered after each step. One
    // look at the child count would miss those already spent.
    for (int f = 0; f < 200; ++f) {
        game.engine().step();
        for (const auto& c : header->plusBtn->children())
            if (std::find(coins.begin(), coins.end(), c) == coins.end()) coins.push_back(c);
    }
    EXPECT_EQ(coins.size(), 11u);                  // 0 to amount inclusive
    EXPECT_EQ(header->plusBtn->childCount(), 0u);  // every coin gone again
}

TEST(UpdateBeltTable, BeltEntryByLevel) {
    // An empty optional means that the level has no entry, which is not the same as entry 0.
    // Levels 11 to 14 give (level - 1) / 5 = 2 and multiples of five give none. Level 6 still
    // belongs to entry 0, and entry 1 begins at 7.
    const std::pair<int, std::optional<int>> cases[] = {
        {4, 0}, {6, 0}, {7, 1}, {9, 1}, {10, std::nullopt}, {11, 2}, {14, 2}, {15, std::nullopt},
        {16, 3}, {64, 12}, {65, std::nullopt}, {66, 13}, {69, 13}, {70, std::nullopt}, {90, std::nullopt},
    };
    for (const auto& [level, entry] : cases) EXPECT_EQ(game::UpdateBelt::beltEntryFor(level), entry) << level;
}

} // namespace
