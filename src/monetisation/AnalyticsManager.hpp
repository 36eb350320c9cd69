#pragma once
// AnalyticsManager: the event operations every screen calls: level progress, fighter unlocks,
// once-per-install events, the first-flow menu events and the tutorial input events. A persistent
// singleton; callers reach it through Instance(), which makes it when there is none.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/engine/Component.hpp"
#include "state/GenericSingletonClass.hpp"

namespace game {

class AnalyticsManager : public engine::ComponentOf<AnalyticsManager, GenericSingletonClass<AnalyticsManager>> {
public:
    // Its value names are the parameter names of the "Levels" event.
    enum class LevelStates { LEVEL_STARTED = 0, LEVEL_ENDED = 1, LEVEL_FAILED = 2, HIGH_LEVEL_STARTED = 3, HIGH_LEVEL_ENDED = 4, OTHER_MODES = 5 };
    // Its value names are sent as the live-ops level status.
    enum class liveOps_Level_State { Started = 0, Completed = 1, Failed = 2 };
    enum class rewardedstate {
        FREE_COINS = 0, EXTRA_LIFE = 1, POWER_INCREASE = 2, HEALTH_INCREASE = 3,
        UNLOCK_LEVEL = 4, NO_VIDEO = 5, UNLOCK_PLAYER = 6, DOUBLE_COINS = 7,
    };
    static std::string_view nameOf(LevelStates state);
    static std::string_view nameOf(liveOps_Level_State state);

    // Repeats of one first-flow pair closer together than this (unscaled seconds) are dropped.
    static constexpr double kFirstFlowDebounceSeconds = 0.5;
    // First-flow keys sent in this run, and the unscaled time of the last attempt per key.
    static inline std::set<std::string> sentFirstFlowKeys{};
    static inline std::map<std::string, double> lastFirstFlowAttempt{};
    // "MenuEvent_" + trimmed, lower-cased menu + "_" + trimmed, lower-cased button.
    static std::string firstFlowKey(std::string_view menu, std::string_view button);

    bool TimeSpentAnalytics = true;

    void LevelsAnalytics(int levelno, LevelStates lvlstate);
    void characterUnlockAnalytics(int characterId);
    // Sends eventName once per install for this identifier.
    void SetCompaignParameter(const std::string& identifier, const std::string& eventName);
    // The first-flow event, once per install for each menu/button pair.
    void Menu_Button_Clicked(const std::string& Menuname, const std::string& buttonclicked);
    void liveOps_Level_Event(liveOps_Level_State levelState, int levelNumber);
    void TutorialStatus(const std::string& Menuname, const std::string& eventnames);
    // Callers exist; nothing is sent.
    void ButtonCrossPromo(const std::string& menu, const std::string& gameName);
    void characterUnlock(const std::string& status, int characterId);
    void rewarded_watch(rewardedstate gamestate, int playerID, int levelno);
};

} // namespace game
