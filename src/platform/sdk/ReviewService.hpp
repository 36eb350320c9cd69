#pragma once
// The store's in-app review: ask for a review flow, then launch it; the sheet stays up for a while
// and the store never tells whether the player rated.
#include <functional>
#include <optional>
#include <string>

namespace sdk {

class SdkContext;

struct ReviewFlow {
    int id = 0;
};

struct ReviewError {
    std::string message;
};

class ReviewService {
public:
    explicit ReviewService(SdkContext& context);

    void setRequestsWork(bool works) { requestsWork_ = works; }

    // Answers a flow, or an error.
    void requestReviewFlow(std::function<void(std::optional<ReviewFlow>, std::optional<ReviewError>)> done);
    // done runs once the sheet is gone; a flow launches once, later launches of it finish at once.
    void launchReviewFlow(const ReviewFlow& flow, std::function<void()> done);

    bool isShowing() const { return showing_; }
    int sheetsShown() const { return sheetsShown_; }

private:
    SdkContext& context_;
    bool requestsWork_;
    bool showing_ = false;
    int sheetsShown_ = 0;
    int nextFlow_ = 1;
    int lastLaunched_ = 0;
};

} // namespace sdk
