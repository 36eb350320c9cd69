// The practice machine's templates: the bout's screen with its panels, the robot, the effects, the
// warning sign, the coin and the two outros, and the animation graphs of the robot, the fighter and
// the camera with the bout's markers on their states.
#include <memory>
#include <string>

#include "minigames/MiniGameSummary.hpp"
#include "minigames/MiniGamesTemplates.hpp"
#include "minigames/PracticeMachineSetBool.hpp"
#include "minigames/PracticeMachine_Outro.hpp"
#include "minigames/PracticeMachine_PlayerKnockdown.hpp"
#include "minigames/PracticeMachine_RobotHitEnd.hpp"
#include "minigames/PracticeMachine_RobotHitStart.hpp"
#include "minigames/PracticeWithMachineListener.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/ClipPlayer.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::AnimationCondition;
using engine::AnimationGraph;
using engine::AnimationParameter;
using engine::Handle;
using engine::Object;
using engine::image;
using engine::label;
using engine::stretched;
using engine::widget;
using Listener = PracticeWithMachineListener;

// Each path ties two places together: registerPracticeTemplates stores a builder under it and
// buildPracticeWithMachine loads the template by it. Using the constant in both keeps them from
// drifting apart.
constexpr const char* kRobotPath = "PracticeWithMachine/Robot";
constexpr const char* kHitEffectPath = "PracticeWithMachine/HitEffect";
constexpr const char* kRobotEffectPath = "PracticeWithMachine/RobotEffect";
constexpr const char* kRobotBreakingPath = "PracticeWithMachine/RobotBreaking";
constexpr const char* kCoinPath = "PracticeWithMachine/Coin";
constexpr const char* kWarningPath = "PracticeWithMachine/Warning";
constexpr const char* kOutroWonPath = "PracticeWithMachine/OutroWon";
constexpr const char* kOutroLostPath = "PracticeWithMachine/OutroLost";
constexpr int kLayer = 12;

// The behaviour is made const and onStateEnter is a const method, so a marker keeps no bout data
// of its own. PracticeMachine_RobotHitStart, for one, finds the running bout through the
// listener's Share.
template <class Marker>
std::shared_ptr<const engine::StateBehaviour> marker() {
    return std::make_shared<const Marker>();
}

// ---------------------------------------------------------------- animation graphs

// The robot idles between its two attacks and its four reactions to a strike. Its attacks are the
// span in which the fighter's strikes are refused.
std::shared_ptr<const AnimationGraph> robotController() {
    // This graph has no transitions: the listener plays each attack and reaction by name, and
    // `next` brings the robot back to Idle. The Bool "Idle" is set up with 1 because PlayAnimation
    // refuses button 1 unless it reads true; robotReaction clears it when a strike connects.
    auto g = std::make_shared<AnimationGraph>();
    g->name = "PracticeWithMachine/Robot";
    g->parameters = {{"Idle", AnimationParameter::Bool, 1.f}};
    // State and clip share one name, which must match the string RandAnim plays. Both markers ride
    // on each attack state, so a new attack added through this helper also refuses strikes while
    // it runs.
    const auto attack = [](const char* name, float length) {
        return engine::AnimationState{.name = name,
                                      .clip = {name, length},
                                      .next = "Idle",
                                      .behaviours = {marker<PracticeMachine_RobotHitStart>(), marker<PracticeMachine_RobotHitEnd>()}};
    };
    // Reactions carry no markers, so robotHit stays as it was. A second strike with buttons 2 to 4
    // can therefore land within the half second of a reaction, while button 1 still depends on the
    // Bool "Idle".
    const auto reaction = [](const char* name) {
        return engine::AnimationState{.name = name, .clip = {name, 0.5f}, .next = "Idle"};
    };
    // The four reaction names are the robotState strings in the listener's strike table. Renaming
    // a state here means renaming it there too, as nothing but the text connects them.
    g->states = {{.name = "Idle", .clip = {"Idle", 2.f, true}, .loop = true, .behaviours = {marker<PracticeMachineSetBool>()}},
                 attack("DoublePunch", 1.f),
                 attack("PunchLeftRight", 1.3f),
                 reaction("PMMidHit"),
                 reaction("PMLeftHit"),
                 reaction("PMRightHit"),
                 reaction("PMLowHit"),
                 {.name = "Broken", .clip = {"Broken", 3.f}},
                 {.name = "Taunt", .clip = {"Taunt", 3.f}}};
    return g;
}

// The fighter strikes from his guard, dodges while the dodge is held and lies down for a while
// after a knock-down; standing up again is what lets him strike once more.
std::shared_ptr<const AnimationGraph> fighterController() {
    auto g = std::make_shared<AnimationGraph>();
    g->name = "PracticeWithMachine/Fighter";
    // The four btn names are fired with setTrigger from the strike table, and their numbers are
    // not the button numbers: button 2 fires btn4 (LeftHook) and button 4 fires btn2 (LowKick).
    // The two dodge Bools are set as a pair by DodgeMove and DodgeEnd.
    g->parameters = {{"btn1"}, {"btn2"}, {"btn3"}, {"btn4"}, {"DodgeLoop", AnimationParameter::Bool},
                     {"DodgeEnd", AnimationParameter::Bool}};
    // GetHitHigh and knockdown have no transition leading to them; the listener plays them
    // directly when a blow lands, whatever the fighter is doing. The strikes and the dodge are
    // reached from Idle alone.
    g->states = {{.name = "Idle", .clip = {"Idle", 1.5f, true}, .loop = true},
                 {.name = "MidPunch", .tag = "Attack", .clip = {"MidPunch", 0.45f}, .next = "Idle"},
                 {.name = "LowKick", .tag = "Attack", .clip = {"LowKick", 0.5f}, .next = "Idle"},
                 {.name = "RightHook", .tag = "Attack", .clip = {"RightHook", 0.45f}, .next = "Idle"},
                 {.name = "LeftHook", .tag = "Attack", .clip = {"LeftHook", 0.6f}, .next = "Idle"},
                 {.name = "Dodge", .clip = {"Dodge", 0.6f, true}, .loop = true},
                 {.name = "GetHitHigh", .clip = {"GetHitHigh", 0.4f}, .next = "Idle"},
                 {.name = "knockdown",
                  .clip = {"knockdown", 2.f},
                  .next = "Idle",
                  .behaviours = {marker<PracticeMachine_PlayerKnockdown>()}},
                 {.name = "Victory", .clip = {"Victory", 3.f}},
                 {.name = "Defeat", .clip = {"Defeat", 3.f}}};
    // Dodge loops until DodgeEnd is true. DodgeMove must therefore clear DodgeEnd when it sets
    // DodgeLoop, or the way back to Idle would already be open as the dodge begins.
    g->transitions = {{.from = "Idle", .to = "MidPunch", .conditions = {{"btn1"}}},
                      {.from = "Idle", .to = "LowKick", .conditions = {{"btn2"}}},
                      {.from = "Idle", .to = "RightHook", .conditions = {{"btn3"}}},
                      {.from = "Idle", .to = "LeftHook", .conditions = {{"btn4"}}},
                      {.from = "Idle", .to = "Dodge", .conditions = {{"DodgeLoop", AnimationCondition::If}}},
                      {.from = "Dodge", .to = "Idle", .conditions = {{"DodgeEnd", AnimationCondition::If}}}};
    return g;
}

std::shared_ptr<const AnimationGraph> cameraController() {
    auto g = std::make_shared<AnimationGraph>();
    g->name = "PracticeWithMachine/Camera";
    // The shake lasts 0.35 seconds and falls back to Still by itself, so shakeCamera only has to
    // play "CamShake" and never has to stop it.
    g->states = {{.name = "Still", .clip = {"Still", 1.f, true}, .loop = true},
                 {.name = "CamShake", .clip = {"CamShake", 0.35f}, .next = "Still"}};
    return g;
}

// ---------------------------------------------------------------- models, effects, outros

void meshOf(Object& root, const std::string& material) {
    root.add<engine::Renderer>()->material = engine::Material::make(material, material);
}

// The Animator sits on the root because makeActors looks for it on the cloned robot itself. Unlike
// the fighter, the robot is not given one there if it is absent.
void buildRobot(Object& root) {
    meshOf(root, "PracticeRobot");
    root.add<engine::Animator>(robotController());
}

// An effect plays its one clip from the start each time it is asked to.
void buildEffect(Object& root, const std::string& material, float length) {
    meshOf(root, material);
    // The ClipPlayer has to be on the root too: makeEffects asks the clone itself for it and keeps
    // only that handle. The length is in seconds, such as 0.4 for the strike flash.
    root.add<engine::ClipPlayer>()->addClip("Play", {material, length});
}

void buildCoin(Object& root) {
    // The coin is cloned onto the game panel, so its place is given as fractions of that panel:
    // the middle across, 0.78 in height. The listener removes it after 0.3 seconds.
    root.add<engine::RectBox>(engine::Vec2{0.5f, 0.78f}, engine::Vec2{90.f, 90.f});
    root.add<engine::Image>("coin");
}

// The sign stands over the robot; on screen it is a banner at the top, as the robot is not drawn.
void buildWarning(Object& root) {
    meshOf(root, "WarningSign");
    // RandAnim clones the sign as a child of the robot, so these 4 units are counted from the
    // robot and not from the arena.
    root.setLocalPosition({0.f, 4.f, 0.f});
    root.add<engine::RectBox>(engine::Vec2{0.5f, 0.62f}, engine::Vec2{900.f, 140.f});
    root.add<engine::Image>("robot_warning")->color = engine::Color{0.95f, 0.15f, 0.1f, 0.9f};
    // The text box is 20 units smaller than the sign's 900 by 140 each way, which leaves a margin
    // of 10 on every side.
    label(root, "Text", {0.5f, 0.5f}, {880, 120}, "DODGE!", 80);
}

void buildOutro(Object& root, const char* sequence) {
    auto player = root.add<engine::SequencePlayer>();
    // A sequence that cannot be set is only logged. The outro component is added all the same, so
    // OnGameEnd still finds it, clones the outro and goes on to the summary.
    if (!player->setAsset(sequence)) engine::Log::error(std::string("the practice outro has no sequence ") + sequence);
    // This must be on the root, since OnGameEnd asks the template object itself for it and hands
    // it the fighter and the robot before cloning.
    auto outro = root.add<PracticeMachine_Outro>();
    outro->sequencer = player;
    outro->audioSource = root.add<engine::SoundPlayer>();
}

// ---------------------------------------------------------------- the bout's screen

Handle<engine::Image> bar(Object& panel, const std::string& name, float x, Handle<engine::Image>& trailOut,
                          engine::Color colour) {
    // The bars are 620 by 34 inside a frame of 640 by 48, so the frame shows 10 units at the sides
    // and 7 above and below.
    auto frame = image(panel, name, {x, 0.9f}, {640, 48}, "bar_frame");
    trailOut = image(frame->object(), "DamageBarAfter", {0.5f, 0.5f}, {620, 34}, {}, engine::Color{1.f, 1.f, 1.f, 0.8f});
    auto life = image(frame->object(), "LifeBar", {0.5f, 0.5f}, {620, 34}, {}, colour);
    // Trail and life bar share the same box and the same fill method, so equal amounts mean equal
    // lengths: at 0.5 both cover 310 of the 620 units. The listener relies on this when it glides
    // one after the other.
    trailOut->fillMethod = life->fillMethod = engine::Image::Fill::Horizontal;
    return life;
}

void buildGamePanel(Object& root, Listener& bout, const Handle<Listener>& self) {
    auto panel = stretched(root, "GamePanel");
    // readDodgePad looks for the pad on gameMenu, so it has to be on this panel and not on the
    // button.
    panel->add<engine::TouchPad>();
    bout.gameMenu = panel;
    bout.playerAvatar = image(*panel, "PlayerAvatar", {0.04f, 0.9f}, {120, 120});
    bout.playerName = label(*panel, "PlayerName", {0.2f, 0.83f}, {500, 50}, {}, 34);
    bout.playerLifeBar = bar(*panel, "PlayerBar", 0.26f, bout.damagebarAfter, engine::Color{0.2f, 0.8f, 0.3f, 1.f});
    bout.oppLifeBar = bar(*panel, "RobotBar", 0.74f, bout.damagebarAfter2, engine::Color{0.9f, 0.25f, 0.2f, 1.f});
    // The robot's bar keeps its right end and empties from the left: at 0.25 only the right-hand
    // quarter remains. The trail needs the same origin, or it would lie at the wrong end of the
    // bar.
    bout.oppLifeBar->fillOrigin = bout.damagebarAfter2->fillOrigin = engine::Image::FillOrigin::Right;
    label(*panel, "RobotName", {0.8f, 0.83f}, {500, 50}, "PRACTICE ROBOT", 34);
    bout.scoreText = label(*panel, "ScoreText", {0.5f, 0.9f}, {200, 90}, "0", 64);
    // "PauseGame" is looked up by name among the listener's declared operations, as are the other
    // operation names given to buttons in these builders.
    engine::button(*panel, "PauseBtn", {0.96f, 0.76f}, {90, 90}, "Button_Pause", self, "PauseGame");

    const engine::Vec2 places[] = {{0.8f, 0.32f}, {0.91f, 0.32f}, {0.8f, 0.13f}, {0.91f, 0.13f}};
    // Buttons count from 1, as PlayAnimation expects, while the places count from 0. Button 3 thus
    // takes places[2], the lower left of the block of four, and passes 3 as its argument.
    for (int n = 1; n <= 4; ++n) {
        auto strike = engine::button(*panel, "AttackButton" + std::to_string(n), places[n - 1], {160, 160},
                                     "Button_Punch" + std::to_string(n));
        strike->addClick(self, "PlayAnimation", engine::Arg{n});
    }
    auto dodge = engine::button(*panel, "DodgeButton", {0.1f, 0.2f}, {200, 200}, "Button_Dodge");
    // Held on the pad (the space bar in a window); a click alone would let go at once.
    engine::caption(dodge, "HOLD TO DODGE")->fontSize = 30;
    // No operation is attached to this button. The press and the release both come through the pad
    // under kDodgeButton, and the Button itself only decides whether a press is accepted.
    dodge->object().add<engine::TouchButton>(Listener::kDodgeButton);
    bout.dodge = dodge->objectHandle();
    // The panel stays hidden while the bout loads; DeactiveLoading shows it.
    panel->setActive(false);
}

void buildPausePanel(Object& root, Listener& bout, const Handle<Listener>& self) {
    auto pause = stretched(root, "PausePanel");
    engine::dimmer(*pause, 0.8f);
    label(*pause, "Title", {0.5f, 0.72f}, {800, 110}, "PAUSED", 80);
    engine::caption(engine::button(*pause, "ResumeButton", {0.5f, 0.52f}, {380, 120}, "button_green", self, "Resume"), "RESUME");
    engine::caption(engine::button(*pause, "HomeButton", {0.5f, 0.36f}, {380, 120}, "button_red", self, "GoToMainMenu"), "HOME");
    // PauseGame shows this panel and Resume hides it, so the same panel is used for each pause.
    pause->setActive(false);
    bout.pauseMenu = pause;
}

void buildLoadingPanel(Object& root, Listener& bout) {
    auto loading = stretched(root, "LoadingPanel");
    engine::dimmer(*loading, 1.f);
    label(*loading, "Title", {0.5f, 0.6f}, {1200, 120}, "PRACTICE WITH THE MACHINE", 72);
    label(*loading, "Hint", {0.5f, 0.45f}, {1400, 80}, "Strike the robot; hold DODGE (space) when the warning shows", 40);
    bout.loadingText = label(*loading, "LoadingText", {0.5f, 0.3f}, {400, 90}, "0 %", 56);
    // This panel is left active, so it covers the bout from the start. Hiding it later must not
    // turn into destroying it: OnGameWon still uses its parent as the place for the summary.
    bout.loadingMenu = loading;
}

// The arena: the camera with its shake, and the seven strike points where the robot stands.
void buildArena(Object& root, Listener& bout) {
    auto camera = root.addChild("Camera");
    camera->add<engine::Animator>(cameraController());
    bout.camera = camera;
    auto points = root.addChild("HitPoints");
    // The points are not children of the robot, so this position repeats the listener's kRobotAt.
    // Whoever moves the robot must change both, or the effects flash beside it.
    points->setLocalPosition({3.5f, 4.15f, 0.f});
    for (int i = 0; i < Listener::kStrikePoints; ++i) {
        auto point = points->addChild("Hit" + std::to_string(i));
        // Height repeats every four points and depth every three, so no two of the seven coincide.
        // Point 5, for example, gets height 1 + 0.5 * 1 = 1.5 and depth 0.3 * 2 - 0.3 = 0.3. The
        // -0.4 moves them off the robot towards the fighter.
        point->setLocalPosition({-0.4f, 1.f + 0.5f * static_cast<float>(i % 4), 0.3f * static_cast<float>(i % 3) - 0.3f});
        bout.hit[static_cast<std::size_t>(i)] = point;
    }
}

void buildPracticeWithMachine(Object& root) {
    engine::Engine& e = engine::Engine::current();
    engine::screenRoot(root, kLayer);
    auto bout = root.add<Listener>();
    auto& b = *bout;
    b.audioSource = root.add<engine::SoundPlayer>();
    // Strikes get a second player on their own child. RandAnim stops audioSource around each
    // attack, and with one shared player that would cut off a hit sound.
    b.audioSource1 = root.addChild("StrikeSounds")->add<engine::SoundPlayer>();
    // Despite its name this field holds a graph, not an Animator. makeActors puts it on the cloned
    // fighter.
    b.playerAnimator = fighterController();
    // These fields hold templates at first. The listener clones from them, and for the robot and
    // the breaking effect it then stores the clone in the same field.
    b.robot = e.loadTemplate(kRobotPath);
    b.HitEffect = e.loadTemplate(kHitEffectPath);
    b.robotEffect = e.loadTemplate(kRobotEffectPath);
    b.robotBreaking = e.loadTemplate(kRobotBreakingPath);
    b.coin = e.loadTemplate(kCoinPath);
    b.warning = e.loadTemplate(kWarningPath);
    b.outroWon = e.loadTemplate(kOutroWonPath);
    b.outroLost = e.loadTemplate(kOutroLostPath);
    b.summaryMenu = e.loadTemplate(MiniGameSummary::kTemplateName);
    buildArena(root, b);
    engine::image(root, "Backdrop", {0.5f, 0.5f}, {1920, 1080}, "practice_dojo");
    buildGamePanel(root, b, bout);
    buildPausePanel(root, b, bout);
    buildLoadingPanel(root, b);
}

} // namespace

// buildEffect and buildOutro need more than the root object, so lambdas fix their extra arguments:
// the material and length of an effect, or the sequence of an outro. The bout itself goes through
// registerScreen under the listener's own path.
void registerPracticeTemplates(engine::Engine& engine) {
    engine.registerTemplate(kRobotPath, buildRobot);
    engine.registerTemplate(kHitEffectPath, [](Object& root) { buildEffect(root, "StrikeFlash", 0.4f); });
    engine.registerTemplate(kRobotEffectPath, [](Object& root) { buildEffect(root, "RobotSmoke", 2.f); });
    engine.registerTemplate(kRobotBreakingPath, [](Object& root) { buildEffect(root, "RobotSparks", 1.5f); });
    engine.registerTemplate(kCoinPath, buildCoin);
    engine.registerTemplate(kWarningPath, buildWarning);
    engine.registerTemplate(kOutroWonPath, [](Object& root) { buildOutro(root, "PracticeMachine/OutroWon"); });
    engine.registerTemplate(kOutroLostPath, [](Object& root) { buildOutro(root, "PracticeMachine/OutroLost"); });
    engine::registerScreen(engine, Listener::kTemplatePath, buildPracticeWithMachine);
}

} // namespace game
