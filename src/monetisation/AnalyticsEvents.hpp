#pragma once
// AnalyticsEvents: every analytics event of the game with its parameters, named exactly as the
// services receive them (trailing blanks included), and the one way to send them.
//
// An event of the analytics suite is either sent only while the suite is ready (`WhileReady`:
// until then it is dropped) or always handed to the suite as it is (`Always`). Live-ops events are
// sent only while the live-ops service is started; their senders are the analytics managers.
// Sending never breaks the game: a missing manager or SDK, or an SDK that throws, is logged.
#include <string>
#include <string_view>
#include <vector>

#include "monetisation/AdController.hpp"
#include "platform/sdk/AnalyticsSuite.hpp"
#include "platform/sdk/LiveOpsAnalytics.hpp"

namespace game {

enum class AnalyticsGate { WhileReady, Always };

struct AnalyticsEvent {
    const char* name;
    AnalyticsGate gate;
};

class AnalyticsEvents {
public:
    AnalyticsEvents() = delete;

    using Params = std::vector<sdk::EventParam>;
    static constexpr AnalyticsGate On = AnalyticsGate::WhileReady;
    static constexpr AnalyticsGate Always = AnalyticsGate::Always;

    // ---------------------------------------------------------------- events of the analytics suite
    static constexpr AnalyticsEvent ad_impression{"ad_impression", On};
    static constexpr AnalyticsEvent Levels{"Levels", On};                   // state name = level (text)
    static constexpr AnalyticsEvent CharacterUnlock{"CharacterUnlock", On}; // characterid
    static constexpr AnalyticsEvent Inapp_purchase_success{"Inapp_purchase_success", On};
    static constexpr AnalyticsEvent NoInternetConnection{"NoInternetConnection", Always};
    static constexpr AnalyticsEvent CombosUnlock{"CombosUnlock", On};               // Comboid
    static constexpr AnalyticsEvent RewardedSuperCombo{"RewardedSuperCombo", On};   // SuperCombo
    static constexpr AnalyticsEvent UpgradePlayerSelectionmenu{"UpgradePlayerSelectionmenu ", On};  // Fitness
    static constexpr AnalyticsEvent UpgradePlayerVersusmenu{"UpgradePlayerVersusmenu ", On};        // Fitness
    static constexpr AnalyticsEvent PlayerUnlockInSummary{"PlayerUnlockInSummary", On};             // PlayerIndex
    static constexpr AnalyticsEvent PlayerUnlockInSummaryNoThanks{"PlayerUnlockInSummaryNoThanks", Always};
    static constexpr AnalyticsEvent SummaryMenuRewardsStrategy{"Summary Menu Rewards Strategy", Always};  // DoubleButtonClick
    static constexpr AnalyticsEvent OutroRewarded{"OutroRewarded", Always};
    static constexpr AnalyticsEvent Outro{"Outro", On};
    static constexpr AnalyticsEvent TeamIntro{"TeamIntro", On};
    static constexpr AnalyticsEvent Gloves_Menu{"Gloves_Menu", Always};
    static constexpr AnalyticsEvent GlovesOptions{"GlovesOptions", Always};
    static constexpr AnalyticsEvent ScoreBoard{"ScoreBoard", On};  // Score = 1 (integer)
    static constexpr AnalyticsEvent UnlockMode{"UnlockMode", On};  // Modes
    static constexpr AnalyticsEvent UnlockModeNew{"UnlockModeNew", On};
    // "LevelCampaign" + level, once per install through AnalyticsManager::SetCompaignParameter.
    static constexpr const char* LevelCampaign = "LevelCampaign";
    // "Session_1_Minutes" ... "Session_40_Minutes" of the play-time counter.
    static constexpr int firstSessionMinute = 1;
    static constexpr int lastSessionMinute = 40;
    static std::string sessionMinutesEvent(int minutes);

    // ---------------------------------------------------------------- parameter names and fixed values
    static constexpr const char* characterid = "characterid";
    static constexpr const char* Comboid = "Comboid";
    static constexpr const char* DefaultCombo = "DefaultCombo";
    static constexpr const char* SuperCombo = "SuperCombo";
    static constexpr const char* Clicks = "Clicks";
    static constexpr const char* Fitness = "Fitness";
    static constexpr const char* FitnessPower = "Power";
    static constexpr const char* FitnessHealth = "Health";
    static constexpr const char* FitnessStamina = "Stamina";
    static constexpr const char* PlayerIndex = "PlayerIndex";
    static constexpr const char* DoubleButtonClick = "DoubleButtonClick";
    static constexpr const char* Click = "Click";
    static constexpr const char* Start_Outro_Episode_ = "Start_Outro_Episode_";  // + episode = map level
    static constexpr const char* Start_Outro_KO = "Start_Outro_KO";              // = knockout mission
    static constexpr const char* Start_Outro_MultiPlayer = "Start_Outro_MultiPlayer";
    static constexpr const char* MultiPlayer = "MultiPlayer";
    static constexpr const char* PlayersSelected = "PlayersSelected";        // "n m"
    static constexpr const char* PlayersNotSelected = "PlayersNotSelected";  // "n m"
    static constexpr const char* Gloves_Menu_Showed = "Gloves_Menu_Showed";  // = "1"
    static constexpr const char* ad_Rewarded_Glove = "ad_Rewarded_Glove";    // = glove name
    static constexpr const char* No_Thanks = "No_Thanks";                    // = glove name
    static constexpr const char* Showed = "Showed";                          // = "1"
    static constexpr const char* Rewarded_Watched = "Rewarded_Watched";      // = "1"
    static constexpr const char* Rewarded_Skipped = "Rewarded_Skipped";      // = "1"
    static constexpr const char* Score = "Score";
    static constexpr const char* Modes = "Modes";
    static constexpr const char* KoModeUnlocked = "KoModeUnlocked";
    static constexpr const char* MultiplayerModeUnlocked = "MultiplayerModeUnlocked";
    static constexpr const char* ArcadeModeUnlocked = "ArcadeModeUnlocked";
    // "ad_impression" of the mediation network, in this order.
    static constexpr const char* ad_platform = "ad_platform";
    static constexpr const char* ad_source = "ad_source";
    static constexpr const char* ad_unit_name = "ad_unit_name";
    static constexpr const char* ad_format = "ad_format";
    static constexpr const char* currency = "currency";
    static constexpr const char* value = "value";
    // "ad_impression" of the second network: value, currency, then these.
    static constexpr const char* precision = "precision";
    static constexpr const char* network = "network";

    // ---------------------------------------------------------------- ad-show events
    // The event of an ad kind; null for a kind that has none (IDLE_NATIVE, or out of range).
    static const char* adEventOf(AdController::AdType type);
    static const char* adEventOf(AdController::BannerAdTypes type);

    // ---------------------------------------------------------------- events of the live-ops service
    static constexpr const char* First_Flow = "First_Flow";
    static constexpr const char* MenuName = "MenuName";
    static constexpr const char* ButtonClick = "ButtonClick";
    static constexpr const char* NEW_LEVEL_ANALYSIS = "NEW_LEVEL_ANALYSIS";
    static constexpr const char* LEVEL = "LEVEL";
    static constexpr const char* STATUS = "STATUS";
    static constexpr const char* Tutorial = "Tutorial";
    // The first-flow event names the menu "MenuName"; the tutorial event does the same.
    static constexpr const char* TutorialMenuName = "MenuName";
    static constexpr const char* ButtonTriggered = "ButtonTriggered";
    static constexpr const char* GamePlay = "GamePlay";
    static constexpr const char* Days = "Days";
    static constexpr const char* DayPrefix = "Day";
    static constexpr const char* user_foreground = "user_foreground";

    // The first-flow steps in use, in the order a new player meets them.
    struct FirstFlowStep {
        const char* menu;
        const char* button;
    };
    static constexpr FirstFlowStep firstFlowSteps[] = {
        {"CharSelect", "1_Btn_Clicked"}, {"NextBtn", "2_Btn_Clicked"},   {"Mainmenu", "3_Btn_Clicked"},
        {"Mapmenu", "4_Btn_Clicked"},    {"levelbtn", "5_Btn_Clicked"},  {"Fight_Btn", "6_Btn_Clicked"},
        {"Skip_Btn", "7_Btn_Clicked"},   {"Battle_Btn", "8_Btn_Clicked"},
    };
    // The fight controls whose first use the tutorial reports.
    static constexpr const char* tutorialTriggers[] = {"_0Joystick",  "_1P1Button1", "_2P1Button2",
                                                       "_3P1Button3", "_4P1Button4", "_5Combo"};

    // ---------------------------------------------------------------- sending
    // Hands the event to the analytics suite, or drops it (logged) while a WhileReady event finds
    // the suite not ready. True when the suite took it.
    static bool send(const AnalyticsEvent& event, const Params& params = {});
    static bool send(const std::string& name, AnalyticsGate gate, const Params& params = {});
    // The live-ops service when it has started, else null; `who` names the caller in the notice.
    static sdk::LiveOpsAnalytics* startedLiveOps(std::string_view who);
    static bool liveOpsStarted();
};

} // namespace game
