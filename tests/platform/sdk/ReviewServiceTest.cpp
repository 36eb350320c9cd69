/*
 * Follows a review flow from request to launch: the request hands the flow to a callback once the
 * engine advances, and launching the same flow twice finishes twice but shows one sheet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdkWorld.hpp"

using namespace sdk;

namespace {

TEST(SdkReview, AFlowIsRequestedThenLaunchedOnce) {
    sdk_test::SdkWorld world;
    ReviewService& review = world.sdks().review();
    std::optional<ReviewFlow> flow;
    review.requestReviewFlow([&](std::optional<ReviewFlow> f, std::optional<ReviewError> e) {
        EXPECT_FALSE(e);
        flow = f;
    });
    world.run(1);
    // Stops the test here, since the launches below dereference the optional.
    ASSERT_TRUE(flow);
    int finished = 0;
    review.launchReviewFlow(*flow, [&] { ++finished; });
    EXPECT_TRUE(review.isShowing());
    world.run(2);
    review.launchReviewFlow(*flow, [&] { ++finished; });
    world.run(1);
    EXPECT_EQ(finished, 2) << "both launches finish";
    EXPECT_EQ(review.sheetsShown(), 1) << "a flow shows its sheet once";

    // Comparing the whole list also proves the error came exactly once.
    review.setRequestsWork(false);
    std::vector<std::string> errors;
    review.requestReviewFlow([&](std::optional<ReviewFlow> f, std::optional<ReviewError> e) {
        EXPECT_FALSE(f);
        if (e) errors.push_back(e->message);
    });
    world.run(1);
    EXPECT_EQ(errors, std::vector<std::string>{"the store could not be reached"});
}

} // namespace
