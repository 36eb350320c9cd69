/*
 * Runs the store's rating flow as one routine with two waits: it requests a flow, waits for the
 * answer, launches that flow and waits for it to end. The store's callbacks only write into a
 * shared progress record, and the routine reads it and makes the decisions. A missing service, an
 * error or an answer without a flow ends the routine before anything is launched.
 */
#include "monetisation/InappReviewManager.hpp"

#include <memory>
#include <optional>

#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

// What the store's answers leave for the routine to read on its next frame.
struct ReviewProgress {
    bool requestDone = false;
    std::optional<sdk::ReviewFlow> flow;
    std::optional<sdk::ReviewError> error;
    bool launchDone = false;
};

} // namespace

void InappReviewManager::declareOperations(engine::Operations<InappReviewManager>& ops) {
    ops.add("showRateMenu", &InappReviewManager::showRateMenu);
}

void InappReviewManager::showRateMenu() { startRoutine(reviewRoutine(), "InappReviewManager.showRateMenu"); }

engine::Routine InappReviewManager::reviewRoutine() {
    co_await engine::realSeconds(0.1);
    if (!sdk::Sdks::exists()) {
        engine::Log::warning("InappReviewManager.showRateMenu: no store review service in this run");
        co_return;
    }
    // Shared ownership: the callbacks hold their own copy, so an answer that comes after the
    // routine has gone still writes into a live record.
    auto progress = std::make_shared<ReviewProgress>();
    sdk::Sdks::current().review().requestReviewFlow(
        [progress](std::optional<sdk::ReviewFlow> flow, std::optional<sdk::ReviewError> error) {
            progress->flow = flow;
            progress->error = std::move(error);
            // Set last, so the wait cannot end before flow and error are filled in.
            progress->requestDone = true;
        });
    // The frame holds `progress` while the routine waits; the wait only needs to look at it.
    const ReviewProgress* seen = progress.get();
    co_await engine::until([seen] { return seen->requestDone; });
    if (progress->error || !progress->flow) {
        engine::Log::info("InappReviewManager.showRateMenu: review request failed: " +
                          (progress->error ? progress->error->message : std::string("no flow")));
        co_return;
    }
    // Checked again because the services may have gone while the routine waited.
    if (!sdk::Sdks::exists()) co_return;
    sdk::Sdks::current().review().launchReviewFlow(*progress->flow, [progress] { progress->launchDone = true; });
    co_await engine::until([seen] { return seen->launchDone; });
}

} // namespace game
