// The level list: which cards open, which one stands out and which one offers a rewarded ad; the
// page it opens on; the first-run lock-down; the ways out; the unlock-all purchase; the strip.
#include <gtest/gtest.h>

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/DefaultLevelsMenu.hpp"
#include "menus/EpisodeMenuIndex.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/IndexTemplate.hpp"
#include "menus/Levels.hpp"
#include "menus/MenusTestWorld.hpp"
#include "menus/SnapIndexTable.hpp"
#include "menus/SnapPageCallback.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/SnapScrollView.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"

namespace {

using engine::Handle;
using engine::Object;
using game::DefaultLevelsMenu;
using game::GameConstants;
using game::Levels;

// Shared by the tests that remove this template, stand in for it and count its copies.
constexpr const char* kModeSelection = "Menus/ModeSelectionMenu";

// Each test has its own game process. The level list is not a root object but hangs in the header,
// which is why the helpers search the whole object tree. Loops that open the list several times
// close it and step before the next row.
class LevelsMenuTest : public ::testing::Test {
protected:
    // FirstPlay 4 lies past the values 0 and 1, which lock parts of the list for a new player.
    LevelsMenuTest() : world({"set int FirstPlay 4"}) {}

    engine::KeyValueStore& store() { return world.eng().store(); }

    // Opens the list as the map loading screen does, with these stored values, and lets it start.
    Handle<DefaultLevelsMenu> open(int maximumLevel, int firstPlay = 4, int mapLevel = 0) {
        // All three values are in place before the list opens, since its cards and its first page
        // are made from them.
        store().setInt("MaximumLevelPlayed", maximumLevel);
        store().setInt("FirstPlay", firstPlay);
        GameConstants::MapLevelNo = mapLevel;
        auto list = DefaultLevelsMenu::openInHeader("test");
        // The list gets two steps to start and settle before a test reads it.
        world.eng().step();
        world.eng().step();
        // The list may not have opened; the caller then gets an empty handle, which its ASSERT can
        // catch.
        return list ? list->get<DefaultLevelsMenu>() : Handle<DefaultLevelsMenu>{};
    }
    // The search includes inactive objects, because the cards outside the page in view are
    // switched off. A number without a card gives an empty handle.
    static Handle<Levels> card(const Handle<DefaultLevelsMenu>& list, int number) {
        for (auto& c : list->object().getAllInChildren<Levels>(true))
            if (c->cardNo == number) return c;
        return {};
    }
    // Turns the list to the card's page, as the strip's card does, and lets the cards refresh.
    Handle<Levels> shown(const Handle<DefaultLevelsMenu>& list, int number) {
        // Card numbers begin at 1 and pages at 0. With five cards a page, card 10 is (10 - 1) / 5
        // = page 1 and card 11 is page 2.
        list->snapScrollRect->ScrollToPage((number - 1) / Levels::kCardsPerPage);
        world.eng().step();
        return card(list, number);
    }
    // Asks for activeInHierarchy, so a badge under a hidden lock image or on a page out of view
    // does not count. Call shown() first.
    static bool videoBadge(const Levels& c) { return c.lockImage->object().child(1)->activeInHierarchy(); }
    // A card stands out by three signs together: its background, its running animator and the
    // colour of its number. One of them alone is not enough.
    static bool selected(const Levels& c) {
        return c.cardBackground->sprite == c.currentImage && c.object().get<engine::Animator>()->enabled() &&
               c.playerNumber->color == Levels::kSelectedNumber;
    }
    // Counts the live objects made from that template anywhere in the tree. Objects waiting to be
    // destroyed are left out, so a screen that is closing is not counted.
    int opened(const std::string& path) {
        int n = 0;
        // A named std::function, because the lambda has to call itself.
        std::function<void(const Object&)> visit = [&](const Object& o) {
            if (o.isAlive() && !o.isDestroyPending() && o.templatePath() == path) ++n;
            for (const auto& c : o.children()) visit(*c);
        };
        for (const auto& root : world.eng().roots()) visit(*root);
        return n;
    }
    // Registers a bare screen under the path, for tests that care whether a screen opens and not
    // what is in it.
    void standIn(const std::string& path) {
        world.eng().registerTemplate(path, [](Object& root) { root.addChild("Content"); });
    }
    // The header's first child, where the list is placed.
    Handle<Object> holder() { return game::HeaderMenuListener::find()->object().child(0); }

    menus_test::MenusWorld world;
};

TEST_F(LevelsMenuTest, CardsFollowTheFurthestLevel) {
    // `badge` is the ad offer on the lock and `selected` marks the furthest level reached.
    struct Case {
        int firstPlay, maximumLevel, card;
        bool locked, badge, selected;
    };
    // The offer belongs to the level right after the furthest one: at 7 that is card 8. It is
    // dropped when that card begins a page, as 11 does, and while FirstPlay is 0 or 1.
    const Case cases[] = {
        {4, 7, 1, false, false, false},
        {4, 7, 6, false, false, false},
        {4, 7, 7, false, false, true},
        {4, 7, 8, true, true, false},    // the next level offers itself for an ad
        {4, 7, 9, true, false, false},
        {4, 10, 10, false, false, true},
        {4, 10, 11, true, false, false},  // the next level, but the first of its page
        {4, 10, 12, true, false, false},
        {4, 9, 10, true, true, false},    // a boss as the next level
        {0, 1, 2, true, false, false},    // nothing is offered on the very first run
        {1, 1, 2, true, false, false},    // the first play shows the tutorial's lock instead
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("FirstPlay " + std::to_string(c.firstPlay) + ", furthest " + std::to_string(c.maximumLevel) +
                     ", card " + std::to_string(c.card));
        // Map level 20 opens the list away from the tested cards at FirstPlay 4, so shown() really
        // has to turn the page.
        auto list = open(c.maximumLevel, c.firstPlay, 20);
        ASSERT_TRUE(list);
        auto level = shown(list, c.card);
        ASSERT_TRUE(level);
        EXPECT_EQ(level->IsLocked(), c.locked);
        EXPECT_EQ(level->lockImage->object().activeSelf(), c.locked);
        EXPECT_EQ(videoBadge(*level), c.badge);
        EXPECT_EQ(selected(*level), c.selected);
        const auto& click = level->object().get<engine::Button>()->onClick;
        // One handler exactly: a card that changes its state must replace the old operation, not
        // add a second one that would run as well.
        ASSERT_EQ(click.size(), 1u);
        EXPECT_EQ(click[0].operation, c.locked ? "LevelLocked" : "ClickButton");
        // The first play shows the tutorial's lock icon on the card and takes its button away, so
        // the locked card cannot be pressed at all.
        if (c.firstPlay == 1) {
            EXPECT_EQ(level->Level2->sprite, level->lockIcon);
            EXPECT_FALSE(level->object().get<engine::Button>()->interactable);
        }
        if (c.badge) {
            EXPECT_EQ(level->lockImage->object().child(0)->get<engine::Image>()->sprite, Levels::kBadgeSprite);
        }
        list->closeList();
        world.eng().step();
    }
}

TEST_F(LevelsMenuTest, BossCardsShowTheirBossInsteadOfANumber) {
    auto list = open(7);
    // Both cards sit on the first page; 5 closes it and is the boss.
    for (int number : {4, 5}) {
        SCOPED_TRACE(number);
        auto level = shown(list, number);
        EXPECT_EQ(level->isBoss(), number == 5);
        EXPECT_EQ(level->playerNumber->text, number == 5 ? "" : "4");
        if (number == 5) {
            EXPECT_TRUE(level->enemyImage->object().activeSelf());
        }
    }
}

TEST_F(LevelsMenuTest, TheListOpensOnThePageOfTheMapLevelOutsideTheFirstPlay) {
    struct Case {
        int firstPlay, mapLevel, page;
    };
    // Level 5 sits on the first page, yet the list opens on the second: the level number is divided
    // as it is, not less one.
    const Case cases[] = {{4, 4, 0}, {4, 5, 1}, {4, 12, 2}, {4, 75, 14}, {1, 12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("FirstPlay " + std::to_string(c.firstPlay) + ", level " + std::to_string(c.mapLevel));
        auto list = open(20, c.firstPlay, c.mapLevel);
        EXPECT_EQ(list->snapScrollRect->currentPage(), c.page);
        // previousScreen has to name the opening page already, before any turn.
        ASSERT_TRUE(list->previousScreen);
        EXPECT_EQ(list->previousScreen->name(), "Page" + std::to_string(c.page));
        // Only the page in view has its cards on.
        for (int page = 0; page < 15; ++page) {
            const auto levels = list->snapScrollRect->page(page)->get<game::SnapPageCallback>()->levels;
            EXPECT_EQ(levels->activeSelf(), page == c.page) << "page " << page;
        }
        list->closeList();
        world.eng().step();
    }
}

TEST_F(LevelsMenuTest, ThePurchaseButtonGoesOnceEveryLevelIsOpen) {
    struct Case {
        int allLevelsUnlocked, maximumLevel;
        bool shown;
    };
    // Either sign is enough to hide the button: the stored purchase, even at level 7, or the last
    // level, 75, reached without it.
    const Case cases[] = {{0, 7, true}, {1, 7, false}, {0, 75, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.allLevelsUnlocked) + " / " + std::to_string(c.maximumLevel));
        store().setInt("AllLevelsUnlocked", c.allLevelsUnlocked);
        auto list = open(c.maximumLevel);
        EXPECT_EQ(list->InAppBtn->activeSelf(), c.shown);
        EXPECT_NE(list->InAppText->text, "") << "the store's price";
        list->closeList();
        world.eng().step();
    }
}

TEST_F(LevelsMenuTest, TheVeryFirstRunKeepsThePlayerOnTheFirstCard) {
    // FirstPlay 0 closes every road checked here: no page turn, no back button and no use of the
    // strip or the buttons beside it.
    auto list = open(1, 0);
    EXPECT_TRUE(list->snapScrollRect->blockingImage->object().activeSelf());
    EXPECT_FALSE(list->snapScrollRect->enabled());
    EXPECT_FALSE(list->backBtn->activeSelf());
    EXPECT_FALSE(list->episodeSlider->enabled());
    auto& strip = list->episodeSlider->object();
    // The strip's content is set to a fixed place, since the player cannot move it.
    EXPECT_EQ(strip.child(0)->child(0)->localPosition().x, DefaultLevelsMenu::kFirstRunStripX);
    EXPECT_FALSE(strip.child(1)->get<engine::Button>()->enabled());
    EXPECT_FALSE(strip.child(2)->get<engine::Button>()->enabled());
    list->closeList();
    world.eng().step();

    // FirstPlay 1 is the next stage: the finger and the tutorial appear, and the back button and
    // the page turn return.
    list = open(1, 1);
    EXPECT_TRUE(list->FingerPointer->activeSelf());
    EXPECT_TRUE(list->tutorial->activeSelf());
    // The first level's card is moved under the tutorial object, so code that looks for it under
    // its page will not find it there.
    EXPECT_EQ(list->Level1->parent(), list->tutorial);
    EXPECT_TRUE(list->backBtn->activeSelf());
    EXPECT_TRUE(list->snapScrollRect->enabled());
}

TEST_F(LevelsMenuTest, AnOpenCardLeadsToTheFightOfItsLevel) {
    struct Case {
        int firstPlay;
        bool profileThere;
        const char* opens;
    };
    // The profile screen is preferred where its template exists. The versus screen is both the
    // fallback and the direct road of the first play.
    const Case cases[] = {
        {4, false, Levels::kVersusMenu},  // the fighter choice is not there yet
        {4, true, Levels::kProfileMenu},
        {1, true, Levels::kVersusMenu},   // the first play goes straight to its fight
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.firstPlay) + (c.profileThere ? " with the profile" : ""));
        // The cases without the profile screen come first: a registered template stays.
        if (c.profileThere) standIn(Levels::kProfileMenu);
        else world.eng().forgetTemplate(Levels::kProfileMenu);
        // Set to false so that the check below proves the click has set it.
        GameConstants::levelsMenu = false;
        GameConstants::counterlevel = 3;
        auto list = open(7, c.firstPlay);
        // Level 6 is open, as 7 is the furthest, so its button starts the fight and asks for no
        // ad.
        auto level = shown(list, 6);
        engine::LogCapture log;
        level->object().get<engine::Button>()->click();
        world.eng().step();
        EXPECT_EQ(GameConstants::MapLevelNo, 6);
        EXPECT_TRUE(GameConstants::levelsMenu);
        EXPECT_EQ(game::GameModeManager::mode, game::GameModeManager::GameMode::MAP);
        EXPECT_EQ(opened(c.opens), 1);
        // The handle is asked whether it still has an object first, as the list may already be
        // gone after the step.
        EXPECT_FALSE(list->hasObject() && list->isAlive()) << "the list closes";
        EXPECT_TRUE(DefaultLevelsMenu::isMaplevel) << "the roster screens still see the list's road";
        if (!c.profileThere) {
            EXPECT_TRUE(log.contains("is not there; the versus screen instead"));
        }
        // The opened screen is removed, or the next row would count two copies; two of the rows
        // open the versus screen.
        for (const auto& root : world.eng().roots())
            if (root->templatePath() == c.opens) root->destroy();
        world.eng().step();
    }
}

TEST_F(LevelsMenuTest, OnlyTheNextLevelOfAPageOffersTheRewardedAd) {
    struct Case {
        int firstPlay, maximumLevel, card;
        bool asks;
    };
    // The same cards as in the badge table, now by what a click does. Card 11 follows level 10
    // directly but begins a page, so it asks for nothing.
    const Case cases[] = {{4, 7, 8, true}, {4, 7, 9, false}, {4, 10, 11, false}, {0, 1, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("card " + std::to_string(c.card) + " at FirstPlay " + std::to_string(c.firstPlay));
        auto list = open(c.maximumLevel, c.firstPlay, 20);
        auto level = shown(list, c.card);
        level->object().get<engine::Button>()->click();
        EXPECT_EQ(game::PluginCallBacksManager::isWaitingForAd(), c.asks);
        // Long enough for the ad to play and pay. In the other rows the same wait shows that no
        // reward arrives late.
        EXPECT_EQ(world.run("advance 40"), "ok");
        EXPECT_EQ(GameConstants::getMaximumLevelPlayed(), c.maximumLevel + (c.asks ? 1 : 0));
        if (c.asks) {
            // Checked before the list is closed: the open list has to refresh its own card.
            EXPECT_FALSE(card(list, c.card)->IsLocked()) << "the paid card opens at once";
        }
        list->closeList();
        world.eng().step();
    }
}

TEST_F(LevelsMenuTest, BackGoesToTheModeSelectionOrStaysWhenThatIsNotThere) {
    world.eng().forgetTemplate(kModeSelection);
    auto list = open(7);
    engine::LogCapture log;
    list->Goback();
    world.eng().step();
    // Without the target screen nothing may change, since closing the list would leave the player
    // with no way on. The same list is used again below.
    EXPECT_TRUE(list->isAlive());
    EXPECT_TRUE(DefaultLevelsMenu::isMaplevel);
    EXPECT_TRUE(log.contains("\"Menus/ModeSelectionMenu\" is not there; the level list stays"));

    standIn(kModeSelection);
    // Starts from another state so that the change to MAIN_MENU can be seen.
    game::FightBridgeScript::state = game::FightBridgeScript::MenuState::MAP_MENU;
    list->Goback();
    world.eng().step();
    EXPECT_FALSE(list->isAlive());
    EXPECT_FALSE(DefaultLevelsMenu::isMaplevel);
    EXPECT_EQ(game::FightBridgeScript::state, game::FightBridgeScript::MenuState::MAIN_MENU);
    EXPECT_EQ(opened(kModeSelection), 1);

    // The framework screen's own way back leads there too.
    list = open(7);
    list->GoBack();
    world.eng().step();
    EXPECT_FALSE(list->isAlive());
    // Two, because the screen from the first way back is still open.
    EXPECT_EQ(opened(kModeSelection), 2);
}

TEST_F(LevelsMenuTest, TheUnlockAllPurchaseRebuildsTheListInTheHeader) {
    auto list = open(7);
    // Records where the list hangs, as the rebuilt one has to end up in the same place.
    ASSERT_EQ(list->object().parent(), holder());
    list->UnlockAllLevels();
    // Gives the purchase time to complete; the list is rebuilt when it has.
    EXPECT_EQ(world.run("advance 3"), "ok");
    EXPECT_EQ(GameConstants::getMaximumLevelPlayed(), 75);
    // 75 levels at five to an episode make 15 episodes, so both maxima move together.
    EXPECT_EQ(GameConstants::getMaximumEpisodePlayed(), 15);
    EXPECT_EQ(store().getInt("AllLevelsUnlocked"), 1);
    EXPECT_FALSE(list->isAlive());
    // The closed list still tells, through its own field, which list has replaced it. The count of
    // one below shows that the old copy is really gone.
    ASSERT_TRUE(list->LevelsMenu);
    EXPECT_EQ(list->LevelsMenu->parent(), holder());
    EXPECT_EQ(opened(DefaultLevelsMenu::kTemplatePath), 1);
    const auto rebuilt = list->LevelsMenu->get<DefaultLevelsMenu>();
    // Share must point to the new list, or later callers would work on the destroyed one.
    EXPECT_EQ(DefaultLevelsMenu::Share, rebuilt);
    EXPECT_FALSE(rebuilt->InAppBtn->activeSelf());
    EXPECT_FALSE(shown(rebuilt, 75)->IsLocked());
}

TEST_F(LevelsMenuTest, TheIndexStripHasOneChapterCardPerEpisodePage) {
    // Stored before the list opens, because both the strip and the page locks are made from it.
    store().setInt("MaximumEpisodePlayed", 2);
    auto list = open(7);
    // One more step than open() gives, so that the strip has its cards.
    world.eng().step();
    const auto strip = list->episodeSlider->object().get<game::SnapIndexTable>();
    ASSERT_EQ(strip->cards.size(), 15u);
    // A choice of places: 0 and 1 are open, 2 is the first locked one, 4 is where the four
    // backgrounds begin again (4 % 4 = 0) and 14 is the last.
    for (int i : {0, 1, 2, 4, 14}) {
        SCOPED_TRACE(i);
        const auto& indexCard = strip->cards[static_cast<std::size_t>(i)];
        EXPECT_EQ(indexCard->name(), "Index" + std::to_string(i));
        const auto look = indexCard->get<game::IndexTemplate>();
        EXPECT_EQ(look->episodeNum->text, "Chapter " + std::to_string(i + 1));
        EXPECT_EQ(look->Belt->sprite, "Bel/" + std::to_string(i + 1));
        EXPECT_EQ(look->lockBase->activeSelf(), i + 1 > 2);
        EXPECT_EQ(look->indexBG->sprite, strip->backgrounds[static_cast<std::size_t>(i % 4)]);
    }
    // Its cards turn the list to their page.
    ASSERT_EQ(strip->cards[2]->get<game::IndexTemplate>()->changePanel->click(), engine::ClickResult::Clicked);
    world.eng().step();
    EXPECT_EQ(list->snapScrollRect->currentPage(), 2);
    EXPECT_EQ(list->previousScreen->name(), "Page2");
    // Card 11 is the first on page 2 and card 1 belongs to page 0, so the turn has switched one
    // page on and the other off.
    EXPECT_TRUE(card(list, 11)->object().activeInHierarchy());
    EXPECT_FALSE(card(list, 1)->object().activeInHierarchy());

    // The episode locks over the pages go up to and with the furthest episode's own index.
    const auto locks = list->object().get<game::EpisodeMenuIndex>();
    ASSERT_EQ(locks->lockBase.size(), 15u);
    // These locks compare the index itself, so index 2 is open at episode 2, while the strip
    // compares i + 1 and shows the same index locked. The two rules differ by one and must not be
    // merged.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(locks->lockBase[static_cast<std::size_t>(i)]->activeSelf(), i > 2) << i;
}

} // namespace
