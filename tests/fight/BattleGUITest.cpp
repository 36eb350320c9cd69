// The battle screen's event rules: it hears all 18 fight events between show and hide, leaves the
// match result on the bridge and routes by match mode, and counts player 1's hits on the gauge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FightTestWorld.hpp"
#include "HudTestWorld.hpp"
#include "fight/BattleGUI.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/fightkit/FightEvents.hpp"
#include "platform/fightkit/FightRouteHooks.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"

namespace {

using fightkit::FightEvents;
using fightkit::FightFramework;
using fightkit::MatchMode;
using game::GameConstants;

// Drives the battle HUD through the static fight events and through direct handler calls, then
// checks its widgets and what it leaves in the shared statics of FightFramework and GameConstants.
// The subscription tests compare the subscriber counts gathered here, one entry per event in a
// fixed order, before, during and after the HUD's life. The match-end table swaps the route hooks
// for a recorder, the gauge tests read fill amounts, and the cut-scene tests cast a move through
// OnMove and then advance the engine, because the outcome arrives later than the call. The statics
// outlive a test, so the tests set the ones they depend on first.
std::vector<std::size_t> subscriberCounts() {
    return {FightEvents::GameBegin.subscribers(),  FightEvents::GameEnd.subscribers(),
            FightEvents::GamePaused.subscribers(), FightEvents::RoundBegin.subscribers(),
            FightEvents::RoundEnd.subscribers(),   FightEvents::LifeChange.subscribers(),
            FightEvents::NewAlert.subscribers(),   FightEvents::Hit.subscribers(),
            FightEvents::Block.subscribers(),      FightEvents::Parry.subscribers(),
            FightEvents::MoveCast.subscribers(),   FightEvents::BasicMove.subscribers(),
            FightEvents::ButtonPress.subscribers(), FightEvents::TimerTick.subscribers(),
            FightEvents::TimeOver.subscribers(),   FightEvents::InputFrame.subscribers(),
            FightEvents::BodyVisibilityChange.subscribers(), FightEvents::ParticleEffect.subscribers()};
}

TEST(BattleSubscription, ShowHearsEveryFightEventAndHideLetsThemAllGo) {
    hud_test::HudWorld world;
    auto hud = world.open();
    // Taken after opening and before OnShow, so listeners that the world or the opening brought
    // along belong to the baseline.
    const auto before = subscriberCounts();
    hud->OnShow();
    const auto shown = subscriberCounts();
    ASSERT_EQ(shown.size(), 18u);
    // Comparing with the baseline plus one catches a double subscription as well as a missing one.
    // The index in the message is the position in subscriberCounts().
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], before[i] + 1) << "event " << i;

    // Counts alone would not show that a handler does anything, so one real event is raised.
    // Either text may be the one on screen at this moment, hence the "or".
    FightEvents::RoundBegin.raise(1);
    EXPECT_TRUE(hud->fightText->activeSelf() || hud->roundText->activeSelf()) << "the HUD heard the round begin";

    hud->OnHide();
    // The whole vectors are compared, so a single event left subscribed fails the test.
    EXPECT_EQ(subscriberCounts(), before);
    EXPECT_TRUE(hud->hiding);
}

// Raises each of the 18 fight events once, with plausible arguments.
void raiseEveryFightEvent() {
    const auto me = hud_test::HudWorld::fighter("Kenji", "me", 1, 200);
    const auto ai = hud_test::HudWorld::fighter("Raiden", "ai", 2, 200);
    // The move carries a combo name, so a handler that looks at moveName has something to work on
    // instead of an empty string.
    const auto move = std::make_shared<fightkit::MoveDefinition>();
    move->moveName = "Combo3_Tornado_M";
    const fightkit::HitBox box{};
    FightEvents::GameBegin.raise(me, ai, nullptr);
    FightEvents::GamePaused.raise(true);
    FightEvents::RoundBegin.raise(1);
    FightEvents::InputFrame.raise(fightkit::FightInput{}, 1);
    FightEvents::MoveCast.raise(move, me);
    FightEvents::BasicMove.raise(fightkit::BasicMoveKind::MoveForward, me);
    FightEvents::ButtonPress.raise(fightkit::FightButton{}, me);
    FightEvents::Hit.raise(box, move, me);
    FightEvents::Block.raise(box, move, ai);
    FightEvents::Parry.raise(box, move, ai);
    FightEvents::LifeChange.raise(120.f, ai);
    FightEvents::NewAlert.raise("Combo", me);
    FightEvents::BodyVisibilityChange.raise(move, me, fightkit::BodyPartVisibilityChange{}, box);
    FightEvents::ParticleEffect.raise(move, me, fightkit::MoveParticleEffect{});
    FightEvents::TimerTick.raise(42.f);
    FightEvents::TimeOver.raise();
    // The two ending events come last and GameBegin first, so a listener sees them in the order of
    // a match.
    FightEvents::RoundEnd.raise(me, ai);
    FightEvents::GameEnd.raise(me, ai);
}

TEST(BattleSubscription, AHudDestroyedWhileShownHearsNothingMore) {
    hud_test::HudWorld world;
    // Unlike the test above, the baseline is taken before the HUD is opened, so a subscription
    // made while opening has to be gone at the end too.
    const auto before = subscriberCounts();
    auto hud = world.open();
    hud->OnShow();
    FightEvents::RoundBegin.raise(1);
    ASSERT_TRUE(hud->fightText->activeSelf() || hud->roundText->activeSelf()) << "the shown HUD hears the fight";

    // OnHide is not called here: the destruction by itself has to release the subscriptions.
    hud->object().root()->destroy();
    world.engine().step();
    ASSERT_FALSE(hud) << "the HUD is destroyed; only its fields are still readable";
    // The capture starts after the destruction, so only lines logged while the events are raised
    // are judged.
    engine::LogCapture log;
    raiseEveryFightEvent();

    EXPECT_EQ(subscriberCounts(), before) << "no subscription of the destroyed HUD is left";
    EXPECT_FALSE(hud->isRunning) << "the game's begin never reached it";
    // A handler that still ran and complained is caught here. The comparison relies on the log
    // levels being ordered by severity.
    for (const auto& [level, line] : log.lines())
        EXPECT_LT(level, engine::LogLevel::Warning) << "a callee of the destroyed HUD ran: " << line;
}

// ------------------------------------------------------------------ match end

class RouteRecorder : public fightkit::FightRouteHooks {
public:
    // The overrides note only which route was asked for and ignore the argument, so no menu or
    // fight is opened by the test.
    void mainMenuRoute(float) override { routes.push_back("main menu"); }
    void afterBattleRoute(float) override { routes.push_back("after battle"); }
    void nextBattleRoute(float) override { routes.push_back("next battle"); }
    // Calls are appended in order, so a route taken twice shows up as a second entry.
    std::vector<std::string> routes;
};

// One row of the match-end table: mode and outcome go in, and route is the text RouteRecorder must
// have written. playerWins decides which of the two fighters is passed to OnGameEnd as the winner.
struct EndCase {
    const char* name;
    MatchMode mode;
    bool playerWins;
    const char* route;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure instead of the bytes of the struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

// Empty on purpose of its use: it only carries the parameter, and each case builds its own world
// in the test body.
class BattleMatchEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(BattleMatchEnd, RecordsWinnerAndLoserOnTheBridgeAndRoutesByMode) {
    const EndCase& c = GetParam();
    fight_test::MenuWorld world;
    auto bridge = world.bridge();
    ASSERT_TRUE(bridge);
    auto root = world.engine().spawn(game::kBattleGUIScreenPath);
    auto hud = root->get<game::DefaultBattleGUI>();
    // Gives the freshly spawned HUD some frames before a match is handed to it.
    world.frames();
    auto recorder = std::make_shared<RouteRecorder>();
    FightFramework::routeHooks = recorder;
    FightFramework::matchMode = c.mode;

    const auto me = hud_test::HudWorld::fighter("Kenji", "me", 1, 200);
    const auto ai = hud_test::HudWorld::fighter("Raiden", "ai", 2, 200);
    // The same two definitions go into the config and into the handler calls, so code reading
    // either source sees one and the same match.
    FightFramework::fightConfig.player1Character = me;
    FightFramework::fightConfig.player2Character = ai;
    hud->OnGameBegin(me, ai, nullptr);
    // Has to be true first; otherwise the check for false after the match end would prove nothing.
    ASSERT_TRUE(hud->isRunning);
    GameConstants::TagHandler = true;  // a cut-scene of the match still held the fight
    const auto& winner = c.playerWins ? me : ai;
    const auto& loser = c.playerWins ? ai : me;
    hud->OnGameEnd(winner, loser);
    // OnGameEnd does not have to route at once: two seconds of engine time let the work it puts
    // off run before the route is read.
    world.engine().advance(2.0);

    EXPECT_FALSE(hud->isRunning);
    EXPECT_FALSE(GameConstants::TagHandler) << "no cut-scene holds the next fight";
    // The category is the winner's second argument to fighter(), so a lost match leaves "ai" here.
    EXPECT_EQ(bridge->Category, c.playerWins ? "me" : "ai");
    EXPECT_EQ(bridge->winnerName, winner->characterName);
    EXPECT_EQ(bridge->looserName, loser->characterName);
    // Comparing the full list demands exactly one route: none, a wrong one or a repeated one all
    // fail.
    EXPECT_EQ(recorder->routes, std::vector<std::string>{c.route});
}

// Only StoryMode has a row for each outcome with different routes: a win goes to the next battle,
// a loss to the main menu. MapMode also has both outcomes, and both lead to the after-battle
// route. The lambda turns the name into part of the test name, so names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, BattleMatchEnd,
    ::testing::Values(EndCase{"MapWin", MatchMode::MapMode, true, "after battle"},
                      EndCase{"MapLoss", MatchMode::MapMode, false, "after battle"},
                      EndCase{"Knockout", MatchMode::KnockoutMode, true, "after battle"},
                      EndCase{"Online", MatchMode::MultiplayerMode, false, "after battle"},
                      EndCase{"Versus", MatchMode::VersusMode, true, "after battle"},
                      EndCase{"EndlessRun", MatchMode::MultiEnimies, false, "main menu"},
                      EndCase{"Tutorial", MatchMode::TutorialMode, true, "main menu"},
                      EndCase{"StoryWin", MatchMode::StoryMode, true, "next battle"},
                      EndCase{"StoryLoss", MatchMode::StoryMode, false, "main menu"}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ gauge

TEST(BattleGauge, OnlyPlayerOnesHitsFillTheMeterAndOnlyWithCombosInPlay) {
    hud_test::HudWorld world;
    auto hud = world.open();
    world.beginMatch();
    world.p1->maxGaugePoints = 100;
    world.p1->currentGaugePoints = 40.f;
    // Emptied first, so an ignored hit leaves exactly 0 and not a value written when the match
    // began.
    hud->player1GUI.gaugeMeter->setFillAmount(0.f);
    const fightkit::HitBox box{};

    GameConstants::comboGet = true;
    // The qualified call runs the BattleGUI handler itself and bypasses any override in
    // DefaultBattleGUI.
    hud->BattleGUI::OnHit(box, nullptr, world.p2);
    EXPECT_FLOAT_EQ(hud->player1GUI.gaugeMeter->fillAmount(), 0.f) << "player 2's hit counts nothing";

    hud->BattleGUI::OnHit(box, nullptr, world.p1);
    // 40 of 100 points give a fill of 0.4. The combo progress is the remainder, 1 - 0.4 = 0.6.
    EXPECT_FLOAT_EQ(hud->player1GUI.gaugeMeter->fillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(hud->comboProgress->fillAmount(), 0.6f);

    GameConstants::comboGet = false;
    // Raised to 90 so that a wrongly counted hit would show as 0.9 instead of the 0.4 left from
    // before.
    world.p1->currentGaugePoints = 90.f;
    hud->BattleGUI::OnHit(box, nullptr, world.p1);
    EXPECT_FLOAT_EQ(hud->player1GUI.gaugeMeter->fillAmount(), 0.4f) << "without combos the meter is left alone";
}

// In a running fight the hit events come inside the step, before the definitions' copy of the
// gauge is refreshed. Player 1's gauge is kept a point short of full until a hit fills it: the
// meter shows the fight's own gauge at every hit, and the full gauge at the one that fills it.
TEST(BattleGauge, EveryHitOfPlayerOneSeesTheGaugeOfTheFightTheFillingHitIncluded) {
    fight_test::MenuWorld world;
    world.store().setInt("FirstPlay", 4);
    auto& config = FightFramework::fightConfig;
    config.player1Character = config.characters.at(3);
    config.player2Character = config.opponents.at(2);
    GameConstants::comboGet = true;
    // Both sides are played by the computer, so hits come about without any input from the test.
    FightFramework::SetAiControl(1, true);
    FightFramework::SetAiControl(2, true);
    FightFramework::StartMatch(0.f);
    auto hud = game::DefaultBattleGUI::Share;
    ASSERT_TRUE(hud && hud->isRunning);
    const auto p1 = config.player1Character;
    const float full = static_cast<float>(p1->maxGaugePoints);

    // Both values are fractions of a full gauge read during the same hit, so they can be compared
    // directly.
    struct Seen {
        float meter, live;
    };
    // The watcher captures this by reference. Declared before it, the vector is destroyed after
    // it.
    std::vector<Seen> hits;
    // Subscribed after StartMatch has brought up the HUD. The meter read here must already show
    // this same hit, so the watcher has to run behind the HUD's own handler.
    const auto watch = FightEvents::Hit.subscribe(
        [&](const fightkit::HitBox&, const fightkit::MoveDefinitionPtr&, const fightkit::FighterDefinitionPtr& attacker) {
            if (attacker != p1) return;
            const fightkit::FightSimulation* fight = FightFramework::currentFight();
            hits.push_back({hud->player1GUI.gaugeMeter->fillAmount(), fight->fighter(1).gauge / full});
        });
    // Looks at the last recorded hit only. The empty check comes first because back() on an empty
    // vector is undefined.
    const auto filled = [&] { return !hits.empty() && hits.back().live >= 1.f; };
    // The limit is 7200 steps, so a fight in which no hit ever fills the gauge ends in a failed
    // assertion and not in an endless loop.
    for (int frame = 0; frame < 60 * 120 && !filled(); ++frame) {
        const fightkit::FightSimulation* fight = FightFramework::currentFight();
        ASSERT_TRUE(fight) << "the match ended before a hit filled the gauge";
        // With a maximum of 1000, a gauge of 400 is lifted to 999, and the next hit worth a point
        // or more fills it. A gauge already at 999 or above is left alone, so a filled one is not
        // pulled back.
        if (fight->fighter(1).gauge < full - 1.f) p1->currentGaugePoints = full - 1.f;  // the fight takes it over
        world.engine().step();
    }
    // Guards the back() below as well: without a recorded hit there is no last element to read.
    ASSERT_TRUE(filled()) << hits.size() << " hits, none filled the gauge";
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_FLOAT_EQ(hits[i].meter, hits[i].live) << "hit " << i;
    EXPECT_FLOAT_EQ(hits.back().meter, 1.f);
}

// The rows show that both conditions are needed: missions 4 and 7 lose the challenge in
// KnockoutMode, mission 3 does not, and neither does number 4 in MapMode.
TEST(BattleTimeOver, OnlyTheTimedMissionsMarkTheChallengeLost) {
    for (const auto& [mode, mission, lost] : {std::tuple{MatchMode::KnockoutMode, 4, true},
                                              std::tuple{MatchMode::KnockoutMode, 7, true},
                                              std::tuple{MatchMode::KnockoutMode, 3, false},
                                              std::tuple{MatchMode::MapMode, 4, false}}) {
        hud_test::HudWorld world;
        auto hud = world.open();
        world.beginMatch();
        auto o = world.engine().createObject("Player2");
        FightFramework::fighter2 = o->add<fightkit::FighterController>();
        FightFramework::matchMode = mode;
        GameConstants::KOMissionNo = mission;
        // Set to true first, so a row that must not lose shows the flag left untouched.
        GameConstants::challengeCompleted = true;
        hud->OnTimeOver();
        EXPECT_EQ(GameConstants::challengeCompleted, !lost) << static_cast<int>(mode) << " mission " << mission;
        // The time-over text is expected in every row, whether or not the mission is lost.
        EXPECT_EQ(hud->mainAlert.text->text, FightFramework::fightConfig.selectedLanguage.timeOver);
    }
}

} // namespace

// ------------------------------------------------------------------ cut-scene moves

namespace cutscene_test {

using engine::Handle;

// A HUD with a begun match and two bare fighter controllers, wired up just far enough for OnMove
// to work on a caster and an opponent.
struct CutsceneWorld {
    CutsceneWorld() {
        hud = world.open();
        world.beginMatch();
        for (int player : {1, 2}) {
            auto o = world.engine().createObject("Player" + std::to_string(player));
            auto c = o->add<fightkit::FighterController>();
            c->playerNum = player;
            // The definitions are assigned crosswise: each controller's own definition is the
            // other one's opponent.
            c->myDefinition = player == 1 ? world.p1 : world.p2;
            c->opponentDefinition = player == 1 ? world.p2 : world.p1;
            c->character = o->addChild("Model");
            c->myDefinition->characterPrefab = world.engine().createObject(c->myDefinition->characterName + "Model");
            (player == 1 ? FightFramework::fighter1 : FightFramework::fighter2) = c;
        }
    }
    // Looked up afresh on each call, by tag and then by position. It depends on the button staying
    // the fourth child of the tagged object.
    static Handle<engine::Object> powerButton() { return game::hud::tagged("6Button")->child(3); }
    // Reads whether the component is enabled, not whether the object is active, so a visible
    // button can still count as dead.
    static bool pauseLive() {
        return game::DefaultBattleGUI::ControlPadPauseButton->get<engine::TouchButton>()->enabled();
    }
    static bool padLive() { return GameConstants::ControlPadButtons->get<engine::TouchPad>()->enabled(); }
    // Marks every move as a cut-scene, so the tests vary only the name and the caster.
    static fightkit::MoveDefinitionPtr move(const std::string& name) {
        auto m = std::make_shared<fightkit::MoveDefinition>();
        m->moveName = name;
        m->isCutscene = true;
        return m;
    }

    // Declared before the HUD handle, so the world is built first and destroyed last.
    hud_test::HudWorld world;
    Handle<game::DefaultBattleGUI> hud;
};

} // namespace cutscene_test

TEST(BattleCutscene, APowerComboOpensItsLoaderAndGivesThePowerButtonBackASecondAfterTheFightRunsAgain) {
    cutscene_test::CutsceneWorld w;
    w.hud->OnMove(w.move("Combo1_Power"), w.world.p1);
    EXPECT_TRUE(GameConstants::TagHandler);
    EXPECT_FALSE(w.pauseLive()) << "the controls are off while the combo starts";
    EXPECT_FALSE(w.padLive());
    // OnMove only takes the fight and switches the controls off; the loader appears within the
    // following tenth of a second.
    w.world.engine().advance(0.1);
    EXPECT_FALSE(w.powerButton()->activeSelf());
    EXPECT_TRUE(w.world.engine().find("ComboLoading(Clone)"));
    // At this scale a timer on game time would need 10,000 times as long, so the loader's wait has
    // to be counted in real time.
    EXPECT_DOUBLE_EQ(w.world.engine().clock().timeScale(), 0.0001) << "the loader holds the fight";
    EXPECT_TRUE(w.pauseLive());
    EXPECT_TRUE(w.padLive());
    EXPECT_EQ(GameConstants::playernumb, 1);
    EXPECT_FALSE(GameConstants::TagHandler) << "no scene holds the fight until the ad pays out";
    // 2.5 s of real time, then the ad is asked for and the fight runs again.
    w.world.engine().advance(3.0);
    // About 3.1 s after the cast the 2.5 s wait is over, but the further second is not, so time
    // runs while the button is still hidden. At about 4.1 s that second has passed too.
    EXPECT_DOUBLE_EQ(w.world.engine().clock().timeScale(), 1.0);
    EXPECT_FALSE(w.powerButton()->activeSelf());
    w.world.engine().advance(1.0);
    EXPECT_TRUE(w.powerButton()->activeSelf());
    EXPECT_FALSE(w.world.engine().find("ComboLoading(Clone)"));
}

TEST(BattleCutscene, AComboWithoutAScenePlaysCountsTheMissionAndHandsTheControlsBack) {
    cutscene_test::CutsceneWorld w;
    FightFramework::matchMode = MatchMode::KnockoutMode;
    GameConstants::KOMissionNo = 1;
    GameConstants::reqNo = 3;
    GameConstants::usedNo = 0;
    w.hud->OnMove(w.move("Combo3_Tornado_M"), w.world.p1);
    w.world.engine().advance(0.1);
    EXPECT_EQ(GameConstants::usedNo, 1);
    // The counter shows what is left to do: 3 required less 1 used.
    EXPECT_EQ(w.hud->counter->text, "x 2");
    EXPECT_TRUE(w.pauseLive());
    EXPECT_TRUE(w.padLive());

    // The opponent's combo counts nothing for the player's mission.
    w.hud->OnMove(w.move("Combo3_Tornado_M"), w.world.p2);
    w.world.engine().advance(0.1);
    // A counted cast by the opponent would have made this 2.
    EXPECT_EQ(GameConstants::usedNo, 1);
}

// A cut-scene cast that finds no scene to play (none made yet, the power combo's loader missing,
// or a failure on the way) leaves nothing holding the fight.
TEST(BattleCutscene, ACastThatFindsNoSceneToPlayLetsTheFightGo) {
    const struct {
        const char* name;
        const char* move;
        bool casterGone;
    } cases[] = {{"no scene", "Combo3_Tornado_M", false},
                 {"no power combo loader", "Combo1_Power", false},
                 {"a failure", "Combo3_Tornado_M", true}};
    for (const auto& c : cases) {
        cutscene_test::CutsceneWorld w;
        // Clears only the static handle. The move and the caster's definition passed to OnMove
        // stay valid, so the failure arises inside the cast.
        if (c.casterGone) FightFramework::fighter1.reset();
        w.hud->OnMove(w.move(c.move), w.world.p1);
        // The hold must have been taken first; otherwise finding it released below would mean
        // nothing.
        ASSERT_TRUE(GameConstants::TagHandler) << c.name;
        w.world.engine().advance(0.1);
        EXPECT_FALSE(GameConstants::TagHandler) << c.name;
    }
}

// The power combo is paid for by the player with a rewarded ad: the computer's cast opens no loader.
TEST(BattleCutscene, PlayerTwosPowerComboOpensNoLoaderAndHandsTheControlsBack) {
    cutscene_test::CutsceneWorld w;
    std::vector<std::string> lines;
    const int id = engine::Log::subscribe([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    w.hud->OnMove(w.move("Combo1_Power"), w.world.p2);
    w.world.engine().advance(0.1);
    // The callback writes into a local vector, so it has to be removed before that vector goes out
    // of scope.
    engine::Log::unsubscribe(id);
    // A failed attempt to open the loader would leave no object to find, but could still name it
    // in the log.
    for (const std::string& line : lines) EXPECT_EQ(line.find("ComboLoading"), std::string::npos) << line;
    EXPECT_FALSE(w.world.engine().find("ComboLoading(Clone)")) << "no loader";
    EXPECT_FALSE(game::PluginCallBacksManager::hasPendingReward()) << "no ad asked for";
    EXPECT_FALSE(game::PluginCallBacksManager::isWaitingForAd());
    EXPECT_FALSE(GameConstants::comboPlayer1);
    EXPECT_FALSE(GameConstants::TagHandler);
    EXPECT_TRUE(w.pauseLive());
    EXPECT_TRUE(w.padLive());
}

TEST(BattleCutscene, NothingStartsWhileAFighterIsDown) {
    cutscene_test::CutsceneWorld w;
    // The one who is down is the opponent, not the caster: either fighter being out is enough to
    // stop the cast.
    FightFramework::fighter2->isDead = true;
    GameConstants::TagHandler = false;
    // Zero is neither player's number, so a cast that got through and recorded its caster would be
    // noticed.
    GameConstants::playernumb = 0;
    w.hud->OnMove(w.move("Combo3_Tornado_M"), w.world.p1);
    w.world.engine().advance(0.1);
    EXPECT_FALSE(GameConstants::TagHandler);
    EXPECT_TRUE(w.pauseLive());
    EXPECT_EQ(GameConstants::playernumb, 0);
}
