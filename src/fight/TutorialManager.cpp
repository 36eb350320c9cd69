/*
 * Runs the first fight's lesson as a chain of steps, each hiding the control and caption just
 * taught and showing the next. INIT gathers the scene's objects, hides the controls and, after
 * three seconds of waiting, shows the joystick. The steps then follow in the order MoveForward,
 * Button1, Button2, Button4, Block, HitCombo; none of them starts the next, so each needs its own
 * call. HitCombo books ActiveBtns, which gives the buttons, the joystick and the pause control
 * back. The steps share the handles INIT found and the captions in tutText.
 */
#include "fight/TutorialManager.hpp"

#include <stdexcept>

#include "fight/ComboManager.hpp"
#include "fight/CutsceneMove.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;

namespace {

constexpr const char* kJoystickTag = "JoyStick";
constexpr const char* kBlockButtonTag = "BlockButton";
// The three taught attack buttons, in the order the lesson shows them, and the power combo.
constexpr int kFirstAttack = 0, kSecondAttack = 2, kThirdAttack = 1, kPowerCombo = 3;
// An index into ComboManager's ComboButtons, not a child of the button group like the constants
// above.
constexpr int kComboButton = 1;  // the combo the lesson teaches

// An object the first step cannot go without: its absence fails the step, as a missing object did
// in the layout the lesson was made for.
engine::Handle<engine::Object> required(engine::Handle<engine::Object> object, const char* what) {
    if (!object) throw std::runtime_error(std::string("there is no ") + what);
    return object;
}

// No parent or an index out of range gives an empty handle; callers pass it on to hud::setShown or
// turn it into an exception with required.
engine::Handle<engine::Object> childOf(const engine::Handle<engine::Object>& parent, int index) {
    if (!parent || index < 0 || static_cast<std::size_t>(index) >= parent->childCount()) return {};
    return parent->child(static_cast<std::size_t>(index));
}

void setAi(int player, bool on) { FightFramework::SetAiControl(player, on); }

engine::Handle<engine::Object> comboButton(int index) {
    const auto combos = ComboManager::Share;
    if (!combos || index < 0 || static_cast<std::size_t>(index) >= combos->ComboButtons.size()) return {};
    return combos->ComboButtons[static_cast<std::size_t>(index)];
}

void setHudMessage(const std::string& text) {
    if (const auto gui = DefaultBattleGUI::Share; gui && gui->TutorialMsg) gui->TutorialMsg->setText(text);
}

} // namespace

void TutorialManager::onFirstFrame() {
    // Set in every fight that has this component, even when firstPlay() is not 1 and no lesson
    // starts.
    share = selfAs<TutorialManager>();
    if (hud::firstPlay() == 1) startRoutine("INIT");
}

// ------------------------------------------------------------------ the lesson's start

engine::Routine TutorialManager::INIT() {
    // Both calls finish before the first wait, so the controls are hidden, or the placeholders
    // stand in, before the two seconds begin.
    try {
        findObjects();
        hideControls();
    } catch (const std::exception& e) {
        usePlaceholders(e.what());
    }
    // The opponent's AI stays off from here until HitCombo turns it on again.
    setAi(2, false);
    co_await engine::seconds(2.0);

    // findObjects pauses the timer too, but it may have thrown before it got there; this call
    // covers that case.
    FightFramework::PauseRoundTimer();
    co_await engine::seconds(1.0);

    // Reached after a failed set-up as well: the joystick message then replaces the failure
    // message, and GlobalNumer goes from 0 to the joystick step.
    setHudMessage(kJoystickMessage);
    GlobalNumer = kJoystickStep;
    hud::setShown(joystick, true);
    showCaption(0, true);
}

// The two early throws cut the search short. Without a battle HUD, for example, only the opponent
// and the control pad have been looked up, and the handles still empty get placeholders even if
// the scene has those objects.
void TutorialManager::findObjects() {
    const auto combos = ComboManager::Share;
    if (!combos) throw std::runtime_error("there is no combo manager");
    hud::setShown(hud::objectOf(combos->CoverAvatar), true);
    GameConstants::CheckTheSwitchButtonForTutorial = true;
    hud::setShown(hud::objectOf(combos->WaitingPlayerHide), true);
    auto& engine = this->engine();
    // Found by object name, while the controls below are found by tag.
    Opponent = engine.find("Player2");
    ControlPadInputButtons = engine.findWithTag(hud::kControlPadTag);
    FightFramework::PauseRoundTimer();
    const auto gui = DefaultBattleGUI::Share;
    if (!gui) throw std::runtime_error("there is no battle HUD");
    // The two animators are optional: a bar or meter without one leaves the handle empty and does
    // not fail the step, unlike the objects checked at the end.
    if (const auto bar = hud::objectOf(gui->player2GUI.lifeBar)) PointsAnim = bar->get<engine::Animator>();
    if (const auto meter = hud::objectOf(gui->player1GUI.gaugeMeter)) GaugeImage = meter->get<engine::Animator>();
    MoveCheck = true;
    basicButton = engine.findWithTag(hud::kButtonGroupTag);
    joystick = engine.findWithTag(kJoystickTag);
    pauseBtn = engine.findWithTag(hud::kPauseButtonTag);
    blockBtn = engine.findWithTag(kBlockButtonTag);
    // Everything found is kept; the first object missing fails the step.
    required(Opponent, "opponent \"Player2\"");
    required(ControlPadInputButtons, "control pad");
    required(basicButton, "button group");
    required(joystick, "joystick");
    required(pauseBtn, "pause button");
    required(blockBtn, "block button");
}

// Must run after findObjects has returned: the combo manager, the HUD and the handles are used
// here without a check because that call throws when one is missing.
void TutorialManager::hideControls() {
    // Children 0 to 3 are the three taught attacks and the power combo. If one is missing this
    // throws, with the ones before it already hidden, and INIT falls back to the placeholders.
    for (int child = 0; child <= kPowerCombo; ++child)
        required(childOf(basicButton, child), "button of the group")->setActive(false);
    otherButtons.clear();
    for (std::size_t i = kPowerCombo + 1; i < basicButton->childCount(); ++i) {
        const auto button = basicButton->child(i);
        // Only buttons that were showing are remembered, so ActiveBtns does not turn on one that
        // was off before the lesson. With children 4 to 7, where 5 is the block button and 6 is
        // off, the list becomes 4 and 7. The block button has its own handle and its own step.
        if (button == blockBtn || !button->activeSelf()) continue;
        otherButtons.push_back(button);
        button->setActive(false);
    }
    for (const auto& control : {joystick, pauseBtn, blockBtn}) control->setActive(false);
    const auto combos = ComboManager::Share;
    const auto gui = DefaultBattleGUI::Share;
    hud::setShown(combos->tagAvatar, false);
    hud::setShown(hud::objectOf(gui->SwitchPlayerArrow), false);
    hud::setShown(hud::panelOf(gui->comboProgress), false);
    hud::setShown(hud::objectOf(combos->CoverAvatar), false);
}

// Whatever was not found stands in as an empty object, so the steps have something to switch and
// the lesson goes on with the controls there are.
void TutorialManager::usePlaceholders(const std::string& failure) {
    engine::Log::error("Exception in INIT(): " + failure);
    // findObjects may have raised this flag and MoveCheck before it threw, so both are taken back.
    GameConstants::CheckTheSwitchButtonForTutorial = false;
    MoveCheck = false;
    auto& engine = this->engine();
    const auto placeholder = [&engine](engine::Handle<engine::Object>& field, const char* name) {
        if (!field) field = engine.createObject(name);
    };
    placeholder(Opponent, "DefaultOpponent");
    placeholder(ControlPadInputButtons, "DefaultGameController");
    placeholder(basicButton, "DefaultBasicButton");
    placeholder(joystick, "DefaultJoystick");
    placeholder(pauseBtn, "DefaultPauseBtn");
    placeholder(blockBtn, "DefaultBlockButton");
    if (!PointsAnim) PointsAnim = engine.createObject("DefaultPointsAnim")->add<engine::Animator>();
    if (!GaugeImage) GaugeImage = engine.createObject("DefaultGaugeImage")->add<engine::Animator>();
    GlobalNumer = 0;
    setHudMessage(kFailureMessage);
}

// ------------------------------------------------------------------ the steps

void TutorialManager::MoveForward() {
    try {
        showCaption(0, false);
        showCaption(1, true);
        showButton(kFirstAttack, true);
        hud::setShown(joystick, false);
        // The instruction goes with the joystick it is about.
        setHudMessage("");
        // Cleared last, so a throw above leaves the flag as it was.
        forward = false;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Error in tutorialmanager: ") + e.what());
    }
}

// Captions and buttons are numbered apart. Caption 1 goes with group child 0, caption 2 with child
// 2, caption 4 with child 1, caption 7 with the block button and caption 5 with the combo, so a
// change to one numbering has to be matched in the steps.
void TutorialManager::Button1() {
    showCaption(1, false);
    showButton(kFirstAttack, false);
    showCaption(2, true);
    showButton(kSecondAttack, true);
}

void TutorialManager::Button2() {
    showCaption(2, false);
    showButton(kSecondAttack, false);
    showCaption(4, true);
    showButton(kThirdAttack, true);
}

// Ends with the same caption and button showing as Button2, but hides caption 3 instead of 2.
// Called after Button2 it changes nothing while caption 3 is off.
void TutorialManager::Button3() {
    showCaption(3, false);
    showCaption(4, true);
    showButton(kSecondAttack, false);
    showButton(kThirdAttack, true);
}

void TutorialManager::Button4() {
    showCaption(4, false);
    showButton(kThirdAttack, false);
    showCaption(7, true);
    hud::setShown(blockBtn, true);
}

void TutorialManager::Block() {
    showCaption(7, false);
    const auto button = comboButton(kComboButton);
    const auto slot = button ? button->parent() : engine::Handle<engine::Object>{};
    if (const auto caption = captionObject(5)) {
        // The caption becomes a sibling of the combo's slot. Without a combo button, a slot or a
        // holder above it, the caption keeps its parent and is still shown.
        if (slot && slot->parent()) caption->setParent(slot->parent());
        caption->setActive(true);
    }
    hud::setShown(blockBtn, false);
    if (const auto combos = ComboManager::Share) {
        // This is the combo manager's own figure; the fight's gauge for player 1 is raised
        // separately below, by 100 points, and only while there is a current fight.
        combos->CurrentGauge = 1.f;
        combos->SliderCheck = true;
    }
    // The combo costs the gauge, which a player who never landed a hit has not filled: the lesson
    // fills it, so the combo it shows can be cast.
    if (auto* fight = FightFramework::currentFight()) fight->addGauge(1, 100.f);
    // The combo slot was put away with the buttons the lesson does not teach.
    hud::setShown(slot, true);
    hud::setShown(button, true);
}

// The opponent's AI is back at once, while the controls return a second later through TagHit.
void TutorialManager::HitCombo() {
    showCaption(5, false);
    TagHit();
    setAi(2, true);
}

void TutorialManager::TagHit() {
    // Hides the button alone; the slot that Block showed around it stays on.
    hud::setShown(comboButton(kComboButton), false);
    callLater("ActiveBtns", 1.f);
}

// Undoes hideControls for the buttons, the joystick and the pause control: a button newly hidden
// there has to be given back here, or it stays away after the lesson.
void TutorialManager::ActiveBtns() {
    for (const int child : {kFirstAttack, kThirdAttack, kSecondAttack}) showButton(child, true);
    for (const auto& control : {joystick, pauseBtn, blockBtn}) hud::setShown(control, true);
    // Every control the lesson took away comes back: the power combo and the untaught buttons too.
    showButton(kPowerCombo, true);
    // Empty when the set-up failed before hideControls reached the buttons after the power combo.
    for (const auto& button : otherButtons) hud::setShown(button, true);
    // The combo's scene leaves the pad dim and inert in the tutorial fight: the lesson's end is
    // where the player gets it back.
    CutsceneMove::controlsOn(true);
}

// Wraps the routine as a plain call, since its one-second wait has to run through startRoutine.
void TutorialManager::Call_TickImage() { startRoutine("TickImageCompletion"); }

engine::Routine TutorialManager::TickImageCompletion() {
    hud::setShown(TickImageObj, true);
    co_await engine::seconds(1.0);
    hud::setShown(TickImageObj, false);
}

// ------------------------------------------------------------------ captions and buttons

engine::Handle<engine::Object> TutorialManager::captionObject(int index) const {
    // An index without a caption gives an empty handle, for which captionShown answers false.
    if (index < 0 || static_cast<std::size_t>(index) >= tutText.size()) return {};
    return hud::objectOf(tutText[static_cast<std::size_t>(index)]);
}

void TutorialManager::showCaption(int index, bool on) { hud::setShown(captionObject(index), on); }

bool TutorialManager::captionShown(int index) const {
    const auto caption = captionObject(index);
    return caption && caption->activeSelf();
}

void TutorialManager::showButton(int child, bool on) { hud::setShown(childOf(basicButton, child), on); }

// ------------------------------------------------------------------ engine

void TutorialManager::remapHandles(engine::HandleRemap& remap) {
    // A handle member added to this class needs its own line here; the two lists are passed whole.
    ComponentOf<TutorialManager>::remapHandles(remap);
    remap(Opponent);
    remap(PointsAnim);
    remap(GaugeImage);
    remap(TickImageObj);
    remap(basicButton);
    remap(joystick);
    remap(pauseBtn);
    remap(blockBtn);
    remap(tutText);
    remap(otherButtons);
}

// The names passed to startRoutine and callLater above, INIT, TickImageCompletion and ActiveBtns,
// must match entries here, so renaming one means changing both places.
void TutorialManager::declareOperations(engine::Operations<TutorialManager>& ops) {
    ops.add("INIT", &TutorialManager::INIT);
    ops.add("MoveForward", &TutorialManager::MoveForward);
    ops.add("Button1", &TutorialManager::Button1);
    ops.add("Button2", &TutorialManager::Button2);
    ops.add("Button3", &TutorialManager::Button3);
    ops.add("Button4", &TutorialManager::Button4);
    ops.add("Block", &TutorialManager::Block);
    ops.add("HitCombo", &TutorialManager::HitCombo);
    ops.add("TagHit", &TutorialManager::TagHit);
    ops.add("ActiveBtns", &TutorialManager::ActiveBtns);
    ops.add("Call_TickImage", &TutorialManager::Call_TickImage);
    ops.add("TickImageCompletion", &TutorialManager::TickImageCompletion);
}

} // namespace game
