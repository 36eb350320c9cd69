#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/engine/ui/Button.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

class Badge;

// A screen owns its badge and its close button; both point back at the screen, which the rule
// makes weak (the button through its click list).
class Screen : public ComponentOf<Screen> {
public:
    Handle<Badge> badge;
    Handle<Button> close;
    void remapHandles(HandleRemap& r) override;
};

class Badge : public ComponentOf<Badge> {
public:
    WeakHandle<Screen> screen;
    WeakHandle<Object> root;     // up to the screen's object
    WeakHandle<Object> world;    // a peer outside the tree
    WeakHandle<Object> gone;     // a peer destroyed before the copy is made
    std::vector<WeakHandle<Object>> marks;
    Handle<Screen> strongScreen;  // what the rule forbids, to show what it costs

    void remapHandles(HandleRemap& r) override {
        r(screen);
        r(root);
        r(world);
        r(gone);
        r(marks);
        r(strongScreen);
    }
};

void Screen::remapHandles(HandleRemap& r) {
    r(badge);
    r(close);
}

class WeakReferenceTest : public ::testing::Test {
protected:
    // A "Menu" root with its screen and a "Badge" child pointing back at it.
    void build() {
        menu = eng->createObject("Menu");
        badgeObject = menu->addChild("Badge");
        screen = menu->add<Screen>();
        badge = badgeObject->add<Badge>();
        screen->badge = badge;
        badge->screen = screen;
        badge->root = menu;
        screen->close = badgeObject->add<Button>();
        screen->close->addClick(screen, "close");
    }
    // Destroys both objects, runs the frame that takes them and lets go of the test's own handles.
    void destroyAndDrop() {
        badgeObject->destroy();
        menu->destroy();
        eng->step();
        menu.reset();
        badgeObject.reset();
        screen.reset();
        badge.reset();
    }

    std::unique_ptr<Engine> eng = testing_support::makeEngine();
    Handle<Object> menu, badgeObject;
    Handle<Screen> screen;
    Handle<Badge> badge;
};

TEST_F(WeakReferenceTest, APairPointingAtEachOtherIsFreedOnceBothObjectsAreDestroyed) {
    build();
    ASSERT_TRUE(badge->screen);
    EXPECT_EQ(badge->screen, screen);
    const std::weak_ptr<Screen> screenMemory = screen.shared();
    const std::weak_ptr<Badge> badgeMemory = badge.shared();
    const std::weak_ptr<Button> buttonMemory = screen->close.shared();

    destroyAndDrop();
    EXPECT_TRUE(screenMemory.expired());
    EXPECT_TRUE(badgeMemory.expired());
    EXPECT_TRUE(buttonMemory.expired());
}

TEST_F(WeakReferenceTest, AStrongBackReferenceKeepsThePairAliveForEver) {
    build();
    badge->strongScreen = screen;
    const std::weak_ptr<Screen> screenMemory = screen.shared();
    const std::weak_ptr<Badge> badgeMemory = badge.shared();

    destroyAndDrop();
    EXPECT_FALSE(screenMemory.expired());
    EXPECT_FALSE(badgeMemory.expired());
    // Break the loop by hand so this test leaks nothing itself.
    badgeMemory.lock()->strongScreen.reset();
    EXPECT_TRUE(screenMemory.expired());
    EXPECT_TRUE(badgeMemory.expired());
}

TEST_F(WeakReferenceTest, AWeakReferenceReadsAbsentOnceItsTargetIsDestroyedOrFreed) {
    build();
    auto peer = eng->createObject("Peer");
    badge->world = peer;
    peer->destroy();
    eng->step();
    EXPECT_FALSE(badge->world);  // destroyed, still in memory through `peer`
    EXPECT_TRUE(badge->world.assigned());
    EXPECT_EQ(badge->world->name(), "Peer");
    peer.reset();
    EXPECT_FALSE(badge->world);
    EXPECT_TRUE(badge->world.assigned());
    EXPECT_THROW(badge->world->name(), NullHandleError);
    EXPECT_FALSE(WeakHandle<Object>().assigned());
}

TEST_F(WeakReferenceTest, ACloneLooksInsideItselfAndKeepsWhatLiesOutside) {
    // The source is a live tree, then the same tree built as a template.
    for (const bool fromTemplate : {false, true}) {
        SCOPED_TRACE(fromTemplate ? "template" : "live object");
        auto world = eng->createObject("World");
        auto departed = eng->createObject("Departed");
        const auto wire = [&](Object& root) {
            auto s = root.add<Screen>();
            auto markA = root.addChild("MarkA");
            auto b = root.addChild("Badge")->add<Badge>();
            s->badge = b;
            b->screen = s;
            b->root = root.handle();
            b->world = world;
            b->gone = departed;
            b->marks = {markA, world};
        };
        Handle<Object> source;
        if (fromTemplate) {
            eng->registerTemplate("Menus/Menu", [&](Object& root) { wire(root); });
            source = eng->loadTemplate("Menus/Menu");
        } else {
            source = eng->createObject("Menu");
            wire(*source);
        }
        ASSERT_TRUE(source);
        departed->destroy();
        eng->step();
        departed.reset();

        auto copy = eng->clone(source);
        ASSERT_TRUE(copy);
        auto copyScreen = copy->get<Screen>();
        auto copyBadge = copy->findChild("Badge")->get<Badge>();
        ASSERT_TRUE(copyScreen && copyBadge);
        EXPECT_EQ(copyScreen->badge, copyBadge);
        EXPECT_EQ(copyBadge->screen, copyScreen);
        EXPECT_FALSE(copyBadge->screen == source->get<Screen>());
        EXPECT_EQ(copyBadge->root, copy);
        EXPECT_EQ(copyBadge->world, world);
        EXPECT_FALSE(copyBadge->gone);
        ASSERT_EQ(copyBadge->marks.size(), 2u);
        EXPECT_EQ(copyBadge->marks[0], copy->findChild("MarkA"));
        EXPECT_EQ(copyBadge->marks[1], world);
        // The source still points at itself.
        EXPECT_EQ(source->findChild("Badge")->get<Badge>()->screen, source->get<Screen>());
    }
}

} // namespace
