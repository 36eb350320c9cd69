/*
 * Checks the bone search and the search for a model's arms on small trees built by hand, including
 * a root that matches itself, a missing bone and an empty handle.
 */
#include <gtest/gtest.h>

#include "roster/GloveTable.hpp"
#include "support/TestGame.hpp"

namespace {

using game::GloveTable;
using testing_support::TestGame;

TEST(GloveTable, TheSearchIsDepthFirstAndTakesTheFirstMatch) {
    TestGame g;
    auto root = g.engine().createObject("Root");
    // This deeper Bone is added before Root's own, so a breadth-first search would return the
    // other one.
    auto deep = root->addChild("A")->addChild("Bone");
    root->addChild("Bone");
    EXPECT_EQ(GloveTable::SearchHierarchyForBone(root, "Bone"), deep);
    EXPECT_EQ(GloveTable::SearchHierarchyForBone(root, "Root"), root);
    EXPECT_FALSE(GloveTable::SearchHierarchyForBone(root, "Missing"));
}

TEST(GloveTable, AModelWithoutForearmsCannotBeDressed) {
    TestGame g;
    auto model = g.engine().createObject("Bare");
    model->addChild("rig:Hips");
    EXPECT_THROW(GloveTable::findArms(model), std::runtime_error);
    EXPECT_THROW(GloveTable::findArms({}), std::runtime_error);
}

} // namespace
