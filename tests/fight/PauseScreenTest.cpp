// The pause screen over a started HUD: the HUD and the mission buttons around a pause and back,
// however the pause ends; the special-moves help that stands the game still and gives it back
// however it closes; and the sub-screen scheme.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "HudTestWorld.hpp"
#include "fight/DefaultPauseScreen.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Clock.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/fightkit/FightScreen.hpp"

namespace {

using fightkit::FightFramework;
using game::DefaultPauseScreen;
using game::GameConstants;

// Looks at the whole chain of parents, so an object under a hidden parent is not shown even if its
// own flag is on. An empty handle is not shown either.
bool shown(const engine::Handle<engine::Object>& o) { return o && o->activeInHierarchy(); }

// Sets up a HUD with a match begun, ready to be paused, and reads back the state that a pause
// changes.
class PauseWorld {
public:
    // The world member is built before this body runs and sets map mode, so a mission number above
    // 0 replaces it here. This must come before open(), because the HUD's start arranges the
    // buttons by mission. Mission 0 leaves map mode as it is.
    explicit PauseWorld(int mission = 0) {
        if (mission > 0) {
            FightFramework::matchMode = fightkit::MatchMode::KnockoutMode;
            GameConstants::KOMissionNo = mission;
        }
        hud = world.open();
        // Needs the HUD that open() stored, since it hands the two fighters to it.
        world.beginMatch();
        hud->OnShow();  // the framework shows it: its pause event reaches it
    }
    // Pauses as the pause key does and runs the screen's start.
    engine::Handle<DefaultPauseScreen> pause() {
        // The call raises the pause; the step after it runs the screen's start, so the buttons are
        // already rearranged when the caller looks.
        FightFramework::SetPaused(true);
        world.engine().step();
        return DefaultPauseScreen::Share;
    }
    // Goes by each child's own flag and not by its parents, so hiding the whole pad does not make
    // every button count as hidden. Without a group the set is empty.
    std::set<int> hiddenButtons() const {
        std::set<int> hidden;
        const auto group = game::hud::tagged("6Button");
        for (std::size_t i = 0; group && i < group->childCount(); ++i)
            if (!group->child(i)->activeSelf()) hidden.insert(static_cast<int>(i));
        return hidden;
    }
    engine::Handle<engine::Object> hudPart() const { return hud->object().findDescendant("HUD"); }
    double timeScale() { return world.engine().clock().timeScale(); }

    hud_test::HudWorld world;
    engine::Handle<game::DefaultBattleGUI> hud;
};

// ------------------------------------------------------------------ knockout missions 6 to 8

enum class Step { Resume, PauseKey, Leave };

struct MissionStepCase {
    const char* name;
    int mission;
    // The set the HUD's start left, joined with 10 to 13. Mission 6 begins with {1, 2, 8, 10, 13},
    // so the pause adds 11 and 12.
    std::set<int> whilePaused;  // children of the button group off while the screen is up
    Step step;
    // Resuming brings 11, 12 and 13 back on, so mission 6 keeps {1, 2, 8, 10}. Leaving turns the
    // base buttons on and keeps 10 to 13 off, which gives every mission the same set.
    std::set<int> after;
};

void PrintTo(const MissionStepCase& c, std::ostream* os) { *os << c.name; }

class PauseMissionButtons : public ::testing::TestWithParam<MissionStepCase> {};

TEST_P(PauseMissionButtons, ThePadChangesAroundThePause) {
    const MissionStepCase& c = GetParam();
    PauseWorld w(c.mission);
    const auto screen = w.pause();
    ASSERT_TRUE(screen);
    EXPECT_EQ(w.hiddenButtons(), c.whilePaused);
    EXPECT_FALSE(shown(w.hudPart())) << "the HUD hides while paused";

    // Three ways out of a pause: the screen's own resume, the framework call that the pause key
    // makes, and leaving for the main menu.
    switch (c.step) {
    case Step::Resume: screen->ResumeGame(); break;
    case Step::PauseKey: FightFramework::SetPaused(false); break;
    case Step::Leave: screen->GoToMainMenu(); break;
    }
    // No engine step has run yet, so the buttons and the pause flag must have changed within the
    // call itself.
    EXPECT_EQ(w.hiddenButtons(), c.after);
    EXPECT_FALSE(FightFramework::IsPaused());
    if (c.step != Step::Leave) {
        EXPECT_TRUE(shown(w.hudPart())) << "the fight goes on with its HUD";
    }
    w.world.engine().step();
    // The handle turns empty once the screen is destroyed, which takes the step above.
    EXPECT_FALSE(screen) << "the screen goes with the pause";
}

// The HUD's start leaves 6: {1, 2, 8, 10, 13} off, 7: {0, 1, 2, 8, 13}, 8: {1, 2, 10, 13}. Resuming
// does not hide child 3; leaving shows it and puts the base buttons back.
INSTANTIATE_TEST_SUITE_P(
    Table, PauseMissionButtons,
    ::testing::Values(
        MissionStepCase{"Mission6Resume", 6, {1, 2, 8, 10, 11, 12, 13}, Step::Resume, {1, 2, 8, 10}},
        MissionStepCase{"Mission7Resume", 7, {0, 1, 2, 8, 10, 11, 12, 13}, Step::Resume, {0, 1, 2, 8}},
        MissionStepCase{"Mission8Resume", 8, {1, 2, 10, 11, 12, 13}, Step::Resume, {1, 2, 10}},
        MissionStepCase{"Mission7PauseKey", 7, {0, 1, 2, 8, 10, 11, 12, 13}, Step::PauseKey, {0, 1, 2, 8}},
        MissionStepCase{"Mission6Leave", 6, {1, 2, 8, 10, 11, 12, 13}, Step::Leave, {10, 11, 12, 13}},
        MissionStepCase{"Mission7Leave", 7, {0, 1, 2, 8, 10, 11, 12, 13}, Step::Leave, {10, 11, 12, 13}},
        MissionStepCase{"Mission8Leave", 8, {1, 2, 10, 11, 12, 13}, Step::Leave, {10, 11, 12, 13}},
        MissionStepCase{"OutsideMissionsNothingMoves", 0, {10, 11, 12, 13}, Step::Resume, {10, 11, 12, 13}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PauseScreen, LeavingEndsTheEndlessRunsCount) {
    PauseWorld w;
    // Any value other than 0 would do; it makes the reset visible.
    GameConstants::Totalwins = 4;
    w.pause()->GoToMainMenu();
    EXPECT_EQ(GameConstants::Totalwins, 0);
}

// ------------------------------------------------------------------ special moves

enum class Close { CrossOfThePauseScreen, ItsOwnButton, ResumeBehindIt };

class SpecialMovesHelp : public ::testing::TestWithParam<Close> {};

TEST_P(SpecialMovesHelp, StandsTheGameStillAndGivesEverythingBack) {
    PauseWorld w;
    // The special-move control lies outside the pad; the help hides both.
    auto special = w.world.engine().createObject("SpecialButtons");
    special->setTag("SpecialControl");
    // Both handles are taken while the objects are still shown, so the checks below need no lookup
    // of a hidden object.
    const auto pad = game::hud::tagged("GameController");
    ASSERT_TRUE(pad);
    auto screen = w.pause();
    ASSERT_TRUE(screen && screen->specialMovesDialog);

    // The second opening works only if the first closing hid the dialog and did not destroy it.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening + 1));
        screen->openSMDialog();
        w.world.engine().step();
        EXPECT_EQ(w.timeScale(), 0.0);
        EXPECT_FALSE(shown(pad));
        EXPECT_FALSE(shown(special));
        w.world.engine().clock().setTimeScale(1.0);  // anything else setting the time: the help holds it
        w.world.engine().step();
        EXPECT_EQ(w.timeScale(), 0.0);

        switch (GetParam()) {
        case Close::CrossOfThePauseScreen: screen->closeSMDialog(); break;
        case Close::ItsOwnButton: {
            const auto button = w.world.engine().findPath("PauseScreen(Clone)/SpecialMovesDialog/Box/OnExite");
            ASSERT_TRUE(button);
            // The click has to go through while the time scale is 0, so the button must not depend
            // on running game time.
            EXPECT_EQ(button->get<engine::Button>()->click(), engine::ClickResult::Clicked);
            break;
        }
        case Close::ResumeBehindIt: screen->ResumeGame(); break;
        }
        // The help sets the time scale back to 0 on a step while it is open. Checking after a step
        // therefore shows that it has let go, not just that the value was written once.
        w.world.engine().step();
        EXPECT_EQ(w.timeScale(), 1.0);
        EXPECT_TRUE(shown(pad));
        EXPECT_TRUE(shown(special));
        // Resuming closes the pause screen too, so there is nothing left to open a second time.
        if (GetParam() == Close::ResumeBehindIt) return;  // the screen is gone with it
        EXPECT_TRUE(screen->specialMovesDialog) << "hidden, not destroyed";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, SpecialMovesHelp,
                         ::testing::Values(Close::CrossOfThePauseScreen, Close::ItsOwnButton, Close::ResumeBehindIt));

// Shares its name with the parameterised suite above but not its fixture. Google Test registers
// those as Ways/SpecialMovesHelp, so the two do not clash.
TEST(SpecialMovesHelp, WithoutASpecialControlTheRestStillHappens) {
    PauseWorld w;
    auto screen = w.pause();
    screen->openSMDialog();
    w.world.engine().step();
    EXPECT_EQ(w.timeScale(), 0.0);
    screen->closeSMDialog();
    // Read straight after the call, without a step: closing restores the time at once.
    EXPECT_EQ(w.timeScale(), 1.0);
    EXPECT_TRUE(shown(game::hud::tagged("GameController")));
}

// ------------------------------------------------------------------ sub-screens

class CountingScreen : public engine::ComponentOf<CountingScreen, fightkit::FightScreen> {
public:
    // The two overrides only record what reaches them, so the test can tell which sub-screen was
    // served.
    void DoFixedUpdate() override { ++steps; }
    void SelectOption(int option, int) override { selected = option; }
    int steps = 0;
    // -1 means that no choice has arrived.
    int selected = -1;
};

// Builds the screen by hand with two counting sub-screens and an empty third entry, instead of
// opening its template.
TEST(PauseSubScreens, OneShowsAtATimeAndTheShownOneGetsTheStepAndTheChoice) {
    testing_support::TestGame game;
    auto root = game.engine().createObject("Pause");
    auto screen = root->add<DefaultPauseScreen>();
    engine::Handle<CountingScreen> subs[2];
    for (auto& sub : subs) {
        sub = root->addChild("Sub")->add<CountingScreen>();
        screen->screens.push_back(sub);
    }
    screen->screens.push_back({});  // a missing one is passed over

    screen->OnShow();
    // Showing the screen begins with entry 0.
    EXPECT_TRUE(screen->IsVisible(subs[0]));
    EXPECT_FALSE(screen->IsVisible(subs[1]));
    screen->GoToScreen(1);
    EXPECT_FALSE(screen->IsVisible(subs[0]));
    EXPECT_TRUE(screen->IsVisible(subs[1]));
    EXPECT_FALSE(screen->IsVisible(engine::Handle<fightkit::FightScreen>{}));

    screen->DoFixedUpdate();
    screen->SelectOption(3, 1);
    // Only the shown sub-screen is served: one step and option 3 reach entry 1, while entry 0
    // stays at 0 steps.
    EXPECT_EQ(subs[0]->steps, 0);
    EXPECT_EQ(subs[1]->steps, 1);
    EXPECT_EQ(subs[1]->selected, 3);
    // Entry 2 is the empty handle, so the step that follows must pass without a target.
    screen->GoToScreen(2);
    screen->DoFixedUpdate();  // nothing to forward to
    // Goes back to a real entry first, so that OnHide() has a shown sub-screen to hide.
    screen->GoToScreen(1);
    screen->OnHide();
    EXPECT_FALSE(screen->IsVisible(subs[1]));
    EXPECT_FALSE(root->activeSelf());
}

} // namespace
