/*
 * Runs the jumper's screen from loading to payout. UIManagement reads the ball's state and either
 * starts play or shows the summary, whose buttons pay coins, ask for an ad, start another game or
 * leave. The flag paid_ lets just one of Claim, NextBtn and ClickPlayAgain go through, and for
 * Claim and NextBtn isHyperAfterBattle decides between the episode menu and the main menu. Delayed
 * steps are called by name, so they depend on the operations registered at the end.
 */
#include "minigames/GameUI.hpp"

#include "fight/FightBridgeScript.hpp"
#include "fight/HudLookup.hpp"
#include "fight/InfiniteEndDialog.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/SideModeLauncher.hpp"
#include "minigames/LevelSpawner.hpp"
#include "minigames/MyPlayer.hpp"
#include "minigames/ScoreHandler.hpp"
#include "minigames/SoundManager.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"
#include "state/ItemCollectingController.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

using Banner = AdController::BannerAdTypes;
using State = MyPlayer::PlayerState;

namespace {

constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
constexpr const char* kMainMenuPath = "Menus/MainMenu";
constexpr const char* kAvatarStem = "CharacterAvatar/";
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// Sums are not clamped: a channel of 0.7 plus the grey's 0.5 is 1.2.
engine::Color plus(const engine::Color& a, const engine::Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

void tint(const engine::Handle<engine::Image>& image, const engine::Color& colour) {
    if (image) image->color = colour;
}

void show(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void setInteractable(const engine::Handle<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

// The button's first child marks where coins pop out; a missing button or one without children
// gives an empty handle.
engine::Handle<engine::Object> popSpot(const engine::Handle<engine::Button>& button) {
    if (!button || button->object().childCount() == 0) return {};
    return button->object().child(0);
}

void pointPopAt(const engine::Handle<engine::Button>& button) {
    if (const auto collector = ItemCollectingController::instance) collector->popPosition = popSpot(button);
}

void addCoins(int amount) {
    GameConstants::updateCoins(GameConstants::getCoins() + amount);
    HeaderMenuListener::refreshCoins();
}

engine::Handle<engine::Object> sharedHeader() {
    if (const auto bridge = FightBridgeScript::bInstance) return bridge->HeaderMenu.lock();
    return {};
}

// Player indices start at 0 and pictures at 1, so player 0 gets "CharacterAvatar/1".
std::string avatarSprite() { return kAvatarStem + std::to_string(GameConstants::getCurrentPlayer() + 1); }

} // namespace

int GameUI::score() {
    const auto scores = ScoreHandler::instance;
    return scores.assigned() ? scores->score : 0;
}

// The ball is looked up below the shared root and its material kept, so the level bar and both
// level images take the ball's colour. Without a ball or a material the template's colours stay.
void GameUI::onWake() {
    instance = selfAs<GameUI>();
    if (const auto ball = object().root()->getInChildren<MyPlayer>(true)) {
        _player = ball;
        if (const auto mesh = ball->object().get<engine::Renderer>()) _playerMaterial = mesh->material;
    }
    if (_playerMaterial) {
        tint(levelSliderFill, plus(_playerMaterial->color, kGrey));
        tint(currentLevelImg, _playerMaterial->color);
        tint(nextLevelImg, _playerMaterial->color);
    }
    // The click is bound by operation name to the sound manager found under the same root; without
    // one, no handler is added here.
    if (soundButton) {
        if (const auto sound = object().root()->getInChildren<SoundManager>(true))
            soundButton->addClick(sound, "SoundOnOff");
    }
    callLater("ShowBanner", kBannerDelay);
}

// Paired with onDisabled: a subscription left behind would call into a disabled screen.
void GameUI::onEnabled() {
    AdController::nativeBannerShowMethod.subscribe(*this, &GameUI::NativeBannerAdLoadingSuccessful);
}

void GameUI::onDisabled() { AdController::nativeBannerShowMethod.unsubscribe(*this); }

// UIManagement comes first and, with the ball in Prepare, sets it to Play. The level is the tower
// builder's, or the stored number without one; at level 7 the labels read 7 and 8.
void GameUI::onFirstFrame() {
    UIManagement();
    if (const auto music = BackgroundMusicController::mInstance) {
        music->playBgsound(music->gameSound);
        music->playCrowdSound();
    }
    const int level = spawner ? spawner.lock()->level : GameConstants::hyperModeLevelNum;
    show(currentLevelText, std::to_string(level));
    show(nextLevelText, std::to_string(level + 1));
    if (playerAvatar) playerAvatar->sprite = avatarSprite();
    callLater("DeactiveLoading", kLoadingTime);
}

// MREC_ADNETWORK takes the place of BANNER during loading; DeactiveLoading hides it again together
// with the loading menu.
void GameUI::ShowBanner() {
    AdController::TryShowBannerAd(Banner::MREC_ADNETWORK);
    AdController::TryHideBannerAd(Banner::BANNER);
}

void GameUI::DeactiveLoading() {
    hud::setShown(loadingMenu, false);
    AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
}

void GameUI::NativeBannerAdLoadingSuccessful() {
    if (logoImage) logoImage->object().setActive(false);
    if (logoImage2) logoImage2->object().setActive(false);
    engine::Log::info("native banner ad loaded successfully ");
}

// Without a ball nothing happens, and during Play a call changes nothing, so it can be called
// again in the middle of a run.
void GameUI::UIManagement() {
    const auto ball = _player.lock();
    if (!ball) return;
    switch (ball->playerState) {
    case State::Prepare: begin(); break;
    case State::Play: break;
    case State::Finish: showSummary(true); break;
    case State::Dead: showSummary(false); break;
    }
}

// Also run by TapToSkip, whatever state the ball is in. A missing SoundManager counts as sound on.
void GameUI::begin() {
    const auto sound = SoundManager::instance;
    const bool on = !sound || sound->_soundPlay;
    hud::setShown(soundOnImg, on);
    hud::setShown(soundOffImg, !on);
    if (const auto ball = _player.lock()) ball->playerState = State::Play;
    hud::setShown(firstUI, false);
    hud::setShown(finishUI, false);
    hud::setShown(gameOverUI, false);
}

// Serves both endings; finished picks which of the two panels shows. The claim labels only
// announce amounts: no coins are added here.
void GameUI::showSummary(bool finished) {
    hud::setShown(Summary, true);
    if (const auto header = sharedHeader()) header->setActive(true);
    else engine::Log::warning("GameUI.UIManagement: there is no header to show");
    hud::setShown(firstUI, false);
    hud::setShown(finishUI, finished);
    hud::setShown(gameOverUI, !finished);
    const int s = score();
    show(claimText, std::to_string(s));
    show(claim2xText, std::to_string(kDoubleFactor * s));
    show(gameOverScoreText, std::to_string(s));
    if (summaryPlayerImage) summaryPlayerImage->sprite = avatarSprite();
    if (finished) {
        const int level = spawner ? spawner.lock()->level : GameConstants::hyperModeLevelNum;
        show(finishLevelText, "Level " + std::to_string(level));
    } else {
        if (const auto ball = _player.lock()) {
            hud::setShown(ball->myParticle, false);
            hud::setShown(ball->myParticle2, false);
        }
        show(gameOverBestText, std::to_string(ScoreHandler::best()));
    }
    // Goes back to bgSound and ends the crowd, the reverse of onFirstFrame.
    if (const auto music = BackgroundMusicController::mInstance) {
        music->playBgsound(music->bgSound);
        music->StopCrowdSound();
    }
}

void GameUI::LevelSliderFill(float fill) {
    if (levelSlider) levelSlider->setFillAmount(fill);
}

void GameUI::clickSound() {
    if (const auto music = BackgroundMusicController::mInstance) music->playSound(music->buttonClickSound);
}

void GameUI::TapToSkip() {
    clickSound();
    begin();
}

void GameUI::OnPauseButton() {
    clickSound();
    hud::setShown(pauseMenuUI, true);
    if (!engine().spawn(kLoadingAdPath)) engine::Log::warning(std::string("GameUI.OnPauseButton: \"") + kLoadingAdPath + "\" is not there");
}

void GameUI::OnContinueButton() {
    clickSound();
    hud::setShown(pauseMenuUI, false);
}

// Leaves without paying the score. In map mode both episode numbers are set to the highest episode
// played before the episode menu opens, so they are in place for it; in other modes the main menu
// opens.
void GameUI::OnHomeButton() {
    clickSound();
    removeFinishPlatform();
    if (fightkit::FightFramework::matchMode == fightkit::MatchMode::MapMode) {
        MapProgressManager::Episode = GameConstants::getMaximumEpisodePlayed();
        GameConstants::EpisodeNumber = GameConstants::getMaximumEpisodePlayed();
        if (const auto bridge = FightBridgeScript::bInstance) bridge->GoToEpisodeMenu();
        else engine::Log::warning("GameUI.OnHomeButton: no bridge to open the episode menu through");
    } else {
        OpenMainMenu();
    }
    object().root()->destroy();
}

void GameUI::Settings() {
    _buttons = !_buttons;
    hud::setShown(allButtons, _buttons);
}

// Hands out the one payout: the first caller gets true and the buttons are locked, later ones get
// false and must stop. The flag is needed besides the lock because the handlers can also be called
// by name.
bool GameUI::takePayout(const char* handler) {
    if (paid_) {
        engine::Log::info(std::string("GameUI.") + handler + ": the summary has paid already; nothing happens");
        return false;
    }
    paid_ = true;
    lockSummary();
    return true;
}

void GameUI::lockSummary() {
    for (const auto* b : {&claimBtn, &claim2xBtn, &nextBtn, &playAgainBtn}) setInteractable(*b, false);
}

// The coins are stored at once, while the screens change after a delay. After a battle the episode
// number goes up and ReturnToEpisodes closes the screen. Otherwise two delayed calls follow, and
// since RemoveJumper destroys the root this component belongs to, OpenMainMenu has to come due
// before it.
void GameUI::Claim() {
    if (!takePayout("Claim")) return;
    GameConstants::isPlayerHurts = false;
    pointPopAt(claimBtn);
    InfiniteEndDialog::flyCoinsFrom(popSpot(claimBtn));
    AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
    if (!engine().spawn(kLoadingAdPath)) engine::Log::warning(std::string("GameUI.Claim: \"") + kLoadingAdPath + "\" is not there");
    if (GameConstants::isHyperAfterBattle) {
        ++MapProgressManager::Episode;
        addCoins(score());
        GameConstants::isHyperAfterBattle = false;
        callLater("ReturnToEpisodes", kCloseAfterClaim);
        return;
    }
    addCoins(score());
    callLater("OpenMainMenu", kMenuAfterClaim);
    callLater("RemoveJumper", kCloseAfterClaim);
}

// Leaves paid_ unset, since an ad is only asked for here: if none comes, the other buttons can
// still pay.
void GameUI::Claim2x() {
    if (paid_) {
        engine::Log::info("GameUI.Claim2x: the summary has paid already; no ad asked");
        return;
    }
    GameConstants::isPlayerHurts = false;
    pointPopAt(claim2xBtn);
    AdController::TryHideBannerAd(Banner::MREC_ADNETWORK);
    if (!PluginCallBacksManager::RequestReward(&PluginCallBacksManager::DoubleCoinsMiniGame1))
        engine::Log::info("GameUI.Claim2x: no rewarded ad this time");
}

// Adds no coins itself. They are shown flying from the button, not from its first child as in
// Claim.
void GameUI::AfterAd() {
    setInteractable(claimBtn, false);
    setInteractable(claim2xBtn, false);
    if (claim2xBtn) InfiniteEndDialog::flyCoinsFrom(claim2xBtn->objectHandle());
    callLater("ReturnAfterAd", kReturnAfterAd);
}

void GameUI::ReturnAfterAd() { leave("GameUI.ReturnAfterAd"); }

// After a battle it moves the episode on and opens the episode menu; otherwise it pays the score
// and leaves at once, without the delay Claim has.
void GameUI::NextBtn() {
    if (!takePayout("NextBtn")) return;
    if (GameConstants::isHyperAfterBattle) {
        ++MapProgressManager::Episode;
        if (const auto bridge = FightBridgeScript::bInstance) bridge->GoToEpisodeMenu();
        else engine::Log::warning("GameUI.NextBtn: no bridge to open the episode menu through");
        RemoveJumper();
        GameConstants::isHyperAfterBattle = false;
        GameConstants::hyperModeLevelNum = kStartLevel;
        return;
    }
    addCoins(score());
    leave("GameUI.NextBtn");
}

// The return of next and of the double reward: everything of the jumper goes, the main menu opens.
void GameUI::leave(const char* who) {
    RemoveJumper();
    OpenMainMenu();
    engine::Log::info(std::string(who) + ": here");
    // Both values outlive this screen: left alone, the next run would count as one after a battle
    // and could start at the level reached.
    GameConstants::isHyperAfterBattle = false;
    GameConstants::hyperModeLevelNum = kStartLevel;
}

// Sets paid_ without adding coins, so that Claim and NextBtn cannot pay for this run once a new
// one is starting.
void GameUI::ClickPlayAgain() {
    if (paid_) {
        engine::Log::info("GameUI.ClickPlayAgain: the summary has paid already; nothing happens");
        return;
    }
    paid_ = true;
    lockSummary();
    AdController::TryLoadAd(AdController::AdType::INTERSTITIAL);
    // The level rises before the launch, so that it is in place when the next game starts.
    if (const auto builder = spawner.lock()) builder->IncreaseTheLevel();
    else engine::Log::warning("GameUI.ClickPlayAgain: no tower builder; the level stays");
    SideModeLauncher::launch(SideModeLauncher::Game::StackBreaker, false, "GameUI.ClickPlayAgain");
}

void GameUI::OpenMainMenu() {
    if (!engine().spawn(kMainMenuPath)) engine::Log::error(std::string("GameUI: no \"") + kMainMenuPath + "\"");
}

// The finish platform is found by name and removed on its own, before the root goes with
// everything under it.
void GameUI::RemoveJumper() {
    removeFinishPlatform();
    object().root()->destroy();
}

void GameUI::ReturnToEpisodes() {
    RemoveJumper();
    if (const auto bridge = FightBridgeScript::bInstance) bridge->GoToEpisodeMenu();
    else engine::Log::warning("GameUI.ReturnToEpisodes: no bridge to open the episode menu through");
}

void GameUI::removeFinishPlatform() {
    if (const auto last = engine().find(LevelSpawner::kFinishName)) last->destroy();
}

// Each loop gathers fields of one handle type, as the pointer list needs a single type. A new
// handle has to join one, or a copied screen could keep pointing into its template.
void GameUI::remapHandles(engine::HandleRemap& r) {
    for (auto* h : {&levelSlider, &levelSliderFill, &currentLevelImg, &nextLevelImg, &logoImage, &logoImage2, &summaryPlayerImage,
                    &playerAvatar})
        r(*h);
    for (auto* h : {&firstUI, &finishUI, &gameOverUI, &pauseMenuUI, &loadingMenu, &allButtons, &Summary, &soundOnImg, &soundOffImg,
                    &pause})
        r(*h);
    for (auto* h : {&currentLevelText, &nextLevelText, &finishLevelText, &gameOverScoreText, &gameOverBestText, &claimText, &claim2xText})
        r(*h);
    for (auto* h : {&soundButton, &claimBtn, &claim2xBtn, &nextBtn, &playAgainBtn}) r(*h);
    r(_player);
    r(spawner);
}

std::string GameUI::describe() const { return paid_ ? "paid" : "not paid"; }

void GameUI::declareOperations(engine::Operations<GameUI>& ops) {
    ops.add("UIManagement", &GameUI::UIManagement);
    ops.add("LevelSliderFill", &GameUI::LevelSliderFill);
    ops.add("TapToSkip", &GameUI::TapToSkip);
    ops.add("OnPauseButton", &GameUI::OnPauseButton);
    ops.add("OnContinueButton", &GameUI::OnContinueButton);
    ops.add("OnHomeButton", &GameUI::OnHomeButton);
    ops.add("Settings", &GameUI::Settings);
    ops.add("Claim", &GameUI::Claim);
    ops.add("Claim2x", &GameUI::Claim2x);
    ops.add("AfterAd", &GameUI::AfterAd);
    ops.add("NextBtn", &GameUI::NextBtn);
    ops.add("ClickPlayAgain", &GameUI::ClickPlayAgain);
    // From here on the names are the ones callLater uses in this class; renaming one means
    // changing its string there too.
    ops.add("ShowBanner", &GameUI::ShowBanner);
    ops.add("DeactiveLoading", &GameUI::DeactiveLoading);
    ops.add("OpenMainMenu", &GameUI::OpenMainMenu);
    ops.add("RemoveJumper", &GameUI::RemoveJumper);
    ops.add("ReturnAfterAd", &GameUI::ReturnAfterAd);
    ops.add("ReturnToEpisodes", &GameUI::ReturnToEpisodes);
}

} // namespace game
