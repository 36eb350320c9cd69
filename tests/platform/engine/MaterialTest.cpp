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
    copy->get<Renderer>()->material->mainTexture = "Ring3";
    EXPECT_EQ(ring->material->mainTexture, "Ring3");
    EXPECT_EQ(ring->describe(), "material RingMat (Ring3)");

    EXPECT_FALSE(SceneFog::current().enabled);
}

} // namespace
