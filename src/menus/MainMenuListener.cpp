/*
 * Runs the main menu, from building it on the first frame to answering its buttons. The start
 * steps run in a fixed order, because some write stored or shared state that later ones read. A
 * button that leaves for another screen usually checks that the target's template exists, sets the
 * shared match mode, spawns the target and closes this menu only if the spawn worked. Locked modes
 * lead to an alert or a rewarded ad instead. The multiplayer button takes a longer path: a network
 * check answers through a callback, which may arrive after the menu has closed.
 */
#include "menus/MainMenuListener.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "fight/FighterModelRig.hpp"
#include "menus/AlertDialogManager.hpp"
#include "menus/CrossPromotion.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuManager.hpp"
#include "menus/SideModeLauncher.hpp"
#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "monetisation/PopUpDialog.hpp"
#include "monetisation/ScreenPurchase.hpp"
#include "roster/ComboCardLists.hpp"
#include "roster/GloveTable.hpp"
#include "roster/PlayerMenuListener.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/NetworkProbe.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using fightkit::FightFramework;
using fightkit::MatchMode;

constexpr const char* kModeSelectionPath = "Menus/ModeSelectionMenu";
constexpr const char* kVersusPath = "SubMenus/VersusMenu";
constexpr const char* kKnockoutLadderPath = "Menus/SuddenDeathTournament";
constexpr const char* kProfileMenuPath = "Menus/PlayerProfileMenuDublicate";
constexpr const char* kGlovesPath = "Menus/GlovesMenu";
constexpr const char* kStorePath = "SubMenus/StoreMenu";
constexpr const char* kOfferStorePath = "SubMenus/Store";
constexpr const char* kSpinningWheelPath = "SubMenus/SpinningWheel";
constexpr const char* kSettingsPath = "SubMenus/SettingMenu";
constexpr const char* kVipOfferPath = "SubMenus/VIPMembershipPopup";

constexpr const char* kLockedModeText = "First Complete Strawweight Championship";
constexpr const char* kNoInternetText = "Check your internet";
constexpr const char* kAdsRemovedText = "You've Successfully Remove Ads";
constexpr const char* kCrossPromoSource = "CPFromMainMenu";

constexpr int kVipOfferWins = 5;
constexpr int kExtraCoins = 1000;
constexpr int kMapLevelsEndingOnboarding = 2;
constexpr int kPromotedGames = 3;
constexpr int kStandPoses = 6;
constexpr float kMusicCreditSeconds = 3.f;
constexpr float kTauntEverySeconds = 8.f;
// Position and rotation are local to basePlayer, the parent under which standFighter spawns the
// model.
constexpr engine::Vec3 kStandPosition{-1.48f, 2.8f, -11.5f};
constexpr engine::Vec3 kStandRotation{7.f, 167.8f, 0.f};
constexpr float kStandScale = 12.f;

// What opens a side mode, and what its locked button asks for instead.
struct SideModeRule {
    int openAboveEpisode;  // the highest episode reached above this opens it
    // Held as a function and called at each check, so an unlock earned while the menu is open
    // counts at the next tap.
    int (*unlocked)();     // the stored unlock of a rewarded ad
    bool beltPurchaseOpens;
    // A pointer to a member, so that one static rule can serve whichever menu instance is asking;
    // showSideModeLocks resolves it with this->*.
    Handle<Object> MainMenuListener::*lock;
    std::size_t badgeChild;  // of the lock's button
    SideModeLauncher::Game game;
    void (*reward)();
};

const SideModeRule& ruleOf(MainMenuListener::SideMode mode) {
    // Self-defence and practice open from episode 2, the stack breaker from episode 3. A stored ad
    // unlock opens each of them earlier, and the belt purchase does so for the first two rules
    // here but not for practice.
    static const SideModeRule selfDefence{1, &GameConstants::GetModeSelectionHyper, true, &MainMenuListener::selfDefLock, 2,
                                          SideModeLauncher::Game::Cannon, &PluginCallBacksManager::UnlockModeHyper};
    static const SideModeRule stackBreaker{2, &GameConstants::GetModeSelectionBreakStack, true, &MainMenuListener::stackLock, 0,
                                           SideModeLauncher::Game::StackBreaker, &PluginCallBacksManager::UnlockModeStackBreak};
    static const SideModeRule practice{1, &GameConstants::GetModeSelectionRobot, false, &MainMenuListener::robotLock, 5,
                                       SideModeLauncher::Game::PracticeMachine, &PluginCallBacksManager::UnlockModeRobot};
    switch (mode) {
    case MainMenuListener::SideMode::SelfDefence: return selfDefence;
    case MainMenuListener::SideMode::StackBreaker: return stackBreaker;
    case MainMenuListener::SideMode::PracticeMachine: return practice;
    }
    // Reached only by a value outside the enum, which is then treated as self-defence, so the
    // returned reference is always valid.
    return selfDefence;
}

constexpr MainMenuListener::SideMode kSideModes[] = {MainMenuListener::SideMode::SelfDefence,
                                                     MainMenuListener::SideMode::StackBreaker,
                                                     MainMenuListener::SideMode::PracticeMachine};

engine::KeyValueStore& store() { return engine::Engine::current().store(); }
// The onboarding stage, 0 when nothing is stored. The menu gives its guided look at 1, and
// endOnboardingAfterMap writes 4 to end it.
int firstPlay() { return store().getInt("FirstPlay", 0); }

void setActive(const Handle<Object>& o, bool on) {
    if (o) o->setActive(on);
}

void clickSound() {
    // Without a music controller the click is simply silent, so button handlers can call this with
    // no check of their own.
    if (const auto music = BackgroundMusicController::mInstance) music->playSound(music->buttonClickSound);
}

void playerTwoIsTheComputer() {
    FightFramework::SetAiControl(1, false);
    FightFramework::SetAiControl(2, true);
}

// The header object the bridge links, else the published header's.
Handle<Object> headerObject() {
    // The bridge's link is weak and has to be locked before use. The published header is the
    // second choice and counts only while it still has its object.
    if (const auto bridge = FightBridgeScript::bInstance)
        if (auto linked = bridge->HeaderMenu.lock()) return linked;
    if (const auto header = HeaderMenuListener::Share; header && header->hasObject()) return header->objectHandle();
    return {};
}

} // namespace

// ---------------------------------------------------------------- rules

bool MainMenuListener::sideModeLockShown(SideMode mode) {
    const SideModeRule& rule = ruleOf(mode);
    // For the stack breaker, episode 2 with no ad unlock shows the lock, since 2 <= 2. Episode 3,
    // or a stored unlock of 1, takes it away.
    return GameConstants::getMaximumEpisodePlayed() <= rule.openAboveEpisode && rule.unlocked() != 1;
}

bool MainMenuListener::sideModeOpen(SideMode mode) {
    // Wider than the lock picture: at episode 1 a belt purchase opens self-defence although
    // sideModeLockShown is still true. Taps are decided here and the picture there.
    return !sideModeLockShown(mode) || (ruleOf(mode).beltPurchaseOpens && GameConstants::getBeltInapp() == 1);
}

bool MainMenuListener::knockoutOpen() {
    // Episode 2 or the belt purchase is enough. The career and multi-enemy buttons both use this
    // rule.
    return GameConstants::getMaximumEpisodePlayed() > 1 || GameConstants::getBeltInapp() == 1;
}

// ---------------------------------------------------------------- lifecycle

void MainMenuListener::onWake() {
    Share = selfAs<MainMenuListener>();
    // Called here and again as a start step, so a panel switched on between waking and the first
    // frame is still hidden on the first play.
    hideDailyRewardOnFirstPlay();
}

void MainMenuListener::onEnabled() {
    if (const auto bridge = FightBridgeScript::bInstance) bridge->setCameraToInitialPosition();
    else engine::Log::warning("MainMenuListener: no fight bridge to frame the camera");
}

void MainMenuListener::onFirstFrame() {
    using Step = void (MainMenuListener::*)();
    // Order matters. endOnboardingAfterMap may move FirstPlay from 1 to 4, so it must come before
    // refreshHeader, highlightFirstPlay and the daily reward step, which read it. enterVersusMode
    // shows the header before refreshHeader fills it.
    static constexpr std::pair<const char*, Step> kStartSteps[] = {
        {"showBanner", &MainMenuListener::showBanner},
        {"offerVipMembership", &MainMenuListener::offerVipMembership},
        {"applyGloveOncePerRun", &MainMenuListener::applyGloveOncePerRun},
        {"resetRunState", &MainMenuListener::resetRunState},
        {"endOnboardingAfterMap", &MainMenuListener::endOnboardingAfterMap},
        {"showSideModeLocks", &MainMenuListener::showSideModeLocks},
        {"enterVersusMode", &MainMenuListener::enterVersusMode},
        {"showBeltBadge", &MainMenuListener::showBeltBadge},
        {"recordMenuState", &MainMenuListener::recordMenuState},
        {"refreshHeader", &MainMenuListener::refreshHeader},
        {"hideAdsButtonWithoutAds", &MainMenuListener::hideAdsButtonWithoutAds},
        {"highlightFirstPlay", &MainMenuListener::highlightFirstPlay},
        {"rebuildAvatar", &MainMenuListener::rebuildAvatar},
        {"drawCrossPromotion", &MainMenuListener::drawCrossPromotion},
        {"hideDailyRewardOnFirstPlay", &MainMenuListener::hideDailyRewardOnFirstPlay},
        {"standFighter", &MainMenuListener::standFighter},
        {"resetPauseAds", &MainMenuListener::resetPauseAds},
    };
    // Each step is passed to engine::guarded on its own, under a label such as
    // "MainMenuListener.start showBanner", which tells the steps apart.
    for (const auto& [name, step] : kStartSteps)
        engine::guarded(std::string("MainMenuListener.start ") + name, [&] { (this->*step)(); });
}

void MainMenuListener::showBanner() { AdController::TryShowBannerAd(AdController::BannerAdTypes::BANNER); }

// The routing puts the counter back to 1 when it reaches 5 after a map win, so in play this offer
// does not come up; it stays for the counter as stored values and tests may set it.
void MainMenuListener::offerVipMembership() {
    if (GameConstants::MapWinCounter == kVipOfferWins) engine().spawn(kVipOfferPath);
}

void MainMenuListener::applyGloveOncePerRun() {
    // The flag is cleared at the end, so later visits to the main menu skip the glove until
    // something sets GameOn again.
    if (!GameConstants::GameOn) return;
    engine::Log::info("Game On ");
    ChangePlayerGLove();
    GameConstants::GameOn = false;
}

void MainMenuListener::resetRunState() {
    // Undoes the flag that a tap on a level card sets in Levels::ClickButton.
    GameConstants::levelsMenu = false;
    ComboCardLists::loadClaimedForFight();
    GameConstants::trialPlayer1 = 0;
    GameConstants::trialPlayer2 = 0;
    setActive(extracoins, false);
}

void MainMenuListener::endOnboardingAfterMap() {
    // From two map levels on, stage 4 is written at every start of the menu. That keeps the
    // tutorial highlight away and lets refreshHeader enable the plus button.
    if (GameConstants::getinitialMaximumLevelPlayed() >= kMapLevelsEndingOnboarding) store().setInt("FirstPlay", 4);
}

void MainMenuListener::showSideModeLocks() {
    for (const SideMode mode : kSideModes) {
        // Locks are only ever hidden here, never shown. A mode that is still locked keeps the look
        // its template gave it.
        if (sideModeLockShown(mode)) continue;
        const SideModeRule& rule = ruleOf(mode);
        const Handle<Object>& lock = this->*rule.lock;
        if (!lock) continue;
        lock->setActive(false);
        // The badge is a sibling of the lock, not its child: the index counts from the lock's
        // parent, for instance child 5 for the practice machine.
        if (const auto button = lock->parent()) setActive(button->child(rule.badgeChild), false);
    }
}

void MainMenuListener::enterVersusMode() {
    FightBridgeScript::state = FightBridgeScript::MenuState::MAIN_MENU;
    // Versus is the starting mode for each visit; the buttons that lead to another kind of fight
    // replace it before they open their screen.
    FightFramework::matchMode = MatchMode::VersusMode;
    auto& characters = FightFramework::fightConfig.characters;
    if (!characters.empty() && characters.front()) {
        // A temporary name, when there is one, wins over the stored player name for the first
        // fighter.
        const std::string temp = GameConstants::getTempPlayerName();
        characters.front()->characterName = temp.empty() ? GameConstants::getPlayerName() : temp;
    }
    FightFramework::EnableCanvasScaler();
    if (const auto header = headerObject()) header->setActive(true);
    else engine::Log::warning("MainMenuListener: there is no header to show");
}

void MainMenuListener::showBeltBadge() {
    const auto header = HeaderMenuListener::Share;
    // An empty table must leave here, since the clamp below needs an upper bound of at least 0.
    if (!belt || !header || header->belts.empty()) return;
    // A belt past the table (an old or edited save) shows the last one rather than failing.
    const int last = static_cast<int>(header->belts.size()) - 1;
    // CurrentBelt counts from 1. With 10 pictures, belt 3 uses entry 2, belt 0 is raised from -1
    // to entry 0, and belt 12 is lowered from 11 to entry 9.
    const int entry = std::clamp(GameConstants::CurrentBelt - 1, 0, last);
    belt->sprite = header->belts[static_cast<std::size_t>(entry)];
}

void MainMenuListener::recordMenuState() {
    // MenuManager keeps its own idea of the current screen, apart from the bridge state set in
    // enterVersusMode, so both have to be set.
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
    GameConstants::SaveControlPad();
}

void MainMenuListener::refreshHeader() {
    const auto header = HeaderMenuListener::Share;
    // The button is only enabled here. During stage 1 it keeps whatever state it already had.
    if (header && firstPlay() != 1 && header->plusBtn)
        if (const auto plus = header->plusBtn->get<engine::Button>()) plus->interactable = true;
    // updateCoins also fills an empty name label (and its field) with the stored name.
    if (const auto tagged = engine().findWithTag("Header"))
        if (const auto listener = tagged->get<HeaderMenuListener>()) listener->updateCoins();
}

void MainMenuListener::hideAdsButtonWithoutAds() {
    // Only hides the button; when ads are to be shown, its state is left alone.
    if (!AdConstants::shouldDisplayAds()) setActive(adsBtn, false);
}

void MainMenuListener::highlightFirstPlay() {
    if (firstPlay() != 1) return;
    // The play button moves under the tutorial image's object and so becomes part of the
    // highlight. Without an image it stays where it is, and the pointer below is shown all the
    // same.
    if (tutorialImage) {
        tutorialImage->setEnabled(true);
        tutorialImage->object().setActive(true);
        if (playButton) playButton->setParent(tutorialImage->objectHandle());
    }
    setActive(tutorialPointer, true);
}

void MainMenuListener::rebuildAvatar() {
    if (const auto header = HeaderMenuListener::Share) header->ChangeAvatar();
}

void MainMenuListener::drawCrossPromotion() {
    const auto music = BackgroundMusicController::mInstance;
    if (!music) return;
    // The order is set before PromoOrdering runs, because both that call and the icon below work
    // from the controller's value.
    music->promOrder = engine().random().range(0, kPromotedGames - 1);
    music->PromoOrdering();
    // The order is tested against the picture list itself, not against kPromotedGames: with two
    // pictures, an order of 2 leaves the icon unchanged.
    if (cp_Icon && music->promOrder >= 0 && static_cast<std::size_t>(music->promOrder) < cp_Images.size())
        cp_Icon->sprite = cp_Images[static_cast<std::size_t>(music->promOrder)];
}

// The panel is the window's canvas; the window itself stays active to keep its calendar running.
void MainMenuListener::hideDailyRewardOnFirstPlay() {
    // The child count is tested before child 0 is asked for, so a canvas with no panel is passed
    // over.
    if (firstPlay() == 1 && dailyRewardCanvas && dailyRewardCanvas->childCount() > 0)
        setActive(dailyRewardCanvas->child(0), false);
}

void MainMenuListener::standFighter() {
    const std::string path = FighterModelRig::menuModelPath(GameConstants::getCurrentPlayer());
    // Has to come first, because the spawned model is used below without a further test.
    if (!engine().hasTemplate(path)) {
        engine::Log::warning("MainMenuListener: no menu model \"" + path + "\"; the stand stays empty");
        return;
    }
    player1 = engine().spawn(path, basePlayer);
    player1->setLocalPosition(kStandPosition);
    player1->setLocalScale({kStandScale, kStandScale, kStandScale});
    player1->setLocalEulerAngles(kStandRotation);
    anim1 = player1->get<engine::Animator>();
    // A model without an animator is given one, so anim1 is set for playOnStand whenever a fighter
    // stands here.
    if (!anim1) anim1 = player1->add<engine::Animator>();
    // The graph goes in before play, since "Idle 1" is a state to be found in that graph.
    anim1->setGraph(std::string("MC_Controller"));
    anim1->play("Idle 1");
}

// Each visit to the main menu starts the count again from 0.
void MainMenuListener::resetPauseAds() { GameConstants::pauseAdCount = 0; }

// ---------------------------------------------------------------- the glove

void MainMenuListener::ChangePlayerGLove() {
    // A standard exception from the glove code is logged and goes no further, so a glove that
    // cannot be put on does not stop the caller.
    try {
        const GloveTable::Arms arms = GloveTable::findArms(GloveTable::currentFighterTemplate());
        rightGlove = arms.right;
        leftGlove = arms.left;
        const int glove = GameConstants::getGloveNum();
        // putOn may return nothing. Only a glove that was really put on changes the stored power
        // damage; otherwise the earlier factor stays.
        if (const auto look = GloveTable::putOn(arms, glove, GloveTable::materialOf(materials, glove)))
            GameConstants::setPowerDamage(look->damageFactor);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in mainmenulistener: ") + e.what());
    }
}

// ---------------------------------------------------------------- leaving for another screen

bool MainMenuListener::screenThere(std::string_view who, const char* path) const {
    // Callers ask this before they change any shared mode, so a missing screen leaves both the
    // menu and the mode as they were.
    if (engine().hasTemplate(path)) return true;
    engine::Log::warning("MainMenuListener." + std::string(who) + ": \"" + path + "\" is not there yet; the main menu stays");
    return false;
}

Handle<Object> MainMenuListener::openInstead(const char* path) {
    auto screen = engine().spawn(path);
    // Closing depends on the spawn, so a failed one leaves the player on the main menu. After a
    // successful call this menu is on its way out, and callers should work only with the returned
    // screen.
    if (screen) close();
    return screen;
}

// Destroys from the root, so the whole menu goes even if this component sits deeper in the tree.
void MainMenuListener::close() { object().root()->destroy(); }

void MainMenuListener::openAlert(const std::string& text) {
    // The text is handed over in a static field and must be set before the spawn, so that it is
    // there when the dialog comes up.
    AlertDialogManager::descriptionText = text;
    engine().spawn(AlertDialogManager::kTemplatePath);
}

void MainMenuListener::GotoModeSelectionMenu() {
    if (firstPlay() == 1) AnalyticsManager::Instance()->Menu_Button_Clicked("Mainmenu", "3_Btn_Clicked");
    clickSound();
    if (screenThere("GotoModeSelectionMenu", kModeSelectionPath)) openInstead(kModeSelectionPath);
}

void MainMenuListener::quickStartButtonClicked() {
    mainmenu = true;
    clickSound();
    if (!screenThere("quickStartButtonClicked", kVersusPath)) return;
    // The map mode is held in four places: the bridge, GameConstants, the fight framework and
    // GameModeManager. They are set together, before the versus screen is spawned, so that they
    // agree.
    FightBridgeScript::state = FightBridgeScript::MenuState::MAP_MENU;
    GameConstants::mode = GameConstants::GameMode::MAP;
    FightFramework::matchMode = MatchMode::MapMode;
    playerTwoIsTheComputer();
    GameModeManager::mode = GameModeManager::GameMode::MAP;
    openInstead(kVersusPath);
}

void MainMenuListener::GoToCareerModeScreen() {
    if (!knockoutOpen()) {
        // The alert text is the same for both locked modes, so this flag tells which button raised
        // it; the multi-enemy button sets isArcadeClick instead.
        AlertDialogManager::isKnockoutClick = true;
        openAlert(kLockedModeText);
        return;
    }
    if (!screenThere("GoToCareerModeScreen", kKnockoutLadderPath)) return;
    playerTwoIsTheComputer();
    FightFramework::matchMode = MatchMode::KnockoutMode;
    openInstead(kKnockoutLadderPath);
}

void MainMenuListener::MultiEnemiesButtonClicked() {
    if (!knockoutOpen()) {
        AlertDialogManager::isArcadeClick = true;
        openAlert(kLockedModeText);
        return;
    }
    if (!screenThere("MultiEnemiesButtonClicked", kProfileMenuPath)) return;
    // Set only after the lock and template checks have passed, so a refused tap does not change
    // the match mode.
    FightFramework::matchMode = MatchMode::MultiEnimies;
    openInstead(kProfileMenuPath);
}

void MainMenuListener::launchSideMode(SideMode mode, std::string_view who) {
    clickSound();
    const SideModeRule& rule = ruleOf(mode);
    // An open mode is launched at once. A closed one asks for an ad with the rule's own reward,
    // and the tap ends there: for the stack breaker at episode 2 with no purchase, that is
    // UnlockModeStackBreak.
    if (sideModeOpen(mode)) SideModeLauncher::launch(rule.game, true, "MainMenuListener." + std::string(who));
    else PluginCallBacksManager::RequestReward(rule.reward);
}

void MainMenuListener::HyperMode() { launchSideMode(SideMode::SelfDefence, "HyperMode"); }
void MainMenuListener::StackBreakerMode() { launchSideMode(SideMode::StackBreaker, "StackBreakerMode"); }
void MainMenuListener::PracticeLevelAnimatorController() {
    launchSideMode(SideMode::PracticeMachine, "PracticeLevelAnimatorController");
}

void MainMenuListener::GlovesMenu() {
    if (screenThere("GlovesMenu", kGlovesPath)) openInstead(kGlovesPath);
}

void MainMenuListener::editPlayerButtonClicked() {
    clickSound();
    if (!screenThere("editPlayerButtonClicked", kProfileMenuPath)) return;
    // The old menu is already closing at this point, so the search for the player menu goes
    // through the new screen alone. An empty screen gives an empty handle, and nothing is
    // switched.
    const auto screen = openInstead(kProfileMenuPath);
    // The profile screen's player menu switches to its main-menu look.
    if (const auto menu = screen ? screen->getInChildren<PlayerMenuListener>(true) : engine::Handle<PlayerMenuListener>())
        menu->SetMainMenuState();
}

void MainMenuListener::OnStoreButton() {
    clickSound();
    if (screenThere("OnStoreButton", kStorePath)) openInstead(kStorePath);
}

void MainMenuListener::OfferMenu() {
    clickSound();
    // Opens on top of the main menu, which stays, unlike the store button, which replaces it.
    engine().spawn(kOfferStorePath);
}

void MainMenuListener::SpinningWheelClicked() {
    if (!screenThere("SpinningWheelClicked", kSpinningWheelPath)) return;
    // Spawned directly rather than through openInstead, so that the click sound falls between
    // opening the wheel and closing this menu.
    const auto screen = engine().spawn(kSpinningWheelPath);
    clickSound();
    if (screen) close();
}

void MainMenuListener::settingButtonClicked() {
    clickSound();
    if (screenThere("settingButtonClicked", kSettingsPath)) openInstead(kSettingsPath);
}

void MainMenuListener::ShowDailyReward() {
    clickSound();
    // Shows the same first child that hideDailyRewardOnFirstPlay switches off.
    if (dailyRewardCanvas) setActive(dailyRewardCanvas->child(0), true);
}

// ---------------------------------------------------------------- money

void MainMenuListener::RemoveAds1() {
    clickSound();
    // The purchase's own grant removes the ads; this screen only tidies itself, if still open.
    buyForScreen(Purchaser::NonConsumable::RemoveAds, selfAs<MainMenuListener>(), &MainMenuListener::onSuccessPurchaseRemoveAds1,
                 "MainMenuListener.RemoveAds1");
}

void MainMenuListener::onSuccessPurchaseRemoveAds1() {
    setActive(adsBtn, false);
    PopUpDialog::ShowPurchaseNotice(kAdsRemovedText);
}

void MainMenuListener::WatchVideoAdsClicked() {
    engine::Log::info("Watch Video Ad");
    // No coins are added here; the reward function is handed over with the request.
    PluginCallBacksManager::RequestReward(&PluginCallBacksManager::GetFreeCoins);
}

void MainMenuListener::GetExtraCoins() {
    // The sum is stored before the header is refreshed, so the header shows the new amount: 250
    // coins become 1250.
    GameConstants::updateCoins(GameConstants::getCoins() + kExtraCoins);
    HeaderMenuListener::refreshCoins();
}

// Empties the whole store, FirstPlay included, so firstPlay() reads 0 afterwards. The menu on
// screen is not redrawn.
void MainMenuListener::clearAllClicked() { store().removeAll(); }

// ---------------------------------------------------------------- links

void MainMenuListener::openLink(std::string_view who, const char* setting) {
    const std::string link = engine().settings().textOr(setting, "");
    // A missing setting and an empty one are treated alike: the key is logged and no page is
    // opened.
    if (link.empty()) {
        engine::Log::error("MainMenuListener." + std::string(who) + ": the settings have no " + setting);
        return;
    }
    engine::Device::current().openUrl(link);
}

void MainMenuListener::CrossPromoClick() { openPromotedGame("MainMenuListener.CrossPromoClick", kCrossPromoSource); }

void MainMenuListener::RateUsButtonClicked() { openLink("RateUsButtonClicked", "links.rateUs"); }
void MainMenuListener::moreGames() { openLink("moreGames", "links.moreGames"); }
void MainMenuListener::MoreGamesLink() { openLink("MoreGamesLink", "links.moreGames"); }
void MainMenuListener::VideoChannelLink() { openLink("VideoChannelLink", "links.videoChannel"); }
void MainMenuListener::SocialPageLink() { openLink("SocialPageLink", "links.socialPage"); }

// ---------------------------------------------------------------- sound and the stand

void MainMenuListener::MusicCreditClicked() {
    setActive(MusicText, true);
    // The hiding step is called by name after 3 seconds, so the name must match the operation
    // declared below.
    callLater("MusicCreditClicked2", kMusicCreditSeconds);
}

void MainMenuListener::MusicCreditClicked2() { setActive(MusicText, false); }

void MainMenuListener::SoundOnOff(int muted) {
    // The argument is a mute flag: 0 turns sound and music on, and any other value turns them off.
    // The framework and ControllerScript both get the turned-round value.
    const bool on = muted == 0;
    FightFramework::SetSoundEnabled(on);
    FightFramework::SetMusicEnabled(on);
    ControllerScript::toggleSoundOnOff(on);
}

void MainMenuListener::playOnStand(const std::string& state, std::string_view who) {
    if (anim1) anim1->play(state);
    else engine::Log::warning("MainMenuListener." + std::string(who) + ": no fighter on the stand");
}

void MainMenuListener::ChangeAnimation() {
    // Builds a state name from "St" and a number, such as "St4" when 4 is drawn.
    playOnStand("St" + std::to_string(engine().random().range(1, kStandPoses)), "ChangeAnimation");
}

void MainMenuListener::PlayAnimationWithDelay() {
    playOnStand("taunt", "PlayAnimationWithDelay");
    // Schedules itself again, so one call starts a taunt every 8 seconds. It does so even when the
    // stand is empty, in which case each round logs a warning.
    callLater("PlayAnimationWithDelay", kTauntEverySeconds);
}

// ---------------------------------------------------------------- multiplayer

void MainMenuListener::MultiplayerMode() {
    // The panel covers the wait for the network answer. onInternetAnswer hides it when there is no
    // connection or the profile screen is missing.
    setActive(multiPlayerPenalParent, true);
    startRoutine(InternetCheck(), "InternetCheck");
}

engine::Routine MainMenuListener::InternetCheck() {
    // The answer may come after the menu is gone, so the callback holds a weak handle and checks
    // both the menu and its object before calling back.
    const engine::WeakHandle<MainMenuListener> self(selfAs<MainMenuListener>());
    checkInternetFile([self](bool connected) {
        const auto menu = self.lock();
        if (menu && menu->hasObject()) menu->onInternetAnswer(connected);
        else engine::Log::info("MainMenuListener: the internet check answered after the main menu closed");
    });
    // The routine does not wait for the answer, which comes through the callback. This await is
    // what makes the function a coroutine.
    co_await engine::seconds(0);
}

void MainMenuListener::checkInternetFile(std::function<void(bool)> answer) {
    engine::NetworkProbe::current().check(std::move(answer), "MainMenuListener.checkInternetFile");
}

void MainMenuListener::onInternetAnswer(bool connected) {
    engine::Log::info(std::string("iscon... ") + (connected ? "True" : "False"));
    if (connected) {
        if (!screenThere("InternetCheck", kProfileMenuPath)) {
            setActive(multiPlayerPenalParent, false);
            return;
        }
        // The mode is set before the profile screen is spawned, so the screen already finds
        // multiplayer when it starts.
        FightFramework::matchMode = MatchMode::MultiplayerMode;
        const auto screen = engine().spawn(kProfileMenuPath);
        playerTwoIsTheComputer();
        // As in openInstead, the menu closes only if the new screen exists.
        if (screen) close();
        return;
    }
    // The waiting panel goes first, so the alert is not shown together with it.
    setActive(multiPlayerPenalParent, false);
    openAlert(kNoInternetText);
    engine::Log::info("Not CONNECTED... ");
}

// ---------------------------------------------------------------- engine plumbing

void MainMenuListener::remapHandles(engine::HandleRemap& r) {
    r(MusicText);
    r(rightGlove);
    r(leftGlove);
    r(belt);
    r(adsBtn);
    r(playButton);
    r(selfDefLock);
    r(stackLock);
    r(robotLock);
    r(extracoins);
    r(tutorialImage);
    r(tutorialPointer);
    r(dailyRewardCanvas);
    r(multiPlayerPenalParent);
    r(cp_Icon);
    // The animator, the fighter and the two gloves are found or made while the menu runs, yet they
    // are listed beside the linked parts because they are handles too.
    r(anim1);
    r(player1);
    r(basePlayer);
}

void MainMenuListener::declareOperations(engine::Operations<MainMenuListener>& ops) {
    using M = MainMenuListener;
    // The strings are what callers use: callLater asks for "MusicCreditClicked2" and
    // "PlayAnimationWithDelay" by name. A renamed method can keep its string, but a changed string
    // must be changed at its callers as well.
    ops.add("GotoModeSelectionMenu", &M::GotoModeSelectionMenu);
    ops.add("quickStartButtonClicked", &M::quickStartButtonClicked);
    ops.add("GoToCareerModeScreen", &M::GoToCareerModeScreen);
    ops.add("MultiEnemiesButtonClicked", &M::MultiEnemiesButtonClicked);
    ops.add("MultiplayerMode", &M::MultiplayerMode);
    ops.add("HyperMode", &M::HyperMode);
    ops.add("StackBreakerMode", &M::StackBreakerMode);
    ops.add("PracticeLevelAnimatorController", &M::PracticeLevelAnimatorController);
    ops.add("GlovesMenu", &M::GlovesMenu);
    ops.add("editPlayerButtonClicked", &M::editPlayerButtonClicked);
    ops.add("OnStoreButton", &M::OnStoreButton);
    ops.add("OfferMenu", &M::OfferMenu);
    ops.add("SpinningWheelClicked", &M::SpinningWheelClicked);
    ops.add("settingButtonClicked", &M::settingButtonClicked);
    ops.add("ShowDailyReward", &M::ShowDailyReward);
    ops.add("RemoveAds1", &M::RemoveAds1);
    ops.add("onSuccessPurchaseRemoveAds1", &M::onSuccessPurchaseRemoveAds1);
    ops.add("WatchVideoAdsClicked", &M::WatchVideoAdsClicked);
    ops.add("GetExtraCoins", &M::GetExtraCoins);
    ops.add("clearAllClicked", &M::clearAllClicked);
    ops.add("CrossPromoClick", &M::CrossPromoClick);
    ops.add("RateUsButtonClicked", &M::RateUsButtonClicked);
    ops.add("moreGames", &M::moreGames);
    ops.add("MoreGamesLink", &M::MoreGamesLink);
    ops.add("VideoChannelLink", &M::VideoChannelLink);
    ops.add("SocialPageLink", &M::SocialPageLink);
    ops.add("MusicCreditClicked", &M::MusicCreditClicked);
    ops.add("MusicCreditClicked2", &M::MusicCreditClicked2);
    ops.add("SoundOnOff", &M::SoundOnOff);
    ops.add("ChangeAnimation", &M::ChangeAnimation);
    ops.add("PlayAnimationWithDelay", &M::PlayAnimationWithDelay);
    ops.add("ChangePlayerGLove", &M::ChangePlayerGLove);
    ops.add("InternetCheck", &M::InternetCheck);
}

} // namespace game
