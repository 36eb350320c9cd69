/*
 * Drives the mode selection screen: it prepares the locks, labels and promotion on the first
 * frame, then answers each button by opening another screen, starting a fight or offering an
 * unlock. A tapped knockout, arcade or multiplayer button first asks its open rule; a closed mode
 * goes to the shared alert through static flags, and an open one moves on. Leaving for another
 * screen follows one order: check that the template exists, spawn it, then destroy this screen.
 * The arcade run has no next screen to spawn, so it configures the fight statics, calls the fight
 * bridge and then closes. Multiplayer waits in a routine, which cancelling stops.
 */
#include "menus/ModeSelectionMenuListener.hpp"

#include <string>
#include <utility>

#include "fight/FightBridgeScript.hpp"
#include "menus/AlertDialogManager.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/Purchaser.hpp"
#include "monetisation/ScreenPurchase.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/NetworkProbe.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using fightkit::MatchMode;

// Each of these template paths goes through screenThere before the button that needs it commits to
// leaving.
constexpr const char* kLoadingStoryPath = "SubMenus/LoadingMenuStory";
constexpr const char* kLoadingKnockoutPath = "SubMenus/LoadingMenuMultiplayer";
constexpr const char* kLevelsMenuPath = "Menus/LevelsMenuScreen";
constexpr const char* kVersusPath = "SubMenus/VersusMenu";
constexpr const char* kMainMenuPath = "Menus/MainMenu";
constexpr const char* kNoInternetText = "Check your internet";
constexpr const char* kCrossPromoSource = "CPFromModeSelection";
// The promotion draw uses this as 0 to kPromotedGames - 1, so the bounds passed are 0 and 2. The
// icon and name lists are still checked for length at each use.
constexpr int kPromotedGames = 3;

// The endless run's camera and fight.
constexpr float kArcadeCameraPitch = -50.f;
constexpr float kArcadeFieldOfView = 20.f;
constexpr float kArcadeNearClip = 0.01f;
constexpr int kArcadeRounds = 3;
constexpr int kArcadeOpponentLife = 500;

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

// An empty handle is skipped, so callers can pass fields the template left unset and the empty
// result of headerObject.
void setActive(const Handle<Object>& o, bool on) {
    if (o) o->setActive(on);
}

void setInteractable(const Handle<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

// Player numbers start at 1 here: player 1 is left to the person and player 2 goes to the AI. The
// map, the endless run and the multiplayer search all use it, so the searched opponent is the
// computer too.
void playerTwoIsTheComputer() {
    FightFramework::SetAiControl(1, false);
    FightFramework::SetAiControl(2, true);
}

// The header linked by the fight bridge wins; its weak link is locked first, so an expired one
// falls through to the shared header listener. With neither, the result is an empty handle that
// callers must test.
Handle<Object> headerObject() {
    if (const auto bridge = FightBridgeScript::bInstance)
        if (auto linked = bridge->HeaderMenu.lock()) return linked;
    if (const auto header = HeaderMenuListener::Share; header && header->hasObject()) return header->objectHandle();
    return {};
}

// Only a stored value of exactly 1 counts. The three open rules below share this test, so one belt
// purchase opens every mode whatever its own flag says.
bool beltPurchased() { return GameConstants::getBeltInapp() == 1; }

// The endless run's tag-team flags: only the player's front fighter, ready for the first switch.
void resetArcadeTagFlags() {
    using GC = GameConstants;
    // These three start true while the whole list below starts false. The flags are static and
    // outlive a fight, so without this reset a new run would begin with the switches left by the
    // last one.
    GC::PLayer1Back = true;
    GC::SwitchCheck = true;
    GC::firstTimeCheckEnemy = true;
    for (bool* flag : {&GC::TutorialSwitchCheck, &GC::PlayerSwitch, &GC::EnemySwitch, &GC::PLayer1True, &GC::Enemy1True,
                       &GC::ExceptPlayerSwitch, &GC::Player1run, &GC::Player2run, &GC::CheckTheSwitchButtonForTutorial,
                       &GC::isfirstTime})
        *flag = false;
}

// Changes the main camera in place and does not keep its former angles, field of view or near
// plane. Without a main camera the run still goes on, with only a warning.
void frameArcadeCamera() {
    const auto camera = engine::Camera::main();
    if (!camera) {
        engine::Log::warning("ModeSelectionMenuListener.ArcadeMode: no main camera to frame the run");
        return;
    }
    camera->object().setLocalEulerAngles({kArcadeCameraPitch, 0, 0});
    camera->fieldOfView = kArcadeFieldOfView;
    camera->nearClipPlane = kArcadeNearClip;
}

} // namespace

// ---------------------------------------------------------------- rules

bool ModeSelectionMenuListener::knockoutOpen() { return GameConstants::GetModeSelectionKnockout() == 1 || beltPurchased(); }
bool ModeSelectionMenuListener::arcadeOpen() { return GameConstants::GetModeSelectionArcade() == 1 || beltPurchased(); }
bool ModeSelectionMenuListener::multiplayerOpen() {
    return GameConstants::GetModeSelectionMultiplayer() == 1 || beltPurchased();
}

// ---------------------------------------------------------------- lifecycle

// Published on creation: an unlock in the frame that opens the screen reaches it.
void ModeSelectionMenuListener::onWake() { share = selfAs<ModeSelectionMenuListener>(); }

void ModeSelectionMenuListener::onFirstFrame() {
    using Step = void (ModeSelectionMenuListener::*)();
    // The order matters: openMultiplayerPastEpisodeSix may store the multiplayer flag that
    // showLocks reads, so running it later would leave that lock drawn for this visit. The names
    // serve only to label each guarded step.
    static constexpr std::pair<const char*, Step> kStartSteps[] = {
        {"openMultiplayerPastEpisodeSix", &ModeSelectionMenuListener::openMultiplayerPastEpisodeSix},
        {"firstPlayHint", &ModeSelectionMenuListener::firstPlayHint},
        {"showLocks", &ModeSelectionMenuListener::showLocks},
        {"fillHeaderName", &ModeSelectionMenuListener::fillHeaderName},
        {"drawCrossPromotion", &ModeSelectionMenuListener::drawCrossPromotion},
    };
    for (const auto& [name, step] : kStartSteps)
        engine::guarded(std::string("ModeSelectionMenuListener.start ") + name, [&] { (this->*step)(); });
}

void ModeSelectionMenuListener::openMultiplayerPastEpisodeSix() {
    // The comparison is strict: a maximum episode of 6 leaves the flag alone, while 7 stores 1.
    // The flag stays stored, so later visits no longer depend on the episode.
    if (GameConstants::getMaximumEpisodePlayed() > kMultiplayerOpensAboveEpisode || GameConstants::GetModeSelectionMultiplayer() == 1)
        GameConstants::SetModeSelectionMultiplayer(1);
}

// Right after the tutorial fight only the map leads on.
void ModeSelectionMenuListener::firstPlayHint() {
    // A missing key reads as 0, which means no hint. The same key decides whether OnMapMenuClick
    // reports its tap.
    const bool hint = store().getInt("FirstPlay", 0) == 1;
    if (tutorialImage) {
        tutorialImage->setEnabled(hint);
        tutorialImage->object().setActive(hint);
    }
    setActive(tutorialPointer, hint);
    if (mapModeBtton)
        if (const auto animator = mapModeBtton->get<engine::Animator>()) animator->setEnabled(true);
    // Without the hint the three buttons keep whatever state the template gave them; nothing here
    // switches them back on.
    if (!hint) return;
    setInteractable(arcadeMode, false);
    setInteractable(multiplayer, false);
    setInteractable(knockout, false);
}

// Locks are only ever hidden here, never shown, so the template must start with them visible. The
// index is checked against the list, so a template with fewer than three locks is fine.
void ModeSelectionMenuListener::showLocks() {
    const auto hide = [&](std::size_t lock) {
        if (lock < locks.size()) setActive(locks[lock], false);
    };
    const bool knockoutUnlocked = GameConstants::GetModeSelectionKnockout() == 1;
    const bool arcadeUnlocked = GameConstants::GetModeSelectionArcade() == 1;
    const bool multiplayerUnlocked = GameConstants::GetModeSelectionMultiplayer() == 1;
    if (knockoutUnlocked) hide(0);
    if (arcadeUnlocked) {
        hide(1);
        if (highscore) {
            highscore->object().setActive(true);
            highscore->text = "Highest Score: " + std::to_string(GameConstants::GetHighestScoreArcade());
        }
    }
    if (multiplayerUnlocked) hide(2);
    // The all-modes button goes only when all three stored flags are 1; with two of them set, it
    // stays on offer.
    if (knockoutUnlocked && arcadeUnlocked && multiplayerUnlocked) setActive(InAppBtn, false);
    // The purchase button shows what it costs, as the other screens' purchase buttons do.
    if (const auto purchaser = Purchaser::Instance; purchaser && InAppPriceTxt)
        InAppPriceTxt->text = purchaser->GetProductInfo(purchaser->nonConsumableId(Purchaser::NonConsumable::AllModes));
}

// Fills the name only while the header's label is empty, so a name already shown is kept. The
// input field is looked up on the label's parent, and both receive the same stored text, which is
// empty if no name was saved.
void ModeSelectionMenuListener::fillHeaderName() {
    const auto tagged = engine().findWithTag("Header");
    const auto header = tagged ? tagged->get<HeaderMenuListener>() : Handle<HeaderMenuListener>{};
    if (!header || !header->playerName || !header->playerName->text.empty()) return;
    const std::string name = store().getString("playerName", "");
    if (const auto field = header->playerName->object().parent())
        if (const auto input = field->get<engine::InputField>()) input->setText(name);
    header->playerName->text = name;
}

void ModeSelectionMenuListener::drawCrossPromotion() {
    const auto music = BackgroundMusicController::mInstance;
    if (!music) return;
    // The draw is kept on the music controller rather than on this screen, because CrossPromoClick
    // reads it back to open the same game that is shown here.
    music->promOrder = engine().random().range(0, kPromotedGames - 1);
    music->PromoOrdering();
    // Read back after PromoOrdering, so the icon and name follow whatever value the controller
    // holds by then. A negative value would become a huge unsigned one and fail the size checks
    // below.
    const auto order = static_cast<std::size_t>(music->promOrder);
    if (_cp_Icon && order < music->gameIcons.size()) _cp_Icon->sprite = music->gameIcons[order];
    if (_cp_text && order < music->gameNames.size()) _cp_text->text = music->gameNames[order];
}

// ---------------------------------------------------------------- leaving

bool ModeSelectionMenuListener::screenThere(std::string_view who, const char* path) const {
    // Callers ask this before spawning or closing anything, so a missing template leaves the
    // current screen as it was.
    if (engine().hasTemplate(path)) return true;
    engine::Log::warning("ModeSelectionMenuListener." + std::string(who) + ": \"" + path +
                         "\" is not there yet; the mode selection stays");
    return false;
}

void ModeSelectionMenuListener::close() {
    // Destroys the root above this component's object, so the whole screen goes and not just this
    // node. The alive test makes a call on an already destroyed screen harmless.
    if (isAlive()) object().root()->destroy();
}

// ---------------------------------------------------------------- the map

void ModeSelectionMenuListener::OnMapMenuClick() {
    if (store().getInt("FirstPlay", 0) == 1) AnalyticsManager::Instance()->Menu_Button_Clicked("Mapmenu", "4_Btn_Clicked");
    // Both templates are checked before either is spawned; otherwise a missing level list would
    // leave the loading screen up with nothing behind it.
    if (!screenThere("OnMapMenuClick", kLevelsMenuPath) || !screenThere("OnMapMenuClick", kLoadingStoryPath)) return;
    engine().spawn(kLoadingStoryPath);
    playClickSound();
    // The bridge's menu state, the game mode and the fight framework's match mode are separate
    // records of the same choice, so they must change together.
    FightBridgeScript::state = FightBridgeScript::MenuState::MAP_MENU;
    GameConstants::mode = GameConstants::GameMode::MAP;
    FightFramework::matchMode = MatchMode::MapMode;
    playerTwoIsTheComputer();
    placeLevelsMenu();
    close();
}

// The level list lives in the header's screen holder, filling it.
void ModeSelectionMenuListener::placeLevelsMenu() {
    const auto header = headerObject();
    // The holder is the header's first child, so the order of children in the header template
    // matters. With no header or no children the list is spawned without a parent.
    const auto holder = header && header->childCount() > 0 ? header->child(0) : Handle<Object>{};
    if (!holder) engine::Log::warning("ModeSelectionMenuListener.OnMapMenuClick: no header screen holder; the level list stays at the roots");
    LevelsMenu = engine().spawn(kLevelsMenuPath, holder);
    if (!LevelsMenu) return;
    LevelsMenu->setLocalPosition({0, 0, 0});
    // A zero sizeDelta makes the rectangle exactly as large as its anchors span, so it fills the
    // holder when the anchors are stretched. The zero anchored position removes any offset.
    if (const auto rect = LevelsMenu->get<engine::RectBox>()) {
        rect->sizeDelta = {0, 0};
        rect->setAnchoredPosition({0, 0});
    }
    LevelsMenu->setLocalScale({1, 1, 1});
}

// ---------------------------------------------------------------- the locked modes

void ModeSelectionMenuListener::offerUnlock(bool& flag, bool* picture) {
    // The three mode flags are cleared before `flag` is set, because `flag` refers to one of them
    // and the reverse order would wipe the choice. A knockout tap thus ends with koMode true and
    // the other two false. The arcade picture request is likewise cleared before `picture` is set,
    // since both may be the same variable. The alert opens last, once all this is in place.
    unlockMode = true;
    GameConstants::koMode = false;
    GameConstants::arcadeMode = false;
    GameConstants::multiPlayerMode = false;
    flag = true;
    AlertDialogManager::isArcadeClick = false;
    if (picture) *picture = true;
    AlertDialogManager::open("ModeSelectionMenuListener");
}

void ModeSelectionMenuListener::OnKnockoutModeClick() {
    playClickSound();
    if (!knockoutOpen()) {
        offerUnlock(GameConstants::koMode, &AlertDialogManager::isKnockoutClick);
        return;
    }
    if (!screenThere("OnKnockoutModeClick", kLoadingKnockoutPath)) return;
    // Closes only if the spawn gave an object, so a failed spawn keeps this screen.
    if (engine().spawn(kLoadingKnockoutPath)) close();
}

void ModeSelectionMenuListener::OnArcadeModeClick() {
    playClickSound();
    if (!arcadeOpen()) {
        offerUnlock(GameConstants::arcadeMode, &AlertDialogManager::isArcadeClick);
        return;
    }
    // Only this path checks the arcade lock. ArcadeMode is also registered as an operation and
    // starts the run without asking.
    FightFramework::matchMode = MatchMode::MultiEnimies;
    ArcadeMode();
}

void ModeSelectionMenuListener::MultiplayerMode() {
    playClickSound();
    if (!multiplayerOpen()) {
        offerUnlock(GameConstants::multiPlayerMode, nullptr);
        return;
    }
    if (!screenThere("MultiplayerMode", kVersusPath)) return;
    setActive(multiPlayerPenalParent, true);
    // The routine is started by name, so this string must match the one registered in
    // declareOperations.
    startRoutine("InternetCheck");
}

// ---------------------------------------------------------------- the multiplayer search

engine::Routine ModeSelectionMenuListener::InternetCheck() {
    // The search panel stays up for these 5 seconds, and CancelFight can stop the routine during
    // the wait. The match mode and the versus screen come only after it, so a cancelled search
    // changes neither.
    co_await engine::seconds(kSearchSeconds);
    FightFramework::matchMode = MatchMode::MultiplayerMode;
    const auto versus = engine().spawn(kVersusPath);
    playerTwoIsTheComputer();
    if (versus) {
        ShowStaticAd();
    } else {
        // The panel is taken down so that the player gets the mode buttons back instead of a
        // search that never ends.
        engine::Log::warning("ModeSelectionMenuListener.InternetCheck: no versus screen; the search ends here");
        setActive(multiPlayerPenalParent, false);
    }
    co_await engine::nextFrame();
}

// Whatever the ad controller does, the versus screen is open and nothing may stay live beneath it.
void ModeSelectionMenuListener::ShowStaticAd() { close(); }

// The search is called off too: a versus screen opening under the alert would be a fight nobody
// asked for.
void ModeSelectionMenuListener::CancelFight() {
    // Stopping the routines comes first, so the pending wait cannot spawn the versus screen once
    // the alert is up. The alert's static fields are then filled before it is opened.
    stopAllRoutines();
    setActive(multiPlayerPenalParent, false);
    AlertDialogManager::enableCloseButton = false;
    AlertDialogManager::Video = 1;
    AlertDialogManager::coinAdded = 0;
    AlertDialogManager::descriptionText = kNoInternetText;
    AlertDialogManager::open("ModeSelectionMenuListener.CancelFight");
}

void ModeSelectionMenuListener::checkInternetFile(std::function<void(bool)> action) {
    // The callback is moved into the lambda because the answer may come after this method has
    // returned. The result is stored in GameConstants before the callback runs, so the callback
    // can read it there too; an empty callback is allowed.
    engine::NetworkProbe::current().check(
        [action = std::move(action)](bool connected) {
            GameConstants::isInternetConnected = connected;
            if (action) action(connected);
        },
        "ModeSelectionMenuListener.checkInternetFile");
}

// ---------------------------------------------------------------- the endless run

void ModeSelectionMenuListener::ArcadeMode() {
    using GC = GameConstants;
    GC::CardIndex = 0;
    GC::comboGet = true;
    playClickSound();
    if (const auto music = BackgroundMusicController::mInstance) {
        music->playBgsound(music->gameSound);
        music->playCrowdSound();
    }
    engine::Input::current().setMultiTouchEnabled(true);

    GC::PlayerLife = 1;
    GC::EnemyLife = 1;
    // Emptied before the bridge selects anyone, so that a filled player2Character further down can
    // only come from this run and not from an earlier fight.
    FightFramework::fightConfig.player1Character.reset();
    FightFramework::fightConfig.player2Character.reset();
    frameArcadeCamera();

    FightFramework::matchMode = MatchMode::MultiEnimies;
    GC::PlayFirstTime = true;
    playerTwoIsTheComputer();

    // The index is 2 when the current player is TOTAL_PLAYERS + 1, and 1 for every other player.
    // It picks an entry in the opponents list, so entry 0 is not used to start a run.
    GC::enemyIndexUpdate = GC::getCurrentPlayer() == GC::TOTAL_PLAYERS + 1 ? 2 : 1;
    const auto bridge = FightBridgeScript::bInstance;
    if (bridge) {
        // The index must be on the bridge before selectEnemy runs, and both fighters are selected
        // before fightMenuCalled.
        bridge->enemyIndex = GC::enemyIndexUpdate;
        bridge->selectMyPlayer();
        bridge->selectEnemy();
        bridge->fightMenuCalled();
    } else {
        engine::Log::error("ModeSelectionMenuListener.ArcadeMode: there is no fight bridge to start the run on");
    }

    GC::RoundCounter = kArcadeRounds;
    const auto header = headerObject();
    setActive(header, false);

    auto& opponents = FightFramework::fightConfig.opponents;
    const auto at = static_cast<std::size_t>(GC::enemyIndexUpdate);
    // The list needs at least two entries for index 1 and three for index 2, and the entry itself
    // may be null. The 500 life points are written into the shared definition, so when opInfo
    // falls back to this entry, lifePointsUpdate becomes 500.
    if (at < opponents.size() && opponents[at]) opponents[at]->lifePoints = kArcadeOpponentLife;
    else engine::Log::error("ModeSelectionMenuListener.ArcadeMode: no opponent " + std::to_string(at) + " to give its life");
    // The bridge may choose the opponent a frame later; until then the run starts from its entry.
    opInfo = FightFramework::fightConfig.player2Character ? FightFramework::fightConfig.player2Character
                                                          : (at < opponents.size() ? opponents[at] : nullptr);
    if (opInfo) GC::lifePointsUpdate = static_cast<float>(opInfo->lifePoints);
    resetArcadeTagFlags();

    // The menu models on their stands, not the fighters the bridge is making.
    for (const char* tag : {"Player1", "Player2"})
        for (const auto& model : engine().findAllWithTag(tag)) model->destroy();
    close();

    // This screen has been closed by now, so from here on only the static header listener is used
    // and no member of this class. All stages are switched off before ChooseEnv, so none from an
    // earlier choice stays on beside the new one.
    if (const auto listener = HeaderMenuListener::Share) {
        for (const auto& stage : listener->stages) setActive(stage, false);
        listener->ChooseEnv();
    }
}

// ---------------------------------------------------------------- money, back and links

void ModeSelectionMenuListener::UnlockAllModes() {
    playClickSound();
    // AllModes is the same product whose price showLocks prints on the button. The screen is
    // passed as a handle along with the method to run on success.
    buyForScreen(Purchaser::NonConsumable::AllModes, selfAs<ModeSelectionMenuListener>(),
                 &ModeSelectionMenuListener::onSuccessPurchaseModes, "ModeSelectionMenuListener.UnlockAllModes");
}

// The purchase's grant stored the flags before this runs.
void ModeSelectionMenuListener::onSuccessPurchaseModes() {
    // Unlike showLocks, this reads no flags: the purchase covers every mode, so the button and all
    // locks go at once.
    setActive(InAppBtn, false);
    for (const auto& lock : locks) setActive(lock, false);
}

void ModeSelectionMenuListener::BackClick() {
    playBackSound();
    if (!screenThere("BackClick", kMainMenuPath)) return;
    engine().spawn(kMainMenuPath);
    close();
}

void ModeSelectionMenuListener::CrossPromoClick() {
    const auto music = BackgroundMusicController::mInstance;
    // Without a music controller the index falls back to 0, the first configured game, and the
    // name reported below is empty.
    const auto order = static_cast<std::size_t>(music ? music->promOrder : 0);
    const auto games = engine().settings().has("links.crossPromotion") ? engine().settings().objects("links.crossPromotion")
                                                                       : std::vector<engine::Settings>{};
    // An index past the configured list and an entry without a storeLink both give an empty
    // string, which is logged instead of opened. The tap is reported to analytics in either case.
    const std::string link = order < games.size() ? games[order].textOr("storeLink", "") : std::string{};
    if (link.empty()) engine::Log::error("ModeSelectionMenuListener.CrossPromoClick: no store link for promoted game " + std::to_string(order));
    else engine::Device::current().openUrl(link);
    const std::string name = music && order < music->gameNames.size() ? music->gameNames[order] : std::string{};
    AnalyticsManager::Instance()->ButtonCrossPromo(kCrossPromoSource, name);
}

// ---------------------------------------------------------------- engine plumbing

void ModeSelectionMenuListener::remapHandles(engine::HandleRemap& r) {
    // Every handle member of the class is listed, including those no method here reads. A newly
    // added handle member needs a line too; opInfo is absent because it is a fighter definition
    // pointer, not a handle.
    r(multiPlayerPenalParent);
    r(mapModeBtton);
    r(tutorialPointer);
    r(tutorialImage);
    r(locks);
    r(_cp_Icon);
    r(versusimg);
    r(Challengeimg);
    r(arcadeimg);
    r(_cp_text);
    r(highscore);
    r(LevelsMenu);
    r(InAppBtn);
    r(mapbtn);
    r(InAppPriceTxt);
    r(arcadeMode);
    r(multiplayer);
    r(knockout);
}

void ModeSelectionMenuListener::declareOperations(engine::Operations<ModeSelectionMenuListener>& ops) {
    using M = ModeSelectionMenuListener;
    // Operations are found by these strings, so renaming a method must leave its string alone
    // unless the users of the name change as well. InternetCheck is listed because startRoutine
    // asks for it by name.
    ops.add("OnMapMenuClick", &M::OnMapMenuClick);
    ops.add("OnKnockoutModeClick", &M::OnKnockoutModeClick);
    ops.add("OnArcadeModeClick", &M::OnArcadeModeClick);
    ops.add("MultiplayerMode", &M::MultiplayerMode);
    ops.add("CancelFight", &M::CancelFight);
    ops.add("UnlockAllModes", &M::UnlockAllModes);
    ops.add("onSuccessPurchaseModes", &M::onSuccessPurchaseModes);
    ops.add("BackClick", &M::BackClick);
    ops.add("CrossPromoClick", &M::CrossPromoClick);
    ops.add("unlockalldummy", &M::unlockalldummy);
    ops.add("ArcadeMode", &M::ArcadeMode);
    ops.add("ShowStaticAd", &M::ShowStaticAd);
    ops.add("InternetCheck", &M::InternetCheck);
}

} // namespace game
