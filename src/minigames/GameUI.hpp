#pragma once
// GameUI: the platform jumper's screens: loading and start panels, the health bar, pause, the
// sound and settings buttons, and the summary after the finish or the death with its payouts.
//
// One payout per summary: the first of claim, next and the double reward pays and locks every
// summary button, play again included; a locked button reached anyway does nothing, and the
// return after the double reward pays nothing again. Play again opens the jumper anew at the next
// level, so the raised level builds its tower at once.
#include <memory>
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace engine {
class Button;
class Image;
class Text;
struct Material;
}

namespace game {

class LevelSpawner;
class MyPlayer;

class GameUI : public engine::ComponentOf<GameUI> {
public:
    static constexpr float kBannerDelay = 0.4f;
    static constexpr float kLoadingTime = 7.f;
    static constexpr float kMenuAfterClaim = 2.5f;
    static constexpr float kCloseAfterClaim = 3.f;
    static constexpr float kReturnAfterAd = 3.f;
    static constexpr int kDoubleFactor = 3;
    static constexpr int kStartLevel = 80;

    static inline engine::Handle<GameUI> instance{};

    engine::Handle<engine::Image> levelSlider, levelSliderFill, currentLevelImg, nextLevelImg, logoImage, logoImage2;
    engine::Handle<engine::Object> firstUI, finishUI, gameOverUI, pauseMenuUI, loadingMenu, allButtons, Summary;
    bool _buttons = false;
    std::shared_ptr<engine::Material> _playerMaterial;
    engine::Handle<engine::Text> currentLevelText, nextLevelText, finishLevelText, gameOverScoreText, gameOverBestText,
        claimText, claim2xText;
    engine::WeakHandle<MyPlayer> _player;
    engine::Handle<engine::Button> soundButton;
    engine::Handle<engine::Object> soundOnImg, soundOffImg;
    engine::Handle<engine::Image> summaryPlayerImage, playerAvatar;
    engine::Handle<engine::Button> claimBtn, claim2xBtn, nextBtn, playAgainBtn;
    engine::Handle<engine::Object> pause;
    engine::WeakHandle<LevelSpawner> spawner;

    void onWake() override;
    void onEnabled() override;
    void onDisabled() override;
    void onFirstFrame() override;

    void UIManagement();
    void LevelSliderFill(float fill);
    void TapToSkip();
    void OnPauseButton();
    void OnContinueButton();
    void OnHomeButton();
    void Settings();
    void Claim();
    void Claim2x();
    void AfterAd();
    void NextBtn();
    void ClickPlayAgain();
    void ShowBanner();
    void DeactiveLoading();
    void NativeBannerAdLoadingSuccessful();

    // The run's score, 0 without a score keeper.
    static int score();
    bool paid() const { return paid_; }
    // The summary's one payout: true the first time (every summary button locks), else false and
    // a log line under `handler`.
    bool takePayout(const char* handler);

    void remapHandles(engine::HandleRemap& r) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<GameUI>& ops);

    // Delayed steps of the ways out.
    void OpenMainMenu();
    void RemoveJumper();
    void ReturnAfterAd();
    void ReturnToEpisodes();

private:
    void begin();
    void showSummary(bool finished);
    void lockSummary();
    void leave(const char* who);
    void removeFinishPlatform();
    void clickSound();

    bool paid_ = false;
};

} // namespace game
