/*
 * Runs timed changes of position, scale, rotation, alpha, fill and plain values on the engine's
 * clock and checks where they stand midway and at the end. A tween is started through the tweens
 * system, shaped by chained calls for easing, delay, loops and callbacks, and then moved on by
 * advancing the engine. Midway checks allow a tolerance because time passes in frames, while
 * finished tweens must land on their target.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/Engine.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

class Blood : public ComponentOf<Blood> {
public:
    int hidden = 0;
    void hideOwnPlayerBoold() { ++hidden; }
    // The registered string must match, letter for letter, the one a tween is given to call on
    // completion.
    static void declareOperations(Operations<Blood>& ops) { ops.add("hideOwnPlayerBoold", &Blood::hideOwnPlayerBoold); }
};

class TweenTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    Tweens& tweens = eng->system<Tweens>();
};

TEST_F(TweenTest, AnUnscaledTweenRunsAtTimeScaleZeroAndAScaledOneStandsStill) {
    auto a = eng->createObject("Unscaled");
    auto b = eng->createObject("Scaled");
    // The two tweens differ only in `unscaled`, so a difference in movement can come from nothing
    // else.
    tweens.move(a, {10.f, 0.f, 0.f}, 1.f).ease(Ease::Linear).unscaled();
    tweens.move(b, {10.f, 0.f, 0.f}, 1.f).ease(Ease::Linear);
    eng->clock().setTimeScale(0);
    eng->advance(0.5);
    EXPECT_NEAR(a->localPosition().x, 5.f, 0.2f);
    EXPECT_EQ(b->localPosition().x, 0.f);
    // At 1.5 s the unscaled tween is past its 1 s: it sits exactly on the target and is no longer
    // counted. The scaled one has seen no time pass and stays active.
    eng->advance(1.0);
    EXPECT_EQ(a->localPosition().x, 10.f);
    EXPECT_EQ(tweens.activeCount(a), 0);
    EXPECT_EQ(tweens.activeCount(b), 1);
}

TEST_F(TweenTest, KillingOrDestroyingATargetKillsItsTweensWithoutCompletion) {
    auto a = eng->createObject("A");
    auto b = eng->createObject("B");
    int completions = 0;
    tweens.scale(a, {2.f, 2.f, 2.f}, 1.f).onComplete([&] { ++completions; });
    tweens.rotate(a, {0.f, 90.f, 0.f}, 1.f).onComplete([&] { ++completions; });
    auto onB = tweens.move(b, {1.f, 0.f, 0.f}, 1.f).onComplete([&] { ++completions; });
    // A value tween moves no object of its own, so b is passed as its owner; that is what ends it
    // when b is destroyed.
    auto owned = tweens.value(0.f, 1.f, 1.f, [](float) {}, b);
    eng->step();
    // The count returned covers the scale and the rotation on a. The two tweens tied to b are left
    // for its destruction to end.
    EXPECT_EQ(tweens.kill(a), 2);
    b->destroy();
    eng->advance(2.0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(onB.active());
    EXPECT_FALSE(owned.active());
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, FadeWithDelayCallsItsCompletionOperationByName) {
    auto hud = eng->createObject("Hud");
    auto blood = hud->add<Blood>();
    auto overlay = hud->addChild("ownPlayerBlood");
    auto image = overlay->add<Image>("blood");
    image->color.a = 0.f;
    // The 0.2 s delay and the 0.7 s fade end at 0.9 s, so 0.15 s falls inside the delay and the
    // full 1.0 s lies past the completion call.
    auto t = tweens.fade(overlay, 0.5f, 0.7f).delay(0.2f).onCompleteCall(hud, "hideOwnPlayerBoold");
    eng->advance(0.15);
    EXPECT_EQ(image->color.a, 0.f);  // still in its delay
    eng->advance(0.85);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_EQ(blood->hidden, 1);
    EXPECT_TRUE(t.completed());

    // A group takes the fade before an image.
    auto group = overlay->add<AlphaGroup>();
    // With a duration of zero the fade is finished after a single step.
    tweens.fade(overlay, 0.f, 0.f);
    eng->step();
    EXPECT_EQ(group->alpha, 0.f);
}

TEST_F(TweenTest, FillAndCountReportEveryStepAndYoyoLoopsComeBack) {
    auto bar = eng->createObject("Bar")->add<Image>("fill");
    bar->fillMethod = Image::Fill::Horizontal;
    bar->setFillAmount(0.f);
    std::vector<int> percents;
    tweens.fill(bar, 0.5f, 2.f).ease(Ease::Linear).onUpdate([&] {
        percents.push_back(math::roundHalfToEven(bar->fillAmount() * 100.f));
    });
    eng->advance(2.1);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.5f);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 50);
    // Rounding can give the same percentage on neighbouring frames, and sorted order allows such
    // repeats; only a step backwards would fail.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));

    auto label = eng->createObject("Coins")->add<Text>("0");
    std::vector<int> counted;
    // The label's object is passed as owner, tying the count to the object whose text the callback
    // writes.
    tweens.count(0, 10, 1.f, [&](int n) { counted.push_back(n); label->text = std::to_string(n); }, label->objectHandle())
        .ease(Ease::Linear);
    eng->advance(1.1);
    EXPECT_EQ(label->text, "10");
    // `adjacent_find` returns the end when no two neighbours are equal, so the callback was never
    // given the same number twice in a row.
    EXPECT_EQ(std::adjacent_find(counted.begin(), counted.end()), counted.end());  // only changes

    auto swing = eng->createObject("Swing");
    // Two loops of 0.5 s make one trip out and one back. The first check falls at the turning
    // point, and 1.1 s in total is past the end, with the object home at 0.
    auto yoyo = tweens.move(swing, {4.f, 0.f, 0.f}, 0.5f).ease(Ease::Linear).loops(2, LoopType::Yoyo);
    eng->advance(0.5);
    EXPECT_NEAR(swing->localPosition().x, 4.f, 0.2f);
    eng->advance(0.6);
    EXPECT_EQ(swing->localPosition().x, 0.f);
    EXPECT_FALSE(yoyo.active());
}

TEST_F(TweenTest, EaseNamesReadTheWayComponentsSpellThem) {
    EXPECT_EQ(easeFromName("easeInOutQuad"), Ease::InOutQuad);
    EXPECT_EQ(easeFromName("linear"), Ease::Linear);
    EXPECT_EQ(easeFromName("EaseOutBounce"), Ease::OutBounce);
    // An unknown name gives an empty result and not some default curve, so callers have to check
    // it.
    EXPECT_FALSE(easeFromName("wobbly"));
    // The circular ease-out covers most of its way early: a wheel that slows to a stop.
    EXPECT_EQ(easeFromName("easeOutCirc"), Ease::OutCirc);
    // The curve is the square root of 1 - (t - 1)²; at 0.5 that is the root of 0.75.
    EXPECT_NEAR(applyEase(Ease::OutCirc, 0.5f), 0.8660254f, 1e-5f);
    // Curves such as OutBack and OutElastic overshoot on the way, yet they too must start at 0 and
    // end at 1.
    for (Ease e : {Ease::Linear, Ease::InOutQuad, Ease::OutBack, Ease::OutBounce, Ease::OutElastic, Ease::InOutExpo, Ease::OutCirc}) {
        EXPECT_NEAR(applyEase(e, 0.f), 0.f, 1e-5f);
        EXPECT_NEAR(applyEase(e, 1.f), 1.f, 1e-5f);
    }
}

} // namespace

namespace {

TEST_F(TweenTest, ATurnGoesTheLongWayWhereARotationTakesTheShortOne) {
    auto wheel = eng->createObject("Wheel");
    auto dial = eng->createObject("Dial");
    // 3650 is ten full turns plus 50 degrees. Halfway, the turn stands at 1825, five turns and 25
    // degrees, while the rotation heads for the equivalent 50 and stands at 25.
    tweens.turn(wheel, {0.f, 0.f, 3650.f}, 1.f).ease(Ease::Linear);
    tweens.rotate(dial, {0.f, 0.f, 3650.f}, 1.f).ease(Ease::Linear);
    eng->advance(0.5);
    EXPECT_NEAR(wheel->localEulerAngles().z, 1825.f, 40.f);  // five turns in
    EXPECT_NEAR(dial->localEulerAngles().z, 25.f, 2.f);      // halfway to 50 the short way
    eng->advance(0.6);
    // The final angle is kept as given and is not reduced to 50.
    EXPECT_EQ(wheel->localEulerAngles().z, 3650.f);
}

} // namespace
