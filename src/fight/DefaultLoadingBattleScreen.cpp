/*
 * Counts a loading bar to 100 percent and then brings on the battle, by itself when FirstPlay is 1
 * and through a button otherwise. Waking picks the background and may begin the count; the first
 * frame reads the ad switch, sets the captions and starts the count if it is not yet running. The
 * end of the count and the button's next both go through scheduleBattle, which waits on the fight
 * clock before StartBattle. Two flags hold this together: counting_ allows one count per screen,
 * and battleScheduled_ turns away later presses of the button.
 */
#include "fight/DefaultLoadingBattleScreen.hpp"

#include <string>

#include "monetisation/AdConstants.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/TavoAnalysisManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {

using fightkit::FightFramework;

namespace {

constexpr const char* kLoadingAdOverlay = "SubMenus/Loadingad";

// Read from the store at each call, not kept, so a value changed while the screen is open counts
// from the next check. A missing key reads as 0, which takes the ordinary path.
int firstPlay() { return engine::Engine::current().store().getInt("FirstPlay", 0); }

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Without a fighter, the portrait and name already on the screen stay as they are.
void showFighter(const fightkit::FighterDefinitionPtr& fighter, const engine::Handle<engine::Image>& portrait,
                 const engine::Handle<engine::Text>& name) {
    if (!fighter) return;
    if (portrait) portrait->sprite = fighter->profilePictureBig;
    if (name) name->text = fighter->characterName;
}

} // namespace

// The flags follow the order of Look: {true, false, true, false} shows text1 and bgOrig and hides
// text2 and bg2.
void DefaultLoadingBattleScreen::apply(const Look& look) {
    setActive(text1, look.text1);
    setActive(text2, look.text2);
    setActive(bgOrig, look.bgOrig);
    setActive(bg2, look.bg2);
}

void DefaultLoadingBattleScreen::onWake() {
    Share = selfAs<DefaultLoadingBattleScreen>();
    FightFramework::DisableCanvasScaler();
    const int stage = firstPlay();
    engine::Log::debug("Battle loading: FirstPlay " + std::to_string(stage));
    if (stage == 1) {
        setActive(bgOrig, false);
        setActive(bg2, true);
        // Needed here because onFirstFrame returns early for the tutorial when the ad switch is
        // on; without this call that count would not start.
        startCounting();
    } else {
        setActive(bgOrig, true);
        setActive(bg2, false);
    }
}

void DefaultLoadingBattleScreen::onFirstFrame() {
    engine::Log::debug("Battle loading screen starts");
    const bool tutorial = firstPlay() == 1;
    const bool adSwitch = TavoAnalysisManager::remoteFlag(TavoAnalysisManager::kBattleLoadingAdEntry, false);
    // The tutorial fight counted from the moment the screen woke, and shows no ad.
    if (adSwitch && tutorial) return;
    if (adSwitch && AdConstants::shouldDisplayAds()) {
        // The count is not held back for the ad. It takes 101 waits of 0.025 s, about 2.5 s, and
        // callad comes after 2 s, so the overlay opens when the bar is near 80 percent.
        startCounting();
        apply({true, false, true, false});
        callLater("callad", kAdDelay);
        return;
    }
    // Without an ad to wait for (switch off, or ads removed) the count runs all the same.
    startCounting();
    apply({false, true, false, true});
}

// Both onWake and onFirstFrame may ask for the count. The flag is not cleared again, so a second
// routine can't write to the same text and bar.
void DefaultLoadingBattleScreen::startCounting() {
    if (counting_) return;
    counting_ = true;
    startRoutine(UpdateLoadingProgress(), "UpdateLoadingProgress");
}

// Both ends of the loop are included: step 0 shows "0 %" and step 100 shows "100 %" for one more
// wait before the captions go.
engine::Routine DefaultLoadingBattleScreen::UpdateLoadingProgress() {
    for (int i = 0; i <= kSteps; ++i) {
        if (loadingText) loadingText->text = std::to_string(i) + " %";
        // The cast keeps the fraction: step 40 gives 0.4, where whole-number division would give 0
        // until the last step.
        if (filler) filler->setFillAmount(static_cast<float>(i) / kSteps);
        co_await engine::seconds(kStepSeconds);
    }
    setActive(loading, false);
    setActive(text1, false);
    setActive(text2, false);
    const int stage = firstPlay();
    engine::Log::debug("Battle loading done: FirstPlay " + std::to_string(stage));
    // The tutorial goes straight on to the battle and the button is left alone; any other stage
    // waits for the player.
    if (stage == 1) {
        AnalyticsManager::Instance()->liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Started, 0);
        scheduleBattle();
    } else {
        setActive(button, true);
    }
}

void DefaultLoadingBattleScreen::next() {
    // A second start would end the match the first one began and start it again.
    if (battleScheduled_) {
        engine::Log::debug("Battle loading: the battle is already on its way");
        return;
    }
    const int stage = firstPlay();
    if (stage == 1) AnalyticsManager::Instance()->liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Started, 0);
    if (stage == 2) {
        engine::Log::debug("Battle loading: first fight after the tutorial");
        AnalyticsManager::Instance()->Menu_Button_Clicked("Battle_Btn", "8_Btn_Clicked");
    }
    // The button stays on the screen during the start delay, so it is made unresponsive here as
    // well as being refused by battleScheduled_.
    if (button)
        if (auto b = button->get<engine::Button>()) b->interactable = false;
    scheduleBattle();
}

// The flag is set before the delay begins, so a press during that half second is already turned
// away.
void DefaultLoadingBattleScreen::scheduleBattle() {
    battleScheduled_ = true;
    // The action holds a handle to the screen instead of a bare this, so it can tell that the
    // screen closed during the delay and skip the start.
    FightFramework::ScheduleFightAction(kStartDelay, [self = selfAs<DefaultLoadingBattleScreen>()] {
        if (!self) {
            engine::Log::warning("DefaultLoadingBattleScreen.StartBattle: the loading screen closed first; no battle");
            return;
        }
        self->StartBattle();
    });
}

// The captions change before the spawn, so text2 shows even when the overlay can't be opened.
void DefaultLoadingBattleScreen::callad() {
    setActive(text1, false);
    setActive(text2, true);
    if (!engine().spawn(kLoadingAdOverlay))
        engine::Log::warning(std::string("DefaultLoadingBattleScreen.callad: \"") + kLoadingAdOverlay +
                             "\" is not there; no loading ad");
}

// The tutorial fight leaves the banners untouched. After other fights the MREC banner goes before
// the ordinary one is asked for.
void DefaultLoadingBattleScreen::onDestroyed() {
    if (firstPlay() == 1) return;
    engine::Log::debug("Battle loading screen closed: banners back");
    AdController::TryHideBannerAd(AdController::BannerAdTypes::MREC_ADNETWORK);
    AdController::TryShowBannerAd(AdController::BannerAdTypes::BANNER);
}

void DefaultLoadingBattleScreen::OnShow() {
    BattleLoadingScreen::OnShow();
    // The action carries its own copy of the clip and doesn't need the screen to be open when it
    // runs.
    if (!music.empty())
        FightFramework::ScheduleLocalAction(delayBeforeMusic, [clip = music] { FightFramework::PlayFightMusic(clip); });
    // This stops sounds at once, while the load sound below is scheduled for delayBeforeMusic
    // later, 0.1 by default.
    if (stopPreviousSoundEffectsOnLoad) FightFramework::StopFightSounds();
    if (!onLoadSound.empty())
        FightFramework::ScheduleLocalAction(delayBeforeMusic, [clip = onLoadSound] { FightFramework::PlayFightSound(clip); });
    const auto& config = FightFramework::fightConfig;
    showFighter(config.player1Character, portraitPlayer1, namePlayer1);
    showFighter(config.player2Character, portraitPlayer2, namePlayer2);
    // The screenshot's animator is switched on outside story mode; in story mode its state is left
    // as it was.
    if (config.selectedStage && screenshotStage) {
        screenshotStage->sprite = config.selectedStage->screenshot;
        if (auto animator = screenshotStage->object().get<engine::Animator>();
            animator && FightFramework::matchMode != fightkit::MatchMode::StoryMode)
            animator->setEnabled(true);
    }
}

// Each handle field of the class is passed on here after the base's own; a new handle field needs
// its line too.
void DefaultLoadingBattleScreen::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<DefaultLoadingBattleScreen, fightkit::BattleLoadingScreen>::remapHandles(remap);
    remap(namePlayer1);
    remap(namePlayer2);
    remap(portraitPlayer1);
    remap(portraitPlayer2);
    remap(screenshotStage);
    remap(loadingText);
    remap(bgOrig);
    remap(bg2);
    remap(button);
    remap(text1);
    remap(text2);
    remap(loading);
    remap(filler);
}

std::string DefaultLoadingBattleScreen::describe() const {
    return loadingText ? "loading " + loadingText->text : std::string();
}

// callLater finds callad by this text, so the name here and the one in onFirstFrame must stay the
// same.
void DefaultLoadingBattleScreen::declareOperations(engine::Operations<DefaultLoadingBattleScreen>& ops) {
    ops.add("next", &DefaultLoadingBattleScreen::next);
    ops.add("callad", &DefaultLoadingBattleScreen::callad);
}

} // namespace game
