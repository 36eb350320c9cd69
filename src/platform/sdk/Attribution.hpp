#pragma once
// The mobile attribution service: it receives ad revenue and purchases. It configures itself from
// its settings record (attribution.appToken, attribution.environment); every report is recorded
// with its arguments, and one made without a token is recorded as not delivered.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>


namespace sdk {

class CallRecorder;
class SdkContext;

using TextParams = std::vector<std::pair<std::string, std::string>>;

struct AdRevenueReport {
    std::string monetisingNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0;
    TextParams params;
};

struct PurchaseReport {
    std::string productId;
    std::string price;  // decimal text, as the store gave it
    std::string currency;
    std::string transactionId;
    TextParams params;
};

enum class VerificationResult { Passed, Failed, Unknown };

class Attribution {
public:
    Attribution(SdkContext& context, std::filesystem::path callLog);
    ~Attribution();

    void trackAdRevenue(const AdRevenueReport& report);
    // The service checks the purchase and answers later; nothing needs to listen.
    void verifyAndTrackPurchase(const PurchaseReport& report, std::function<void(VerificationResult)> answer = {});

    bool isConfigured() const { return configured_; }
    const CallRecorder& recorder() const { return *recorder_; }

private:
    SdkContext& context_;
    std::unique_ptr<CallRecorder> recorder_;  // behind a pointer: its JSON stays out of this header
    bool configured_ = false;
};

} // namespace sdk
