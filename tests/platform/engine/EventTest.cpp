// The one event type: a component's subscriptions end with the component, not with a switch-off;
// a failing callee costs only itself; a raise runs on what was subscribed when it began; a cloned
// widget's event starts empty while its authored click list is copied.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// Hears the test's event through a member function and tells what it heard.
class Hearer : public ComponentOf<Hearer> {
public:
    std::vector<int> heard;
    void hear(int n) { heard.push_back(n); }
};

class Thrower : public ComponentOf<Thrower> {
public:
    void hear(int) { throw std::runtime_error("the thrower broke"); }
};

class EventTest : public ::testing::Test {
protected:
    Handle<Hearer> hearer(const std::string& name) { return eng->createObject(name)->add<Hearer>(); }

    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    Event<int> ping{"EventTest.ping"};
};

struct EndCase {
    const char* name;
    void (*end)(Hearer&);
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EventOwnerEnd : public EventTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EventOwnerEnd, AnEndedOwnerIsNeverCalledAgainAndItsEntriesGo) {
    auto kept = hearer("Kept");      // ends while a handle still keeps its fields readable
    auto other = hearer("Other");
    auto sentinel = std::make_shared<int>(0);
    ping.subscribe(*kept, &Hearer::hear);
    ping.subscribe(*kept, [sentinel, h = kept.get()](int n) { h->heard.push_back(-n); });
    ping.subscribe(*other, &Hearer::hear);
    {
        // One that nobody keeps: its memory goes with its object.
        auto gone = hearer("Gone");
        ping.subscribe(*gone, &Hearer::hear);
        gone->object().destroy();
    }
    ASSERT_EQ(ping.subscribers(), 4u);

    GetParam().end(*kept);
    ping.raise(1);  // a destroy takes effect at the end of the frame: until then it still hears
    eng->step();
    ping.raise(2);

    EXPECT_EQ(kept->heard, (std::vector<int>{1, -1}));
    EXPECT_EQ(other->heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(ping.subscribers(), 1u);
    EXPECT_EQ(sentinel.use_count(), 1) << "the callable of an ended owner is dropped, captures and all";
}

INSTANTIATE_TEST_SUITE_P(Table, EventOwnerEnd,
                         ::testing::Values(EndCase{"ObjectDestroyed", [](Hearer& h) { h.object().destroy(); }},
                                           EndCase{"ComponentDestroyed", [](Hearer& h) { h.destroy(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTest, AThrowingCalleeIsLoggedUnderTheEventsNameAndTheOthersStillRun) {
    auto first = hearer("First");
    auto thrower = eng->createObject("Thrower")->add<Thrower>();
    auto last = hearer("Last");
    std::vector<std::string> order;
    ping.subscribe(*first, &Hearer::hear);
    ping.subscribe(*thrower, &Thrower::hear);
    const auto breaks = ping.subscribe([](int) { throw std::runtime_error("a plain callee broke"); });
    ping.subscribe(*last, &Hearer::hear);

    LogCapture log;
    ping.raise(7);

    EXPECT_EQ(first->heard, std::vector<int>{7});
    EXPECT_EQ(last->heard, std::vector<int>{7});
    EXPECT_TRUE(log.contains("EventTest.ping -> Thrower: the thrower broke"));
    EXPECT_TRUE(log.contains("EventTest.ping: a plain callee broke"));
    EXPECT_EQ(ping.subscribers(), 4u) << "a callee that threw stays subscribed";
}

TEST_F(EventTest, ACalleeMaySubscribeAndUnsubscribeWhileTheEventRuns) {
    std::vector<std::string> calls;
    auto later = hearer("Later");
    Subscription self;
    Subscription added;
    self = ping.subscribe([&](int n) {
        calls.push_back("self " + std::to_string(n));
        self.reset();                     // ends itself,
        ping.unsubscribe(*later);         // a later subscriber,
        added = ping.subscribe([&](int m) { calls.push_back("added " + std::to_string(m)); });
        if (n == 1) ping.raise(2);        // and raises again inside the raise
    });
    ping.subscribe(*later, &Hearer::hear);

    ping.raise(1);
    // The inner raise already ran on the changed list; the outer one went on with its snapshot.
    EXPECT_EQ(calls, (std::vector<std::string>{"self 1", "added 2"}));
    EXPECT_EQ(later->heard, std::vector<int>{1});

    calls.clear();
    ping.raise(3);
    EXPECT_EQ(calls, std::vector<std::string>{"added 3"});
    EXPECT_EQ(later->heard, std::vector<int>{1});
    EXPECT_EQ(ping.subscribers(), 1u);
}

// Hears while enabled, as the game's overlays do.
class EnabledHearer : public ComponentOf<EnabledHearer> {
public:
    Event<int>* event = nullptr;
    std::vector<int> heard;
    void hear(int n) { heard.push_back(n); }
    void onEnabled() override { event->subscribe(*this, &EnabledHearer::hear); }
    void onDisabled() override { event->unsubscribe(*this); }
};

// Hears from show to hide, as the battle screen does; switching its object off ends nothing.
class ShownHearer : public ComponentOf<ShownHearer> {
public:
    Event<int>* event = nullptr;
    std::vector<int> heard;
    void hear(int n) { heard.push_back(n); }
    void show() { event->subscribe(*this, &ShownHearer::hear); }
    void hide() { event->unsubscribe(*this); }
};

TEST_F(EventTest, EnabledSubscriptionsFollowTheSwitchWhileShownOnesLastUntilHideOrDestroy) {
    auto overlayObject = eng->createObject("Overlay");
    overlayObject->setActive(false);
    auto overlay = overlayObject->add<EnabledHearer>();
    overlay->event = &ping;
    overlayObject->setActive(true);
    auto screen = eng->createObject("Screen")->add<ShownHearer>();
    screen->event = &ping;
    screen->show();

    ping.raise(1);
    overlay->object().setActive(false);
    screen->object().setActive(false);
    ping.raise(2);
    overlay->object().setActive(true);
    screen->object().setActive(true);
    ping.raise(3);
    EXPECT_EQ(overlay->heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(screen->heard, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ping.subscribers(), 2u) << "enabling again subscribes once";

    screen->hide();
    overlay->object().destroy();
    eng->step();
    ping.raise(4);
    EXPECT_EQ(overlay->heard, (std::vector<int>{1, 3}));
    EXPECT_EQ(screen->heard, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ping.subscribers(), 0u);
}

// A dialog that hears its own button in code besides the button's authored click list.
class Dialog : public ComponentOf<Dialog> {
public:
    std::vector<std::string> calls;
    void close() { calls.push_back("close"); }
    void okClicked() { calls.push_back("clicked"); }
    void onWake() override { okOf(object())->clicked.subscribe(*this, &Dialog::okClicked); }
    static Handle<Button> okOf(Object& dialog) { return dialog.findChild("Ok")->get<Button>(); }
    static void declareOperations(Operations<Dialog>& ops) { ops.add("close", &Dialog::close); }
};

TEST_F(EventTest, ACloneStartsWithNoSubscriptionsOfItsOriginalWhileItsClickListIsCopied) {
    auto root = eng->createObject("Dialog");
    root->setActive(false);
    auto dialog = root->add<Dialog>();
    root->addChild("Ok")->add<Button>()->addClick(dialog, "close");
    root->setActive(true);
    int heardInCode = 0;
    const auto test = Dialog::okOf(*root)->clicked.subscribe([&] { ++heardInCode; });
    ASSERT_EQ(Dialog::okOf(*root)->clicked.subscribers(), 2u);

    auto copyRoot = eng->clone(root);
    auto copy = copyRoot->get<Dialog>();
    const auto copyOk = Dialog::okOf(*copyRoot);
    EXPECT_EQ(copyOk->clicked.subscribers(), 1u) << "only the copy's own subscription, made as it woke";
    ASSERT_EQ(copyOk->click(), ClickResult::Clicked);

    EXPECT_EQ(copy->calls, (std::vector<std::string>{"close", "clicked"}));
    EXPECT_TRUE(dialog->calls.empty());
    EXPECT_EQ(heardInCode, 0);
}

} // namespace
