#pragma once
// DefaultVersusModeAfterBattleScreen: the screen after every fight the framework ends normally. At
// its first activation it turns the result into progress by match mode (map stars, the level and
// episode frontier, the next fighter, knockout matches) and sets the coin reward, which the player
// then claims once: plainly, or multiplied by the slider's pointer and a rewarded ad. After the
// payout it hands over to the high-score board, or after a knockout fight to the next-battle route.
//
// One payout per screen: whichever payout comes first (a claim, the paid ad, the rematch) locks
// every other, so a quick second tap or a late ad never pays twice.
#include <string>
#include <vector>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/fightkit/AfterBattleScreen.hpp"

namespace engine {
class Button;
class Image;
class SoundPlayer;
class Text;
}

namespace game {

class DefaultVersusModeAfterBattleScreen
    : public engine::ComponentOf<DefaultVersusModeAfterBattleScreen, fightkit::AfterBattleScreen> {
public:
    static constexpr const char* kTemplatePath = "Menus/AfterBattleScreen";
    // The reward of the fight shown last: one value for the program, paid by every claim.
    static inline int randomCoins = 0;
    static inline engine::Handle<DefaultVersusModeAfterBattleScreen> share{};

    // The pointer's local x bounds of the multiplier zones: 4 in the middle, 3 either side, else 2.
    static constexpr float kFourFrom = -57.65628f;
    static constexpr float kFourTo = 71.82867f;
    static constexpr float kOuterBound = 176.7013f;
    // The multiple a pointer at local x pays.
    static int multipleAt(float pointerX);

    engine::Handle<engine::Object> LoseMatch;
    engine::SoundClip onLoadSound, music;
    engine::Handle<engine::Text> coin3x;
    bool slider = false;  // the rewarded multiple was paid: slider and its sound stay off
    engine::Handle<engine::Object> winnerBase, loserBase;
    float fillAmount = 0.f;
    engine::Handle<engine::Object> RewardMultiplierSlider, rewardPointer;
    float fillSpeed = 0.5f;
    engine::Handle<engine::Image> playerImage;
    float currentFill = 0.f;
    engine::Handle<engine::Text> claim2Text;
    engine::Handle<engine::Image> playerFiller, playerFillers;
    engine::Handle<engine::Text> progressText;
    engine::SoundClip selectSound, cancelSound, moveCursorSound;
    int number = 0;
    int stars = 0;
    engine::Handle<engine::Object> cross1, cross2, cross3, cross4;
    engine::Handle<engine::Text> instruction, coinLabel, doubleCoinLabel, firstLevelLabel, title;
    engine::Handle<engine::Object> replayButton, RestartButton;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    engine::Handle<engine::Object> claim, repeatBattleButton, claim2x, noThanks, homeBtn, claim3x, firstLevelClaim, claim2;
    engine::Handle<engine::Image> winAva1, winAva2, losAva1, losAva2;
    engine::Handle<engine::SoundPlayer> audioSource;
    std::vector<engine::Handle<engine::Button>> CrossPromo;
    bool waitForInternet = false;
    engine::Handle<engine::Object> logoImage;
    engine::Handle<engine::Object> rematchBtn, crossImage;
    engine::Handle<engine::Text> rematchText;
    engine::Handle<engine::Text> coinLabel1x, coinLabel2x, coinLabel3x, coinLabel4x;
    int rematchCounter = 0;
    int multiplier = 2;
    float pointerSweepSpeed = 260.f;  // local units a second of the slider's sweep
    float pointerSweepHalfWidth = 230.f;

    // --- Framework screen ---
    void OnShow() override;
    void OnHide() override;
    void DoFixedUpdate() override;
    // Home and cancel: option 3 wherever the next-battle route would open nothing.
    void GoToMainMenu() override;
    // The same fight again, with the tag-team bookkeeping and the lives as at its start.
    void RepeatBattle() override;

    // --- Lifecycle ---
    void onWake() override;
    void onEnabled() override;
    void onDisabled() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onDestroyed() override;

    void NativeBannerAdLoadingSuccessful();
    engine::Routine FillImage();
    void showNative();
    void InstantiatePlayerPopuP();
    void OnRematchClicked();
    void Home();
    void Test();
    void OnClickCrossPromo();
    void OnClickCrossPromo2();

    // --- Claim ---
    void Claim();
    void DoubleCoinsClicked();
    void DoubleCoinsClicked2();
    void GoToMenus();
    void WatchVideoAdsClicked();
    void AfterAd();
    void Collect();
    void SliderSOund();
    void SliderSound1();
    void SliderDelay();
    void DelayButtonsActive();
    // Nothing starts it: the cross-promotion buttons keep the template's look.
    engine::Routine InternetCheck();

    bool paid() const { return paid_; }

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<DefaultVersusModeAfterBattleScreen>& ops);

private:
    void commonSteps();
    void knockoutResult();
    void mapResult();
    void mapWin();
    void mapFrontier();
    void multiplayerResult();
    void otherModeResult();
    void fillLabels(const engine::Handle<engine::Text>& first);
    void unlockNextEpisode();
    // True the first time; every later payout is refused under the handler's name.
    bool takePayout(const char* handler);
    void lockPayoutButtons();
    void payCoins(int amount);
    void collectFrom(const engine::Handle<engine::Object>& button, std::size_t child, int items);
    void requestDoubleAd(const char* handler);
    void setSliderRunning(bool on);
    void stopSliderSound();
    void openCrossPromo(std::size_t index, const char* who);

    bool paid_ = false;
    float sweepTime_ = 0.f;
};

} // namespace game
