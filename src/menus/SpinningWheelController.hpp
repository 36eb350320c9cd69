#pragma once
// SpinningWheelController: the prize wheel. A spin draws the prize first (coins, one more spin or
// nothing) and then turns the wheel 10 to 39 full turns into that prize's sector, so the wheel
// always lands on what is paid. Spins are a stored count; one free spin comes due WAITINGTIME
// minutes after the last free one, more come from an ad, from coins or from the reward hub.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class SpinningWheelController : public engine::ComponentOf<SpinningWheelController> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/SpinningWheel";
    // The stored time of the last free spin, and the stored form every wheel time is written in.
    static constexpr const char* kPlayTimeKey = "PlayTime";
    static constexpr const char* kDefaultPlayTime = "01/01/2000 00:00:00";
    static constexpr const char* kCoinsKind = "coins";
    static constexpr const char* kRetryKind = "retry";
    static constexpr const char* kNothingKind = "nothing";
    static constexpr int kSpinPrice = 100;
    static constexpr int kFiveSpinsPrice = 400;

    // The open wheel; the reward hub's free spin refreshes its count through it.
    static inline engine::Handle<SpinningWheelController> instance{};

    engine::Handle<engine::Object> spinningWheel;
    engine::Handle<engine::Object> spinBtn;  // children 0..2 follow the free-spin clock
    engine::Handle<engine::Object> spinBtnChild1, spinBtnChild2;  // count-down face, spin face
    engine::Handle<engine::Object> spinViaCoinBtn;
    engine::Handle<engine::Object> spinViaBuyBtn;
    engine::Handle<engine::Object> dialogueBox;
    std::vector<std::string> rewardImages = std::vector<std::string>(4);  // 0 coins, 1 spin, 3 nothing
    engine::Handle<engine::Image> rewardImage;
    engine::Handle<engine::Text> rewardText;
    engine::Handle<engine::Text> freeSpinText;
    engine::Handle<engine::Button> backBtn, watchAdbtn;
    std::int64_t nextTime = 0, oldTime = 0, newTime = 0;  // UTC seconds
    int reward = 0;
    int WAITINGTIME = 120;  // minutes between free spins
    std::vector<engine::SoundClip> audioClips = std::vector<engine::SoundClip>(3);  // tick, win, no prize
    engine::Handle<engine::Text> totalNoOfSpin;

    void onWake() override;
    void onFirstFrame() override;
    void onLateFrame() override;

    void Spin();
    void SpinVia100Coins();
    void SpinWheelViaCoins();
    void WatchVideoAdsClicked();
    void SpinWheelViaInApp() {}
    void onSuccessPurchaseSpinWheelChance();
    void CloseDialogueBox();
    void BackBtn();

    // Draws the prize into the kind and coins below and returns an angle inside its sector.
    int DecideReward();
    void DistributeReward();
    void DisableButtons();
    void pitchCOntrol();
    void dayCheck();
    void ResetTimer();
    void AfterTimeOver();
    void FirstReset();
    // Shows the stored spin count.
    void showSpinCount();

    const std::string& drawnKind() const { return rewardType; }
    float targetAngle() const { return zValue; }
    bool freeSpinDue() const { return freeAvailable; }

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<SpinningWheelController>& ops);

private:
    std::string stringTime, stringNextTime, subTimes;
    std::string rewardType;
    engine::Handle<engine::SoundPlayer> audioSource;
    bool freeAvailable = false;
    float zValue = 0.f;

    void setButtonsInteractable(bool on);
    void showCountDown(std::int64_t secondsLeft);
    std::int64_t utcNow() const;
};

} // namespace game
