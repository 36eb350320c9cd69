#pragma once
// The store's in-app review: ask for a review flow, then launch it; the sheet stays up for a while
// and the store never tells whether the player rated. Each request and each sheet shown is noted in
// a call log ("review.jsonl" in the data directory) for tests and scripts to read.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sdk {

class CallRecorder;
class SdkContext;

struct ReviewFlow {
    int id = 0;
};

struct ReviewError {
    std::string message;
};

class ReviewService {
public:
    // callLog empty: calls are kept in memory only.
    explicit ReviewService(SdkContext& context, std::filesystem::path callLog = {});
    ~ReviewService();
    ReviewService(const ReviewService&) = delete;
    ReviewService& operator=(const ReviewService&) = delete;

    void setRequestsWork(bool works) { requestsWork_ = works; }

    // Answers a flow, or an error.
    void requestReviewFlow(std::function<void(std::optional<ReviewFlow>, std::optional<ReviewError>)> done);
    // done runs once the sheet is gone; a flow launches once, later launches of it finish at once.
    void launchReviewFlow(const ReviewFlow& flow, std::function<void()> done);

    bool isShowing() const { return showing_; }
    int sheetsShown() const { return sheetsShown_; }
    const CallRecorder& recorder() const { return *recorder_; }

private:
    SdkContext& context_;
    std::unique_ptr<CallRecorder> recorder_;  // behind a pointer: its JSON stays out of this header
    bool requestsWork_;
    bool showing_ = false;
    int sheetsShown_ = 0;
    int nextFlow_ = 1;
    int lastLaunched_ = 0;
};

} // namespace sdk
