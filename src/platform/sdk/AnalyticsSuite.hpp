#pragma once
// The analytics suite: events with parameters, consent settings, crash reports, remote
// configuration and push messages. Every call is recorded with its arguments (see CallRecorder).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/sdk/PushMessaging.hpp"
#include "platform/sdk/RemoteConfig.hpp"

namespace sdk {

class CallRecorder;
class SdkContext;

using ParamValue = std::variant<std::string, std::int64_t, double>;

struct EventParam {
    std::string name;
    ParamValue value;
};

enum class ConsentType { AdUserData, AnalyticsStorage, AdPersonalization, AdStorage };
enum class ConsentState { Granted, Denied };
enum class DependencyStatus { Available, Missing };

class AnalyticsSuite {
public:
    AnalyticsSuite(SdkContext& context, std::filesystem::path callLog, std::filesystem::path remoteValuesFile);
    ~AnalyticsSuite();

    void setDependenciesAvailable(bool available) { dependenciesAvailable_ = available; }

    void setConsent(const std::vector<std::pair<ConsentType, ConsentState>>& consent);
    // Asynchronous; the suite is ready once it answers Available.
    void checkDependencies(std::function<void(DependencyStatus)> done);
    bool isReady() const { return ready_; }

    void setCrashCollectionEnabled(bool enabled);
    bool crashCollectionEnabled() const { return crashCollection_; }
    void reportCrash(const std::string& what);

    // Recorded whether or not the suite is ready: the game decides what it sends when.
    void logEvent(const std::string& name, const std::vector<EventParam>& params = {});

    const CallRecorder& recorder() const { return *recorder_; }
    RemoteConfig& remoteConfig() { return remoteConfig_; }
    PushMessaging& push() { return push_; }

private:
    SdkContext& context_;
    std::unique_ptr<CallRecorder> recorder_;  // behind a pointer: its JSON stays out of this header
    RemoteConfig remoteConfig_;
    PushMessaging push_;
    bool dependenciesAvailable_;
    bool ready_ = false;
    bool crashCollection_ = false;
};

} // namespace sdk
