#pragma once
// LiveOpsAnalyticsManager: starts the live-ops service, counts app starts, reports the day number
// since the first start and each return to the foreground.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/sdk/LiveOpsAnalytics.hpp"

namespace game {

class LiveOpsAnalyticsManager : public engine::ComponentOf<LiveOpsAnalyticsManager> {
public:
    static inline engine::Handle<LiveOpsAnalyticsManager> instance{};

    static constexpr const char* FirstOpenKey = "FirstOpenDate";
    static constexpr const char* DayCountKey = "DayCount";
    static constexpr const char* LiveOpsConstantKey = "LiveOpsConstant";
    static constexpr double kDaysAnalysisDelaySeconds = 5;
    static constexpr const char* kStoreName = "Google Play Store";

    bool shouldDoInitilization = false;
    bool dontDestroyOnLoad = true;
    bool shouldSendDaysAnalysis = true;

    // Fewer than two wakes of a live-ops manager: this is the first start.
    static bool isFirstSession();
    static void updateLiveOpsConstant();

    // "FirstOpenDate" is written in the invariant format; a value that does not read back as a
    // date is absent. Exposed for the day rule and its tests.
    static std::string formatStoredDate(std::int64_t localSeconds);
    static std::optional<std::int64_t> parseStoredDate(const std::string& text);

    // Stores the day count since the first start (starting the count when there is none) and
    // sends the "Days" event.
    void daysAnalysis();

    // Send operations nothing in the game calls yet.
    void onInappEvent(const std::string& currency, float amount, const std::string& itemName, const std::string& category);
    void adAnalysis(sdk::LiveOpsAdKind kind, const std::string& placement = "Not_set", const std::string& adId = "",
                    const std::string& mediationName = "");
    void levelAnalytics(sdk::LiveOpsProgress state, int level, const std::string& episode = "Levels");
    void firstJourneyAnalytics(const std::string& state);

    void onWake() override;
    void onFirstFrame() override;
    void onApplicationPause(bool paused) override;

private:
    engine::Routine daysAfterStart();
};

} // namespace game
