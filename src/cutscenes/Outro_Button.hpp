#pragma once
// Outro_Button: the starter whose finisher costs a rewarded ad. Its button shows after 4.5 s and
// asks the hub for the ad; the paid ad calls this starter back, which opens the timed-punch
// finisher and goes, its own end with it. A second button opens the punch-bar finisher at once.
// Left alone, it ends the match after 10 s. The match ends once, however those fall.
#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class OutroCutscene;
class OutroCutscsne2;

class Outro_Button : public engine::ComponentOf<Outro_Button, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/OutroButton";
    static constexpr float kButtonShows = 4.5f;
    static constexpr float kMatchEnds = 10.f;
    static constexpr float kButtonLock = 0.35f;

    static inline engine::Handle<Outro_Button> Share;

    engine::Handle<OutroCutscene> outro;     // the timed-punch finisher's template
    engine::Handle<OutroCutscsne2> outro1;   // the punch-bar finisher's template
    engine::Handle<engine::Object> heart, heartL, heartR, hit;  // effect templates
    engine::Handle<engine::Object> outroBtn;

    void onWake() override;
    void onFirstFrame() override;

    // Asks for the rewarded ad whose payout opens the timed-punch finisher.
    void SetChoiceWrap();
    void OutroBtnsActive();
    void SetChoice();
    void SetChoice1();
    void OutroButtonActive();
    void InitializeOutro();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<Outro_Button>& ops);
};

} // namespace game
