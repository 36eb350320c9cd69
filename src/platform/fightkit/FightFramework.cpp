/*
 * Takes a fight from its data to its end: the configuration is loaded on first need, one screen at
 * a time is current, and a match start builds the "Game" object and two fighter objects from the
 * chosen records. The state is static and partly shared with FightLoop, which steps the action
 * queue and the match kept here. Later calls reach the running simulation through currentFight and
 * mostly do nothing, or just log, when there is none. Starting a match has a fixed order: data,
 * loop, end of the previous match, building, prepare, publishing the handles, begin.
 */
#include "platform/fightkit/FightFramework.hpp"

#include <climits>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Sounds.hpp"
#include "platform/fightkit/FightDataLoader.hpp"
#include "platform/fightkit/FightEvents.hpp"
#include "platform/fightkit/FightLoop.hpp"
#include "platform/fightkit/FightMatch.hpp"
#include "platform/fightkit/FightScreen.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "platform/fightkit/ScreenFade.hpp"

namespace fightkit {

namespace {

// Callers return at once on false, because most of them go on to Engine::current(), which needs an
// engine. The operation name serves the log line alone.
bool engineRunning(const char* operation) {
    if (engine::Engine::exists()) return true;
    engine::Log::error(std::string("FightFramework.") + operation + ": no engine is running");
    return false;
}

// Any number but 2 lands on side 0, so a caller that takes a player number from outside checks it
// first; otherwise player 3 would change player 1.
std::size_t side(int player) { return player == 2 ? 1 : 0; }

// The fighter of a side when the game chose none: the first of that side's list, else a stand-in.
FighterDefinitionPtr fighterOrFirst(FighterDefinitionPtr chosen, const std::vector<FighterDefinitionPtr>& list,
                                    int player) {
    if (chosen) return chosen;
    engine::Log::error("FightFramework.StartMatch: no fighter is chosen for player " + std::to_string(player) +
                       "; the first of the list fights");
    if (!list.empty()) return list.front();
    // Reached when the side's list is empty as well; front() relies on the built-in roster holding
    // at least one character.
    return FightDataLoader::fallback(1).config.characters.front();
}

} // namespace

// --- Data ---

bool FightFramework::LoadFightData(const std::filesystem::path& folder) {
    // Loading goes into a local, so an exception halfway through leaves the current configuration
    // whole until a complete replacement is ready.
    FightData data;
    bool used = true;
    try {
        data = FightDataLoader::load(folder);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("FightFramework.LoadFightData: ") + e.what() + "; a plain roster is used");
        data = FightDataLoader::fallback();
        used = false;
    }
    // The live switches and choices of a running set-up stay; everything the files give is new.
    const FightConfig before = fightConfig;
    fightConfig = std::move(data.config);
    configuredRoundOptions = fightConfig.roundOptions;
    // The assignment above replaced the whole configuration, so the two locks are put back by hand
    // from the copy. A further setting that must outlive a reload needs its own line here.
    fightConfig.lockInputs = before.lockInputs;
    fightConfig.lockMovements = before.lockMovements;
    // Set after a fallback too, so EnsureFightData does not try a failing folder again on every
    // call.
    dataLoaded_ = true;
    return used;
}

void FightFramework::EnsureFightData() {
    if (!dataLoaded_) LoadFightData(FightDataLoader::defaultFolder());
}

void FightFramework::ResetFramework() {
    // Retiring comes before the configuration, hooks and action queue are overwritten, because the
    // match was given the addresses of all three at its start.
    if (match_) match_->retire();
    matchMode = MatchMode::None;
    fightConfig = FightConfig{};
    configuredRoundOptions = FightRoundSettings{};
    fighter1.reset();
    fighter2.reset();
    roundTimer = 0.f;
    currentScreen.reset();
    uiCanvas.reset();
    hooks = FightHooks{};
    routeHooks = std::make_shared<FightRouteHooks>();
    screenHooks = std::make_shared<FightScreenHooks>();
    // The same start values as the member's own: player 1 by hand, player 2 by the computer.
    aiControl_ = {false, true};
    actions_ = FightActionQueue{};
    paused_ = false;
    inputEnabled_ = true;
    soundEnabled_ = true;
    musicEnabled_ = true;
    // Nothing is loaded here; clearing the flag makes the next EnsureFightData read the default
    // folder.
    dataLoaded_ = false;
    currentMusic_.clear();
    lastInputs_ = {};
    match_.reset();
    loopEngine_ = nullptr;
    FightEvents::clearAll();
    FighterController::ClearAddedOperations();
}

void FightFramework::ensureLoop() {
    if (!engineRunning("ensureLoop")) return;
    engine::Engine& e = engine::Engine::current();
    // Both tests matter. The address tells a new engine from the known one, and the search notices
    // a loop object that has gone within the same engine; in that case just the loop is made again
    // and the running match stays.
    if (loopEngine_ == &e && e.findComponent<FightLoop>()) return;
    if (loopEngine_ != &e) {
        // A new engine is a new game process: nothing of the last one's fight survives.
        actions_ = FightActionQueue{};
        match_.reset();
        fighter1.reset();
        fighter2.reset();
        currentScreen.reset();
        paused_ = false;
    }
    auto object = e.createObject("FightLoop");
    // Matches can start in different scenes, and without this a scene change would take the
    // stepping and the delayed actions with it.
    e.keepAcrossScenes(object);
    object->add<FightLoop>();
    loopEngine_ = &e;
}

// --- Computer control ---

void FightFramework::SetAiControl(int player, bool on) {
    if (player != 1 && player != 2) {
        engine::Log::error("FightFramework.SetAiControl: there is no player " + std::to_string(player));
        return;
    }
    // The stored flag reaches the next match through its setup; a fight already running has its
    // own copy of the choice and is told directly.
    aiControl_[side(player)] = on;
    if (FightSimulation* f = currentFight()) f->setAiControl(player, on);
}

// The number is tested before the array is read, so an unknown player counts as not computer
// controlled.
bool FightFramework::IsAiControlled(int player) { return (player == 1 || player == 2) && aiControl_[side(player)]; }

// --- Lists ---

std::vector<FighterDefinitionPtr> FightFramework::GetSelectableFighters() {
    EnsureFightData();
    return fightConfig.characters;
}

std::vector<FighterDefinitionPtr> FightFramework::GetSelectableOpponents() {
    EnsureFightData();
    return fightConfig.opponents;
}

std::vector<FighterDefinitionPtr> FightFramework::GetStorySelectableOpponents() { return GetSelectableOpponents(); }

// --- Match ---

void FightFramework::StartPlayerVersusAi() {
    // A mode chosen earlier, such as StoryMode, is kept.
    if (matchMode == MatchMode::None) matchMode = MatchMode::VersusMode;
    SetAiControl(1, false);
    SetAiControl(2, true);
    ShowFighterSelectScreen();
}

void FightFramework::StartMatch() { StartMatch(fightConfig.screenOptions.screenFadeDuration); }

// Fills in just what is still unassigned, so it can run again on the same fighter, as happens when
// BindFighterTemplates is followed by a match start. Needs a running engine, which both callers
// check.
void FightFramework::bindTemplates(FighterDefinition& fighter) {
    engine::Engine& e = engine::Engine::current();
    if (!fighter.characterPrefab.assigned() && !fighter.modelName.empty()) {
        const std::string path = "Fighters/" + fighter.modelName;
        // A model the game has not made is an empty stand-in, so the fight still has its objects.
        if (!e.hasTemplate(path)) e.registerTemplate(path, [](engine::Object&) {});
        fighter.characterPrefab = e.loadTemplate(path);
    }
    for (const FighterMoveSet& set : fighter.moves) {
        auto bind = [&e](const MoveDefinitionPtr& move) {
            if (move && !move->cutsceneObject.assigned() && !move->cutsceneObjectPath.empty() &&
                e.hasTemplate(move->cutsceneObjectPath))
                move->cutsceneObject = e.loadTemplate(move->cutsceneObjectPath);
        };
        for (const auto& m : set.moves) bind(m);
        // The tag move is held beside the set's list, so the loop above does not reach it.
        bind(set.tagMove);
    }
}

void FightFramework::BindFighterTemplates() {
    if (!engineRunning("BindFighterTemplates")) return;
    EnsureFightData();
    for (auto* list : {&fightConfig.characters, &fightConfig.opponents})
        for (const FighterDefinitionPtr& fighter : *list)
            if (fighter) bindTemplates(*fighter);
}

void FightFramework::StartMatch(float fadeTime) {
    if (!engineRunning("StartMatch")) return;
    EnsureFightData();
    // Must come before the test of match_: on a new engine this drops the handle left from the
    // last one, which would otherwise be taken for a running match.
    ensureLoop();
    engine::Engine& e = engine::Engine::current();
    if (match_) {
        // A restart (a tag switch) destroys "Game" itself first; anything else is worth a line.
        if (!match_->hasObject() || !match_->object().isDestroyPending())
            engine::Log::warning("FightFramework.StartMatch: a match was still running; it ends first");
        EndMatch();
    }
    // Done here and not left to ShowFightScreen below, which is skipped when no battle GUI is
    // configured; the selection or loading screen would then stay over the fight.
    HideFightScreen(currentScreen);

    FightConfig& config = fightConfig;
    // The pick is written back into the configuration, so a default fighter remains the chosen one
    // for a restart. After these two lines both records are used without a null check.
    config.player1Character = fighterOrFirst(config.player1Character, config.characters, 1);
    config.player2Character = fighterOrFirst(config.player2Character, config.opponents, 2);
    if (config.player1Character == config.player2Character)
        engine::Log::warning("FightFramework.StartMatch: both players have the same fighter record; "
                             "their life is shared");
    // With no stages configured the selection stays null, and the match is set up with a null
    // stage.
    if (!config.selectedStage && !config.stages.empty()) config.selectedStage = config.stages.front();
    // Binding precedes the building of the fighter objects, because characterPrefab decides there
    // between a clone and an empty child named after the model.
    bindTemplates(*config.player1Character);
    bindTemplates(*config.player2Character);

    auto game = e.createObject("Game");
    auto match = game->add<FightMatch>();
    std::array<engine::Handle<FighterController>, 2> controllers;
    for (int p = 1; p <= 2; ++p) {
        auto root = e.createObject(p == 1 ? "Player1" : "Player2");
        auto controller = root->add<FighterController>();
        const FighterDefinitionPtr& def = p == 1 ? config.player1Character : config.player2Character;
        controller->character = def->characterPrefab ? e.clone(def->characterPrefab, root) : root->addChild(def->modelName);
        controllers[side(p)] = controller;
    }
    FightSimulation::Setup setup;
    setup.config = &config;
    setup.player1 = config.player1Character;
    setup.player2 = config.player2Character;
    setup.stage = config.selectedStage;
    // The same queue that ScheduleFightAction fills and FightLoop runs, passed by address.
    setup.actions = &actions_;
    setup.hooks = &hooks;
    // Joins two non-negative draws of up to 31 bits each into one seed. The cast comes before the
    // shift, which would overflow an int. With 1 as the upper draw and 5 as the lower, the seed is
    // 2147483648 + 5 = 2147483653.
    setup.seed = static_cast<std::uint64_t>(e.random().range(0, INT_MAX)) << 31 |
                 static_cast<std::uint64_t>(e.random().range(0, INT_MAX));
    setup.aiControl = aiControl_;
    // fight() is dereferenced unchecked on the following lines, so prepare has to come first.
    match->prepare(setup, controllers[0], controllers[1]);
    match->fight()->setAiDifficulty(1, config.aiOptions.selectedDifficultyLevel);
    match->fight()->setAiDifficulty(2, config.aiOptions.selectedDifficultyLevel);
    // The handles are published before the battle GUI opens and before begin, so a screen's OnShow
    // and whatever begin sets off can already find the match and its fighters through the
    // framework.
    match_ = match;
    fighter1 = controllers[0];
    fighter2 = controllers[1];
    // Set directly and not through SetPaused, so subscribers of GamePaused get no event for it;
    // EndMatch does the same.
    paused_ = false;

    if (!config.screenOptions.battleGUI.empty()) ShowFightScreen(config.screenOptions.battleGUI);
    if (fadeTime > 0.f) ScreenFade::StartFade(true, fadeTime, 0.f, config.screenOptions.screenFadeColor);
    match->begin();
}

void FightFramework::EndMatch() {
    if (!match_) return;
    // The local handle keeps the match reachable while match_ is already empty. Anything that runs
    // during the teardown then sees no current fight, and a nested EndMatch returns at once.
    const auto match = match_;
    match_.reset();
    match->retire();
    for (int p = 1; p <= 2; ++p)
        if (auto c = match->controller(p); c && c->hasObject()) c->object().destroy();
    // The fighters stand on objects of their own, so destroying "Game" would not remove them; that
    // is why the loop above destroys them separately.
    if (match->hasObject()) match->object().destroy();
    fighter1.reset();
    fighter2.reset();
    paused_ = false;
}

void FightFramework::CastNewRound() {
    // The pointer is captured by value. The calls that change the round, its clock or the life
    // points are handed to between, whereas the plain switches such as resetRoundCast are called
    // directly.
    if (FightSimulation* f = currentFight()) f->between([f] { f->castNewRound(); });
}

void FightFramework::ResetRoundCast() {
    if (FightSimulation* f = currentFight()) f->resetRoundCast();
}

void FightFramework::StartFight() {
    if (FightSimulation* f = currentFight()) f->between([f] { f->startFight(); });
}

// The handle is empty for an unknown number, and also for 1 and 2 once EndMatch has run.
engine::Handle<FighterController> FightFramework::GetFighter(int player) {
    if (player == 1) return fighter1;
    if (player == 2) return fighter2;
    return {};
}

// Fetch the pointer anew for each use; it comes from the match and must not be kept past EndMatch.
FightSimulation* FightFramework::currentFight() { return match_ ? match_->fight() : nullptr; }

engine::Handle<FightMatch> FightFramework::currentMatch() { return match_; }

// --- Screens and routes ---

void FightFramework::fadeThen(float fadeTime, std::function<void(float)> route) {
    // Without a fade or an engine the route runs inside this call, so the caller must expect the
    // screen or match to have changed on return.
    if (fadeTime <= 0.f || !engine::Engine::exists()) {
        route(0.f);
        return;
    }
    // FightLoop reads neutral input while this is false. The callback turns it on again before the
    // route runs, so a route that starts another fade can switch it off once more.
    inputEnabled_ = false;
    ScreenFade::StartFade(false, fadeTime, 0.f, fightConfig.screenOptions.screenFadeColor, [fadeTime, route] {
        inputEnabled_ = true;
        // The next screen gets half of the time: a fade of 1 second passes 0.5 to the route.
        route(fadeTime / 2.f);
    });
}

void FightFramework::ShowMainMenuScreen() { ShowMainMenuScreen(fightConfig.screenOptions.screenFadeDuration); }

void FightFramework::ShowMainMenuScreen(float fadeTime) {
    // The hooks are looked up when the route runs, not when the fade starts, so hooks replaced in
    // the meantime are the ones used.
    fadeThen(fadeTime, [](float half) { routeHooks->mainMenuRoute(half); });
}

void FightFramework::ShowAfterBattleScreen(float fadeTime) {
    fadeThen(fadeTime, [](float half) { routeHooks->afterBattleRoute(half); });
}

void FightFramework::ShowNextBattleScreen() { ShowNextBattleScreen(fightConfig.screenOptions.screenFadeDuration); }

void FightFramework::ShowNextBattleScreen(float fadeTime) {
    fadeThen(fadeTime, [](float half) { routeHooks->nextBattleRoute(half); });
}

void FightFramework::ShowFighterSelectScreen() {
    const std::string& path = fightConfig.screenOptions.fighterSelectScreen;
    // Nothing can stand in for choosing a fighter, so the flow stops here, unlike the stage and
    // loading screens, which are passed over when not configured.
    if (path.empty()) {
        engine::Log::error("FightFramework.ShowFighterSelectScreen: no fighter selection screen is configured");
        return;
    }
    ShowFightScreen(path);
}

void FightFramework::ShowStageSelectScreen() {
    const std::string& path = fightConfig.screenOptions.stageSelectScreen;
    if (path.empty()) {
        // Without a stage screen the configured stage stands.
        ShowBattleLoadingScreen();
        return;
    }
    ShowFightScreen(path);
}

void FightFramework::ShowBattleLoadingScreen() {
    const std::string& path = fightConfig.screenOptions.loadingScreen;
    // Last link of the chain: with neither a stage nor a loading screen configured,
    // ShowStageSelectScreen ends up starting the match at once.
    if (path.empty()) {
        StartMatch(fightConfig.screenOptions.screenFadeDuration);
        return;
    }
    ShowFightScreen(path);
}

void FightFramework::ShowStoryOpening() {
    // Set first, because the next call may start the match before it returns.
    matchMode = MatchMode::StoryMode;
    ShowBattleLoadingScreen();
}

void FightFramework::ShowStoryContinue() { ShowMainMenuScreen(); }

void FightFramework::WinStoryBattle() { ShowNextBattleScreen(); }

engine::Handle<FightScreen> FightFramework::ShowFightScreen(const std::string& templatePath) {
    if (!engineRunning("ShowFightScreen")) return {};
    ensureLoop();
    // The old screen goes before the new one is looked up, so after an unknown path no screen is
    // current.
    HideFightScreen(currentScreen);
    auto object = engine::Engine::current().spawn(templatePath, uiCanvas);
    if (!object) {
        engine::Log::error("FightFramework.ShowFightScreen: no screen template \"" + templatePath + "\"");
        return {};
    }
    auto screen = object->getInChildren<FightScreen>(true);
    if (!screen) {
        engine::Log::error("FightFramework.ShowFightScreen: \"" + templatePath + "\" carries no fight screen");
        return {};
    }
    // Assigned before OnShow, so that OnShow can already use currentScreen or open a different
    // screen. The returned handle is the one opened here even then.
    currentScreen = screen;
    engine::guarded(std::string(screen->typeName()) + ".OnShow", [&] { screen->OnShow(); });
    return screen;
}

void FightFramework::HideFightScreen(const engine::Handle<FightScreen>& screen) {
    if (!screen) return;
    const auto hidden = screen;  // the caller's handle may be currentScreen itself
    // Cleared before OnHide: if OnHide opens another screen, this one is not hidden a second time
    // and the new currentScreen is not wiped afterwards.
    if (currentScreen == hidden) currentScreen.reset();
    engine::guarded(std::string(hidden->typeName()) + ".OnHide", [&] { hidden->OnHide(); });
    // OnHide may have destroyed the object itself.
    if (!hidden->hasObject()) return;
    // The screen's own tree goes, up to but not including the canvas it was opened under.
    engine::Handle<engine::Object> top = hidden->objectHandle();
    while (top->parent() && top->parent() != uiCanvas) top = top->parent();
    // For canvas, menu, panel and screen nested in that order, the climb stops at the menu and the
    // canvas survives. When uiCanvas is not set, it goes up to the root.
    top->destroy();
}

void FightFramework::EnableCanvasScaler() { screenHooks->canvasScaler(true); }

void FightFramework::DisableCanvasScaler() { screenHooks->canvasScaler(false); }

// --- Fight time ---

void FightFramework::ScheduleFightAction(float delay, std::function<void()> action) {
    // Comes before the scheduling, since on a new engine it empties the queue and would throw away
    // the action just added.
    if (engine::Engine::exists()) ensureLoop();
    actions_.schedule(delay, std::move(action), "FightFramework.ScheduleFightAction");
}

void FightFramework::ScheduleLocalAction(float delay, std::function<void()> action) {
    if (!engineRunning("ScheduleLocalAction")) return;
    // Goes to the engine's own queue, so emptying the fight's queue does not drop it.
    engine::Engine::current().post("FightFramework.ScheduleLocalAction", std::move(action), delay);
}

void FightFramework::SetPaused(bool paused) {
    // Subscribers hear of changes only; pausing twice raises one event. The flag is set before the
    // event, so a handler that asks IsPaused gets the new value.
    if (paused_ == paused) return;
    paused_ = paused;
    FightEvents::GamePaused.raise(paused);
}

// --- Round clock ---

void FightFramework::SetRoundTimer(float seconds) {
    // The published value changes even without a match; a running fight is told as well.
    roundTimer = seconds;
    if (FightSimulation* f = currentFight()) f->between([f, seconds] { f->setRoundTimer(seconds); });
}

void FightFramework::PauseRoundTimer() {
    if (FightSimulation* f = currentFight()) f->pauseRoundTimer();
}

void FightFramework::ResetRoundTimer() {
    // A running fight resets its own clock; without one the published clock takes the configured
    // time.
    if (FightSimulation* f = currentFight()) f->between([f] { f->resetRoundTimer(); });
    else roundTimer = fightConfig.roundOptions.timer;
}

void FightFramework::StartRoundTimer() {
    if (FightSimulation* f = currentFight()) f->startRoundTimer();
}

// --- Life, alerts, sound ---

void FightFramework::SetLifePoints(float lifePoints, int player) {
    FightSimulation* f = currentFight();
    if (!f || (player != 1 && player != 2)) {
        engine::Log::warning("FightFramework.SetLifePoints: no fighter " + std::to_string(player) + " is fighting");
        return;
    }
    f->between([f, player, lifePoints] { f->setLifePoints(player, lifePoints); });
}

void FightFramework::RaiseAlert(const std::string& text, const FighterDefinitionPtr& fighter) {
    // The fighter is null by default, so subscribers must accept an alert that belongs to nobody.
    FightEvents::NewAlert.raise(text, fighter);
}

void FightFramework::PlayFightSound(const engine::SoundClip& clip) {
    if (clip.empty() || !engine::Engine::exists()) return;
    engine::Engine& e = engine::Engine::current();
    engine::SoundPlay play;
    play.clip = clip.name;
    play.source = "FightFramework";
    play.oneShot = true;
    // A muted sound is still recorded, marked as not heard.
    play.heard = soundEnabled_;
    play.unscaledTime = e.clock().preciseUnscaledTime();
    play.frame = e.clock().frameCount();
    engine::Sounds::current().record(play);
}

void FightFramework::PlayFightMusic(const engine::SoundClip& clip) {
    if (clip.empty() || !engine::Engine::exists()) return;
    engine::Engine& e = engine::Engine::current();
    // Remembered even while music is off, so currentMusic names the track whatever the switch
    // says.
    currentMusic_ = clip.name;
    engine::SoundPlay play;
    play.clip = clip.name;
    play.source = "FightFramework music";
    play.loop = true;
    play.heard = musicEnabled_;
    play.unscaledTime = e.clock().preciseUnscaledTime();
    play.frame = e.clock().frameCount();
    engine::Sounds::current().record(play);
}

void FightFramework::StopFightSounds() {}

void FightFramework::StopFightMusic() { currentMusic_.clear(); }

} // namespace fightkit
