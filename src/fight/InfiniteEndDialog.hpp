#pragma once
// InfiniteEndDialog: the end of an endless run. It shows the run's victories, keeps the arcade best
// score and pays the run's coins once: plainly, or multiplied by the slider's pointer after a
// rewarded ad (the hub pays its own part first, then hands over to AfterAd). Closing it ends the
// match and starts the next run from no wins.
//
// One payout per dialog: whichever comes first, the plain claim or the paid ad, locks the other
// (the hub's part included), so a late ad after a plain claim pays nothing and the dialog closes
// once.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Button;
class Image;
class Object;
class SoundPlayer;
class Text;
}

namespace game {

class InfiniteEndDialog : public engine::ComponentOf<InfiniteEndDialog> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/InfiniteEndMenu";
    static constexpr float kCloseDelay = 3.f;
    static inline engine::Handle<InfiniteEndDialog> share{};

    // The multiplier a pointer at local x pays: the after-battle slider's bands.
    static int multiplierAt(float pointerX);
    // The coins of the plain claim for a run of `wins`, and the base the slider multiplies.
    static int plainReward(int wins) { return wins * 20 + 20; }
    static int baseReward(int wins) { return wins * 10 + 10; }

    engine::Handle<engine::Text> reward, reward2x;
    engine::Handle<engine::Object> victories;
    engine::Handle<engine::Image> winAva, losAva;
    engine::Handle<engine::Object> logoImage;
    engine::Handle<engine::Object> claimBtn, claim2xBtn;
    engine::Handle<engine::SoundPlayer> audioSource;
    bool slider = false;  // the ad reward was paid: the slider and its sound stay off
    engine::Handle<engine::Object> RewardMultiplierSlider, rewardPointer;
    engine::Handle<engine::Text> coinLabel1x, coinLabel2x, coinLabel3x, coinLabel4x;
    float pointerSweepSpeed = 260.f;  // local units a second of the slider's sweep
    float pointerSweepHalfWidth = 230.f;

    void onWake() override;
    void onEnabled() override;
    void onDisabled() override;
    void onFirstFrame() override;
    void onFrame() override;

    void NativeBannerAdLoadingSuccessful();
    void OnClaim();
    void OnClaim2x();
    void AfterAd();
    void SliderSOund();
    void SliderDelay();
    void ActiveBtnsDelay();
    void OnOKButtonClick();

    // Both claim buttons on or off.
    void setClaimsInteractable(bool on);
    // Coins fly from `origin` to the header's coin image, when the effect and the header are there.
    static void flyCoinsFrom(const engine::Handle<engine::Object>& origin);
    int wins() const { return wins_; }
    int chosenMultiplier() const { return multiplier_; }
    bool paid() const { return paid_; }

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<InfiniteEndDialog>& ops);

private:
    // True the first time; every later payout is refused under the handler's name.
    bool takePayout(const char* handler);
    void setSliderRunning(bool on);
    bool sliderRunning() const;
    void stopSliderSound();

    int multiplier_ = 2;
    int wins_ = 0;
    bool paid_ = false;
    bool closed_ = false;
    float sweepTime_ = 0.f;
};

} // namespace game
