// The four loading screens in the menu scene: the percentage, the logo against native banners, the
// header while open and after every way out, and where each leads after 3 s of game time.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AdNetworkRoutes.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/LoadingMenuMap.hpp"
#include "state/LoadingMenuMultiplayer.hpp"
#include "state/LoadingScreen.hpp"
#include "state/loadingMapTut.hpp"
#include "state/loadingMenuStory.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using fightkit::MatchMode;
using game::AdController;

// These paths serve twice: as names to register templates under, and as what opened() compares
// with an object's templatePath().
constexpr const char* kMainMenu = "Menus/MainMenu";
constexpr const char* kLadder = "Menus/SuddenDeathTournament";
constexpr const char* kLevels = "Menus/LevelsMenuScreen";
constexpr const char* kVersus = "SubMenus/VersusMenu";

// The second network as the loading screens reach it: which banners it was told to hide.
class HiddenBanners : public engine::ComponentOf<HiddenBanners, game::AdNetworkRoutes> {
public:
    // Kept in call order with repeats, so a test can tell one hide from several.
    std::vector<AdController::BannerAdTypes> hidden;
    void showAd(AdController::AdType, bool) override {}
    void loadAd(AdController::AdType) override {}
    void ShowBannerAd(AdController::BannerAdTypes) override {}
    void HideBannerAd(AdController::BannerAdTypes type) override { hidden.push_back(type); }
    void DestroyBannerAd(AdController::BannerAdTypes) override {}
};

// Searching backwards from position 0 can only match at the very start, so this is a test for a
// prefix. A path with "Menus/" further in, as "SubMenus/" has, needs its own check.
bool isScreen(const Object& o) {
    const auto& path = o.templatePath();
    return path.rfind("Menus/", 0) == 0 || path.rfind("SubMenus/", 0) == 0;
}

// The menu scene with no screen open: whatever the start opened is closed, so each test decides
// what stands behind its loading screen. Screens of other issues are stood in by empty templates or
// made missing, whichever the test needs.
class LoadingScreens : public ::testing::Test {
protected:
    // The step lets the start's own screens appear before they are closed. Without the header most
    // tests would have nothing to look at, so its absence ends the test here.
    void SetUp() override {
        game.startToMenu();
        game.engine().step();
        closeEveryScreen();
        ASSERT_TRUE(header());
    }

    engine::Engine& eng() { return game.engine(); }
    Handle<Object> header() const { return game::FightBridgeScript::bInstance->HeaderMenu.lock(); }

    // The template holds just one child, enough to be spawned and counted. Registering a path
    // again replaces what was there, which lets a test turn a missing screen into a present one
    // and back.
    void standIn(const std::string& path) {
        eng().registerTemplate(path, [](Object& root) { root.addChild("Content"); });
    }
    // Building the object throws, which is how a screen that can't be opened looks to the code
    // under test. The path is copied into the function, as it runs long after this call has
    // returned.
    void missing(const std::string& path) {
        eng().registerTemplate(path, [path](Object&) { throw std::runtime_error(path + " is missing in this test"); });
    }
    // Live copies of that template, at the roots or inside the header.
    int opened(const std::string& path) {
        // Objects waiting to be destroyed are left out, so a screen already on its way out doesn't
        // count as open. A std::function is used because the visitor has to call itself.
        int n = 0;
        std::function<void(const Object&)> visit = [&](const Object& o) {
            if (o.isAlive() && !o.isDestroyPending() && o.templatePath() == path) ++n;
            for (const auto& c : o.children()) visit(*c);
        };
        for (const auto& root : eng().roots()) visit(*root);
        return n;
    }
    void closeEveryScreen() {
        std::function<void(Object&)> visit = [&](Object& o) {
            // Stops going down at the first screen, since its children go with it. Other objects,
            // such as the header, stay, but screens inside them are still found.
            if (isScreen(o)) return o.destroy();
            for (const auto& c : o.children()) visit(*c);
        };
        for (const auto& root : eng().roots()) visit(*root);
        // Lets the destruction finish, so the next case doesn't start with the old screens still
        // around.
        eng().step();
    }
    // Returns an empty handle if nothing could be spawned. The component is asked for by its base
    // type, so one function serves all the loading screens.
    Handle<game::LoadingScreen> open(const char* path) {
        auto root = eng().spawn(path);
        return root ? root->get<game::LoadingScreen>() : Handle<game::LoadingScreen>{};
    }

    testing_support::TestGame game;
};

TEST_F(LoadingScreens, TheLabelShowsTheFillRoundedAndKeepsItsLastTextOnAFullBar) {
    auto screen = open(game::LoadingMenuMultiplayer::kTemplatePath);
    ASSERT_TRUE(screen);
    eng().step();
    // The bar stands still for the test: the template's own animation is stopped.
    engine::Tweens::current().kill(screen->loadingBar->objectHandle());
    struct Case {
        float fill;
        const char* shown;
    };
    // The order matters, as the label can keep an earlier text. 0.125 is exactly 12.5 percent and
    // shows 12, so a half goes to the even number, not up. At a fill of 1 the text stays at the
    // 99% of the case before it, and 0.3 then shows that the label still follows the bar.
    const Case cases[] = {{0.456f, "46%"}, {0.125f, "12%"}, {0.f, "0%"}, {0.99f, "99%"}, {1.f, "99%"}, {0.3f, "30%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        screen->loadingBar->setFillAmount(c.fill);
        eng().step();
        EXPECT_EQ(screen->loadingText->text, c.shown);
    }
}

TEST_F(LoadingScreens, TheTemplatesAnimationFillsTheBarBeforeTheScreenLeaves) {
    standIn(kLadder);
    auto screen = open(game::LoadingMenuMultiplayer::kTemplatePath);
    ASSERT_TRUE(screen);
    eng().advance(1.0);
    const float early = screen->loadingBar->fillAmount();
    EXPECT_GT(early, 0.f);
    EXPECT_LT(early, 1.f);
    // Adding a half and cutting off gives the same as the label's own rounding except when the
    // percentage ends exactly in .5.
    EXPECT_EQ(screen->loadingText->text, std::to_string(static_cast<int>(early * 100.f + 0.5f)) + "%");
    // Makes 2.9 s in all, just short of the 3 s after which the screen leaves, so the full bar can
    // still be read.
    eng().advance(1.9);
    EXPECT_EQ(screen->loadingBar->fillAmount(), 1.f);
    // A full bar leaves the text alone, so the 100% has to come from an earlier frame in which the
    // fill already rounded up, from 99.5 percent on.
    EXPECT_EQ(screen->loadingText->text, "100%");
}

TEST_F(LoadingScreens, AFailedNativeBannerAfterAShownOneBringsTheLogoBack) {
    for (const char* path : {game::LoadingMenuMultiplayer::kTemplatePath, game::loadingMenuStory::kTemplatePath,
                             game::LoadingMenuMap::kTemplatePath}) {
        SCOPED_TRACE(path);
        auto screen = open(path);
        ASSERT_TRUE(screen);
        const auto logo = screen->logoImage->objectHandle();
        EXPECT_TRUE(logo->activeSelf());
        // The ad events are raised by hand, so the test needs no ad network. Shown hides the logo,
        // and a failure after it has to undo that.
        AdController::nativeBannerShowMethod.raise();
        EXPECT_FALSE(logo->activeSelf());
        AdController::nativeBannerLoadingFailedMethod.raise();
        EXPECT_TRUE(logo->activeSelf());
        screen->object().destroy();
        eng().step();
    }
    // The screen before the versus screen leaves its logo to the template.
    auto tut = open(game::loadingMapTut::kTemplatePath);
    AdController::nativeBannerShowMethod.raise();
    EXPECT_TRUE(tut->logoImage->object().activeSelf());
    tut->object().destroy();
    eng().step();
    // All four screens have been open and destroyed by now, so a subscriber still here would be
    // one that outlived its screen.
    EXPECT_EQ(AdController::nativeBannerShowMethod.subscribers(), 0u);
    EXPECT_EQ(AdController::nativeBannerLoadingFailedMethod.subscribers(), 0u);
}

TEST_F(LoadingScreens, TheHeaderIsHiddenWhileOpenAndShownAgainOnEveryWayOut) {
    standIn(kLadder);
    struct Way {
        const char* name;
        std::function<void(Handle<Object>)> leave;
    };
    // Three ways for a screen to end: by its own timer, by destruction from outside, and by being
    // deactivated while it still exists. The header must come back in each, so restoring it can't
    // depend on the timer alone.
    const Way ways[] = {
        {"its own wait", [&](Handle<Object>) { eng().advance(3.2); }},
        {"closed by another screen", [&](Handle<Object> root) { root->destroy(); eng().step(); }},
        {"switched off", [&](Handle<Object> root) { root->setActive(false); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        auto screen = open(game::LoadingMenuMultiplayer::kTemplatePath);
        ASSERT_TRUE(screen);
        EXPECT_FALSE(header()->activeSelf());
        way.leave(screen->object().root());
        EXPECT_TRUE(header()->activeSelf());
        // The handle is empty if the screen has already gone. After being switched off it is still
        // alive and has to be removed before the next case.
        if (screen) screen->object().root()->destroy();
        closeEveryScreen();
    }
}

TEST_F(LoadingScreens, OpeningHidesTheSecondNetworksMediumRectangle) {
    auto net = eng().createObject("AdNetworkController")->add<HiddenBanners>();
    // Published before the screen opens, because the hiding is expected at the moment of opening.
    game::AdNetworkRoutes::published = net;
    ASSERT_TRUE(AdController::instance);
    open(game::loadingMapTut::kTemplatePath);
    // Compares the whole list: exactly one hide call, and for no other banner type.
    EXPECT_EQ(net->hidden, std::vector{AdController::BannerAdTypes::MREC_ADNETWORK});
}

TEST_F(LoadingScreens, EachLeadsToItsDestinationAfterThreeSecondsOfGameTime) {
    // The main menu is available too, so a wrong fallback to it would open it and be caught by the
    // count of 0 below.
    for (const char* path : {kLadder, kLevels, kVersus, kMainMenu}) standIn(path);
    struct Case {
        const char* screen;
        const char* destination;
        MatchMode mode;  // None: the screen leaves the mode alone
    };
    const Case cases[] = {
        {game::LoadingMenuMultiplayer::kTemplatePath, kLadder, MatchMode::KnockoutMode},
        {game::LoadingMenuMap::kTemplatePath, kLevels, MatchMode::None},
        {game::loadingMapTut::kTemplatePath, kVersus, MatchMode::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Both values start out different from what the knockout screen sets, so its changes are
        // visible, and the other two screens can be seen to leave the mode alone.
        FightFramework::matchMode = MatchMode::None;
        FightFramework::SetAiControl(1, true);
        // Half speed: three seconds of game time take six.
        eng().clock().setTimeScale(0.5);
        auto screen = open(c.screen);
        ASSERT_TRUE(screen);
        // At half speed 5.8 s are 2.9 s of game time, so nothing may have happened yet. The
        // further 0.4 s bring it to 3.1 s, past the limit. A timer running on real time would have
        // fired long before the first check.
        eng().advance(5.8);
        EXPECT_EQ(opened(c.destination), 0);
        EXPECT_EQ(opened(c.screen), 1);
        eng().advance(0.4);
        eng().clock().setTimeScale(1);
        EXPECT_EQ(opened(c.destination), 1);
        EXPECT_EQ(opened(c.screen), 0);
        EXPECT_EQ(opened(kMainMenu), 0);
        EXPECT_TRUE(header()->activeSelf());
        EXPECT_EQ(FightFramework::matchMode, c.mode);
        // Only the knockout screen hands out control: player 1 to the person, player 2 to the
        // computer.
        if (c.mode == MatchMode::KnockoutMode) {
            EXPECT_FALSE(FightFramework::IsAiControlled(1));
            EXPECT_TRUE(FightFramework::IsAiControlled(2));
        }
        closeEveryScreen();
    }
}

TEST_F(LoadingScreens, TheLevelListOpensFillingTheHeadersScreenHolder) {
    standIn(kLevels);
    auto screen = open(game::LoadingMenuMap::kTemplatePath);
    eng().advance(3.1);
    ASSERT_TRUE(screen->LevelsMenu);
    // The list has to hang under the header's first child, with no offset and no scaling, to fill
    // that holder.
    EXPECT_EQ(screen->LevelsMenu->parent(), header()->child(0));
    EXPECT_EQ(screen->LevelsMenu->localPosition(), engine::Vec3(0, 0, 0));
    EXPECT_EQ(screen->LevelsMenu->localScale(), engine::Vec3(1, 1, 1));
}

// The story screen opens nothing: the level list is already behind it, and it only closes.
TEST_F(LoadingScreens, TheStoryScreenUncoversTheLevelListBehindIt) {
    standIn(kLevels);
    standIn(kMainMenu);
    // Put where the map screen would have opened it, so the story screen finds a list to uncover.
    // The main menu is registered only to show that it isn't opened in this case.
    eng().spawn(kLevels, header()->child(0));
    open(game::loadingMenuStory::kTemplatePath);
    eng().advance(3.1);
    EXPECT_EQ(opened(game::loadingMenuStory::kTemplatePath), 0);
    EXPECT_EQ(opened(kLevels), 1);
    EXPECT_EQ(opened(kMainMenu), 0);
}

// A destination of a later issue may not be there: the player then goes to the main menu, and
// only when that is missing too does the loading screen stay rather than leave an empty screen.
TEST_F(LoadingScreens, AMissingDestinationFallsBackToTheMainMenuOrKeepsTheScreen) {
    struct Case {
        const char* screen;
        const char* destination;  // null: nothing to open
    };
    const Case cases[] = {
        {game::LoadingMenuMultiplayer::kTemplatePath, kLadder},
        {game::LoadingMenuMap::kTemplatePath, kLevels},
        {game::loadingMapTut::kTemplatePath, kVersus},
        {game::loadingMenuStory::kTemplatePath, nullptr},
    };
    // Each screen runs twice: first with only its destination missing, then with the main menu
    // missing as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        if (c.destination) missing(c.destination);
        standIn(kMainMenu);
        engine::LogCapture log;
        open(c.screen);
        eng().advance(3.1);
        // The story screen has no destination to report. It still goes to the main menu here,
        // because this time no level list stands behind it.
        if (c.destination) {
            EXPECT_TRUE(log.contains(std::string("\"") + c.destination + "\" is not there"));
        }
        EXPECT_EQ(opened(c.screen), 0);
        EXPECT_EQ(opened(kMainMenu), 1);
        EXPECT_TRUE(header()->activeSelf());
        closeEveryScreen();

        missing(kMainMenu);
        open(c.screen);
        eng().advance(3.1);
        EXPECT_EQ(opened(c.screen), 1);
        EXPECT_TRUE(log.contains("the loading screen stays"));
        closeEveryScreen();
    }
}

// The online fight never shipped: its routine waits unused on the knockout screen.
TEST_F(LoadingScreens, TheInternetCheckRunsOnlyWhenAskedFor) {
    // With both the ladder and the main menu missing, the knockout screen stays past its own 3 s,
    // which the test needs in order to call the routine on it later.
    missing(kLadder);
    missing(kMainMenu);
    standIn(kVersus);
    open(game::LoadingMenuMultiplayer::kTemplatePath);
    // Longer than the 15 s the check takes, so a routine that had started by itself would have
    // opened the versus screen by now.
    eng().advance(16);
    EXPECT_EQ(FightFramework::matchMode, MatchMode::KnockoutMode);
    EXPECT_EQ(opened(kVersus), 0);

    // Starts the routine by name through the game's command line; "(Clone)" is part of the spawned
    // object's name.
    EXPECT_EQ(game.run("call LoadingMenuMultiplayer(Clone) InternetCheck"), "ok");
    eng().advance(14.9);
    EXPECT_EQ(opened(kVersus), 0);
    // From 14.9 to 15.1 s, so the 15 s limit lies between the two checks.
    eng().advance(0.2);
    EXPECT_EQ(FightFramework::matchMode, MatchMode::MultiplayerMode);
    EXPECT_EQ(opened(kVersus), 1);
    EXPECT_EQ(opened(game::LoadingMenuMultiplayer::kTemplatePath), 0);
    EXPECT_TRUE(header()->activeSelf());
}

} // namespace
