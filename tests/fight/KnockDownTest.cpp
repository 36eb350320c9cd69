// The stand-up operations in a running map fight: the controller's PinUp by mode and mission, and
// the pin-up dialog's count, its count-out and its stand-up under every ad outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/ComboManager.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/HudLookup.hpp"
#include "fight/PinUpDialogListener.hpp"
#include "fight/RoundEndListener.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/TestGame.hpp"

namespace {

using fightkit::FightFramework;
using fightkit::MatchMode;
using game::GameConstants;
using game::PinUpDialogListener;

// Every test here starts inside a running fight. Google Test builds a new fixture per test, so
// each one gets its own game, and what a test does to the dialog or the scene ends with it.
class KnockDownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion inside a helper only leaves that helper, so the macro is what stops
        // the setup here if the fight did not start. savedLines() is virtual and is called from
        // SetUp, not from a constructor, so a derived fixture's lines are the ones passed.
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game, savedLines()));
        ASSERT_EQ(game.run("advance 5"), "ok");
        ASSERT_EQ(game.run("ai 2 off"), "ai 2 off");
        ASSERT_TRUE(FightFramework::currentFight());
    }
    // Gives an empty handle when the button group is not found. The callers use the result without
    // checking it, so the index must name a child that exists.
    static engine::Handle<engine::Object> padChild(int index) {
        const auto group = game::hud::tagged(game::hud::kButtonGroupTag);
        return group ? group->child(index) : engine::Handle<engine::Object>();
    }
    // Share can still point at a dialog that has been closed but not yet removed. Such a dialog
    // counts as gone here, so the result is empty as soon as its destruction is pending.
    static engine::Handle<PinUpDialogListener> dialog() {
        const auto d = PinUpDialogListener::Share;
        return d && d->hasObject() && !d->object().isDestroyPending() ? d : engine::Handle<PinUpDialogListener>();
    }
    double now() { return game.engine().clock().preciseTime(); }
    // Driver lines run as the game starts, before any ad has loaded.
    virtual std::vector<std::string> savedLines() const { return {}; }

    testing_support::TestGame game;
};

// One stand-up: the run state set before PinUp, then what must hold after it. PlayerLife goes from
// 1 to 2 except when missions 4 and 7 still have the first fighter in play; there it stays at 1
// and the tag avatar shows instead.
struct PinUpCase {
    const char* name;
    MatchMode mode;
    int mission;
    int playerLifeBefore;
    bool baseButtonBack;  // child 3 of the pad's button group
    int playerLifeAfter;
    bool tagAvatarShown;
    // The default lets a row leave the share out; only the mission 3 row gives its own, 0.5.
    float lifeShare = 1.f;  // of the fighter's full life after standing up
};

TEST_F(KnockDownTest, PinUpBringsTheFightBackByModeAndMission) {
    // The second row differs from the first only in the mission number, which is enough to keep
    // child 3 off even in map mode.
    const PinUpCase cases[] = {
        {"map fight", MatchMode::MapMode, 0, 1, true, 2, false},
        {"map fight with mission 1 left over", MatchMode::MapMode, 1, 1, false, 2, false},
        {"knockout mission 2", MatchMode::KnockoutMode, 2, 1, false, 2, false},
        {"knockout mission 4, first fighter in play", MatchMode::KnockoutMode, 4, 1, false, 1, true},
        {"knockout mission 7, first fighter in play", MatchMode::KnockoutMode, 7, 1, false, 1, true},
        {"knockout mission 7, last fighter", MatchMode::KnockoutMode, 7, 2, false, 2, false},
        {"knockout mission 3", MatchMode::KnockoutMode, 3, 1, false, 2, false, 0.5f},
    };
    const auto combos = game::ComboManager::Share;
    ASSERT_TRUE(combos && combos->tagAvatar);
    for (const PinUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows run one after another in the same fight, so mode, mission and life count are
        // written anew for each.
        FightFramework::matchMode = c.mode;
        GameConstants::KOMissionNo = c.mission;
        GameConstants::PlayerLife = c.playerLifeBefore;
        ASSERT_EQ(game.run("hit 1 30"), "ok");
        // Buttons, avatar and time scale are first put in a state PinUp has to change. Without
        // this, a value left by the row before could pass the checks.
        for (int child : {3, 8}) padChild(child)->setActive(false);
        combos->tagAvatar->setActive(false);
        game.engine().clock().setTimeScale(0.3);
        // Rounds add up over the rows, so the check compares with the number read here and not
        // with a fixed one.
        const int round = FightFramework::fightConfig.currentRound;

        ASSERT_EQ(game.run("call Player2 PinUp"), "ok");
        EXPECT_TRUE(padChild(8)->activeSelf()) << "the combo buttons come back in every case";
        EXPECT_EQ(padChild(3)->activeSelf(), c.baseButtonBack);
        EXPECT_EQ(GameConstants::PlayerLife, c.playerLifeAfter);
        EXPECT_EQ(combos->tagAvatar->activeSelf(), c.tagAvatarShown);
        EXPECT_EQ(game.engine().clock().timeScale(), 1.0);
        EXPECT_FALSE(FightFramework::fightConfig.lockInputs);
        game.engine().step();
        // Life is read only after one engine step. The expected value is a share of the full life:
        // if that were 200, the mission 3 row would expect 100 and the others 200.
        const float full = game::DefaultBattleGUI::Share->player1.totalLife;
        EXPECT_FLOAT_EQ(FightFramework::currentFight()->fighter(1).life, full * c.lifeShare);
        // NewRound 2 s later, its round 2 s after that.
        ASSERT_EQ(game.run("advance 4.3"), "ok");
        // The 4.3 s above are the two waits of 2 s plus a margin of 0.3 s.
        EXPECT_EQ(FightFramework::fightConfig.currentRound, round + 1);
    }
}

// Steps the engine frame by frame and notes the time of each change, then compares the list with
// the expected schedule.
TEST_F(KnockDownTest, ThePinUpDialogCountsFourToOneAndThenCountsThePlayerOut) {
    ASSERT_EQ(game.run("open SubMenus/PinUpDialog"), "ok");
    ASSERT_TRUE(dialog());
    game.engine().step();  // its start
    const double start = now();
    const auto d = dialog();
    const auto continueButton = d->continueBtn->get<engine::Button>();
    struct Seen {
        std::string text;
        double at;
    };
    std::vector<Seen> counts;
    // -1 stands for not seen yet. An event that never comes keeps it and fails its time check
    // below.
    double crossAt = -1, continueOffAt = -1;
    std::string last;
    // The dialog should close at about 5.4 s; the limit of 6 s ends the loop if it never does.
    while (dialog() && now() - start < 6.0) {
        game.engine().step();
        // The step may have closed the dialog, and its fields must not be read after that.
        if (!dialog()) break;
        const double t = now() - start;
        // Only a changed text is stored, so a number that stays up for many frames gives one
        // entry, with the time it first appeared.
        if (d->CounterText->text != last) counts.push_back({d->CounterText->text, t});
        last = d->CounterText->text;
        if (crossAt < 0 && d->crossBtn->activeSelf()) crossAt = t;
        if (continueOffAt < 0 && !continueButton->enabled()) continueOffAt = t;
    }
    const double closedAt = now() - start;
    ASSERT_EQ(counts.size(), 4u);
    // The numbers come 1.3 s apart from 0.2 s on: 0.2, 1.5, 2.8, 4.1. One more interval gives the
    // closing at 5.4 s.
    const double times[] = {0.2, 1.5, 2.8, 4.1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(counts[i].text, std::to_string(4 - i));
        EXPECT_NEAR(counts[i].at, times[i], 0.05);
    }
    EXPECT_NEAR(crossAt, 1.3, 0.05);
    // The continue button goes off together with the last number, so the final 1.3 s offer no
    // stand-up.
    EXPECT_NEAR(continueOffAt, 4.1, 0.05);
    EXPECT_NEAR(closedAt, 5.4, 0.05);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(game.run("state lose"), "true");
    EXPECT_EQ(FightFramework::GetFighter(1)->CountNumber, 3) << "unlike the knock-down scene, a count-out";
    EXPECT_EQ(game.run("state whoWin"), "2");
}

TEST_F(KnockDownTest, TheSceneSwitchesTheLosingSideToItsPartnerAndGivesThePadBack) {
    for (const bool playerSwitch : {false, true}) {
        SCOPED_TRACE(playerSwitch ? "the player's side" : "the opponent's side");
        ASSERT_EQ(game.run("open SubMenus/RoundEndCutscene"), "ok");
        game.engine().step();  // its start fades the pad out
        const auto scene = game::RoundEndListener::Share;
        ASSERT_TRUE(scene && scene->hasObject());
        const auto pad = GameConstants::ControlPadButtons;
        ASSERT_TRUE(pad && pad->child(0) && pad->child(0)->get<engine::AlphaGroup>());
        // The pad must be faded out at this point, or the alpha of 1 checked after the switch
        // would prove nothing.
        EXPECT_FLOAT_EQ(pad->child(0)->get<engine::AlphaGroup>()->alpha, 0.f);
        const auto combos = game::ComboManager::Share;
        ASSERT_TRUE(combos && combos->tagAvatar);
        combos->tagAvatar->setActive(false);
        // The side that switches has its counter raised by one and the other side's stays as it
        // was, so both are read before the call.
        const int playerLife = GameConstants::PlayerLife, enemyLife = GameConstants::EnemyLife;

        scene->playerSwitch = playerSwitch;
        ASSERT_EQ(game.run("call RoundEndCutscene(Clone) SwitchOpponent"), "ok");
        EXPECT_EQ(GameConstants::PlayerLife, playerLife + (playerSwitch ? 1 : 0));
        EXPECT_EQ(GameConstants::EnemyLife, enemyLife + (playerSwitch ? 0 : 1));
        EXPECT_FLOAT_EQ(pad->child(0)->get<engine::AlphaGroup>()->alpha, 1.f);
        EXPECT_TRUE(game::ComboManager::Share->tagAvatar->activeSelf());
        game.engine().step();
        EXPECT_EQ(game.run("exists RoundEndCutscene(Clone)"), "false") << "the scene closes itself";
        ASSERT_EQ(game.run("advance 3"), "ok");
    }
}

struct AdCase {
    const char* outcome;
    bool granted;
};

// KnockDownTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PinUpDialogAd : public KnockDownTest, public ::testing::WithParamInterface<AdCase> {
protected:
    std::vector<std::string> savedLines() const override { return {std::string("ad ") + GetParam().outcome}; }
};

TEST_P(PinUpDialogAd, EveryAdOutcomeOfItsStandUpLetsTheFightRunAgain) {
    ASSERT_EQ(game.run("open SubMenus/PinUpDialog"), "ok");
    game.engine().step();
    ASSERT_EQ(game.run("click continueBtn"), "ok");
    // The ad ends after some number of frames, so the loop waits for it but gives up after 6000
    // steps; the check below then fails. One further step lets the result take effect.
    for (int i = 0; i < 6000 && game::PluginCallBacksManager::isWaitingForAd(); ++i) game.engine().step();
    game.engine().step();
    EXPECT_FALSE(game::PluginCallBacksManager::isWaitingForAd());
    EXPECT_EQ(game.engine().clock().timeScale(), 1.0);
    EXPECT_EQ(GameConstants::pin, GetParam().granted);
    EXPECT_EQ(static_cast<bool>(dialog()), !GetParam().granted) << "a granted stand-up closes the dialog";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PinUpDialogAd,
                         ::testing::Values(AdCase{"fill", true}, AdCase{"nofill", false},
                                           AdCase{"close-without-reward", false}));

} // namespace
