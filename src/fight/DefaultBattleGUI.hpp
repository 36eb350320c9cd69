#pragma once
// DefaultBattleGUI: the battle HUD on screen during every fight. On top of the battle screen's
// event rules it draws: life bars that walk toward the real life with a trailing damage bar, the
// gauges, names, portraits, round marks, the clock and the alert texts with their announcer clips;
// and it adds the game's own parts: the control-pad layout and knockout-mission panel set once at
// start, the round banners of a match's first three rounds with the opponent held off until the
// intro has run, the tutorial's full gauge, the endless run's win counter and the online match's
// pause lock. Other screens reach its objects through Share. For developers (a setting, off in the
// shipped settings) releasing A takes the opponent down to 10 life.
#include <array>
#include <string>
#include <vector>

#include "fight/BattleGUI.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/Vec3.hpp"

namespace engine {
class Image;
class Text;
}

namespace fightkit {
class FighterController;
}

namespace game {

class DefaultBattleGUI : public engine::ComponentOf<DefaultBattleGUI, BattleGUI> {
public:
    enum class VisibleImages { WonRounds = 0, AllRounds = 1 };

    struct AlertGUI {
        engine::Handle<engine::Text> text;
        engine::Vec3 initialPosition{};
        engine::Vec3 finalPosition{};
        float movementSpeed = 15.f;
    };

    struct PlayerGUI {
        engine::Handle<engine::Text> name;
        engine::Handle<engine::Image> portrait;
        engine::Handle<engine::Image> lifeBar;
        engine::Handle<engine::Image> damagebarAfter;
        engine::Handle<engine::Image> gaugeMeter;
        std::vector<engine::Handle<engine::Image>> wonRoundsImages;
        AlertGUI alert;
    };

    struct WonRoundsGUI {
        std::string NotFinishedRounds;
        std::string WonRounds;
        std::string LostRounds;
        VisibleImages visibleImages = VisibleImages::WonRounds;
        // Round marks per side: every round, or just enough to win the match.
        int GetNumberOfRoundsImages() const;
    };

    struct ComboClip {
        int minHits = 0;
        engine::SoundClip clip;
    };

    struct Announcer {
        engine::SoundClip round1, round2, round3, otherRounds, finalRound, fight, player1Wins, player2Wins, perfect,
            firstHit, counterHit, parry, timeOver, knockOut;
        std::vector<ComboClip> combo;
    };

    static inline engine::Handle<DefaultBattleGUI> Share{};
    // The control pad's pause button, found by tag when the HUD starts.
    static inline engine::Handle<engine::Object> ControlPadPauseButton{};

    engine::Handle<engine::Text> CountDownTexture;
    engine::Handle<engine::Object> Rafree;
    engine::Handle<engine::Object> cross;
    engine::Handle<engine::Object> objectText;
    engine::Handle<engine::Object> crossEnemy;
    engine::Handle<engine::Object> victories;
    engine::Handle<engine::Object> victoryBase;
    float total = 0.f;
    int RoundCounter = -1;
    engine::Handle<engine::Object> roundText;
    engine::Handle<engine::Object> fightText;
    engine::HeldRoutine damageDecreaseCoroutine;
    float damageBarVelocity = 0.f;
    engine::Handle<engine::Text> TutorialMsg;
    engine::Handle<engine::Object> ComboButton;
    engine::Handle<engine::Image> SwitchPlayerArrow;
    engine::Handle<engine::Image> timerImg;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> tick;
    engine::Handle<engine::Image> failedBase;
    engine::Handle<engine::Text> counter;
    engine::Handle<engine::Image> comboProgress;
    bool muteAnnouncer = false;
    Announcer announcer;
    WonRoundsGUI wonRounds;
    PlayerGUI player1GUI;
    PlayerGUI player2GUI;
    AlertGUI mainAlert;
    engine::Handle<engine::Text> info;
    engine::Handle<engine::Text> timer;
    float lifeDownSpeed = 500.f;
    float lifeUpSpeed = 900.f;
    std::string pauseScreen;  // template path; empty: pausing shows no screen
    bool showInputs = true;
    bool hiding = false;
    float player1AlertTimer = 0.f;
    float player2AlertTimer = 0.f;
    float mainAlertTimer = 0.f;
    engine::Handle<fightkit::FightScreen> pause;
    // The round banners of a match's first three rounds (round 1, round 2, final round).
    std::array<std::string, 3> roundBannerTexts{"ROUND 1", "ROUND 2", "FINAL ROUND"};

    // --- Engine ---
    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    // --- The framework's screen ---
    void DoFixedUpdate() override;
    void OnHide() override;
    void OnShow() override;
    void SelectOption(int option, int player) override;

    // --- Fight events ---
    void OnGameBegin(const Fighter& player1Definition, const Fighter& player2Definition,
                     const fightkit::StageDefinitionPtr& stage) override;
    void OnGameEnd(const Fighter& winner, const Fighter& loser) override;
    void OnGamePaused(bool paused) override;
    void OnRoundBegin(int round) override;
    void OnRoundEnd(const Fighter& winner, const Fighter& loser) override;
    void OnNewAlert(const std::string& text, const Fighter& fighter) override;
    void OnTimer(float clock) override;
    void OnTimeOver() override;

    // --- Texts ---
    // Plays the announcer's clip of the alert and gives the text with its placeholders filled.
    std::string ProcessMessage(const std::string& text, const fightkit::FighterController* controller);
    // "%combo%" (the opponent's combo hits) and "%character%" (the own fighter's name) when a
    // controller is given; "%round%" (the current round) always.
    std::string SetStringValues(const std::string& text, const fightkit::FighterController* controller) const;

    // --- Round intro ---
    void DisableDelegate();
    void DisableFight();
    void buttonsActive();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<DefaultBattleGUI>& ops);

private:
    void setUpControls();
    void setUpMissionPanel();
    void setUpRoundMarks();
    void showRoundBanner();
    void markRound(int winner);
    void announceRoundEnd(int winner);
    void showAlert(AlertGUI& alert, float& alertTimer, const std::string& text, float seconds);
    void UpdateAlert(AlertGUI& alert, float& alertTimer, float dt);
    void AnimateLife(int side, float dt);
    void StartDecreaseAnimation(int side);
    engine::Routine ModifyDamageBarFill(int side);
    void updateGauges();
    void pauseKey();
    void playAnnouncer(const engine::SoundClip& clip) const;
    PlayerInfo& sideInfo(int side) { return side == 1 ? player1 : player2; }
    PlayerGUI& sideGui(int side) { return side == 1 ? player1GUI : player2GUI; }

    static constexpr float kShortcutLife = 10.f;
    bool developerShortcuts_ = false;
};

} // namespace game
