#pragma once
// DefaultLoadingBattleScreen: the game's battle loading screen. The framework opens it once the
// stage is confirmed; it shows both fighters and the stage, counts 0 to 100 percent over about
// 2.5 seconds and then starts the match itself in the tutorial fight, or shows the fight button.
// The loading-ad switch only decides the look and whether the ad overlay opens on the way: the
// count always runs and the fight button always comes, so the player can never be stuck here.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/BattleLoadingScreen.hpp"

namespace game {

class DefaultLoadingBattleScreen
    : public engine::ComponentOf<DefaultLoadingBattleScreen, fightkit::BattleLoadingScreen> {
public:
    static inline engine::Handle<DefaultLoadingBattleScreen> Share{};

    static constexpr int kSteps = 100;
    static constexpr double kStepSeconds = 0.025;
    static constexpr float kStartDelay = 0.5f;  // fight time from the count's end or the button
    static constexpr float kAdDelay = 2.f;

    engine::SoundClip onLoadSound;
    engine::SoundClip music;
    float delayBeforeMusic = 0.1f;
    engine::Handle<engine::Text> namePlayer1;
    engine::Handle<engine::Text> namePlayer2;
    engine::Handle<engine::Image> portraitPlayer1;
    engine::Handle<engine::Image> portraitPlayer2;
    engine::Handle<engine::Image> screenshotStage;
    engine::Handle<engine::Text> loadingText;
    engine::Handle<engine::Object> bgOrig;  // the look with the loading ad
    engine::Handle<engine::Object> bg2;     // the look without it
    bool stopPreviousSoundEffectsOnLoad = false;
    engine::Handle<engine::Object> button;  // the fight button; its click runs next
    engine::Handle<engine::Object> text1;   // caption before the ad
    engine::Handle<engine::Object> text2;   // caption after it
    engine::Handle<engine::Object> loading;
    engine::Handle<engine::Image> filler;

    void onWake() override;
    void onFirstFrame() override;
    void onDestroyed() override;
    void OnShow() override;

    // The fight button; it starts the match once, however often it is pressed.
    void next();
    // Opens the ad-loading overlay (a delayed call by name).
    void callad();
    engine::Routine UpdateLoadingProgress();

    void remapHandles(engine::HandleRemap& remap) override;
    std::string describe() const override;
    static void declareOperations(engine::Operations<DefaultLoadingBattleScreen>& ops);

private:
    struct Look {
        bool text1, text2, bgOrig, bg2;
    };
    void apply(const Look& look);
    void startCounting();
    // Starts the battle after the fight-time delay, unless the screen is gone by then.
    void scheduleBattle();

    bool counting_ = false;
    bool battleScheduled_ = false;
};

} // namespace game
