/*
 * Turns calls from the screens into events for two services: level progress, unlocks and campaign
 * events go to the analytics suite, while first-flow, level-status and tutorial events go to
 * live-ops. The once-per-install events keep a mark in the key-value store, written only after the
 * event was handed over, so a failed attempt stays open for a later call. First-flow events add
 * two static in-memory records, one of pairs already sent and one of attempt times. The other
 * events keep no mark and go out on each call that finds their service ready.
 */
#include "monetisation/AnalyticsManager.hpp"

#include <array>
#include <exception>

#include "monetisation/AnalyticsEvents.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"

namespace game {

namespace {

// Entries follow the enum's numbers; these texts reach the service as parameter names, so renaming
// one changes the reported data.
constexpr std::array<const char*, 6> kLevelStateNames{"LEVEL_STARTED",      "LEVEL_ENDED",      "LEVEL_FAILED",
                                                      "HIGH_LEVEL_STARTED", "HIGH_LEVEL_ENDED", "OTHER_MODES"};
constexpr std::array<const char*, 3> kLiveOpsStateNames{"Started", "Completed", "Failed"};

template <std::size_t N>
std::string_view nameAt(const std::array<const char*, N>& names, int index) {
    // A number outside the enum, possible through a cast, gives "UNKNOWN" instead of reading past
    // the table.
    if (index < 0 || static_cast<std::size_t>(index) >= N) return "UNKNOWN";
    return names[static_cast<std::size_t>(index)];
}

// Keys must not depend on the phone's language (a Turkish phone lower-cases "I" differently), so
// both trimming and lower-casing are the invariant ASCII forms.
std::string trimmedLower(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    // A text that is empty or all blanks has no first character to keep and gives an empty key
    // part.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    // For " Mainmenu " first is 1 and last is 8, so 8 characters are kept and the result is
    // "mainmenu".
    std::string out(text.substr(first, last - first + 1));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

} // namespace

std::string_view AnalyticsManager::nameOf(LevelStates state) { return nameAt(kLevelStateNames, static_cast<int>(state)); }
std::string_view AnalyticsManager::nameOf(liveOps_Level_State state) {
    return nameAt(kLiveOpsStateNames, static_cast<int>(state));
}

// "Mapmenu" with "4_Btn_Clicked" gives "MenuEvent_mapmenu_4_btn_clicked". This is also the stored
// key, so changing its form would make existing installs send their steps again.
std::string AnalyticsManager::firstFlowKey(std::string_view menu, std::string_view button) {
    return "MenuEvent_" + trimmedLower(menu) + "_" + trimmedLower(button);
}

void AnalyticsManager::LevelsAnalytics(int levelno, LevelStates lvlstate) {
    // Only the three plain level states are reported; the others return without a log line.
    // Starting level 7 sends the parameter LEVEL_STARTED with the value "7".
    switch (lvlstate) {
    case LevelStates::LEVEL_STARTED:
    case LevelStates::LEVEL_ENDED:
    case LevelStates::LEVEL_FAILED: break;
    default: return;
    }
    AnalyticsEvents::send(AnalyticsEvents::Levels, {{std::string(nameOf(lvlstate)), std::to_string(levelno)}});
}

void AnalyticsManager::characterUnlockAnalytics(int characterId) {
    AnalyticsEvents::send(AnalyticsEvents::CharacterUnlock, {{AnalyticsEvents::characterid, std::to_string(characterId)}});
}

// The mark depends on the identifier alone: once one event is sent under it, a different eventName
// with the same identifier is not sent.
void AnalyticsManager::SetCompaignParameter(const std::string& identifier, const std::string& eventName) {
    const std::string key = "CompaignParameter" + identifier;
    if (store().getInt(key, 0) != 0) return;
    // Marked only once the suite took it: an event dropped while analytics was still starting is
    // sent by a later call instead of being lost for good.
    if (AnalyticsEvents::send(eventName, AnalyticsGate::WhileReady)) store().setInt(key, 1);
}

void AnalyticsManager::Menu_Button_Clicked(const std::string& Menuname, const std::string& buttonclicked) {
    try {
        const std::string key = firstFlowKey(Menuname, buttonclicked);
        // The set answers for this run and the store for earlier ones, so a pair sent at any time
        // before stops here.
        if (sentFirstFlowKeys.count(key) || store().getInt(key, 0) == 1) {
            engine::Log::debug("First flow: " + key + " was sent before; skipped");
            return;
        }
        // Unscaled time keeps the debounce at real seconds even when the game slows or pauses its
        // own clock.
        const double now = engine::Engine::current().clock().preciseUnscaledTime();
        // After an attempt at 10.0 s, one at 10.3 s is dropped without moving the recorded time,
        // so one at 10.6 s goes through.
        if (const auto last = lastFirstFlowAttempt.find(key);
            last != lastFirstFlowAttempt.end() && now - last->second < kFirstFlowDebounceSeconds) {
            engine::Log::debug("First flow: " + key + " repeated within 0.5 s; skipped");
            return;
        }
        // Recorded before the readiness test, so an attempt refused because live-ops has not
        // started also begins the 0.5 s wait, yet the pair stays unsent.
        lastFirstFlowAttempt[key] = now;
        if (!AnalyticsEvents::liveOpsStarted()) {
            engine::Log::warning("First flow: " + key + " not sent: live-ops analytics is not ready");
            return;
        }
        sdk::Sdks::current().liveOps().customEvent(AnalyticsEvents::First_Flow,
                             sdk::TextParams{{AnalyticsEvents::MenuName, Menuname}, {AnalyticsEvents::ButtonClick, buttonclicked}});
        // Reached only when customEvent returned normally; an exception jumps to the catch and
        // leaves the pair unmarked, so a later click can try again.
        sentFirstFlowKeys.insert(key);
        store().setInt(key, 1);
        // Written out at once, so that a run ending abruptly does not lose the mark and repeat the
        // event.
        store().flush();
        engine::Log::info("First flow sent: " + key);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error logging menu event: ") + e.what());
    }
}

// The live-ops level and tutorial events are written to the log when the SDK fails, and the
// caller goes on: analytics never stops a fight from starting.
void AnalyticsManager::liveOps_Level_Event(liveOps_Level_State levelState, int levelNumber) {
    if (!AnalyticsEvents::liveOpsStarted()) return;
    engine::guarded("AnalyticsManager.liveOps_Level_Event", [&] {
        sdk::Sdks::current().liveOps().customEvent(
            AnalyticsEvents::NEW_LEVEL_ANALYSIS,
            sdk::TextParams{{AnalyticsEvents::LEVEL, std::to_string(levelNumber)},
                            {AnalyticsEvents::STATUS, std::string(nameOf(levelState))}});
        engine::Log::info("NEW_LEVEL_ANALYSIS " + std::to_string(levelNumber) + " " + std::string(nameOf(levelState)));
    });
}

void AnalyticsManager::TutorialStatus(const std::string& Menuname, const std::string& eventnames) {
    // Logged before the readiness test, so the step shows in the log even when nothing is sent.
    engine::Log::info("Tutorial: " + Menuname + " " + eventnames);
    if (!AnalyticsEvents::liveOpsStarted()) return;
    engine::guarded("AnalyticsManager.TutorialStatus", [&] {
        sdk::Sdks::current().liveOps().customEvent(
            AnalyticsEvents::Tutorial,
            sdk::TextParams{{AnalyticsEvents::TutorialMenuName, Menuname}, {AnalyticsEvents::ButtonTriggered, eventnames}});
    });
}

void AnalyticsManager::ButtonCrossPromo(const std::string&, const std::string&) {}
void AnalyticsManager::characterUnlock(const std::string&, int) {}
void AnalyticsManager::rewarded_watch(rewardedstate, int, int) {}

} // namespace game
