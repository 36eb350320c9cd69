/*
 * Checks that a cloned renderer shares its material with the original, that a renderer's materials
 * are numbered as one list, and that the centre of its bounds follows the parent's position,
 * rotation and scale.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SceneFog.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

TEST(MaterialTest, CopiesOfAModelShareItsMaterialAndTheFogStartsOff) {
    auto eng = testing_support::makeEngine();
    auto model = eng->createObject("Ring");
    auto ring = model->add<Renderer>();
    ring->material = Material::make("RingMat", "Ring0");
    auto copy = eng->clone(model);
    // Written through the copy and read through the original: cloning copies the reference to the
    // material, not the material.
    copy->get<Renderer>()->material->mainTexture = "Ring3";
    EXPECT_EQ(ring->material->mainTexture, "Ring3");
    EXPECT_EQ(ring->describe(), "material RingMat (Ring3)");

    EXPECT_FALSE(SceneFog::current().enabled);
}

TEST(MaterialTest, TheListCountsFromTheFirstMaterialAndTheBoundsFollowTheObject) {
    auto eng = testing_support::makeEngine();
    auto holder = eng->createObject("Holder");
    holder->setPosition({1.f, 0.f, 0.f});
    holder->setEulerAngles({0.f, 90.f, 0.f});
    holder->setLocalScale({2.f, 2.f, 2.f});
    auto part = holder->addChild("Part");
    auto renderer = part->add<Renderer>();
    renderer->material = Material::make("Wood");
    renderer->overMaterials.push_back(Material::make("Crack"));

    // Index 0 is the main material and overMaterials follow from 1, so Crack is at 1. An index
    // past the end gives null.
    EXPECT_EQ(renderer->materialCount(), 2u);
    EXPECT_EQ(renderer->materialAt(1)->name, "Crack");
    EXPECT_EQ(renderer->materialAt(2), nullptr);

    // With no offset the centre is the part's own position, which is the holder's.
    const Vec3 centred = renderer->boundsCentre();
    EXPECT_NEAR(centred.x, 1.f, 1e-5f);
    // A mesh one unit along its own x, turned a quarter about y and doubled: two units along -z.
    renderer->boundsOffset = {1.f, 0.f, 0.f};
    const Vec3 off = renderer->boundsCentre();
    EXPECT_NEAR(off.x, 1.f, 1e-4f);
    EXPECT_NEAR(off.z, -2.f, 1e-4f);
}

} // namespace
