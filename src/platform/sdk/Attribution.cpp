/*
 * Records ad revenue and purchases, marking each report with whether an app token was configured.
 * The token is looked up once, in the constructor, and that result holds for the object's whole
 * life. Purchases also get a verification result, which is worked out at the call and handed over
 * later through the context.
 */
#include "platform/sdk/Attribution.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/CallRecorder.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

namespace {

nlohmann::ordered_json toJson(const TextParams& params) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // A key given twice keeps its last value, since the second assignment overwrites the first.
    for (const auto& [key, value] : params) out[key] = value;
    return out;
}

} // namespace

Attribution::Attribution(SdkContext& context, std::filesystem::path callLog)
    : context_(context), recorder_(std::make_unique<CallRecorder>("attribution", std::move(callLog))) {
    // A settings read that throws is logged and leaves configured_ false, so the object is still
    // built and goes on recording.
    try {
        configured_ = !context.engine().settings().textOr("attribution.appToken", "").empty();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("attribution: ") + e.what());
    }
    if (!configured_) engine::Log::warning("attribution: no app token in the settings; reports are not delivered");
}

Attribution::~Attribution() = default;

void Attribution::trackAdRevenue(const AdRevenueReport& r) {
    recorder_->record("adRevenue",
                     {{"monetisingNetwork", r.monetisingNetwork},
                      {"mediationNetwork", r.mediationNetwork},
                      {"currency", r.currency},
                      {"revenue", r.revenue},
                      {"params", toJson(r.params)},
                      {"delivered", configured_}},
                     context_.now());
}

void Attribution::verifyAndTrackPurchase(const PurchaseReport& r, std::function<void(VerificationResult)> answer) {
    recorder_->record("purchase",
                     {{"productId", r.productId},
                      {"price", r.price},
                      {"currency", r.currency},
                      {"transactionId", r.transactionId},
                      {"params", toJson(r.params)},
                      {"delivered", configured_}},
                     context_.now());
    VerificationResult result = VerificationResult::Passed;
    // The missing token is tested first: without one, a purchase with an empty productId answers
    // Unknown, not Failed. With a token, only the two ids are looked at, so an empty price still
    // passes.
    if (!configured_) result = VerificationResult::Unknown;
    else if (r.productId.empty() || r.transactionId.empty()) result = VerificationResult::Failed;
    // The task carries the finished result and the callback by value and does not capture this, so
    // it does not need the Attribution object when it runs.
    context_.post("attribution purchase verification", [answer = std::move(answer), result] {
        notify("attribution purchase verification", answer, result);
    }, context_.timing().initSeconds);
}

} // namespace sdk
