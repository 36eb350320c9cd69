#pragma once
// RoundAlertDialoge: the round dialog of a tag-team fight, opened when one side's first fighter is
// knocked out. It plays its sequence (whose idle part loops while the dialog waits), counts down,
// offers the fight button a second after it opens and switches the losing side to its partner,
// at once or after an advert break. The side that switches is set by the round end that opened it.
#include <exception>
#include <string_view>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class Renderer;
class SequencePlayer;
class Text;
}

namespace game {

class RoundAlertDialoge : public engine::ComponentOf<RoundAlertDialoge> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/RoundDialog";
    static constexpr const char* kSequencePath = "SubMenus/RoundDialog";
    static constexpr const char* kAdOverlayPath = "Menus/LoadingAd3";
    static constexpr const char* kLoadingAdPath = "SubMenus/Loadingad";
    static constexpr float kFightButtonDelay = 1.f;
    // Every 20 s of real time the sequence goes back to its 10-s point: its idle part loops.
    static constexpr double kLoopEvery = 20.0;
    static constexpr double kLoopBackTo = 10.0;
    static constexpr int kFirstCount = 9;
    static inline engine::Handle<RoundAlertDialoge> Share{};

    engine::Handle<engine::SequencePlayer> sequencePlayer;
    // True: the player's team switches; false: the opponent's.
    bool playerSwitch = false;
    engine::Handle<engine::Object> fightBtn;
    engine::Handle<engine::Renderer> roundUp;
    engine::Handle<engine::Text> text;
    int count = kFirstCount;

    void onWake() override;
    void onFirstFrame() override;

    void FightBtnActive();
    void NextRound();
    void ContinueAfterAd();
    void ShowAD();
    void Close();
    void SwitchOpponent();
    // Binds every track of the sequence whose stream name begins with `characterType`.
    void SetCharacter(std::string_view characterType, const engine::Handle<engine::Object>& character);

    engine::Routine ResetTimeScale();
    engine::Routine CountDown();
    engine::Routine WaitForAdToFinish(engine::Handle<engine::Object> adObject);

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<RoundAlertDialoge>& ops);

private:
    void switchSteps();
    void switchFailed(const std::exception& failure);

    bool breakRunning_ = false;  // NextRound's advert break is on
};

} // namespace game
