// The battle loading screen: one count from 0 to 100 percent, the look and the ad overlay by the
// loading-ad switch, and then the fight button, or in the tutorial fight the match by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FightTestWorld.hpp"
#include "fight/DefaultLoadingBattleScreen.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/fightkit/FightEvents.hpp"
#include "platform/fightkit/FightMatch.hpp"

namespace {

using fightkit::FightFramework;
using game::DefaultLoadingBattleScreen;

// One loading run: the stored onboarding stage and the two ad settings, then what the screen must
// show and how the match must start.
struct LoadingCase {
    const char* name;
    int firstPlay;
    bool adSwitch, adsOn;
    // expected
    bool text1, text2, bgOrig, bg2;  // the look once the screen started
    bool adOverlay;
    bool fightButton;  // else the match starts by itself
    bool firstFlowEvent;
};

// Google Test finds this through the type's namespace, so it has to stay beside LoadingCase.
// Failures then show the row's name instead of raw bytes.
void PrintTo(const LoadingCase& c, std::ostream* os) { *os << c.name; }

class LoadingScreen : public ::testing::TestWithParam<LoadingCase> {
protected:
    // The remote-configuration manager with the loading-ad entry first, without starting analytics.
    void adSwitch(bool on) {
        auto holder = world.engine().createObject("RemoteConfig");
        // The holder is switched off before the manager is added to it; the order keeps the
        // manager from starting.
        holder->setActive(false);
        auto manager = holder->add<game::TavoAnalysisManager>();
        game::TavoAnalysisManager::RemoteConfigData entry;
        entry.name = "show_loading_ad";
        entry.DefaultValue_Boolean = on;
        manager->remote_Data.push_back(std::move(entry));
        // The entry is already in the list when the manager becomes the shared instance, so a
        // reader of Instance finds the switch in place.
        game::TavoAnalysisManager::Instance = manager;
    }
    // An empty handle counts as not active, so a missing part of the screen reads as hidden.
    static bool active(const engine::Handle<engine::Object>& o) { return o && o->activeSelf(); }

    fight_test::MenuWorld world;
};

TEST_P(LoadingScreen, CountsOnceThenShowsTheButtonOrStartsTheTutorialFight) {
    const LoadingCase& c = GetParam();
    auto& store = world.store();
    // The stored values and the switch are set before fightMenuCalled() opens the screen, so they
    // are in place when it starts.
    store.setInt("FirstPlay", c.firstPlay);
    store.setInt("ADS_KEY", c.adsOn ? 1 : 0);
    store.setInt("CurrentPlayer", 1);
    adSwitch(c.adSwitch);
    auto bridge = world.bridge();
    // The index chosen here is the one the name check below uses: opponents.at(5), which throws if
    // there are fewer than six opponents.
    bridge->enemyIndex = 5;
    bridge->selectMyPlayer();
    bridge->selectEnemy();
    bridge->fightMenuCalled();

    auto screen = DefaultLoadingBattleScreen::Share;
    ASSERT_TRUE(screen);
    EXPECT_EQ(FightFramework::currentScreen, screen);
    EXPECT_EQ(screen->namePlayer2->text, FightFramework::fightConfig.opponents.at(5)->characterName);
    // The look is settled by the screen's start, so these frames must run before the four checks.
    world.frames();
    EXPECT_EQ(active(screen->text1), c.text1);
    EXPECT_EQ(active(screen->text2), c.text2);
    EXPECT_EQ(active(screen->bgOrig), c.bgOrig);
    EXPECT_EQ(active(screen->bg2), c.bg2);

    std::vector<std::string> counted;
    bool overlay = false;
    // Ends when the button shows, when the screen goes, or after 6 s. The tutorial rows never get
    // a button, so they cannot end by the first condition.
    for (double t = 0; t < 6.0 && screen && !active(screen->button); t += world.engine().frameLength()) {
        // The caption is taken before each step and stored only when it differs from the last one.
        // A number held over several frames counts once, while a count that jumped back or began
        // again would make the list too long.
        if (counted.empty() || counted.back() != screen->loadingText->text) counted.push_back(screen->loadingText->text);
        if (!overlay && world.opened("SubMenus/Loadingad") > 0) {
            overlay = true;
            // The overlay comes with the second caption.
            EXPECT_TRUE(active(screen->text2));
            EXPECT_FALSE(active(screen->text1));
        }
        world.engine().step();
    }
    // 0 to 100 inclusive makes 101 captions. The fatal check also guards the indexing in the loop
    // after it.
    ASSERT_EQ(counted.size(), 101u);
    for (int i = 0; i <= 100; ++i) EXPECT_EQ(counted[static_cast<std::size_t>(i)], std::to_string(i) + " %");
    EXPECT_FLOAT_EQ(screen->filler->fillAmount(), 1.f);
    EXPECT_EQ(overlay, c.adOverlay);

    // The tutorial rows stop here: the match is already there and no button is left to press.
    if (!c.fightButton) {
        EXPECT_FALSE(active(screen->button));
        EXPECT_TRUE(FightFramework::currentMatch());
        return;
    }
    ASSERT_TRUE(active(screen->button));
    world.engine().advance(1.0);
    EXPECT_FALSE(FightFramework::currentMatch()) << "the match waits for the button";
    // The capture opens just before the click, so the event checked below has to come from the
    // click or after it.
    engine::LogCapture log;
    ASSERT_EQ(world.run("click FightButton"), "ok");
    EXPECT_FALSE(screen->button->get<engine::Button>()->interactable);
    // Among the rows with a button, only the one with FirstPlay 2 expects this event; stages 3 and
    // 4 do not.
    EXPECT_EQ(log.contains("MenuEvent_battle_btn_8_btn_clicked"), c.firstFlowEvent);
    world.engine().advance(1.0);
    EXPECT_TRUE(FightFramework::currentMatch());
    EXPECT_FALSE(screen) << "the match start closes the loading screen";
}

// name, FirstPlay, ad switch, ads on -> text1, text2, bgOrig, bg2, ad overlay, fight button, first-flow event
INSTANTIATE_TEST_SUITE_P(
    Loading, LoadingScreen,
    ::testing::Values(
        LoadingCase{"PlainFight", 4, false, true, false, true, false, true, false, true, false},
        LoadingCase{"FirstFightAfterTheTutorialWithTheLoadingAd", 2, true, true, true, false, true, false, true, true, true},
        LoadingCase{"LoadingAdSwitchedOnButAdsRemoved", 3, true, false, false, true, false, true, false, true, false},
        LoadingCase{"TutorialFight", 1, false, true, false, true, false, true, false, false, false},
        LoadingCase{"TutorialFightWithTheSwitchOn", 1, true, true, false, false, false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// However often the fight button is pressed, and whether or not the tutorial's count already
// started the battle, one match begins.
TEST(LoadingScreenStart, PressingTheFightButtonTwiceStartsOneMatch) {
    // Stage 2 waits for the button after the count, while stage 1 is the tutorial, whose count
    // starts the battle without it. Each pass builds its own world, so nothing carries over.
    for (const int firstPlay : {2, 1}) {
        fight_test::MenuWorld world;
        world.store().setInt("FirstPlay", firstPlay);
        auto bridge = world.bridge();
        bridge->selectMyPlayer();
        bridge->selectEnemy();
        bridge->fightMenuCalled();
        auto screen = DefaultLoadingBattleScreen::Share;
        ASSERT_TRUE(screen);
        world.engine().advance(2.6);  // the count is over
        int begun = 0;
        // The lambda holds a reference to begun, which is declared first and so outlives the
        // subscription. Both stages expect one begin, so even the tutorial's has to come after
        // this point.
        const auto counter = fightkit::FightEvents::GameBegin.subscribe(
            [&begun](const fightkit::FighterDefinitionPtr&, const fightkit::FighterDefinitionPtr&,
                     const fightkit::StageDefinitionPtr&) { ++begun; });
        engine::LogCapture log;
        // Calling next() directly goes past the button and its interactable flag, so the screen
        // itself has to ignore the second call. No engine step lies between the two.
        screen->next();
        screen->next();
        world.engine().advance(1.0);
        EXPECT_EQ(begun, 1) << "FirstPlay " << firstPlay;
        EXPECT_TRUE(FightFramework::currentMatch());
        EXPECT_FALSE(log.contains("a match was still running")) << "FirstPlay " << firstPlay;
        // The lines are counted because a plain contains() could not tell one event from two.
        const auto flowEvents = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& line) {
            return line.second.find("MenuEvent_battle_btn_8_btn_clicked") != std::string::npos;
        });
        EXPECT_EQ(flowEvents, firstPlay == 2 ? 1 : 0) << "the first-flow event goes once";
    }
}

} // namespace
