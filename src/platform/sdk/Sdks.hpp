#pragma once
// Sdks: one of each SDK stand-in, made by the app after the engine and gone before it. Game code
// reaches them through Sdks::current(), as it reaches the engine.
#include <filesystem>
#include <functional>

#include "platform/sdk/AdMediation.hpp"
#include "platform/sdk/AdQualityMonitor.hpp"
#include "platform/sdk/AnalyticsSuite.hpp"
#include "platform/sdk/Attribution.hpp"
#include "platform/sdk/ConsentService.hpp"
#include "platform/sdk/Haptics.hpp"
#include "platform/sdk/LiveOpsAnalytics.hpp"
#include "platform/sdk/PurchaseStore.hpp"
#include "platform/sdk/ReviewService.hpp"
#include "platform/sdk/SdkContext.hpp"
#include "platform/sdk/SecondAdNetwork.hpp"

namespace engine {
class Engine;
}

namespace sdk {

struct SdkPaths {
    // Where call logs and what the SDKs remember go (a folder "sdk" inside); empty: memory only.
    std::filesystem::path dataDir;
    // Empty: sdk.remoteConfig.valuesFile of the settings, relative to the settings file.
    std::filesystem::path remoteValuesFile;
};

class Sdks {
public:
    // Reads the "sdk" section of the engine's settings; throws engine::SettingsError for a bad value.
    Sdks(engine::Engine& engine, const SdkPaths& paths);
    ~Sdks();
    Sdks(const Sdks&) = delete;
    Sdks& operator=(const Sdks&) = delete;

    // The stand-ins of this process; throws when there are none.
    static Sdks& current();
    static bool exists();

    AdMediation& mediation() { return mediation_; }
    const AdMediation& mediation() const { return mediation_; }
    SecondAdNetwork& adNetwork() { return adNetwork_; }
    const SecondAdNetwork& adNetwork() const { return adNetwork_; }
    AdQualityMonitor& adQuality() { return adQuality_; }
    const AdQualityMonitor& adQuality() const { return adQuality_; }
    ConsentService& consent() { return consent_; }
    const ConsentService& consent() const { return consent_; }
    PurchaseStore& store() { return store_; }
    const PurchaseStore& store() const { return store_; }
    AnalyticsSuite& analytics() { return analytics_; }
    const AnalyticsSuite& analytics() const { return analytics_; }
    LiveOpsAnalytics& liveOps() { return liveOps_; }
    const LiveOpsAnalytics& liveOps() const { return liveOps_; }
    Attribution& attribution() { return attribution_; }
    const Attribution& attribution() const { return attribution_; }
    ReviewService& review() { return review_; }
    const ReviewService& review() const { return review_; }
    Haptics& haptics() { return haptics_; }
    const Haptics& haptics() const { return haptics_; }

    // Both ad networks answer the same way from now on, for every kind of ad or for one.
    void setAdOutcome(AdOutcome outcome);
    void setAdOutcome(AdKind kind, AdOutcome outcome);
    void setAdQuirk(AdQuirk quirk, bool on) { context_.adQuirks().set(quirk, on); }
    void setPurchaseQuirk(PurchaseQuirk quirk, bool on) { context_.purchaseQuirks().set(quirk, on); }
    const SdkContext& context() const { return context_; }
    // Hears when a full-screen ad starts and stops covering the game (the device's pause, in effect).
    void setCoverListener(std::function<void(bool covered)> listener) { coverListener_ = std::move(listener); }

private:
    static Sdks* current_;

    // With the quirk on, a covering ad takes the focus and pauses the application, as another
    // app's screen does on a phone, and gives both back when it leaves.
    void coverChanged(bool covered);

    SdkContext context_;
    std::filesystem::path folder_;  // where the SDKs write; empty: memory only
    std::function<void(bool)> coverListener_;
    AdMediation mediation_;
    SecondAdNetwork adNetwork_;
    AdQualityMonitor adQuality_;
    ConsentService consent_;
    PurchaseStore store_;
    AnalyticsSuite analytics_;
    LiveOpsAnalytics liveOps_;
    Attribution attribution_;
    ReviewService review_;
    Haptics haptics_;
};

} // namespace sdk
