/*
 * Moves the game between its menus and its fights by driving one copy of a prefab whose screens
 * choose the fighters and the stage. The first bridge to wake is kept across scenes and opens the
 * main menu. Menu returns that share their steps are rows handed to runMenuReturn, which swaps the
 * copy, resets control, sets the mode and opens a screen. Fight set-up works on the live copy, and
 * a step that arrives before that copy has started is queued and replayed in order by a routine. A
 * menu return can swap the copy at any time, so its screens are looked up anew on each use.
 */
#include "fight/FightBridgeScript.hpp"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "fight/DefaultCharacterSelectionScreen.hpp"
#include "fight/FightSetup.hpp"
#include "fight/MenuFighterModel.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterSelectScreen.hpp"
#include "platform/fightkit/StageSelectScreen.hpp"
#include "state/FightGameConstants.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

// One menu return: the steps every return shares, in the order they run, with what differs.
struct MenuReturn {
    // Says whether the round banner goes, and on which side of the bridge swap: before the old
    // copy is destroyed, or after the new one is made and control is set.
    enum class Banner { Kept, RemovedBeforeTemplate, RemovedAfterControl };

    // Names the return in log lines; no lookup depends on it.
    const char* operation;
    Banner banner;
    void (FightBridgeScript::*beforeMode)();  // other steps before the mode is set, or none
    MatchMode mode;
    void (FightBridgeScript::*afterMode)();   // other steps once the mode is set, or none
    bool showHeader;
    const char* opens;
};

namespace {

constexpr const char* kMainMenu = "Menus/MainMenu";
constexpr const char* kProfileMenu = "Menus/PlayerProfileMenuDublicate";
constexpr const char* kKnockoutLadder = "Menus/SuddenDeathTournament";
constexpr const char* kOpeningCutscene = "SubMenus/Starting_GamePlay_Cutscene";
// A stem rather than a whole path: mainMenuCalled appends the drawn number, so a draw of 2 asks
// for "SubMenus/Starting_Cutscene_Combo2".
constexpr const char* kStartingComboCutscene = "SubMenus/Starting_Cutscene_Combo";
constexpr const char* kKnockoutDialog = "SubMenus/KnockoutDialog";

using Banner = MenuReturn::Banner;
using B = FightBridgeScript;

// The level map shows episodes 1 to 15; beyond that the count starts again.
constexpr int kMapEpisodes = 15;

// Field of view and rotation are applied twice, by setCameraToInitialPosition and by setCamera a
// second later, so both take them from here.
constexpr float kFramingFieldOfView = 16.f;
const engine::Vec3 kFramingPosition{0.f, 8.f, -32.f};
const engine::Vec3 kFramingRotation{7.f, 0.f, 0.f};

// Names for the simulated online opponent.
constexpr std::array<const char*, 22> kNameStarts{
    "Kenji", "Aiko",  "Ryu",    "Mika",    "Taro",  "Yuki",  "Hiro",  "Sora",   "Rin",    "Daichi", "Nao",
    "Kaito", "Swift", "Silent", "Crimson", "Lucky", "Brave", "Wild",  "Golden", "Shadow", "Stone",  "Iron"};
// Joined to a name start without a space, so "Ryu" and "Tiger" make "RyuTiger".
constexpr std::array<const char*, 12> kNameEnds{"Fist", "Tiger", "Crane", "Storm",   "Blade", "Dragon",
                                                "Wolf", "Lotus", "Hawk",  "Thunder", "Kick",  "Spirit"};
// Whole names: NameGenerator may add a number to one of these but no second word.
constexpr std::array<const char*, 17> kHandles{"NightOwl",   "KarateCat", "DojoMaster", "BlackBelt", "RoninX",
                                               "PunchKing",  "ZenWarrior", "SideKick",  "Roundhouse", "Sensei",
                                               "ChopChop",   "IronPalm",   "FlyingFist", "Kumite",    "Bushido",
                                               "Shogun",     "Ninja99"};

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

// The array's length is deduced, so a list can grow without a change here; for the 12 name ends
// the bounds passed are 0 and 11, the first and last index.
template <std::size_t N>
const char* pick(const std::array<const char*, N>& words) {
    return words[static_cast<std::size_t>(engine::Engine::current().random().range(0, static_cast<int>(N) - 1))];
}

// Turns a bad index or an empty entry into an exception naming the list, so InstantiateEnemy can
// handle every such failure in its one catch. The reference points into the list and is good only
// while that list is left unchanged.
const fightkit::FighterDefinitionPtr& entryAt(const std::vector<fightkit::FighterDefinitionPtr>& list, int index,
                                              const char* listName) {
    // The bounds come first, so the entry is not read for an index outside the list; with 12
    // entries, index 12 throws and 11 goes on to the null test.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)])
        throw std::out_of_range(std::string(listName) + " have no entry " + std::to_string(index));
    return list[static_cast<std::size_t>(index)];
}

// Two fighters count as the same model when these names match, so a fighter without a model has to
// throw rather than compare as an empty name.
const std::string& modelNameOf(const fightkit::FighterDefinition& fighter) {
    if (!fighter.characterPrefab) throw std::runtime_error(fighter.characterName + " has no model");
    return fighter.characterPrefab->name();
}

} // namespace

// ---------------------------------------------------------------- waking

void FightBridgeScript::onWake() {
    AdController::TryHideBannerAd(AdController::BannerAdTypes::BANNER);
    state = MenuState::MAIN_MENU;
    if (auto camera = engine::Camera::main()) {
        // Taken before mainMenuCalled runs below, because putCameraBack moves the camera to this
        // place.
        initCam = camera->object().position();
    } else {
        engine::Log::warning("FightBridgeScript.onWake: no main camera; its own place is kept as the camera's");
        initCam = object().position();
    }
    // Runs on every wake, also that of a reloaded menu scene; hooks that are already the game's
    // are kept.
    installFightHooks();
    if (!bInstance) {
        // Published before the end of this method, which opens the menu through bInstance in both
        // branches.
        bInstance = selfAs<FightBridgeScript>();
        engine().keepAcrossScenes(objectHandle());
        InstantiateFightBridge();
    } else {
        // The menu scene was loaded again: its header is the one on screen now, the old one went
        // with the old scene.
        if (!bInstance->HeaderMenu && HeaderMenu) bInstance->HeaderMenu = HeaderMenu;
        object().destroy();
    }
    // Goes through bInstance so that after a reload the surviving bridge opens the menu, not the
    // newcomer that was just told to destroy itself.
    bInstance->mainMenuCalled();
}

void FightBridgeScript::onFirstFrame() { enemyIndex = 0; }

// ---------------------------------------------------------------- the template copy

void FightBridgeScript::InstantiateFightBridge() {
    // Leaves any earlier copy in the scene and only points FightBridge at the new one;
    // replaceFightBridge is the way to swap copies.
    auto made = engine().loadTemplate(kTemplatePath);
    if (!made) {
        engine::Log::error(std::string("FightBridgeScript.InstantiateFightBridge: no template \"") + kTemplatePath + "\"");
        // Cleared so that the tests on FightBridge elsewhere see that there is no copy.
        FightBridge = {};
        return;
    }
    FightBridge = engine().clone(made);
}

// Gives the next fight fresh screens, with nothing left of the choices made on the old copy. The
// new copy has yet to start, so set-up steps called right after this may be queued.
void FightBridgeScript::replaceFightBridge() {
    if (FightBridge) FightBridge->destroy();
    InstantiateFightBridge();
}

// Keeps an existing copy, unlike replaceFightBridge: the player and the opponent are chosen in
// separate calls and both choices must land on the same screen.
void FightBridgeScript::ensureFightBridge() {
    if (!FightBridge) InstantiateFightBridge();
}

engine::Handle<fightkit::FighterSelectScreen> FightBridgeScript::characterScreen() const {
    return FightBridge ? FightBridge->get<fightkit::FighterSelectScreen>() : engine::Handle<fightkit::FighterSelectScreen>{};
}

engine::Handle<fightkit::StageSelectScreen> FightBridgeScript::stageScreen() const {
    return FightBridge ? FightBridge->get<fightkit::StageSelectScreen>() : engine::Handle<fightkit::StageSelectScreen>{};
}

void FightBridgeScript::disableFightBridge() {
    if (FightBridge) FightBridge->setActive(false);
    else engine::Log::warning("FightBridgeScript.disableFightBridge: there is no fight bridge copy");
}

void FightBridgeScript::enableFightBridge() {
    if (FightBridge) FightBridge->setActive(true);
    else engine::Log::warning("FightBridgeScript.enableFightBridge: there is no fight bridge copy");
}

// ---------------------------------------------------------------- menu returns

engine::Handle<engine::Object> FightBridgeScript::openScreen(std::string_view operation, const std::string& path) {
    // The callers here drop the result, so a missing screen costs a warning while the rest of the
    // return stands.
    auto screen = engine::Engine::current().spawn(path);
    if (!screen)
        engine::Log::warning("FightBridgeScript." + std::string(operation) + ": \"" + path +
                             "\" is not there; the menu goes on without it");
    return screen;
}

// Restores the position alone; rotation and field of view stay as they are.
void FightBridgeScript::putCameraBack() {
    if (auto camera = engine::Camera::main()) camera->object().setPosition(initCam);
    else engine::Log::warning("FightBridgeScript: no main camera to put back");
}

// Finds the banner by its tag, as nothing here holds it beforehand. With no banner on screen it
// returns quietly and RoundimgPrefab keeps its value.
void FightBridgeScript::removeRoundBanner() {
    auto banner = engine().findWithTag("Round");
    if (!banner) return;
    RoundimgPrefab = banner;
    banner->destroy();
}

void FightBridgeScript::mapModeEpisode() {
    // Up to 15 the episode is taken as it is, so 12 stays 12; above that the remainder plus one
    // keeps it within 1 to 15, so 30 gives 1. EpisodeNumber keeps the full count.
    const int maximum = GameConstants::getMaximumEpisodePlayed();
    MapProgressManager::Episode = maximum > kMapEpisodes ? maximum % kMapEpisodes + 1 : maximum;
    GameConstants::EpisodeNumber = maximum;
}

// The ladder's match number is used directly as the opponent index: match number 2 meets list
// entry 2.
void FightBridgeScript::knockoutOpponent() { enemyIndex = FightGameConstants::getKnockoutMatchNumber(); }

// The screen is opened last, so it comes up with the fresh copy, the mode, the episode and the
// opponent index already in place. The menu state and the camera are not touched here, unlike in
// mainMenuCalled and playerMenuCalled.
void FightBridgeScript::runMenuReturn(const MenuReturn& step) {
    if (step.banner == Banner::RemovedBeforeTemplate) removeRoundBanner();
    replaceFightBridge();
    // Player 1 goes back to the human and player 2 to the AI, whatever the last fight left behind.
    FightFramework::SetAiControl(1, false);
    FightFramework::SetAiControl(2, true);
    if (step.banner == Banner::RemovedAfterControl) removeRoundBanner();
    if (step.beforeMode) (this->*step.beforeMode)();
    FightFramework::matchMode = step.mode;
    if (step.afterMode) (this->*step.afterMode)();
    if (step.showHeader) {
        // The header belongs to another scene object and may be gone, so both the handle and its
        // object are tested.
        if (auto header = HeaderMenuListener::Share; header && header->hasObject()) header->object().setActive(true);
        else engine::Log::warning(std::string("FightBridgeScript.") + step.operation + ": there is no header to show");
    }
    openScreen(step.operation, step.opens);
}

void FightBridgeScript::mainMenuCalled() {
    // Three outcomes: the main menu once isfirstTime is false, the opening cut-scene while
    // FirstPlay is 0 or 1, and otherwise one of the numbered combo cut-scenes. isfirstTime is left
    // set here; playerMenuCalled clears it.
    replaceFightBridge();
    state = MenuState::MAIN_MENU;
    putCameraBack();
    std::string path = kMainMenu;
    if (GameConstants::isfirstTime) {
        const int firstPlay = store().getInt("FirstPlay", 0);
        // 0 is also what an empty store yields, and 1 is what this branch writes itself, so the
        // opening comes back until something moves FirstPlay past 1.
        if (firstPlay == 0 || firstPlay == 1) {
            store().setInt("soundEnabled", 1);
            store().setInt("FirstPlay", 1);
            // Written out at once, so the mark survives if the game is closed during the
            // cut-scene.
            store().flush();
            path = kOpeningCutscene;
        } else {
            rand = engine().random().range(1, 3);
            path = kStartingComboCutscene + std::to_string(rand);
        }
    }
    // Until the cut-scenes are made, a first entry lands on the main menu rather than on nothing;
    // a new player then meets the main menu's first-play highlight.
    if (path != kMainMenu && !engine().hasTemplate(path)) {
        engine::Log::warning("FightBridgeScript.mainMenuCalled: \"" + path + "\" is not there; opening the main menu");
        path = kMainMenu;
    }
    openScreen("mainMenuCalled", path);
}

void FightBridgeScript::playerMenuCalled() {
    replaceFightBridge();
    state = MenuState::MAIN_MENU;
    putCameraBack();
    openScreen("playerMenuCalled", kProfileMenu);
    // From here on mainMenuCalled goes straight to the main menu, with no cut-scene.
    GameConstants::isfirstTime = false;
}

// The rows of the menu returns: banner, other steps around the mode, the mode, header, screen.
void FightBridgeScript::GoToMapModeScreen() {
    runMenuReturn({"GoToMapModeScreen", Banner::Kept, &B::mapModeEpisode, MatchMode::MapMode, nullptr, false, kMainMenu});
}
void FightBridgeScript::GoToKnockoutModeScreen() {
    runMenuReturn({"GoToKnockoutModeScreen", Banner::Kept, nullptr, MatchMode::KnockoutMode, &B::knockoutOpponent, false,
                   kKnockoutLadder});
}
void FightBridgeScript::GoToEpisodeMenu() {
    runMenuReturn({"GoToEpisodeMenu", Banner::RemovedBeforeTemplate, nullptr, MatchMode::MapMode, nullptr, true, kProfileMenu});
}
void FightBridgeScript::MainMenu() {
    // Unlike mainMenuCalled this sets the match mode, shows the header and skips the cut-scene
    // choice.
    runMenuReturn({"MainMenu", Banner::RemovedAfterControl, nullptr, MatchMode::MapMode, nullptr, true, kMainMenu});
}
void FightBridgeScript::GoToVersusScreen() {
    // Same as GoToMapModeScreen except that the episode is left as it stands.
    runMenuReturn({"GoToVersusScreen", Banner::Kept, nullptr, MatchMode::MapMode, nullptr, false, kMainMenu});
}

void FightBridgeScript::versusMenuCalled() {
    state = MenuState::VERSUS_MENU;
    FightFramework::StartPlayerVersusAi();
}

void FightBridgeScript::knockOutMenuCalled() {
    // The dialog needs a copy but not a new one, so choices already made on the live copy are
    // kept.
    ensureFightBridge();
    openScreen("knockOutMenuCalled", kKnockoutDialog);
}

// ---------------------------------------------------------------- fight set-up

bool FightBridgeScript::copyStarted() const {
    // A missing copy or screen counts as started: the step then runs and reports the problem
    // itself, where a wait would have no end.
    const auto screen = FightBridge ? FightBridge->get<DefaultCharacterSelectionScreen>()
                                    : engine::Handle<DefaultCharacterSelectionScreen>{};
    return !screen || screen->started();
}

// A step is also put off when the copy has started but others are still queued. Otherwise a
// selectEnemy called then would overtake a waiting selectMyPlayer.
bool FightBridgeScript::waitsForCopyStart(SetUpStep step) {
    if (pendingSetUp_.empty() && copyStarted()) return false;
    pendingSetUp_.push_back(step);
    // One routine serves the whole queue, so later steps just join it.
    if (!setUpWait_) setUpWait_ = startRoutine(setUpOnCopyStart(), "setUpOnCopyStart");
    return true;
}

// Waits on whichever copy is the live one: a menu return in between hands the steps to its fresh
// copy, and with no copy left the first step makes one and they wait for that.
engine::Routine FightBridgeScript::setUpOnCopyStart() {
    co_await engine::until([this] { return copyStarted(); });
    // Emptied before the steps run, so that a step which has to wait again can start a new
    // routine.
    setUpWait_.reset();
    // The queue is taken out first. Were it still filled, waitsForCopyStart would put every step
    // off again and grow the vector during the loop.
    for (const SetUpStep step : std::exchange(pendingSetUp_, {})) (this->*step)();
}

void FightBridgeScript::selectMyPlayer() {
    ensureFightBridge();
    // A put-off step is later run again from its first line, so whatever stands above this check
    // must bear repeating.
    if (waitsForCopyStart(&B::selectMyPlayer)) return;
    auto screen = characterScreen();
    if (!screen) {
        engine::Log::error("FightBridgeScript.selectMyPlayer: there is no character screen to choose on");
        return;
    }
    // The screen puts the current fighter in whatever index it is given.
    screen->TrySelectCharacter(GameConstants::getCurrentPlayer());
    // InstantiateEnemy reads this list to find the player's own model, so it has to be filled
    // before an opponent is previewed.
    screen->selectableCharacters = FightFramework::GetSelectableFighters();
}

void FightBridgeScript::selectEnemy() {
    ensureFightBridge();
    if (waitsForCopyStart(&B::selectEnemy)) return;
    auto screen = characterScreen();
    if (!screen) {
        engine::Log::error("FightBridgeScript.selectEnemy: there is no character screen to choose on");
        return;
    }
    // A player who never played fights opponent 3 first, whatever was drawn.
    const int chosen = store().getInt("FirstPlay", 0) == 0 ? 3 : enemyIndex;
    // The same call that chose the player, which is why selectMyPlayer has to come first; the
    // check below expects player2Character to be filled by it.
    screen->TrySelectCharacter(chosen);
    if (!FightFramework::fightConfig.player2Character && FightFramework::matchMode != MatchMode::StoryMode)
        engine::Log::error("FightBridgeScript.selectEnemy: opponent " + std::to_string(chosen) +
                           " could not be chosen; no fight is set up against it");
    // The copy is switched off but stays alive, since fightMenuCalled still takes the stage screen
    // from it.
    disableFightBridge();
}

void FightBridgeScript::fightMenuCalled() {
    // Changes at once even if the stage choice has to wait; the replay sets the same value again.
    state = MenuState::FIGHT_MENU;
    ensureFightBridge();
    if (waitsForCopyStart(&B::fightMenuCalled)) return;
    auto stages = stageScreen();
    if (!stages) {
        engine::Log::error("FightBridgeScript.fightMenuCalled: there is no stage screen to confirm");
        return;
    }
    stages->TrySelectStage();
}

void FightBridgeScript::InstantiateEnemy() {
    // No copy is made here: without one this check passes and the throw below reports it. The two
    // browsing methods make one before they call.
    if (waitsForCopyStart(&B::InstantiateEnemy)) return;
    try {
        auto screen = characterScreen();
        if (!screen) throw std::runtime_error("there is no fight bridge copy");
        screen->selectableOpponents = FightFramework::GetStorySelectableOpponents();
        engine::Log::debug("enemyIndex " + std::to_string(enemyIndex) + ", AI difficulty " +
                           std::to_string(static_cast<int>(FightFramework::fightConfig.aiOptions.selectedDifficultyLevel)));

        const auto& drawn = entryAt(screen->selectableOpponents, enemyIndex, "selectable opponents");
        const auto& mine = entryAt(screen->selectableCharacters, GameConstants::getCurrentPlayer(), "selectable fighters");
        // Keeps the player from meeting their own model. The stand-by index goes through entryAt
        // like any other, so with fewer than 31 opponents it throws and the catch sets the index
        // to 0.
        if (modelNameOf(*drawn) == modelNameOf(*mine)) enemyIndex = kStandByOpponent;

        // The opponent comes from the screen's list and the preview model from the
        // configuration's, both at enemyIndex, so the two lists must run in the same order.
        opponent = entryAt(screen->selectableOpponents, enemyIndex, "selectable opponents");
        enemyName = FightFramework::matchMode == MatchMode::MultiplayerMode ? NameGenerator() : opponent->characterName;

        // A failure above this line leaves the old preview standing; one below it leaves no
        // preview.
        if (enemyPrefab) enemyPrefab->destroy();
        const auto& fighter = entryAt(FightFramework::fightConfig.opponents, enemyIndex, "opponents");
        if (!fighter->characterPrefab) throw std::runtime_error(fighter->characterName + " has no model");
        enemyPrefab = engine().clone(fighter->characterPrefab, FightBridge->position(), FightBridge->rotation());
        // The tag is given only to a model that could be animated.
        if (MenuFighterModel::animate(*enemyPrefab, *fighter, "State2", false)) enemyPrefab->setTag("Player2");
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception occurred while instantiating enemy: ") + e.what());
        // Falls back to the first entry, so a later selectEnemy does not use the index that
        // failed.
        enemyIndex = 0;
    }
}

void FightBridgeScript::enemyChangeIndexUp() {
    // Steps through 0 to 4 and wraps, so 4 leads to 0. The test is "at least", so the stand-by
    // index 30 also leads back to 0.
    enemyIndex = enemyIndex >= kLastBrowsedOpponent ? 0 : enemyIndex + 1;
    ensureFightBridge();
    InstantiateEnemy();
}

void FightBridgeScript::enemyChangeIndexDown() {
    // The mirror of the step up: 0 wraps to 4, and 3 goes to 2.
    enemyIndex = enemyIndex - 1 < 0 ? kLastBrowsedOpponent : enemyIndex - 1;
    ensureFightBridge();
    InstantiateEnemy();
}

// ---------------------------------------------------------------- names and camera

std::string FightBridgeScript::NameGenerator() {
    engine::Random& random = engine().random();
    // Draws of 85 and more take a ready-made handle. A first draw of 90 picking "Kumite", then 20
    // and 7, gives "Kumite7".
    if (random.range(0, 99) > 84) {
        std::string name = pick(kHandles);
        if (random.range(0, 99) < 50) name += std::to_string(random.range(1, 98));
        return name;
    }
    std::string name = pick(kNameStarts);
    // The second word and the number are drawn independently, so "Ryu", "RyuTiger", "Ryu7" and
    // "RyuTiger7" can all come out.
    if (random.range(0, 99) < 70) name += pick(kNameEnds);
    if (random.range(0, 99) < 50) name += std::to_string(random.range(1, 98));
    return name;
}

void FightBridgeScript::setCameraToInitialPosition() {
    object().setPosition(kFramingPosition);
    object().setEulerAngles(kFramingRotation);
    if (auto camera = engine::Camera::main()) camera->fieldOfView = kFramingFieldOfView;
    else engine::Log::warning("FightBridgeScript.setCameraToInitialPosition: no main camera");
    // The call returns at once; the framing position holds until the routine moves the object to
    // initCam a second later.
    startRoutine(setCamera(), "setCamera");
}

engine::Routine FightBridgeScript::setCamera() {
    co_await engine::seconds(1.0);
    // Rotation and field of view are set again in case they changed during the wait; only the
    // position ends up different from the first framing.
    object().setEulerAngles(kFramingRotation);
    if (auto camera = engine::Camera::main()) camera->fieldOfView = kFramingFieldOfView;
    object().setPosition(initCam);
}

// ---------------------------------------------------------------- engine plumbing

void FightBridgeScript::remapHandles(engine::HandleRemap& remap) {
    // The base class goes first, then the object handles this class adds; a new handle field of
    // that kind needs its line here too.
    ComponentOf<FightBridgeScript>::remapHandles(remap);
    remap(RoundimgPrefab);
    remap(FightBridge);
    remap(enemyPrefab);
    remap(HeaderMenu);
}

std::string FightBridgeScript::describe() const {
    // The state is printed as its number and an empty name is left out, as in: bridge state 3
    // enemy 2 "Ryu7".
    return "bridge state " + std::to_string(static_cast<int>(state)) + " enemy " + std::to_string(enemyIndex) +
           (enemyName.empty() ? "" : " \"" + enemyName + "\"");
}

void FightBridgeScript::declareOperations(engine::Operations<FightBridgeScript>& ops) {
    // Operations are registered by string, so renaming a method leaves its callers working while
    // the string stays the same.
    ops.add("mainMenuCalled", &B::mainMenuCalled);
    ops.add("playerMenuCalled", &B::playerMenuCalled);
    ops.add("GoToMapModeScreen", &B::GoToMapModeScreen);
    ops.add("GoToKnockoutModeScreen", &B::GoToKnockoutModeScreen);
    ops.add("GoToEpisodeMenu", &B::GoToEpisodeMenu);
    ops.add("MainMenu", &B::MainMenu);
    ops.add("GoToVersusScreen", &B::GoToVersusScreen);
    ops.add("versusMenuCalled", &B::versusMenuCalled);
    ops.add("knockOutMenuCalled", &B::knockOutMenuCalled);
    ops.add("selectMyPlayer", &B::selectMyPlayer);
    ops.add("InstantiateEnemy", &B::InstantiateEnemy);
    ops.add("selectEnemy", &B::selectEnemy);
    ops.add("fightMenuCalled", &B::fightMenuCalled);
    ops.add("enemyChangeIndexUp", &B::enemyChangeIndexUp);
    ops.add("enemyChangeIndexDown", &B::enemyChangeIndexDown);
    ops.add("setCameraToInitialPosition", &B::setCameraToInitialPosition);
    ops.add("disableFightBridge", &B::disableFightBridge);
    ops.add("enableFightBridge", &B::enableFightBridge);
    ops.add("InstantiateFightBridge", &B::InstantiateFightBridge);
}

} // namespace game
