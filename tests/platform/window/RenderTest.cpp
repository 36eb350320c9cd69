// The UI in the window: widgets drawn from their own state where their rects say, and the mouse
// clicking what is seen on top, through the same click the driver uses.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Picture.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/CanvasScaler.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/engine/ui/Toggle.hpp"
#include "platform/window/Screenshot.hpp"
#include "platform/window/WindowInput.hpp"
#include "support/TempDir.hpp"
#include "support/TestEngine.hpp"

namespace {

using engine::Color;
using engine::Handle;
using engine::Object;
using engine::Rect;
using engine::Vec2;
using window_test::Picture;
using window_test::Rgb;

// Counts the clicks that reach the Play button, so tests can tell a hit from a miss.
class Menu : public engine::ComponentOf<Menu> {
public:
    int plays = 0;
    void playClicked() { ++plays; }
    // The button finds its target by this text, so it must match the name passed to addClick in
    // MenuWorld and in the scroll view test.
    static void declareOperations(engine::Operations<Menu>& ops) { ops.add("playClicked", &Menu::playClicked); }
};

// Also the colour expected wherever a widget should be absent, so it has to differ clearly from
// the widgets' own colours.
constexpr Color kBackground{0.2f, 0.2f, 0.25f, 1.f};
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.f};

// The anchor is a fraction of the parent's rect, measured from the bottom left, and the widget is
// centred on it. On a 1920 by 1080 canvas, Play at {0.25, 0.7} sized 300 by 120 has its centre at
// (480, 756) and spans x 330 to 630 and y 696 to 816. Children added later lie over earlier ones.
Handle<Object> widget(const Handle<Object>& parent, const std::string& name, Vec2 anchor, Vec2 size, Color color) {
    auto o = parent->addChild(name);
    o->add<engine::RectBox>(anchor, size);
    o->add<engine::Image>()->color = color;
    return o;
}

// In canvas units with y upward, so y is the bottom edge. Tests ask for it instead of repeating
// numbers, which keeps them valid if the layout changes.
Rect rectOf(const Handle<Object>& o) { return o->get<engine::RectBox>()->canvasRect(); }

// A menu screen with one red button on a grey panel, and the window's input layer over it.
struct MenuWorld {
    // Comes before the input layer, which refers to it, and is therefore destroyed after it.
    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();
    view::WindowInput input{*eng};
    Handle<Object> canvas, screen, play;
    Handle<Menu> menu;

    MenuWorld() {
        canvas = eng->createObject("Canvas");
        canvas->add<engine::Canvas>();
        canvas->add<engine::CanvasScaler>();
        canvas->add<engine::RectBox>()->stretch();
        screen = widget(canvas, "Screen", {0.5f, 0.5f}, {0, 0}, kBackground);
        // Replaces the zero size given above: the screen takes the whole canvas.
        screen->get<engine::RectBox>()->stretch();
        menu = screen->add<Menu>();
        play = widget(screen, "Play", {0.25f, 0.7f}, {300, 120}, kRed);
        // The click is bound by component and operation name. The menu sits on the screen, not on
        // the button, so it has to be added first.
        play->add<engine::Button>()->addClick(Handle<engine::Component>(menu), "playClicked");
        // Text covering the whole button; the plain click tests also show that it does not keep
        // clicks from the button beneath.
        auto label = play->addChild("Label");
        label->add<engine::RectBox>()->stretch();
        label->add<engine::Text>("PLAY");
    }

    // A press or a release of the left button at a point of the canvas, on an output of that size.
    void mouse(SDL_EventType type, Vec2 canvasPoint, int width = 1920, int height = 1080) {
        // The point goes from canvas to pixels here, and the same letterbox goes to the input
        // layer with the event. Using boxes of different sizes for the two would make clicks land
        // elsewhere.
        const view::Letterbox box = view::Letterbox::fit(width, height);
        const Vec2 px = box.toPixels(canvasPoint);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        // SDL mouse events carry whole pixels, so the fraction is dropped; points tested near an
        // edge need a unit or so to spare.
        e.button.x = static_cast<int>(px.x);
        e.button.y = static_cast<int>(px.y);
        input.handle(e, box);
    }
    // A click takes both halves at one point: a press released elsewhere does not count, as the
    // first test checks.
    void click(Vec2 canvasPoint, int width = 1920, int height = 1080) {
        mouse(SDL_MOUSEBUTTONDOWN, canvasPoint, width, height);
        mouse(SDL_MOUSEBUTTONUP, canvasPoint, width, height);
    }
};

class RenderTest : public ::testing::Test {
protected:
    // The input's focus is passed along so that a field being edited is drawn as such. Failure to
    // save is an expectation because googletest's assertions need a function returning void;
    // callers can check loaded() on the result.
    Picture shot(const std::string& name, int width = 1920, int height = 1080) {
        const std::string path = (dir.path() / name).string();
        std::string why;
        EXPECT_TRUE(view::Screenshot::save(*w->eng, path, &why, w->input.focus(), width, height)) << why;
        return Picture(path);
    }

    testing_support::TempDir dir{"dojo-render"};
    // Held by pointer so that a test can throw the whole menu away and build another.
    std::unique_ptr<MenuWorld> w = std::make_unique<MenuWorld>();
};

TEST_F(RenderTest, AButtonIsDrawnWhereItsRectSaysAndAClickThereReachesIt) {
    const Picture picture = shot("menu.png");
    ASSERT_TRUE(picture.loaded());
    EXPECT_EQ(picture.width(), 1920);
    EXPECT_GT(picture.colours(), 3u) << "not a blank picture";

    const Rect r = rectOf(w->play);
    const Rgb red = Rgb::of(kRed.r, kRed.g, kRed.b);
    // 300 by 120 is 36000 pixels at this output size, so at least 27000 must be red; the label
    // accounts for some of the rest.
    const int area = static_cast<int>(r.width * r.height);
    EXPECT_GT(picture.count(r, red), area * 3 / 4) << "the button fills its rect";
    // The strip runs from 30 to 5 units below the button, and the gap of 5 keeps its edge out of
    // the count.
    EXPECT_EQ(picture.count({r.x - 30, r.y - 30, r.width + 60, 25}, red), 0) << "and nothing below it";
    EXPECT_EQ(picture.count({r.x + r.width + 5, r.y, 30, r.height}, red), 0) << "nor beside it";
    // The wide tolerance of 40 lets in the letters' softened edges.
    EXPECT_GT(picture.count(r, Rgb{255, 255, 255}, 40), 50) << "its label is written on it";

    w->click(r.center());
    EXPECT_EQ(w->menu->plays, 1);
    // 40 units right of the edge is still on the screen panel, so this is a miss on another
    // widget, not outside the canvas.
    w->click({r.x + r.width + 40, r.center().y});
    EXPECT_EQ(w->menu->plays, 1) << "a click beside the button misses it";
    // Pressing on the button and letting go elsewhere is the player changing their mind.
    w->mouse(SDL_MOUSEBUTTONDOWN, r.center());
    // The count stays at 1 from the earlier click: pressing alone does nothing, and the release is
    // off the button.
    w->mouse(SDL_MOUSEBUTTONUP, {r.x + r.width + 40, r.center().y});
    EXPECT_EQ(w->menu->plays, 1);
}

TEST_F(RenderTest, AClickGoesToWhatIsSeenOnTop) {
    // How to change a fresh menu before clicking the middle of Play, and how many clicks should
    // get through.
    struct Case {
        const char* what;
        std::function<void(MenuWorld&)> arrange;
        int plays;
    };
    // The covers share the button's anchor and are larger, 400 by 200 against 300 by 120, so the
    // clicked point is always beneath them. Being half transparent does not let a click through;
    // only the flags, or being inactive, do.
    const Case cases[] = {
        {"a plain button", [](MenuWorld&) {}, 1},
        {"an image laid over the button takes the click",
         [](MenuWorld& t) { widget(t.screen, "Cover", {0.25f, 0.7f}, {400, 200}, {0, 0, 0, 0.5f}); }, 0},
        {"an image that takes no hits lets it through",
         [](MenuWorld& t) {
             widget(t.screen, "Cover", {0.25f, 0.7f}, {400, 200}, {0, 0, 0, 0.5f})->get<engine::Image>()->raycastTarget = false;
         },
         1},
        {"a group that blocks no raycasts lets it through",
         [](MenuWorld& t) {
             widget(t.screen, "Cover", {0.25f, 0.7f}, {400, 200}, {0, 0, 0, 0.5f})->add<engine::AlphaGroup>()->blocksRaycasts = false;
         },
         1},
        {"a hidden cover is not there",
         [](MenuWorld& t) { widget(t.screen, "Cover", {0.25f, 0.7f}, {400, 200}, {0, 0, 0, 1})->setActive(false); }, 1},
        {"an icon on the button passes the click to it",
         [](MenuWorld& t) { widget(t.play, "Icon", {0.5f, 0.5f}, {60, 60}, Color::white()); }, 1},
        {"a button that is not interactable refuses",
         [](MenuWorld& t) { t.play->get<engine::Button>()->interactable = false; }, 0},
        {"a group above that is not interactable refuses",
         [](MenuWorld& t) { t.screen->add<engine::AlphaGroup>()->interactable = false; }, 0},
        {"a later canvas of the same sort order covers it",
         [](MenuWorld& t) {
             // Neither canvas has its sort order set, so the one created later wins.
             auto top = t.eng->createObject("Dialog");
             top->add<engine::Canvas>();
             widget(top, "Panel", {0.5f, 0.5f}, {1920, 1080}, {0, 0, 0, 0.6f});
         },
         0},
        {"a canvas sorted higher stays over a later one",
         [](MenuWorld& t) {
             // The backdrop is created later and fills the canvas, but 10 beats 2, so sort order
             // counts before creation order.
             t.canvas->get<engine::Canvas>()->sortOrder = 10;
             auto below = t.eng->createObject("Backdrop");
             below->add<engine::Canvas>()->sortOrder = 2;
             widget(below, "Panel", {0.5f, 0.5f}, {1920, 1080}, {0, 0, 0, 0.6f});
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigning straight away would build the new world while the old one was still alive.
        w.reset();  // one engine at a time
        w = std::make_unique<MenuWorld>();
        c.arrange(*w);
        // The rect is read after the arrangement, from the new world's button.
        w->click(rectOf(w->play).center());
        EXPECT_EQ(w->menu->plays, c.plays);
    }
}

TEST_F(RenderTest, AButtonLooksPressedWhileHeldAndFadedWhileItRefuses) {
    // 12 units in from the bottom left corner: inside the button, yet clear of the label in its
    // middle.
    const Vec2 corner{rectOf(w->play).x + 12, rectOf(w->play).y + 12};
    const Rgb normal = shot("normal.png").at(corner);
    // No release yet, so the next picture catches the button while held.
    w->mouse(SDL_MOUSEBUTTONDOWN, rectOf(w->play).center());
    const Rgb held = shot("held.png").at(corner);
    // Let go before it is disabled, so the third picture shows refusal alone and not a held
    // button.
    w->mouse(SDL_MOUSEBUTTONUP, rectOf(w->play).center());
    w->play->get<engine::Button>()->interactable = false;
    const Rgb refused = shot("refused.png").at(corner);

    // The button's red is about 229 and its green about 26. Held, red must drop by more than 30
    // yet stay over 60 above green; refusing, the two must come within 30 of each other, which is
    // what makes it grey.
    EXPECT_LT(held.r, normal.r - 30) << "darker while held";
    EXPECT_GT(held.r, held.g + 60) << "still the button's own colour";
    EXPECT_LT(std::abs(refused.r - refused.g), 30) << "greyed while it refuses";
    EXPECT_FALSE(refused.near(Rgb::of(kBackground.r, kBackground.g, kBackground.b), 4)) << "yet still there";
}

TEST_F(RenderTest, ImagesShowTheirFillTheirGroupsAlphaAndTheirSpriteName) {
    // Straight fills from each edge; player 2's bars, for one, empty toward its portrait on the right.
    using Fill = engine::Image::Fill;
    using Origin = engine::Image::FillOrigin;
    // Each case gives two points of the bar, one that the fill must cover and one that it must
    // leave bare.
    struct FillCase {
        const char* what;
        Vec2 anchor, size;
        Fill method;
        Origin origin;
        float amount;
        Vec2 filled, empty;  // fractions of the rect
    };
    // Filling 0.5 from the left covers fractions 0 to 0.5 of the width, so 0.25 is green and 0.75
    // is background. A quarter from the top covers 0.75 to 1 of the height, so 0.9 is green and
    // 0.5 is not.
    const FillCase fills[] = {
        {"half filled from the left", {0.5f, 0.3f}, {400, 60}, Fill::Horizontal, Origin::Left, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {"half filled from the right", {0.5f, 0.45f}, {400, 60}, Fill::Horizontal, Origin::Right, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {"a quarter filled from the bottom", {0.8f, 0.5f}, {60, 400}, Fill::Vertical, Origin::Bottom, 0.25f, {0.5f, 0.1f}, {0.5f, 0.5f}},
        {"a quarter filled from the top", {0.9f, 0.5f}, {60, 400}, Fill::Vertical, Origin::Top, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}},
    };
    std::vector<Handle<Object>> bars;
    for (const FillCase& f : fills) {
        // Pure green appears nowhere else on the screen. All widgets of this test share one
        // picture, so their places must not overlap.
        bars.push_back(widget(w->screen, f.what, f.anchor, f.size, {0.f, 1.f, 0.f, 1.f}));
        auto image = bars.back()->get<engine::Image>();
        image->fillMethod = f.method;
        image->fillOrigin = f.origin;
        image->setFillAmount(f.amount);
    }
    auto faded = widget(w->screen, "Faded", {0.5f, 0.1f}, {200, 100}, Color::white());
    faded->add<engine::AlphaGroup>()->alpha = 0.5f;
    auto coin = widget(w->screen, "Coin", {0.1f, 0.1f}, {200, 120}, Color::white());
    coin->get<engine::Image>()->sprite = "coin";
    widget(w->screen, "Hidden", {0.6f, 0.9f}, {100, 100}, Color::white())->setActive(false);
    // Switches off the image component while its object stays active, unlike the hidden widget
    // above.
    widget(w->screen, "Off", {0.7f, 0.9f}, {100, 100}, Color::white())->get<engine::Image>()->setEnabled(false);

    const Picture p = shot("images.png");
    const Rgb background = Rgb::of(kBackground.r, kBackground.g, kBackground.b);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const Rect r = rectOf(bars[i]);
        // Turns a fraction of the bar into a canvas point, so wide and tall bars share the same
        // checks.
        const auto at = [&](Vec2 f) { return p.at({r.x + r.width * f.x, r.y + r.height * f.y}); };
        EXPECT_TRUE(at(fills[i].filled).near({0, 255, 0})) << fills[i].what;
        EXPECT_TRUE(at(fills[i].empty).near(background)) << fills[i].what;
    }

    // Half of white over the background.
    const Rgb half{(255 + background.r) / 2, (255 + background.g) / 2, (255 + background.b) / 2};
    // The background's red is 51, so half white over it gives (255 + 51) / 2 = 153; the tolerance
    // of 6 absorbs rounding.
    EXPECT_TRUE(p.at(rectOf(faded).center()).near(half, 6));

    // The stand-in for the art is one colour; the sprite's name is written small at its top.
    const Rect k = rectOf(coin);
    // Sampled 10 units above the bottom edge, where the name is not written.
    const Rgb standIn = p.at({k.center().x, k.y + 10});
    const int upperHalf = static_cast<int>(k.width * k.height / 2);
    EXPECT_LT(p.count({k.x, k.y + k.height / 2, k.width, k.height / 2}, standIn, 30), upperHalf - 20)
        << "the sprite's name is written on an image without art";
    EXPECT_EQ(p.count({k.x, k.y, k.width, k.height / 2}, standIn, 30), upperHalf) << "small, at the top";

    EXPECT_TRUE(p.at(rectOf(w->screen->findChild("Hidden")).center()).near(background)) << "an inactive widget is not drawn";
    EXPECT_TRUE(p.at(rectOf(w->screen->findChild("Off")).center()).near(background)) << "nor a switched-off image";
}

// Without art every named sprite gets a colour of its own, worked out from the name alone: the
// round marks of a fight must tell won from lost from not yet played at a glance.
TEST_F(RenderTest, EachNamedSpriteHasAColourOfItsOwn) {
    const char* names[] = {"RoundMark_Empty", "RoundMark_Won", "RoundMark_Lost", "marker_locked", "marker_done",
                           "marker_current"};
    std::vector<Handle<Object>> marks;
    for (int i = 0; i < 6; ++i) {
        // Anchors 0.14 apart are about 269 units on the canvas, so marks 120 wide do not touch.
        marks.push_back(widget(w->screen, std::string("Mark") + std::to_string(i), {0.1f + 0.14f * static_cast<float>(i), 0.3f},
                               {120, 120}, Color::white()));
        marks.back()->get<engine::Image>()->sprite = names[i];
    }
    // Same sprite at half the size and elsewhere: neither may influence the colour.
    auto again = widget(w->screen, "AgainWon", {0.5f, 0.1f}, {60, 60}, Color::white());
    again->get<engine::Image>()->sprite = "RoundMark_Won";
    auto tinted = widget(w->screen, "TintedWon", {0.7f, 0.1f}, {60, 60}, {0.5f, 0.5f, 0.5f, 1.f});
    tinted->get<engine::Image>()->sprite = "RoundMark_Won";

    const Picture p = shot("sprites.png");
    // Low in the rect, below the name.
    const auto colourOf = [&](const Handle<Object>& o) { return p.at({rectOf(o).center().x, rectOf(o).y + 8}); };
    // Compares every pair once, 15 for the six names, each needing to differ by more than the
    // tolerance of 20.
    for (std::size_t i = 0; i < marks.size(); ++i)
        for (std::size_t j = i + 1; j < marks.size(); ++j)
            EXPECT_FALSE(colourOf(marks[i]).near(colourOf(marks[j]), 20)) << names[i] << " and " << names[j];
    // marks[1] is RoundMark_Won, so the order of the names above matters here.
    EXPECT_TRUE(colourOf(again).near(colourOf(marks[1]), 2)) << "the same sprite looks the same wherever it is";
    EXPECT_FALSE(colourOf(tinted).near(colourOf(again), 20)) << "the image's colour tints it";
}

// A name longer than its field stays inside the field's box on one line, both as shown and while
// it is being typed into; a field just opened shows its text selected.
TEST_F(RenderTest, AFieldKeepsItsTextInsideItsBox) {
    auto field = w->screen->addChild("NameField");
    field->add<engine::RectBox>(Vec2{0.5f, 0.5f}, Vec2{260, 64});
    // Far too long for 260 units. The label below repeats the text because it is what gets drawn
    // while the field is not being edited.
    field->add<engine::InputField>()->setText("Grandmaster Takeru of the Dojo");
    auto label = field->addChild("Label");
    label->add<engine::RectBox>()->stretch();
    label->add<engine::Text>("Grandmaster Takeru of the Dojo");
    const Rect r = rectOf(field);
    // Left, right, above and below the field, starting 4 units out so that its border is not
    // counted. Text running over on any side would leave ink in one of them.
    const Rect beside[] = {{r.x - 300, r.y, 296, r.height}, {r.x + r.width + 4, r.y, 296, r.height},
                           {r.x - 300, r.y + r.height + 4, r.width + 600, 80}, {r.x - 300, r.y - 84, r.width + 600, 80}};

    const Picture shown = shot("field.png");
    const Rgb ink{255, 255, 255};
    EXPECT_GT(shown.count(r, ink, 60), 50) << "the name is there";
    for (const Rect& b : beside) EXPECT_EQ(shown.count(b, ink, 60), 0) << "and nowhere beside the field";

    w->click(r.center());
    // Without this the second picture would show the plain field again and the checks below would
    // mislead.
    ASSERT_TRUE(w->input.focus().editing);
    const Picture editing = shot("field-editing.png");
    // The light blue behind selected text; the field has just been opened and nothing typed.
    EXPECT_GT(editing.count(r, Rgb::of(0.55f, 0.75f, 1.f), 8), 200) << "the text is selected";
    // The edit box writes in a dark colour, so the spill check has to look for this instead of
    // white.
    const Rgb typing = Rgb::of(0.05f, 0.05f, 0.1f);
    EXPECT_GT(editing.count(r, typing, 20), 50);
    for (const Rect& b : beside) EXPECT_EQ(editing.count(b, typing, 20), 0) << "the edit box keeps it in too";
}

TEST_F(RenderTest, SlidersTogglesAndScrollViewsShowTheirState) {
    auto sliderObject = w->screen->addChild("Volume");
    sliderObject->add<engine::RectBox>(Vec2{0.5f, 0.3f}, Vec2{500, 40});
    // The slider is 500 wide, so a value of 0.3 fills its first 150 units.
    sliderObject->add<engine::Slider>()->setValue(0.3f);
    auto toggleObject = w->screen->addChild("Sound");
    toggleObject->add<engine::RectBox>(Vec2{0.5f, 0.15f}, Vec2{300, 80});
    auto toggle = toggleObject->add<engine::Toggle>();

    // A list whose second entry is scrolled half out of the viewport's bottom.
    auto view = widget(w->screen, "List", {0.75f, 0.5f}, {400, 200}, {0, 0, 0, 1});
    view->add<engine::ScrollView>();
    // Centred on the viewport's bottom edge: of its 120 units, 60 lie inside and 60 below.
    auto entry = widget(view, "Entry", {0.5f, 0.f}, {300, 120}, {0.f, 0.8f, 0.8f, 1.f});
    entry->add<engine::Button>()->addClick(Handle<engine::Component>(w->menu), "playClicked");

    const Picture off = shot("widgets-off.png");
    // The toggle is all that changes between the two pictures, so any difference in its rect is
    // its own state.
    toggle->setOnSilently(true);
    const Picture on = shot("widgets-on.png");

    const Rect s = rectOf(sliderObject);
    // Sampled at 0.15, inside the filled 0.3, and at 0.6, beyond it. A further sample at 0.95
    // shows that the empty part has one colour.
    const Vec2 filled{s.x + s.width * 0.15f, s.center().y}, empty{s.x + s.width * 0.6f, s.center().y};
    EXPECT_FALSE(off.at(filled).near(off.at(empty))) << "the slider fills up to its value";
    EXPECT_TRUE(off.at(empty).near(off.at({s.x + s.width * 0.95f, s.center().y})));

    const Rect t = rectOf(toggleObject);
    // Samples the middle row at every second unit, 150 points in all, without assuming where the
    // toggle draws its mark.
    int changed = 0;
    for (float x = t.x; x < t.x + t.width; x += 2)
        if (!on.at({x, t.center().y}).near(off.at({x, t.center().y}))) ++changed;
    EXPECT_GT(changed, 5) << "a toggle shows whether it is on";

    const Rect v = rectOf(view), e = rectOf(entry);
    const Rgb cyan = Rgb::of(0.f, 0.8f, 0.8f);
    // Confirms the entry really hangs out of the viewport; otherwise the cut-off checks would
    // prove nothing.
    ASSERT_LT(e.y, v.y);
    EXPECT_TRUE(off.at({e.center().x, v.y + 10}).near(cyan)) << "the part inside the viewport shows";
    EXPECT_FALSE(off.at({e.center().x, v.y - 10}).near(cyan)) << "the part below it is cut off";
    // This point is within the entry's rect but outside the viewport, so clicks are clipped just
    // as drawing is.
    w->click({e.center().x, v.y - 10});
    EXPECT_EQ(w->menu->plays, 0) << "and takes no clicks";
    w->click({e.center().x, v.y + 10});
    EXPECT_EQ(w->menu->plays, 1);
}

TEST_F(RenderTest, TheCanvasIsLetterboxedIntoAnOutputOfAnotherShape) {
    // A square output: the canvas fills its width and leaves bars above and below.
    const view::Letterbox box = view::Letterbox::fit(1000, 1000);
    const Picture p = shot("square.png", 1000, 1000);
    ASSERT_EQ(p.width(), 1000);
    // Pixel rows count downward, unlike canvas units, so row 10 is near the top and row 990 near
    // the bottom.
    EXPECT_EQ(p.pixel(500, 10), (Rgb{0, 0, 0})) << "a bar above";
    EXPECT_EQ(p.pixel(500, 990), (Rgb{0, 0, 0})) << "a bar below";
    const Vec2 centre = box.toPixels(rectOf(w->play).center());
    // Near the button's lower left corner, to miss the label's letters.
    const Vec2 corner = box.toPixels({rectOf(w->play).x + 8, rectOf(w->play).y + 8});
    EXPECT_TRUE(p.pixel(static_cast<int>(corner.x), static_cast<int>(corner.y)).near(Rgb::of(kRed.r, kRed.g, kRed.b)));
    EXPECT_NEAR(centre.x, 1000 * 0.25f, 2.f);

    // The output size must be given again: with the default 1920 by 1080 the click would be
    // converted through another letterbox than the picture's.
    w->click(rectOf(w->play).center(), 1000, 1000);
    EXPECT_EQ(w->menu->plays, 1) << "the click lands where the button is drawn";
}

} // namespace
