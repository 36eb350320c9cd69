#pragma once
// TutorialManager: the lesson of a new player's first fight, on the battle HUD. While "FirstPlay"
// is 1 it hides the fight controls and hands them back one at a time (joystick, three attack
// buttons, block, combo), each step ending when the battle screen sees the taught action and calls
// the step after its delay. The shown captions and buttons are the lesson's state: a step called
// again shows the same state again.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class Animator;
class Object;
class Text;
} // namespace engine

namespace game {

class TutorialManager : public engine::ComponentOf<TutorialManager> {
public:
    // The joystick step's instruction on the HUD's message line (its trailing blank is the game's).
    static constexpr const char* kJoystickMessage = "Move The JoyStick in All Direction ";
    static constexpr const char* kFailureMessage = "Error occurred. Restart the tutorial.";
    static constexpr int kJoystickStep = 13;

    engine::Handle<engine::Object> Opponent;
    bool MoveCheck = false;  // INIT found its objects
    static inline engine::Handle<engine::Object> ControlPadInputButtons{};
    engine::Handle<engine::Animator> PointsAnim;
    engine::Handle<engine::Animator> GaugeImage;
    int GlobalNumer = 0;
    engine::Handle<engine::Object> TickImageObj;
    engine::Handle<engine::Object> basicButton;
    engine::Handle<engine::Object> joystick;
    engine::Handle<engine::Object> pauseBtn;
    engine::Handle<engine::Object> blockBtn;
    static inline engine::Handle<TutorialManager> share{};
    // Captions: 0 joystick, 1 to 4 the attack buttons (3 only by Button3), 5 combo, 6 tag, 7 block.
    std::vector<engine::Handle<engine::Text>> tutText;
    bool forward = true;  // the joystick step is still open
    // The pad's buttons the lesson does not teach, hidden with the taught ones so that each step
    // shows only what it teaches, and handed back with every control at the end.
    std::vector<engine::Handle<engine::Object>> otherButtons;

    void onFirstFrame() override;

    engine::Routine INIT();
    void MoveForward();
    void Button1();
    void Button2();
    void Button3();
    void Button4();
    void Block();
    void HitCombo();
    void TagHit();
    void ActiveBtns();
    void Call_TickImage();
    engine::Routine TickImageCompletion();

    // The caption's object shown or hidden; a missing caption is skipped.
    void showCaption(int index, bool on);
    bool captionShown(int index) const;

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<TutorialManager>& ops);

private:
    void findObjects();
    void hideControls();
    void usePlaceholders(const std::string& failure);
    void showButton(int child, bool on);
    engine::Handle<engine::Object> captionObject(int index) const;
};

} // namespace game
