#pragma once
// TavoSessionAnalyticsManager: tells analytics how long the game has been running. After each of
// twelve play times (1 to 40 minutes) whose switch is on it sends an event named after it. It
// counts unscaled time, so a fight paused behind a dialog keeps counting.
#include <array>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class Settings;
}

namespace game {

class TavoSessionAnalyticsManager : public engine::ComponentOf<TavoSessionAnalyticsManager> {
public:
    enum class SessionThreshold {
        Session_1_Minutes, Session_2_Minutes, Session_3_Minutes, Session_4_Minutes, Session_5_Minutes,
        Session_10_Minutes, Session_15_Minutes, Session_20_Minutes, Session_25_Minutes, Session_30_Minutes,
        Session_35_Minutes, Session_40_Minutes,
    };

    bool for1minutes = false;
    bool for2minutes = false;
    bool for3minutes = false;
    bool for4minutes = false;
    bool for5minutes = false;
    bool for10minutes = false;
    bool for15minutes = false;
    bool for20minutes = false;
    bool for25minutes = false;
    bool for30minutes = false;
    bool for35minutes = false;
    bool for40minutes = false;
    int currentMinutes = 0;  // the last play time passed with its switch on

    // One per play time; nothing in the game listens yet. Subscribe and unsubscribe add and remove.
    static inline engine::Event<> on1minuteMethod{"TavoSessionAnalyticsManager.on1minuteMethod"};
    static inline engine::Event<> on2minuteMethod{"TavoSessionAnalyticsManager.on2minuteMethod"};
    static inline engine::Event<> on3minuteMethod{"TavoSessionAnalyticsManager.on3minuteMethod"};
    static inline engine::Event<> on4minuteMethod{"TavoSessionAnalyticsManager.on4minuteMethod"};
    static inline engine::Event<> on5minuteMethod{"TavoSessionAnalyticsManager.on5minuteMethod"};
    static inline engine::Event<> on10minuteMethod{"TavoSessionAnalyticsManager.on10minuteMethod"};
    static inline engine::Event<> on15minuteMethod{"TavoSessionAnalyticsManager.on15minuteMethod"};
    static inline engine::Event<> on20minuteMethod{"TavoSessionAnalyticsManager.on20minuteMethod"};
    static inline engine::Event<> on25minuteMethod{"TavoSessionAnalyticsManager.on25minuteMethod"};
    static inline engine::Event<> on30minuteMethod{"TavoSessionAnalyticsManager.on30minuteMethod"};
    static inline engine::Event<> on35minuteMethod{"TavoSessionAnalyticsManager.on35minuteMethod"};
    static inline engine::Event<> on40minuteMethod{"TavoSessionAnalyticsManager.on40minuteMethod"};

    // Set when it wakes; a later copy simply takes over.
    static inline engine::Handle<TavoSessionAnalyticsManager> Instance{};

    // The switches the settings turn on under "analytics.session" ("for1minutes": true, ...).
    void configure(const engine::Settings& settings);

    // Sends the event without parameters while the analytics suite may be told things.
    void SendAnalytics(const std::string& eventName);

    static void clearEvents();

    void onWake() override;
    void onFirstFrame() override;

private:
    engine::Routine countPlayTime();
};

} // namespace game
