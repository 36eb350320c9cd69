/*
 * Checks that cloning an object tree redirects handles inside the tree to the copies, keeps
 * handles that lead outside it, and copies plain fields by value. It then follows a template from
 * its registered builder through loading, cloning and spawning. A wake counter shared by the whole
 * file shows when components come alive, and the fixture zeroes it before each test so that counts
 * do not leak between tests.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

int wakes = 0;

class Linker : public ComponentOf<Linker> {
public:
    Handle<Object> inside;
    Handle<Object> outside;
    Handle<Linker> sibling;
    std::vector<Handle<Object>> list;
    int value = 0;

    void onWake() override { ++wakes; }
    // Every handle field is handed to the remapper, the single one, the typed one and the list
    // alike. The plain int is not, as it needs no redirecting.
    void remapHandles(HandleRemap& r) override {
        r(inside);
        r(outside);
        r(sibling);
        r(list);
    }
};

class CloneTest : public ::testing::Test {
protected:
    void SetUp() override { wakes = 0; }
    std::unique_ptr<Engine> eng = testing_support::makeEngine();
};

TEST_F(CloneTest, InnerReferencesPointAtTheCopyAndOuterOnesAreKept) {
    auto world = eng->createObject("World");
    auto src = eng->createObject("Panel");
    auto button = src->addChild("Button");
    auto label = button->addChild("Label");
    auto a = src->add<Linker>();
    auto b = button->add<Linker>();
    a->inside = label;
    a->outside = world;
    a->sibling = b;
    // One target inside the tree and one outside in the same list, so each element has to be
    // remapped on its own.
    a->list = {button, world};
    a->value = 7;

    auto copy = eng->clone(src);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    auto ca = copy->get<Linker>();
    auto cButton = copy->findChild("Button");
    ASSERT_TRUE(ca && cButton);
    EXPECT_EQ(cButton->name(), "Button");  // only the root is renamed
    EXPECT_EQ(ca->value, 7);
    EXPECT_EQ(ca->inside, cButton->findChild("Label"));
    EXPECT_NE(ca->inside, label);
    EXPECT_EQ(ca->outside, world);
    EXPECT_EQ(ca->sibling, cButton->get<Linker>());
    EXPECT_EQ(ca->list[0], cButton);
    EXPECT_EQ(ca->list[1], world);
}

TEST_F(CloneTest, TemplatesStayOutsideScenesAndChangesReachLaterClones) {
    eng->registerTemplate("Menus/Shop", [](Object& root) {
        root.add<Linker>()->value = 1;
        root.addChild("Title");
    });
    auto t = eng->loadTemplate("Menus/Shop");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name(), "Shop");
    EXPECT_EQ(wakes, 0);                 // a template never wakes
    EXPECT_FALSE(eng->find("Shop"));     // nor sits in a scene
    EXPECT_EQ(eng->loadTemplate("Menus/Shop"), t);  // built once

    auto first = eng->clone(t);
    EXPECT_EQ(first->name(), "Shop(Clone)");
    EXPECT_EQ(first->templatePath(), "Menus/Shop");
    EXPECT_EQ(wakes, 1);
    // Changed after the first clone was made: the later spawn carries 5 while the first clone
    // keeps 1, so a clone shares no fields with its template.
    t->get<Linker>()->value = 5;
    auto second = eng->spawn("Menus/Shop");
    EXPECT_EQ(second->get<Linker>()->value, 5);
    EXPECT_EQ(first->get<Linker>()->value, 1);
}

TEST_F(CloneTest, UnknownTemplatePathGivesNullAndALogLine) {
    LogCapture log;
    EXPECT_FALSE(eng->loadTemplate("Menus/Nowhere"));
    EXPECT_FALSE(eng->spawn("menus/shop"));
    EXPECT_TRUE(log.contains("Menus/Nowhere"));
}

TEST_F(CloneTest, CloneUnderParentAndAtPlace) {
    auto parent = eng->createObject("Header");
    auto src = eng->createObject("Badge");
    // The position given is read back as the local one under the new parent, and the source stays
    // at the origin.
    auto copy = eng->clone(src, Vec3{1, 2, 3}, Quat{}, parent);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->localPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(src->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(parent->child(0), copy);
}

} // namespace
