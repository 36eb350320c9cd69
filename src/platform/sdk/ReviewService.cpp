/*
 * Acts out the store's review sheet: a request hands out a numbered flow or an error, and a launch
 * shows the sheet for a set time. Answers arrive through the context on a later frame, never
 * inside the call.
 */
#include "platform/sdk/ReviewService.hpp"

#include "platform/engine/Log.hpp"
#include "platform/sdk/CallRecorder.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

ReviewService::ReviewService(SdkContext& context, std::filesystem::path callLog)
    : context_(context),
      recorder_(std::make_unique<CallRecorder>("review", std::move(callLog))),
      requestsWork_(context.settings().script.reviewWorks) {}

// Defined here because the unique_ptr needs the complete CallRecorder to delete it.
ReviewService::~ReviewService() = default;

void ReviewService::requestReviewFlow(std::function<void(std::optional<ReviewFlow>, std::optional<ReviewError>)> done) {
    // Fixed at the time of the call, so a later setRequestsWork does not alter a request under
    // way.
    const bool works = requestsWork_;
    const int id = nextFlow_++;
    recorder_->record("requestReviewFlow", {{"works", works}}, context_.now());
    context_.post("review request", [works, id, done = std::move(done)] {
        if (!works) {
            engine::Log::info("review: request failed: the store could not be reached");
            notify("review request", done, std::optional<ReviewFlow>(),
                   std::optional<ReviewError>(ReviewError{"the store could not be reached"}));
            return;
        }
        notify("review request", done, std::optional<ReviewFlow>(ReviewFlow{id}), std::optional<ReviewError>());
    }, context_.timing().initSeconds);
}

void ReviewService::launchReviewFlow(const ReviewFlow& flow, std::function<void()> done) {
    // Only ids above the last launched one pass: after launching flow 3, flows 1 and 2 are spent
    // as well.
    if (flow.id <= 0 || flow.id <= lastLaunched_ || showing_) {
        // The store shows nothing for a spent or unknown flow, and says nothing about it either.
        engine::Log::debug("review: flow not shown");
        context_.post("review flow", [done = std::move(done)] { notify("review flow", done); });
        return;
    }
    lastLaunched_ = flow.id;
    recorder_->record("launchReviewFlow", {{"flow", flow.id}}, context_.now());
    showing_ = true;
    ++sheetsShown_;
    context_.post("review flow", [this, done = std::move(done)] {
        // Cleared before done runs, so done may launch another flow straight away.
        showing_ = false;
        notify("review flow", done);
    }, context_.timing().reviewSeconds);
}

} // namespace sdk
