/*
 * Checks the widgets without drawing anything: layout, alpha, clicks, value limits, scrolling and
 * canvas scaling are read back as numbers and recorded calls. Click and change lists name a target
 * and an operation, and a small recording component on the receiving end shows what arrived and in
 * which order. Several tests clone a tree to see that references inside it lead into the copy.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/CanvasScaler.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/engine/ui/Scrollbar.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/engine/ui/Toggle.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Offers one operation without an argument, one taking an int and one taking a string, and records
// them in a single list, so both the order and the value passed can be compared.
class Screen : public ComponentOf<Screen> {
public:
    std::vector<std::string> calls;
    void close() { calls.push_back("close"); }
    void pick(int i) { calls.push_back("pick " + std::to_string(i)); }
    void named(const std::string& s) { calls.push_back("named " + s); }
    static void declareOperations(Operations<Screen>& ops) {
        ops.add("close", &Screen::close);
        ops.add("pick", &Screen::pick);
        ops.add("named", &Screen::named);
    }
};

class UiTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
};

TEST_F(UiTest, RectsLayOutOnTheReferenceCanvas) {
    auto canvas = eng->createObject("Canvas");
    canvas->add<Canvas>();
    auto panel = canvas->addChild("Panel");
    auto box = panel->add<RectBox>();
    box->stretch();
    // On the 1920 × 1080 canvas this leaves 1720 × 980, and the centred box starts at 100, 50.
    box->sizeDelta = {-200.f, -100.f};  // 100 px margin left and right, 50 top and bottom
    auto coin = panel->addChild("Coin");
    auto c = coin->add<RectBox>(Vec2{1.f, 1.f}, Vec2{80.f, 40.f});  // top right corner of the panel
    // With its pivot at the top right, the coin's own corner is what gets placed: 10 in from the
    // panel's corner at 1820, 1030. Its lower left corner is then 1730, 980, as y grows upwards.
    c->pivot = {1.f, 1.f};
    c->setAnchoredPosition({-10.f, -10.f});

    EXPECT_EQ(box->canvasRect(), (Rect{100.f, 50.f, 1720.f, 980.f}));
    EXPECT_EQ(c->canvasRect(), (Rect{1820.f - 10.f - 80.f, 1030.f - 10.f - 40.f, 80.f, 40.f}));
    // The anchored position is the object's local position, so transform moves move the widget.
    coin->setLocalPosition({-20.f, -10.f, 0.f});
    EXPECT_EQ(c->canvasRect().x, 1820.f - 20.f - 80.f);
}

TEST_F(UiTest, AlphaGroupsMultiplyAndBlockInteractionBelowThem) {
    auto root = eng->createObject("Pad");
    auto group = root->add<AlphaGroup>();
    auto inner = root->addChild("Buttons");
    auto innerGroup = inner->add<AlphaGroup>();
    auto button = inner->addChild("Punch");
    group->alpha = 0.5f;
    innerGroup->alpha = 0.5f;
    // Both groups count, 0.5 × 0.5. Once the inner one ignores its parents, only its own 0.5
    // remains.
    EXPECT_FLOAT_EQ(AlphaGroup::effectiveAlpha(*button), 0.25f);
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(AlphaGroup::effectiveAlpha(*button), 0.5f);
    EXPECT_TRUE(AlphaGroup::allowsInteraction(*button));
    // Put back first, so that the outer group again has a say over the button when it is made
    // non-interactable.
    innerGroup->ignoreParentGroups = false;
    group->interactable = false;
    EXPECT_FALSE(AlphaGroup::allowsInteraction(*button));
}

TEST_F(UiTest, AButtonsClickListSurvivesCloningAndPointsIntoTheCopy) {
    auto screen = eng->createObject("Dialog");
    auto owner = screen->add<Screen>();
    auto outside = eng->createObject("Elsewhere")->add<Screen>();
    auto ok = screen->addChild("Ok")->add<Button>();
    ok->addClick(owner, "close");
    ok->addClick(outside, "pick", 3);
    // Here the target is the object and not a component, and the call still reaches the `Screen`
    // on it.
    ok->addClick(screen, "named", std::string("x"));
    int listened = 0;
    const auto heard = ok->clicked.subscribe([&] { ++listened; });

    auto copy = eng->clone(screen);
    auto copyOwner = copy->get<Screen>();
    // One click on the copy tests both kinds of reference: the targets inside the dialog now lead
    // to the copy's own screen, and the original's list stays empty.
    ASSERT_EQ(copy->findChild("Ok")->get<Button>()->click(), ClickResult::Clicked);
    EXPECT_EQ(copyOwner->calls, (std::vector<std::string>{"close", "named x"}));
    EXPECT_EQ(outside->calls, (std::vector<std::string>{"pick 3"}));  // outside the tree: kept
    EXPECT_TRUE(owner->calls.empty());
    EXPECT_EQ(listened, 0);  // subscribers in code stay with the original
    ok->click();
    EXPECT_EQ(listened, 1);
}

TEST_F(UiTest, AFailingTargetIsLoggedAndTheNextOneStillRuns) {
    auto screen = eng->createObject("Dialog");
    auto owner = screen->add<Screen>();
    auto b = screen->add<Button>();
    // No operation of this name is declared, so the call fails. It comes first in the list to show
    // that the entry after it still runs and that the click still counts.
    b->addClick(owner, "vanish");
    b->addClick(owner, "close");
    LogCapture log;
    EXPECT_EQ(b->click(), ClickResult::Clicked);
    EXPECT_TRUE(log.contains("vanish"));
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"close"}));
}

TEST_F(UiTest, ValueWidgetsClampAndNotify) {
    auto o = eng->createObject("Widgets");
    auto slider = o->addChild("Slider")->add<Slider>();
    slider->maxValue = 10.f;
    std::vector<float> seen;
    const auto heard = slider->changed.subscribe([&](float v) { seen.push_back(v); });
    // Clamped to the maximum of 10 before subscribers are told, which is why the next call finds
    // the value unchanged.
    slider->setValue(12.f);
    slider->setValue(10.f);  // no change, no call
    EXPECT_EQ(seen, (std::vector<float>{10.f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.f);

    auto image = o->addChild("Bar")->add<Image>("bar");
    image->setFillAmount(1.7f);
    EXPECT_EQ(image->fillAmount(), 1.f);
    // NaN compares false with both limits, so a plain clamp would let it through; the image takes
    // it as empty.
    image->setFillAmount(std::nanf(""));
    EXPECT_EQ(image->fillAmount(), 0.f);

    auto owner = o->add<Screen>();
    auto toggle = o->addChild("Sound")->add<Toggle>();
    // The entry carries no argument of its own, so the toggle's new state is passed on, and on
    // arrives at the int operation as 1.
    toggle->onChange.push_back({owner, {}, "pick", {}});
    EXPECT_EQ(toggle->click(), ClickResult::Clicked);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"pick 1"}));

    auto field = o->addChild("Name")->add<InputField>();
    field->characterLimit = 3;
    field->onEndEdit.push_back({owner, {}, "named", {}});
    // Cut to three characters before the end-of-edit entry runs, so the listener gets the
    // shortened text.
    EXPECT_EQ(field->type("Aikoé"), ClickResult::Clicked);
    EXPECT_EQ(field->text(), "Aik");
    EXPECT_EQ(owner->calls.back(), "named Aik");
    field->characterLimit = 5;
    // Six characters are cut to five. The é takes two bytes in UTF-8, so a limit of five bytes
    // would have split it.
    field->setText("Aikoé!");
    EXPECT_EQ(field->text(), "Aikoé");  // counted in characters, not bytes
}

TEST_F(UiTest, ScrollViewMovesItsContentAndBar) {
    auto view = eng->createObject("Scores");
    view->add<RectBox>(Vec2{0.5f, 0.5f}, Vec2{400.f, 300.f});
    auto content = view->addChild("Content");
    content->add<RectBox>(Vec2{0.5f, 0.5f}, Vec2{400.f, 900.f});
    auto bar = view->addChild("Bar")->add<Scrollbar>();
    auto sv = view->add<ScrollView>();
    sv->content = content;
    sv->verticalBar = bar;
    // The range is how far the content exceeds the view: 900 - 300 = 600 in height and nothing in
    // width.
    EXPECT_EQ(sv->scrollRange(), (Vec2{0.f, 600.f}));
    // Setting the position moves content and bar together: the content goes up by its whole range
    // while the bar drops to 0.
    sv->setNormalizedPosition({0.f, 0.f});  // the bottom
    EXPECT_FLOAT_EQ(content->localPosition().y, 600.f);
    EXPECT_FLOAT_EQ(bar->value(), 0.f);

    auto copy = eng->clone(view);
    // The copy must scroll its own content; a handle still leading to the source would move the
    // wrong row.
    EXPECT_EQ(copy->get<ScrollView>()->content, copy->findChild("Content"));
}

TEST_F(UiTest, CanvasScalerSwitchesWithItsEnabledFlag) {
    auto canvas = eng->createObject("Canvas");
    canvas->setTag("Canvas");
    canvas->add<Canvas>();
    auto scaler = canvas->add<CanvasScaler>();
    // A match of 1 follows height alone, so 1080 gives 1 although 2400 is wider than the
    // reference, and 540 gives 0.5.
    scaler->matchWidthOrHeight = 1.f;
    EXPECT_FLOAT_EQ(scaler->scaleFor({2400.f, 1080.f}), 1.f);
    EXPECT_FLOAT_EQ(scaler->scaleFor({960.f, 540.f}), 0.5f);
    // Reached through the tag, this is the same scaler as above; disabled, it returns 1 whatever
    // the screen size.
    eng->findWithTag("Canvas")->get<CanvasScaler>()->setEnabled(false);
    EXPECT_FLOAT_EQ(scaler->scaleFor({960.f, 540.f}), 1.f);
    // The lookup climbs past a parent without a canvas to the one two levels up.
    EXPECT_EQ(Canvas::of(*canvas->addChild("Deep")->addChild("Deeper")), canvas->get<Canvas>());
}

} // namespace
