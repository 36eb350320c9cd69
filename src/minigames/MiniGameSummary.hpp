#pragma once
// MiniGameSummary: the coin screen that ends the cannon shooter and the practice machine. It pays
// scoreHandler × (score + 1) coins on a plain claim, or that times the zone a swinging needle
// stands in when the rewarded button is pressed, once the ad has paid; then it returns to the
// menus and takes the whole mini-game with it (it lives inside the mini-game's tree).
//
// One payout per summary: whichever pays first, the plain claim or the paid ad, refuses the other
// in its handler (a button's call reaches a locked button too), and the buttons come back after a
// rewarded press only while nothing was paid. The factor an ad pays is the one read at the press
// that asked for it, carried by the request, so a second press in another zone pays its own.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Image;
class Object;
class SoundPlayer;
class Text;
}

namespace game {

class MiniGameSummary : public engine::ComponentOf<MiniGameSummary> {
public:
    static constexpr const char* kTemplateName = "MiniGameSummary";
    static constexpr float kSliderSoundDelay = 1.2f;
    static constexpr float kSliderRestartDelay = 1.f;
    static constexpr float kButtonsBackDelay = 0.2f;
    static constexpr float kCloseDelay = 3.f;
    // The summary made last; it stays set after that screen is gone and then reads absent.
    static inline engine::Handle<MiniGameSummary> share{};

    // The factor a needle at local x pays.
    static int multiplierAt(double needleX);
    // The shared header back on screen as a mini-game ends, the screen opened last inside it gone;
    // logged under `who` when there is no header.
    static void revealHeader(const std::string& who);
    // The screen opened last inside the shared header goes; the header, or null without one.
    static engine::Handle<engine::Object> closeLastHeaderScreen();

    engine::Handle<engine::Text> summaryCoin, summaryCoin2X, summaryScoreText;
    engine::Handle<engine::Object> claimBtn, claim2xBtn;
    bool slider = false;  // the rewarded amount was paid: the needle and its sound stay still
    int score = 0;
    int scoreHandler = 10;
    engine::Handle<engine::Image> playerImage;
    engine::Handle<engine::Object> logoImage;
    engine::Handle<engine::SoundPlayer> audioSource;
    engine::Handle<engine::Object> RewardMultiplierSlider, rewardPointer;
    engine::Handle<engine::Text> coinLabel1x, coinLabel2x, coinLabel3x, coinLabel4x;
    int multiplier = 2;
    float needleSpeed = 300.f;      // local units a second of the needle's swing
    float needleHalfWidth = 230.f;  // the swing reaches past the outer zones' edges

    int plainAmount() const { return scoreHandler * (score + 1); }
    bool paid() const { return paid_; }

    void onWake() override;
    void onEnabled() override;
    void onDisabled() override;
    void onFirstFrame() override;
    void onFrame() override;

    void Next();
    void WatchVideoAdsClicked();
    void Next2X();
    // Pays `multiplier` × the plain amount; the hub's DoubleCoinsMiniGame calls it after the ad.
    void AfterAd();
    void NextBtn();
    void SliderSOund();
    void SliderDelay();
    void DelayBtns();
    void NativeBannerAdLoadingSuccessful();

    void setClaimsInteractable(bool on);

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<MiniGameSummary>& ops);

private:
    void setSummary();
    void askForAd(int factor, const char* who);

    bool paid_ = false;
    bool closed_ = false;
    float swingTime_ = 0.f;
};

} // namespace game
