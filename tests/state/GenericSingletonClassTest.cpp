/*
 * Checks that a manager exists only once: it is created on first request, found when already
 * placed, and kept when a later scene brings another copy. The tests share the static instance
 * handle, which outlives any single engine, so it is cleared around each test.
 */
#include <gtest/gtest.h>

#include "state/GenericSingletonClass.hpp"
#include "support/TestEngine.hpp"

namespace {

class TestManager : public engine::ComponentOf<TestManager, game::GenericSingletonClass<TestManager>> {
public:
    int id = 0;
};

class SingletonTest : public ::testing::Test {
protected:
    // The engine member is already built when this runs and still alive during TearDown, so the
    // handle never carries over from one test's engine to the next.
    void SetUp() override { TestManager::instance.reset(); }
    void TearDown() override { TestManager::instance.reset(); }
    std::unique_ptr<engine::Engine> eng = testing_support::makeEngine();
};

TEST_F(SingletonTest, InstanceCreatesOneNamedObjectAndKeepsReturningIt) {
    auto first = TestManager::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object().name(), "TestManager");
    EXPECT_EQ(first->object().space(), engine::Space::Persistent);
    EXPECT_EQ(TestManager::Instance(), first);
    // The count is taken after a step, so that an object queued for removal or a late second one
    // would show.
    eng->step();
    EXPECT_EQ(eng->findComponents<TestManager>().size(), 1u);
}

TEST_F(SingletonTest, ASecondCopyInALaterSceneDestroysItselfAndTheFirstStays) {
    // The ids tell the copies apart: 2 is the duplicate from the template, 1 the manager that was
    // there first and has to survive.
    eng->registerTemplate("Prefabs/Managers", [](engine::Object& root) { root.add<TestManager>()->id = 2; });
    eng->addScene("Managers", [](engine::Engine& e) { e.createObject("Managers")->add<TestManager>()->id = 1; });
    eng->addScene("MainMenu", [](engine::Engine& e) { e.spawn("Prefabs/Managers"); });
    eng->loadScene("Managers");
    auto first = TestManager::instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id, 1);

    eng->loadScene("MainMenu");
    auto copies = eng->findComponents<TestManager>();
    eng->step();
    EXPECT_TRUE(first);
    EXPECT_EQ(TestManager::instance, first);
    EXPECT_EQ(TestManager::Instance()->id, 1);
    EXPECT_EQ(eng->findComponents<TestManager>().size(), 1u);
}

TEST_F(SingletonTest, InstanceFindsAManagerAlreadyInTheScene) {
    auto placed = eng->createObject("Placed")->add<TestManager>();
    // An empty handle makes Instance search the scene; getting the placed component back shows
    // that it didn't create a second one.
    TestManager::instance.reset();  // as if found before it had recorded itself
    EXPECT_EQ(TestManager::Instance(), placed);
    // Its own wake again would meet itself recorded and must spare itself.
    placed->onWake();
    eng->step();
    EXPECT_TRUE(placed);
}

} // namespace
