#pragma once
// The framework's front: the statics the game reads and writes (match mode, configuration,
// computer control, the fighters of the running match, the round clock, the current screen) and
// the operations that start, pace and end matches and route out of them.
//
// A match lives on the object "Game" (FightMatch) with its fighters on "Player1" and "Player2"
// (FighterController); the persistent "FightLoop" steps it once per engine fixed step.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/fightkit/FightActionQueue.hpp"
#include "platform/fightkit/FightConfig.hpp"
#include "platform/fightkit/FightHooks.hpp"
#include "platform/fightkit/FightInput.hpp"
#include "platform/fightkit/FightRouteHooks.hpp"
#include "platform/fightkit/FightScreenHooks.hpp"
#include "platform/fightkit/MatchMode.hpp"

namespace fightkit {

class FightMatch;
class FightScreen;
class FightSimulation;
class FighterController;

class FightFramework {
public:
    // --- Published state ---
    static inline MatchMode matchMode = MatchMode::None;
    static inline FightConfig fightConfig;
    // The round settings as the fight data gave them, for a game that changes them for one fight.
    static inline FightRoundSettings configuredRoundOptions;
    static inline engine::Handle<FighterController> fighter1;
    static inline engine::Handle<FighterController> fighter2;
    static inline float roundTimer = 0.f;
    static inline engine::Handle<FightScreen> currentScreen;
    static inline engine::Handle<engine::Object> uiCanvas;  // screens open under it when set

    // --- The game's changes ---
    static inline FightHooks hooks;
    static inline std::shared_ptr<FightRouteHooks> routeHooks = std::make_shared<FightRouteHooks>();
    static inline std::shared_ptr<FightScreenHooks> screenHooks = std::make_shared<FightScreenHooks>();

    // --- Data ---
    // Fills the configuration from a fight data folder; on failure logs the reason and falls back
    // to a plain built-in roster. Returns whether the folder was used.
    static bool LoadFightData(const std::filesystem::path& folder);
    // Loads from the default folder unless data is already loaded.
    static void EnsureFightData();
    // Binds every fighter's model and cut-scene templates now, as a match start does for its two
    // fighters; menus that show fighter models before any match need them.
    static void BindFighterTemplates();
    // Everything back as at application start: mode, configuration reloaded, control, hooks,
    // statics and subscribers. A new engine (a restarted game, the next test) starts from here.
    static void ResetFramework();

    // --- Computer control (from the next fight step) ---
    static void SetAiControl(int player, bool on);
    static bool IsAiControlled(int player);

    // --- Lists ---
    static std::vector<FighterDefinitionPtr> GetSelectableFighters();
    static std::vector<FighterDefinitionPtr> GetSelectableOpponents();
    static std::vector<FighterDefinitionPtr> GetStorySelectableOpponents();

    // --- Match ---
    static void StartPlayerVersusAi();
    static void StartMatch();
    static void StartMatch(float fadeTime);
    static void EndMatch();
    static void CastNewRound();
    static void ResetRoundCast();
    static void StartFight();
    static engine::Handle<FighterController> GetFighter(int player);
    // The running match's fight, or null.
    static FightSimulation* currentFight();
    static engine::Handle<FightMatch> currentMatch();
    static int GetLocalPlayerNumber() { return 1; }
    static bool isOnline() { return false; }

    // --- Screens and routes ---
    static void ShowMainMenuScreen();
    static void ShowMainMenuScreen(float fadeTime);
    static void ShowAfterBattleScreen(float fadeTime = 0.f);
    static void ShowNextBattleScreen();
    static void ShowNextBattleScreen(float fadeTime);
    static void ShowFighterSelectScreen();
    static void ShowStageSelectScreen();
    static void ShowBattleLoadingScreen();
    static void ShowStoryOpening();
    static void ShowStoryContinue();
    static void WinStoryBattle();
    // Opens the screen template as the current screen (hiding the one before); null when the
    // path is unknown or carries no screen.
    static engine::Handle<FightScreen> ShowFightScreen(const std::string& templatePath);
    static void HideFightScreen(const engine::Handle<FightScreen>& screen);
    static void EnableCanvasScaler();
    static void DisableCanvasScaler();
    static bool inputEnabled() { return inputEnabled_; }

    // --- Fight time ---
    // Runs the action after that many seconds of fight time: whole fight steps, standing still
    // while paused or at time scale 0.
    static void ScheduleFightAction(float delay, std::function<void()> action);
    static void ScheduleFightAction(std::function<void()> action, float delay) {
        ScheduleFightAction(delay, std::move(action));
    }
    // Runs the action after that many seconds of real time (music cues of screens).
    static void ScheduleLocalAction(float delay, std::function<void()> action);
    static FightActionQueue& actions() { return actions_; }
    static void SetPaused(bool paused);
    static bool IsPaused() { return paused_; }

    // --- Round clock ---
    static void SetRoundTimer(float seconds);
    static void PauseRoundTimer();
    static void ResetRoundTimer();
    static void StartRoundTimer();

    // --- Life, alerts, sound ---
    static void SetLifePoints(float lifePoints, int player);
    static void RaiseAlert(const std::string& text, const FighterDefinitionPtr& fighter = nullptr);
    static void PlayFightSound(const engine::SoundClip& clip);
    static void PlayFightMusic(const engine::SoundClip& clip);
    static void StopFightSounds();
    static void StopFightMusic();
    static void SetSoundEnabled(bool on) { soundEnabled_ = on; }
    static void SetMusicEnabled(bool on) { musicEnabled_ = on; }
    static bool soundEnabled() { return soundEnabled_; }
    static bool musicEnabled() { return musicEnabled_; }
    static const std::string& currentMusic() { return currentMusic_; }

    // --- Input ---
    // What each player did in the last fight step (read even while paused, for the pause key).
    static const FightInput& playerInput(int player) { return lastInputs_[player == 2 ? 1 : 0]; }

private:
    friend class FightLoop;
    friend class FightMatch;

    static void ensureLoop();
    static void fadeThen(float fadeTime, std::function<void(float)> route);
    static void bindTemplates(FighterDefinition& fighter);

    static inline std::array<bool, 2> aiControl_{false, true};
    static inline FightActionQueue actions_;
    static inline bool paused_ = false;
    static inline bool inputEnabled_ = true;
    static inline bool soundEnabled_ = true;
    static inline bool musicEnabled_ = true;
    static inline bool dataLoaded_ = false;
    static inline std::string currentMusic_;
    static inline std::array<FightInput, 2> lastInputs_{};
    static inline engine::Handle<FightMatch> match_;
    static inline const void* loopEngine_ = nullptr;
};

} // namespace fightkit
