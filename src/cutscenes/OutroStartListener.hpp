#pragma once
// OutroStartListener: the outro start ("SubMenus/OutroStartCutscene") the fight layer opens when the
// player has won a match. It replays the two fighters with copies of its own and a finish caption,
// and offers the finisher for a while: taken, the timed-punch finisher opens and this scene goes;
// declined or left alone, the match ends by the outro's road. The match ends once, whichever of the
// button, the decline and the timer comes first (they can fall in one frame).
#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class SoundPlayer;
}

namespace game {

class OutroCutscene;

class OutroStartListener : public engine::ComponentOf<OutroStartListener, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/OutroStartCutscene";
    static constexpr float kButtonShows = 4.5f;
    static constexpr float kCaptionGoes = 7.f;
    static constexpr float kButtonsGo = 10.f;
    static constexpr float kMatchEnds = 12.5f;
    static constexpr float kButtonLock = 0.35f;

    static inline engine::Handle<OutroStartListener> Share;

    engine::Handle<OutroCutscene> outro;  // the timed-punch finisher's template
    engine::Handle<engine::Object> outroBtn, loseBtn, finishTxt;
    engine::Handle<engine::Object> player, opponent;
    engine::Handle<engine::SoundPlayer> audioSource;

    void onWake() override;
    void onFirstFrame() override;

    // The finisher button: both buttons locked a moment, then the finisher of the live outro start.
    void SetChoiceWrap();
    void OutroBtnsActive();
    // Opens the timed-punch finisher and closes this scene.
    void SetChoice();
    void OutroButtonActive();
    void FinishTxtinActive();
    void OutrobtnDisable();
    // The end of the match, then this scene goes.
    void InitializeOutro1();
    void InitializeOutro();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<OutroStartListener>& ops);

private:
    void setButtonsInteractable(bool on);
};

} // namespace game
