// The battle HUD fed fight events by hand: the round banners over the banner state, the life bars
// walking toward the real life with the damage trail behind, alert texts with their placeholders,
// and the knockout-mission panel set up at start.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FightTestWorld.hpp"
#include "HudTestWorld.hpp"
#include "fight/BattleGUI.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "platform/fightkit/FightScreen.hpp"

namespace {

using fightkit::FightFramework;
using game::DefaultBattleGUI;
using game::GameConstants;

// A missing object counts as hidden, and so does one that is active itself under an inactive
// parent.
bool shown(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }

// Gives an empty string while the round text is hidden, even if the component still holds an old
// text, so comparing with "" checks that no round banner is visible.
std::string bannerText(const DefaultBattleGUI& hud) {
    return shown(hud.roundText) ? hud.roundText->get<engine::Text>()->text : std::string();
}

// ------------------------------------------------------------------ round banners

struct BannerCase {
    // The counter before the round selects the banner, and the counter after it shows whether the
    // state moved on.
    const char* name;
    int counterBefore;
    const char* banner;  // empty: only the fight banner
    int counterAfter;
};

// GoogleTest picks this up to print the parameter by its name in its messages instead of as raw
// bytes.
void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.name; }

class HudRoundBanner : public ::testing::TestWithParam<BannerCase> {};

// Walks one round start through its phases: round banner, fight banner, then nothing, with the
// opponent held until the last banner is gone.
TEST_P(HudRoundBanner, ShowsTheBannerOfTheStateThenTheFightBannerAndHoldsTheOpponentOff) {
    const BannerCase& c = GetParam();
    hud_test::HudWorld world;
    auto hud = world.open();
    ASSERT_TRUE(hud);
    world.beginMatch();
    // Control is switched on first so that finding it off afterwards can only come from the round
    // start.
    FightFramework::SetAiControl(2, true);
    GameConstants::RoundCounter = c.counterBefore;

    // Every row passes round 1, yet the banners differ: the text follows RoundCounter and not the
    // round number in the event.
    hud->OnRoundBegin(1);
    EXPECT_EQ(GameConstants::RoundCounter, c.counterAfter);
    EXPECT_FALSE(FightFramework::IsAiControlled(2)) << "the opponent waits for the intro";
    const bool withBanner = std::string(c.banner).size() > 0;
    EXPECT_EQ(bannerText(*hud), c.banner);
    // Without a round banner the fight banner has to be up at once, not after a pause.
    EXPECT_EQ(shown(hud->fightText), !withBanner);

    if (withBanner) {
        // Long enough for the round banner to give way to the fight banner, which still holds the
        // opponent.
        world.engine().advance(1.6);
        EXPECT_FALSE(shown(hud->roundText));
        EXPECT_TRUE(shown(hud->fightText));
        EXPECT_FALSE(FightFramework::IsAiControlled(2));
    }
    // By now the fight banner has run out as well, and only then does the opponent get its control
    // back.
    world.engine().advance(2.1);
    EXPECT_FALSE(shown(hud->roundText));
    EXPECT_FALSE(shown(hud->fightText));
    EXPECT_TRUE(FightFramework::IsAiControlled(2));
}

INSTANTIATE_TEST_SUITE_P(Table, HudRoundBanner,
                         ::testing::Values(BannerCase{"FirstRound", -1, "ROUND 1", 0},
                                           BannerCase{"SecondRound", 0, "ROUND 2", 1},
                                           BannerCase{"ThirdRound", 1, "FINAL ROUND", 2},
                                           BannerCase{"FourthRound", 2, "", 2},
                                           BannerCase{"ArcadeRun", 3, "", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each part has its own scope so that the first world is gone before the second one is built; both
// work on the same static fight state.
TEST(HudRoundBanner, AWholeMatchRunsTheSequenceAndTheTutorialShowsNone) {
    {
        hud_test::HudWorld world;
        auto hud = world.open();
        world.beginMatch();
        GameConstants::RoundCounter = -1;
        std::vector<std::string> banners;
        for (int round = 1; round <= 4; ++round) {
            hud->OnRoundBegin(round);
            banners.push_back(bannerText(*hud));
            // Four seconds outlast both banners (1.6 + 2.1 = 3.7 in the test above), so no round
            // starts under the banner of the one before. The counter goes from -1 to 0, 1 and 2
            // and then stays, which gives the fourth round no text.
            world.engine().advance(4.0);
        }
        EXPECT_EQ(banners, (std::vector<std::string>{"ROUND 1", "ROUND 2", "FINAL ROUND", ""}));
    }
    {
        hud_test::HudWorld world(1);
        auto hud = world.open();
        world.beginMatch();
        GameConstants::RoundCounter = -1;
        // Control starts off here, the reverse of the table test, so a hand-over at the end of the
        // intro would be noticed.
        FightFramework::SetAiControl(2, false);
        hud->OnRoundBegin(1);
        // The tutorial jumps from -1 straight to 3, the state for which the table above expects no
        // round banner.
        EXPECT_EQ(GameConstants::RoundCounter, 3);
        EXPECT_EQ(bannerText(*hud), "");
        world.engine().advance(2.1);
        EXPECT_FALSE(FightFramework::IsAiControlled(2)) << "the tutorial keeps its own control of the opponent";
    }
}

// The menu returns that remove the round dialog's banner find it by its tag; the HUD's round text,
// shown at that moment, is not that banner and stays.
TEST(HudRoundBanner, AMenuReturnRemovesTheRoundDialogsBannerButNotTheHudsRoundText) {
    for (const char* menuReturn : {"MainMenu", "GoToEpisodeMenu"}) {
        // This needs the menu world because the returns are calls on the bridge, which is awake
        // only there.
        fight_test::MenuWorld world;
        world.store().setInt("FirstPlay", 4);
        auto hud = world.engine().spawn(game::kBattleGUIScreenPath)->get<DefaultBattleGUI>();
        world.frames();
        GameConstants::RoundCounter = -1;
        hud->OnRoundBegin(1);
        ASSERT_TRUE(shown(hud->roundText));
        // A bare object with the tag stands in for the dialog's banner, since the tag is all the
        // removal goes by.
        auto dialogBanner = world.engine().createObject("RoundImage");
        dialogBanner->setTag("Round");

        ASSERT_EQ(world.run(std::string("call \"Main Camera\" ") + menuReturn), "ok");
        // The removed object is gone only after a frame; the handles then tell which of the two
        // banners survived.
        world.frames();
        EXPECT_TRUE(hud->roundText) << menuReturn;
        EXPECT_FALSE(dialogBanner) << menuReturn;
        EXPECT_EQ(world.bridge()->RoundimgPrefab, dialogBanner) << menuReturn;
    }
}

// ------------------------------------------------------------------ life bars

struct LifeCase {
    // The life shown at the start, the real life it has to reach, and the exact number of steps
    // that takes.
    const char* name;
    float from, to;
    int steps;  // fixed steps until the bar shows the new life
};

void PrintTo(const LifeCase& c, std::ostream* os) { *os << c.name; }

class HudLifeBar : public ::testing::TestWithParam<LifeCase> {};

TEST_P(HudLifeBar, ReachesTheLifeAtItsSpeedPerStepAndTheDamageBarFollows) {
    const LifeCase& c = GetParam();
    hud_test::HudWorld world;
    auto hud = world.open();
    world.beginMatch(200);
    // The shown life is set apart from the real one by hand. Despite its name, targetLife is the
    // value that walks, and currentLifePoints is where it walks to.
    hud->player1.targetLife = c.from;
    world.p1->currentLifePoints = c.to;
    // The fill is a share of the 200 points the match began with, so both bars start where the old
    // life stood.
    hud->player1GUI.lifeBar->setFillAmount(c.from / 200.f);
    hud->player1GUI.damagebarAfter->setFillAmount(c.from / 200.f);

    // Runs one step fewer than the row states, so that the next check catches a bar that is too
    // fast. With a single step the loop does not run at all.
    for (int i = 1; i < c.steps; ++i) hud->DoFixedUpdate();
    EXPECT_NE(hud->player1.targetLife, c.to) << "one step early";
    hud->DoFixedUpdate();
    EXPECT_FLOAT_EQ(hud->player1.targetLife, c.to);
    EXPECT_FLOAT_EQ(hud->player1GUI.lifeBar->fillAmount(), c.to / 200.f);
    EXPECT_FLOAT_EQ(hud->player2GUI.lifeBar->fillAmount(), 1.f) << "the other side did not move";

    // The trail needs its own time to meet the life bar, also when the life has risen and the
    // trail starts below it.
    for (int i = 0; i < 20; ++i) world.engine().step();
    EXPECT_FLOAT_EQ(hud->player1GUI.damagebarAfter->fillAmount(), hud->player1GUI.lifeBar->fillAmount());
}

// 500 points a second down and 900 up, at 0.02 s a step.
INSTANTIATE_TEST_SUITE_P(Table, HudLifeBar,
                         ::testing::Values(LifeCase{"HundredDown", 200.f, 100.f, 10},
                                           LifeCase{"ToZero", 200.f, 0.f, 20},
                                           LifeCase{"HundredUp", 100.f, 200.f, 6},
                                           LifeCase{"UnderOneStep", 200.f, 195.f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ alerts

// A fighter controller standing in for a side of a running match.
engine::Handle<fightkit::FighterController> standIn(hud_test::HudWorld& world, int player,
                                                   const fightkit::FighterDefinitionPtr& definition, int comboHits) {
    auto o = world.engine().createObject("Player" + std::to_string(player));
    auto c = o->add<fightkit::FighterController>();
    c->playerNum = player;
    // The definition is the same object the match uses, because an alert names its fighter by
    // definition and the HUD has to find the side from it.
    c->myDefinition = definition;
    // These are the hits this fighter has taken, so they show up as the combo of the other side.
    c->comboHits = comboHits;
    (player == 1 ? FightFramework::fighter1 : FightFramework::fighter2) = c;
    return c;
}

struct AlertCase {
    // The text holds placeholders between percent signs; controllerOf chooses the side whose view
    // fills them.
    const char* name;
    const char* text;
    int controllerOf;  // 0: none
    const char* shows;
};

void PrintTo(const AlertCase& c, std::ostream* os) { *os << c.name; }

class HudAlertText : public ::testing::TestWithParam<AlertCase> {};

TEST_P(HudAlertText, FillsComboCharacterAndRound) {
    const AlertCase& c = GetParam();
    hud_test::HudWorld world;
    auto hud = world.open();
    world.beginMatch();
    auto left = standIn(world, 1, world.p1, 0);
    auto right = standIn(world, 2, world.p2, 4);  // four hits taken from the left
    // The round comes from the fight's configuration and not from a controller, so its placeholder
    // is filled even when there is none.
    FightFramework::fightConfig.currentRound = 2;
    const fightkit::FighterController* controller = c.controllerOf == 1 ? left.get()
                                                    : c.controllerOf == 2 ? right.get()
                                                                          : nullptr;
    EXPECT_EQ(hud->SetStringValues(c.text, controller), c.shows);
}

// For side 1 the character is "Left" and the combo is the 4 hits the right fighter has taken, so
// the combined row reads "Left 4x4 R2", with each occurrence replaced. Without a controller the
// fighter placeholders stay in the text as they are instead of turning empty.
INSTANTIATE_TEST_SUITE_P(
    Table, HudAlertText,
    ::testing::Values(AlertCase{"ComboOfTheOpponentsHits", "%combo% hits", 1, "4 hits"},
                      AlertCase{"Character", "%character% wins!", 2, "Right wins!"},
                      AlertCase{"RoundAlways", "Round %round%", 0, "Round 2"},
                      AlertCase{"AllAtOnceAndTwice", "%character% %combo%x%combo% R%round%", 1, "Left 4x4 R2"},
                      AlertCase{"NoControllerLeavesFighterPlaceholders", "%character% %combo%", 0,
                                "%character% %combo%"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HudAlertText, AlertsGoToTheirSideAndClearWhenTheirTimeIsUp) {
    hud_test::HudWorld world;
    auto hud = world.open();
    world.beginMatch();
    standIn(world, 1, world.p1, 0);
    standIn(world, 2, world.p2, 3);
    const auto& texts = FightFramework::fightConfig.selectedLanguage;

    // The three hits are stored on the right fighter, but the alert belongs to the left one who
    // landed them. An alert without a fighter goes to the main line.
    hud->OnNewAlert(texts.combo, world.p1);
    hud->OnNewAlert(texts.fight, nullptr);
    EXPECT_EQ(hud->player1GUI.alert.text->text, "3 hits");
    EXPECT_EQ(hud->player2GUI.alert.text->text, "");
    EXPECT_EQ(hud->mainAlert.text->text, texts.fight);

    for (int i = 0; i < 60; ++i) hud->DoFixedUpdate();  // 1.2 s
    EXPECT_EQ(hud->mainAlert.text->text, "") << "the fight text stays a second";
    EXPECT_EQ(hud->player1GUI.alert.text->text, "3 hits") << "a fighter's alert stays two";
    // Together with the first loop that is 110 steps, or 2.2 seconds, just past the two seconds of
    // a fighter's alert.
    for (int i = 0; i < 50; ++i) hud->DoFixedUpdate();
    EXPECT_EQ(hud->player1GUI.alert.text->text, "");
}

// ------------------------------------------------------------------ knockout-mission panel

struct MissionCase {
    // What one mission leaves on the screen at the start of the fight, given a requirement of 3
    // and no uses yet.
    const char* name;
    int mission;
    std::set<int> hiddenButtons;  // children of the button group off after the start
    const char* counter;          // empty: counter panel hidden
    bool timerPanel;
    bool comboPanel;
    bool cross;
    int playerLife;
};

void PrintTo(const MissionCase& c, std::ostream* os) { *os << c.name; }

class HudMissionPanel : public ::testing::TestWithParam<MissionCase> {};

TEST_P(HudMissionPanel, SetsTheButtonsCounterAndClockOfTheMission) {
    const MissionCase& c = GetParam();
    hud_test::HudWorld world;
    // The mode and the mission values must be in place before the HUD is opened, because the panel
    // is set up once at its start.
    FightFramework::matchMode = fightkit::MatchMode::KnockoutMode;
    GameConstants::KOMissionNo = c.mission;
    GameConstants::reqNo = 3;
    GameConstants::usedNo = 0;
    GameConstants::KOcurrentTime = 30.f;
    // Both sides start on their first fighter. Only the mission without a partner moves the player
    // on to 2, the last fighter, so that no switch remains.
    GameConstants::PlayerLife = 1;
    GameConstants::EnemyLife = 1;
    auto hud = world.open();
    ASSERT_TRUE(hud);

    const auto group = game::hud::tagged("6Button");
    ASSERT_TRUE(group);
    std::set<int> hidden;
    // Looks at each child's own flag, so a hidden parent would not make every button count as
    // hidden.
    for (std::size_t i = 0; i < group->childCount(); ++i)
        if (!group->child(i)->activeSelf()) hidden.insert(static_cast<int>(i));
    EXPECT_EQ(hidden, c.hiddenButtons);

    // The counter is visible only if its panel and the text itself are both on; either one hidden
    // reads as an empty counter.
    const bool counterShown = shown(game::hud::panelOf(hud->counter)) && shown(game::hud::objectOf(hud->counter));
    EXPECT_EQ(counterShown ? hud->counter->text : std::string(), c.counter);
    EXPECT_EQ(shown(game::hud::panelOf(hud->timerImg)), c.timerPanel);
    // Only missions with a clock hand their time of 30 seconds to the round timer, so the value is
    // not checked for the others.
    if (c.timerPanel) {
        EXPECT_FLOAT_EQ(FightFramework::roundTimer, 30.f);
    }
    EXPECT_EQ(shown(game::hud::panelOf(hud->comboProgress)), c.comboPanel);
    EXPECT_EQ(shown(hud->cross), c.cross);
    EXPECT_EQ(GameConstants::PlayerLife, c.playerLife);
}

// Mission buttons 10 to 13 start hidden; the table swaps them in.
INSTANTIATE_TEST_SUITE_P(
    Table, HudMissionPanel,
    ::testing::Values(MissionCase{"CountedCombosWithoutPowerCombo", 1, {3, 10, 11, 12, 13}, "x 3", false, true, true, 1},
                      MissionCase{"CountedTagSwitches", 2, {10, 11, 12, 13}, "x 3", false, true, true, 1},
                      MissionCase{"Plain", 3, {10, 11, 12, 13}, "", false, true, true, 1},
                      MissionCase{"AgainstTheClock", 4, {10, 11, 12, 13}, "", true, true, true, 1},
                      MissionCase{"WithoutPartner", 5, {10, 11, 12, 13}, "", false, true, true, 2},
                      MissionCase{"MissionButtonsNoTag", 6, {1, 2, 8, 10, 13}, "", false, false, true, 1},
                      MissionCase{"MissionButtonsAgainstTheClock", 7, {0, 1, 2, 8, 13}, "", true, false, true, 1},
                      MissionCase{"MissionButtonsCounted", 8, {1, 2, 10, 13}, "x 3", false, true, true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Mission 7 would show the clock and hide the combo panel, as in the table above. Outside the
// knockout mode the number is ignored, so a value left over from an earlier mission changes
// nothing.
TEST(HudMissionPanel, OutsideKnockoutTheMissionPanelStaysClosed) {
    hud_test::HudWorld world;
    GameConstants::KOMissionNo = 7;
    auto hud = world.open();
    EXPECT_FALSE(shown(game::hud::panelOf(hud->counter)));
    EXPECT_FALSE(shown(game::hud::panelOf(hud->timerImg)));
    EXPECT_TRUE(shown(game::hud::panelOf(hud->comboProgress)));
}

TEST(BattleMissionCounter, CountsDownToTheTick) {
    hud_test::HudWorld world;
    FightFramework::matchMode = fightkit::MatchMode::KnockoutMode;
    GameConstants::KOMissionNo = 1;
    GameConstants::reqNo = 3;
    GameConstants::usedNo = 0;
    auto hud = world.open();
    ASSERT_FALSE(hud->tick->enabled());
    std::vector<std::string> seen;
    // The text shows reqNo less usedNo: 3 - 1 = 2, then 1. The third use brings it to zero, where
    // the text is hidden and the tick takes its place instead of "x 0".
    for (int i = 0; i < 3; ++i) {
        game::BattleGUI::countMissionUse();
        seen.push_back(shown(game::hud::objectOf(hud->counter)) ? hud->counter->text : std::string("hidden"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"x 2", "x 1", "hidden"}));
    EXPECT_TRUE(hud->tick->enabled());
    EXPECT_EQ(GameConstants::usedNo, 3);
}

} // namespace

namespace {

TEST(HudPause, PausingOpensThePauseScreenUnderTheCanvasAndResumingClosesOnlyIt) {
    hud_test::HudWorld world;
    auto hud = world.open();
    world.beginMatch();
    // A template with nothing but the screen component is enough, since the HUD only has to open
    // and close it.
    world.engine().registerTemplate("Test/PauseScreen",
                                    [](engine::Object& root) { root.add<fightkit::FightScreen>(); });
    auto canvas = world.engine().createObject("FightCanvas");
    FightFramework::uiCanvas = canvas;
    hud->pauseScreen = "Test/PauseScreen";

    hud->OnGamePaused(true);
    ASSERT_TRUE(hud->pause);
    EXPECT_EQ(hud->pause->object().parent(), canvas);
    // Keeps a handle of its own on the opened screen, because the HUD's handle is empty after
    // resuming and could not show whether the object itself is gone.
    const auto opened = hud->pause->objectHandle();
    hud->OnGamePaused(false);
    // The screen is removed by the time this frame ends, so the handles are checked after it.
    world.engine().step();
    EXPECT_FALSE(hud->pause);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(canvas) << "the canvas stays";
    EXPECT_TRUE(hud) << "the HUD stays";
}

} // namespace
