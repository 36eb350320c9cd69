// The battle HUD as the window draws it in a real fight set up through the bridge: player 2's bars
// keep their life at its portrait's end, round marks tell won from empty, and the control pad
// leaves the fighters' start places clear and lets the fight show through.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "fight/DefaultBattleGUI.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/window/FightPainter.hpp"
#include "platform/window/FighterFigure.hpp"
#include "platform/window/Screenshot.hpp"
#include "platform/window/StageFrame.hpp"
#include "state/GameConstants.hpp"
#include "support/BridgeFight.hpp"
#include "support/Picture.hpp"
#include "support/TestGame.hpp"

namespace {

using engine::Rect;
using fightkit::FightFramework;
using game::DefaultBattleGUI;
using window_test::Picture;
using window_test::Rgb;

// The colour that the bar samples are compared with; near() is given a tolerance, so small drawing
// differences do not matter.
const Rgb kLife = Rgb::of(0.98f, 0.82f, 0.1f);

// The comparisons are strict, so boxes that merely touch do not overlap: one from x 0 to 10 and
// one starting at 10 fail 10 < 10.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Gives the image's box in canvas coordinates, the same space fighterBox() returns, so the two can
// be compared directly. The image's object must carry a RectBox.
Rect rectOf(const engine::Handle<engine::Image>& image) { return image->object().get<engine::RectBox>()->canvasRect(); }

// Checks the HUD in a started bridge fight, by two means. Layout is compared as canvas boxes, with
// fighterBox() turning a fighter's world position into the same space as the HUD images. Colours
// are read from a saved screenshot, so a test must bring the HUD into its wanted state before
// calling shot(). SetUp() stops stepping as soon as the fight has started, which leaves the
// fighters at their start places.
class HudPictureE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(testing_support::startBridgeFight(game));
        // Gives up after 600 steps; the check below turns that into a failure. fight() is tested
        // first because there may be no fight yet.
        for (int i = 0; i < 600 && !(fight() && fight()->state().fightStarted); ++i) game.engine().step();
        ASSERT_TRUE(fight() && fight()->state().fightStarted);
        hud = DefaultBattleGUI::Share;
        ASSERT_TRUE(hud);
    }

    // Looks the fight up on every call, so the tests hold no pointer across steps.
    fightkit::FightSimulation* fight() { return FightFramework::currentFight(); }

    // The picture goes into this game's own data folder, and a failed save is reported with its
    // reason.
    Picture shot(const std::string& name) {
        const std::string path = (game.data().path() / name).string();
        std::string why;
        EXPECT_TRUE(view::Screenshot::save(game.engine(), path, &why)) << why;
        return Picture(path);
    }

    // Where a fighter is drawn: its figure with the limbs' width, and the life bar over its head.
    Rect fighterBox(int player) {
        const view::StageFrame frame = view::StageFrame::fit(*fight());
        const auto& f = fight()->fighter(player);
        const auto j = view::FighterFigure::of(*fight(), player);
        // Starting from 0 keeps the fighter's own x and the ground inside the box, even if all the
        // joints lie to one side.
        float lo = 0.f, hi = 0.f, top = 0.f;
        for (const engine::Vec2 p : {j.hip, j.neck, j.head, j.frontElbow, j.frontHand, j.backElbow, j.backHand, j.frontKnee,
                                     j.frontFoot, j.backKnee, j.backFoot}) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
            top = std::max(top, p.y);
        }
        const float margin = 0.2f;
        const float facing = f.facing >= 0 ? 1.f : -1.f;
        // A figure facing left is mirrored, which swaps its extremes. With lo -0.3, hi 0.5 and
        // facing -1 the products are 0.3 and -0.5, so the box runs from x - 0.7 to x + 0.5 with
        // the margin; min and max keep left below right.
        const float left = f.x + std::min(lo * facing, hi * facing) - margin, right = f.x + std::max(lo * facing, hi * facing) + margin;
        // The head's radius is added above the highest joint, since joints are points and the head
        // is drawn around one.
        const engine::Vec2 a = frame.toCanvas(left, 0.f), b = frame.toCanvas(right, top + view::FighterFigure::kHeadRadius);
        Rect body{a.x, a.y, b.x - a.x, b.y - a.y};
        const Rect bar = view::FightPainter::lifeBarRect(*fight(), player);
        const float x0 = std::min(body.x, bar.x), x1 = std::max(body.x + body.width, bar.x + bar.width);
        // Spans the wider of body and life bar, and reaches from the ground to the bar's far edge,
        // so the space between head and bar belongs to the box too.
        return {x0, body.y, x1 - x0, bar.y + bar.height - body.y};
    }

    testing_support::TestGame game;
    engine::Handle<DefaultBattleGUI> hud;
};

// Walks the whole visible pad and holds each image against both fighters. No step is made in
// between, so the boxes taken at the start stay valid.
TEST_F(HudPictureE2E, TheControlPadLeavesTheFightersStartPlacesClearAndIsSeeThrough) {
    auto pad = game.engine().findWithTag("GameController");
    ASSERT_TRUE(pad);
    const Rect fighters[] = {fighterBox(1), fighterBox(2)};
    int checked = 0;
    std::vector<engine::Handle<engine::Object>> open{pad};
    while (!open.empty()) {
        auto o = open.back();
        open.pop_back();
        // Skipping here also skips the children, as they have not been put on the list yet.
        if (!o->activeInHierarchy()) continue;
        // Children are added before the image test, so an object without an image still has its
        // branch searched.
        for (const auto& child : o->children()) open.push_back(child);
        auto image = o->get<engine::Image>();
        if (!image) continue;
        ++checked;
        for (int side : {1, 2})
            EXPECT_FALSE(overlap(rectOf(image), fighters[side - 1])) << o->name() << " covers fighter " << side;
        EXPECT_LE(engine::AlphaGroup::effectiveAlpha(*o), 0.5f) << o->name() << " is drawn faint";
    }
    // Keeps the test from passing on an empty walk, where none of the checks above would have run.
    EXPECT_GE(checked, 9) << "the pad's buttons, stick and pause button";
    // The HUD's own bars are not under the pad either.
    for (const auto& bar : {hud->player1GUI.gaugeMeter, hud->player2GUI.gaugeMeter})
        for (const auto& button : pad->child(0)->children()) {
            // Looks at the button's own switch, and skips hidden ones because their boxes cover
            // nothing on the screen.
            if (!button->activeSelf()) continue;
            EXPECT_FALSE(overlap(rectOf(bar), button->get<engine::RectBox>()->canvasRect())) << button->name();
        }
}

// Sets up a hurt player 2 and one won mark beside an empty one, then judges all of it from a
// single picture.
TEST_F(HudPictureE2E, PlayerTwosLifeStaysAtItsPortraitAndAWonRoundMarkStandsOut) {
    auto& p2 = fight()->fighter(2);
    // Takes 40 % of the life at the start of the fight, so the bar should settle at a fill of 0.4.
    fight()->setLifePoints(2, p2.life * 0.4f);
    game.engine().advance(2.0);  // the bar and its damage trail settle
    auto& gui = hud->player2GUI;
    ASSERT_NEAR(gui.lifeBar->fillAmount(), 0.4f, 0.05f);
    ASSERT_GE(gui.wonRoundsImages.size(), 2u);
    // A one-round match shows one mark a side; a longer one shows the next beside it.
    gui.wonRoundsImages[1]->object().setActive(true);
    gui.wonRoundsImages[0]->sprite = hud->wonRounds.WonRounds;  // as a round end marks it
    // The second mark must still carry the unfinished sprite, or the comparison at the end would
    // not be won against empty.
    ASSERT_EQ(gui.wonRoundsImages[1]->sprite, hud->wonRounds.NotFinishedRounds);
    // Both marks must really be drawn; otherwise the samples would show whatever lies behind them.
    ASSERT_TRUE(gui.wonRoundsImages[0]->object().activeInHierarchy());
    ASSERT_TRUE(gui.wonRoundsImages[1]->object().activeInHierarchy());

    const Picture p = shot("hud.png");
    const Rect bar = rectOf(gui.lifeBar);
    ASSERT_GT(rectOf(gui.portrait).x, bar.x + bar.width / 2) << "player 2's portrait is on the right";
    const float y = bar.y + bar.height / 2;
    // A fill of 0.4 held at the right end covers 0.6 to 1.0 of the width, so 0.85 is lit and 0.15
    // is not. Held at the left it would cover 0 to 0.4, and both checks would fail.
    EXPECT_TRUE(p.at({bar.x + bar.width * 0.85f, y}).near(kLife, 20)) << "the life left is at the portrait's end";
    // The wider tolerance of 60 makes this check stricter: even a colour roughly like the life
    // colour fails it.
    EXPECT_FALSE(p.at({bar.x + bar.width * 0.15f, y}).near(kLife, 60)) << "the life lost is toward the middle";
    const Rect one = rectOf(hud->player1GUI.lifeBar);
    EXPECT_TRUE(p.at({one.x + one.width * 0.15f, one.y + one.height / 2}).near(kLife, 20)) << "player 1's full bar";

    // Samples one point per mark, centred across and 4 units in from its r.y edge, so both marks
    // are compared at the same spot.
    const auto low = [&](const engine::Handle<engine::Image>& mark) {
        const Rect r = rectOf(mark);
        return p.at({r.center().x, r.y + 4});
    };
    EXPECT_FALSE(low(gui.wonRoundsImages[0]).near(low(gui.wonRoundsImages[1]), 20)) << "won and empty marks differ";
}

} // namespace
