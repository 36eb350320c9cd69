// The combo-card screen in a whole game at its menu scene: the stored card lists and what the fight
// reads of them, the deal by gloves on offer, cards left and the free first card, where closing
// leads, and the glove card's grant whether or not the screen is still open.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "roster/ComboCardListener.hpp"
#include "roster/ComboCardLists.hpp"
#include "roster/GloveTable.hpp"
#include "state/GameConstants.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using fightkit::MatchMode;
using game::ComboCardListener;
using game::ComboCardLists;
using game::GameConstants;

// ---------------------------------------------------------------- the stored lists

TEST(ComboCardLists, StoredListsKeepTheTableRowsOnceAndTheFightGetsOnlyCardsWithAButton) {
    testing_support::TestGame game;
    game.startToMenu();
    auto& store = game.engine().store();

    store.setString(ComboCardLists::ClaimedCardsKey, "0,9,3");
    ComboCardLists::loadClaimedForFight();
    EXPECT_EQ(GameConstants::claimedCards, (std::vector<int>{0, 3}));
    EXPECT_EQ(ComboCardLists::storedClaimed(), (std::vector<int>{0, 9, 3})) << "card 9 stays as stored";

    // The second 3 is a repeat, 12 and -1 are out of range and x is no number; those are dropped
    // and the order of the rest is kept. Card 9 is accepted here although the fight's own list
    // leaves it out.
    EXPECT_EQ(ComboCardLists::read("3,3,12,-1,x,9,4", "test"), (std::vector<int>{3, 9, 4}));
    EXPECT_EQ(ComboCardLists::storedRemaining(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "no key: every dealt card";

    store.setString(ComboCardLists::RemainingCardsKey, "5,1,3");
    EXPECT_TRUE(ComboCardLists::claim(5));
    // False only means that the claimed list did not grow. The card is still taken out of the
    // remaining ones: "5,1,3" loses 5 to the first claim and 3 to this one, which leaves "1".
    EXPECT_FALSE(ComboCardLists::claim(3)) << "claimed before: not appended again";
    EXPECT_EQ(store.getString(ComboCardLists::ClaimedCardsKey), "0,9,3,5");
    EXPECT_EQ(store.getString(ComboCardLists::RemainingCardsKey), "1");
    EXPECT_EQ(GameConstants::claimedCards, (std::vector<int>{0, 3, 5}));
    // A claim must not leave its writes waiting for a later save.
    EXPECT_EQ(store.pendingWrites(), 0u) << "a claim is saved when it returns";
}

// ---------------------------------------------------------------- the screen

class CardScreen {
public:
    // The seed goes to the game, so a test can try several deals and repeat each of them.
    explicit CardScreen(std::uint64_t seed = 1) : game(seed) { game.startToMenu(); }

    engine::Engine& eng() { return game.engine(); }
    engine::KeyValueStore& store() { return eng().store(); }

    // The screen opened before a fight of that mode on that map level and episode.
    engine::Handle<ComboCardListener> open(MatchMode mode, int level, int episode = 1) {
        FightFramework::matchMode = mode;
        GameConstants::MapLevelNo = level;
        GameConstants::EpisodeNumber = episode;
        // The mode, level and episode are set before the spawn because the screen opens for them.
        // The step lets it start, and a screen with nothing to show may already have closed by
        // then, so callers check the returned handle.
        eng().spawn(ComboCardListener::kTemplatePath);
        eng().step();
        return ComboCardListener::Share;
    }
    void stubPreFightScenes() {
        testing_support::stubScreen(eng(), ComboCardListener::kBossIntroPath);
        testing_support::stubScreen(eng(), ComboCardListener::kWarmUpPath);
    }
    // Spawned objects are looked up by their template's path with "(Clone)" added.
    bool opened(const std::string& path) { return static_cast<bool>(eng().find(path + "(Clone)")); }

    testing_support::TestGame game;
};

// Writes one yes or no per slot as a string, slot 0 first, so "110" means slots 0 and 1 but not 2.
// One comparison then covers the whole row, and a failure shows all three slots. The lambdas
// passed in must capture nothing, as they are converted to a plain function pointer.
std::string pattern(const ComboCardListener& s, bool (*of)(const ComboCardListener&, int)) {
    std::string out;
    for (int slot = 0; slot < ComboCardListener::kSlots; ++slot) out += of(s, slot) ? '1' : '0';
    return out;
}

engine::Handle<engine::Object> cardOf(const ComboCardListener& s, int slot) {
    return slot == 0 ? s.Card1 : slot == 1 ? s.Card2 : s.Card3;
}
engine::Handle<engine::Button> buttonOf(const ComboCardListener& s, int slot) {
    return slot == 0 ? s.card1Btn : slot == 1 ? s.card2Btn : s.card3Btn;
}
engine::Handle<engine::Object> markerOf(const ComboCardListener& s, int slot) {
    return slot == 0 ? s.claimedBtn1 : slot == 1 ? s.claimedBtn2 : s.claimedBtn3;
}

// One stored state and the screen expected from it. With level 2 and cards "4,7", the cards read
// "110" and the gloves "100": glove card 0 lies under slot 2, the place left free by the two
// cards. In the glove strings the position is the glove card's number, not its slot.
struct DealCase {
    const char* name;
    int maximumLevel;        // 1: no glove on offer; 2: glove 1; 4: gloves 1 and 2; 6: gloves 1 to 3
    const char* remaining;   // nullptr: the key is absent
    int firstCombo;
    const char* cards;       // combo card objects shown
    const char* gloves;      // glove cards shown (glove card s lies under slot 2 - s)
    const char* gloveTaps;   // glove cards that take a tap
    const char* cardTaps;    // combo card buttons that take a tap
    const char* markers;     // "all claimed" markers shown
};

class Deal : public ::testing::TestWithParam<DealCase> {};

TEST_P(Deal, ShowsTheCardsAndGlovesOnOffer) {
    const DealCase& c = GetParam();
    CardScreen w;
    // The stored values go in before open(), because the deal is made as the screen starts.
    w.store().setInt("MaximumLevelPlayed", c.maximumLevel);
    w.store().setInt("FirstCombo", c.firstCombo);
    if (c.remaining) w.store().setString(ComboCardLists::RemainingCardsKey, c.remaining);
    const auto screen = w.open(MatchMode::MapMode, 3);
    ASSERT_TRUE(screen);
    const ComboCardListener& s = *screen;

    EXPECT_EQ(pattern(s, [](const ComboCardListener& l, int i) { return cardOf(l, i)->activeSelf(); }), c.cards);
    EXPECT_EQ(pattern(s, [](const ComboCardListener& l, int i) { return l.gloveBtns[i]->object().activeSelf(); }), c.gloves);
    EXPECT_EQ(pattern(s, [](const ComboCardListener& l, int i) { return l.gloveBtns[i]->interactable; }), c.gloveTaps);
    EXPECT_EQ(pattern(s, [](const ComboCardListener& l, int i) { return buttonOf(l, i)->interactable; }), c.cardTaps);
    EXPECT_EQ(pattern(s, [](const ComboCardListener& l, int i) { return markerOf(l, i)->activeSelf(); }), c.markers);

    // Every glove card in sight offers a glove of its own, by name.
    const int n = static_cast<int>(s.unlockedGloveIndexes.size());
    std::vector<std::string> offered;
    // There can be more unlocked gloves than places, so only the first three are compared.
    for (int slot = 0; slot < std::min(n, ComboCardListener::kSlots); ++slot) offered.push_back(s.GloveNameTxt[slot]->text);
    for (const auto& name : offered) {
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(std::count(offered.begin(), offered.end(), name), 1) << name;
    }
    // The free first card is card 0, at 130, and only in slot 0.
    const int r = c.remaining ? static_cast<int>(GameConstants::parseCardList(c.remaining).size()) : 9;
    EXPECT_EQ(s.useBtn->activeSelf(), c.firstCombo == 0 && r > 0);
    if (c.firstCombo == 0 && r > 0) {
        EXPECT_EQ(s.ComboText[0]->text, "130");
    }
    // With the free card on offer, slot 0 was checked above and the loop begins at 1. It ends at
    // the smaller of r and three, since slots beyond the remaining cards have no card to name.
    for (int slot = c.firstCombo == 0 ? 1 : 0; slot < std::min(r, ComboCardListener::kSlots); ++slot) {
        if (c.firstCombo == 0) {
            // Card 0 is already given away in slot 0, so it must not turn up in another slot.
            EXPECT_NE(s.cardIndexes[slot], 0) << "slot " << slot;
        }
        // The text is looked up through the dealt index, so the check holds whichever cards the
        // seed brings.
        EXPECT_EQ(s.ComboText[slot]->text, std::to_string(ComboCardListener::DamageCombos[s.cardIndexes[slot]]));
    }
    EXPECT_TRUE(ComboCardListener::Share) << "the screen waits for the player";
}

// The names say what fills the three places. With level 6 and only card 3 left, the card keeps
// slot 0 while all three glove cards are active, the third of them under that same slot.
INSTANTIATE_TEST_SUITE_P(
    ComboCards, Deal,
    ::testing::Values(DealCase{"ANewPlayerGetsThreeCardsTheFirstFree", 1, nullptr, 0, "111", "000", "111", "111", "000"},
                      DealCase{"OneGloveWaitsUnderAFullHand", 2, nullptr, 1, "111", "100", "111", "111", "000"},
                      DealCase{"OneGloveTakesTheThirdPlaceOfTwoCards", 2, "4,7", 1, "110", "100", "111", "110", "001"},
                      DealCase{"TwoGlovesBesideTheLastFreeCard", 4, "0", 0, "100", "110", "111", "100", "011"},
                      DealCase{"ThreeGlovesTakeBothPlacesBesideTheLastCard", 6, "3", 1, "100", "111", "111", "100", "011"},
                      DealCase{"ThreeGlovesWhenNoCardIsLeft", 6, "", 1, "000", "111", "111", "000", "111"},
                      DealCase{"OneGloveWhenNoCardIsLeft", 2, "", 1, "110", "100", "100", "000", "111"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ComboCardDeal, TheFreeCardIsNeverDealtForAnAdToo) {
    // The deal depends on the seed, so one lucky hand would prove little; six seeds are tried,
    // each in a new game.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CardScreen w(seed);
        const auto s = w.open(MatchMode::MapMode, 2);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->cardIndexes[0], 0);
        EXPECT_NE(s->cardIndexes[1], 0);
        EXPECT_NE(s->cardIndexes[2], 0);
        EXPECT_NE(s->cardIndexes[1], s->cardIndexes[2]);
    }
}

TEST(ComboCardDeal, NothingToOfferClosesTheScreenAtOnce) {
    CardScreen w;
    w.stubPreFightScenes();
    w.store().setInt("FirstCombo", 1);
    w.store().setString(ComboCardLists::RemainingCardsKey, "");
    w.open(MatchMode::MapMode, 3);
    // One more step lets the scene opened by the closing screen come up before it is looked for.
    w.eng().step();
    EXPECT_FALSE(ComboCardListener::Share);
    EXPECT_TRUE(w.opened(ComboCardListener::kWarmUpPath));
}

// ---------------------------------------------------------------- closing towards the fight

struct RouteCase {
    const char* name;
    MatchMode mode;
    int episode, level;
    const char* claimed;  // stored "ClaimedCards"; nullptr: absent
    const char* scene;
    bool comboGet;
    int cardIndex;
};

class Route : public ::testing::TestWithParam<RouteCase> {};

TEST_P(Route, ClosingOpensThePreFightSceneOfTheLevel) {
    const RouteCase& c = GetParam();
    CardScreen w;
    w.stubPreFightScenes();
    if (c.claimed) w.store().setString(ComboCardLists::ClaimedCardsKey, c.claimed);
    // A value no card has, so the test can tell whether closing set the index: the routes that
    // close at once expect 0, the others expect it to stay at -1.
    GameConstants::CardIndex = -1;
    // Starts as true so that the check for false at the end shows the flag was cleared on this
    // route.
    GameConstants::isfirstAd = true;
    const auto screen = w.open(c.mode, c.level, c.episode);
    // On the knockout and first map level routes the screen closes by itself during open(), so
    // there may be nothing left to close.
    if (screen) screen->DestroyMe();
    w.eng().step();

    EXPECT_FALSE(ComboCardListener::Share);
    EXPECT_TRUE(w.opened(c.scene)) << c.scene;
    // The route must open one scene and not the other, so the one that is not expected is worked
    // out here.
    const char* other = std::string(c.scene) == ComboCardListener::kWarmUpPath ? ComboCardListener::kBossIntroPath
                                                                                 : ComboCardListener::kWarmUpPath;
    EXPECT_FALSE(w.opened(other)) << "one scene only";
    EXPECT_EQ(GameConstants::comboGet, c.comboGet);
    EXPECT_EQ(GameConstants::CardIndex, c.cardIndex);
    EXPECT_EQ(w.store().getInt("ActiveAd", 0), 1);
    EXPECT_FALSE(GameConstants::isfirstAd);
}

// Bosses depend on the episode as well as the level: level 10 leads to the boss intro in episode 4
// but to the warm-up in episode 2. Without claimed cards, map and multiplayer fights go on with
// comboGet false, while knockout sets it true with card 0.
INSTANTIATE_TEST_SUITE_P(
    ComboCards, Route,
    ::testing::Values(RouteCase{"FirstEpisodeLevel15IsABoss", MatchMode::MapMode, 1, 15, "2", "BossIntro3", true, -1},
                      RouteCase{"FourthEpisodeLevel10IsABoss", MatchMode::MapMode, 4, 10, "2", "BossIntro3", true, -1},
                      RouteCase{"SecondEpisodeLevel10WarmsUp", MatchMode::MapMode, 2, 10, "2", "WarmupCutscen", true, -1},
                      RouteCase{"MapWithoutCardsFightsWithoutCombos", MatchMode::MapMode, 2, 4, nullptr, "WarmupCutscen", false, -1},
                      RouteCase{"MultiplayerWithoutCardsFightsWithoutCombos", MatchMode::MultiplayerMode, 1, 3, nullptr,
                                "WarmupCutscen", false, -1},
                      RouteCase{"KnockoutClosesAtOnceWithTheFirstCombo", MatchMode::KnockoutMode, 1, 3, nullptr,
                                "WarmupCutscen", true, 0},
                      RouteCase{"TheFirstMapLevelClosesAtOnce", MatchMode::MapMode, 1, 1, nullptr, "WarmupCutscen", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the glove card

// The glove's mesh shows on the current fighter's model template, which every fight copies.
bool wears(int glove) {
    const auto arms = game::GloveTable::findArms(game::GloveTable::currentFighterTemplate());
    const int mesh = game::GloveTable::look(glove)->foreArmChild;
    // Both arms must show the mesh; a glove on one arm only does not count as worn.
    return arms.right->child(static_cast<std::size_t>(mesh))->activeSelf() && arms.left->child(static_cast<std::size_t>(mesh))->activeSelf();
}

TEST(ComboCardGlove, TheGloveCardsAdGrantsItsGloveWhetherOrNotTheScreenIsStillOpen) {
    // Each turn builds a new game, so the grant of the first turn cannot make the second one pass.
    for (const bool closeFirst : {false, true}) {
        SCOPED_TRACE(closeFirst ? "screen closed before the ad paid" : "screen open");
        CardScreen w;
        w.stubPreFightScenes();
        w.store().setInt("MaximumLevelPlayed", 8);  // gloves 1 to 4 on offer
        w.store().setInt("FirstCombo", 1);
        const auto screen = w.open(MatchMode::MapMode, 3);
        ASSERT_TRUE(screen);
        // The last glove on offer is used, and its number is kept before the screen may close,
        // because the grant takes the number and not the screen.
        const int glove = screen->unlockedGloveIndexes.back();
        if (closeFirst) {
            // Leaving by the back button closes the screen without opening the warm-up, which the
            // last check relies on.
            screen->Backbtn();
            w.eng().step();
        }
        game::PluginCallBacksManager::UnlockGloveCardMenu(glove);
        // The grant must be saved by the time the call returns, before the engine steps again.
        EXPECT_EQ(w.store().pendingWrites(), 0u);
        EXPECT_EQ(w.store().getInt(GameConstants::key("Glove", glove), 0), 1);
        EXPECT_EQ(w.store().getInt("CurrentGlove", -1), glove);
        EXPECT_EQ(GameConstants::getGloveNum(), glove);
        // Owning the glove is not enough: it also becomes the current one, and its damage factor
        // must be the one in force.
        EXPECT_FLOAT_EQ(GameConstants::getPowerDamage(), game::GloveTable::look(glove)->damageFactor);
        EXPECT_TRUE(wears(glove));
        w.eng().step();
        EXPECT_FALSE(ComboCardListener::Share);
        // With the screen open the grant ends in the warm-up; with it already closed the same
        // grant must not start a fight.
        EXPECT_EQ(w.opened(ComboCardListener::kWarmUpPath), !closeFirst) << "only an open screen goes on to the fight";
    }
}

} // namespace
