/*
 * Builds the object trees of the two outro starters, the punch-bar finisher and the heart effect,
 * and registers them with the engine by path. Each builder makes its children, then stores their
 * handles in the scene component, which works only through those fields. The starters also hold
 * handles to the finishers' templates, which the openers in OutroOpening.cpp fill and clone.
 * Clicks are bound to operations by name, and the fighters' animation graphs are added as assets
 * under the same names the punch-bar builder looks up.
 */
#include <memory>
#include <string>

#include "cutscenes/CutscenesTemplates.hpp"
#include "cutscenes/OutroCutscene.hpp"
#include "cutscenes/OutroCutscsne2.hpp"
#include "cutscenes/OutroOpening.hpp"
#include "cutscenes/OutroStartListener.hpp"
#include "cutscenes/Outro_Button.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Scrollbar.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

// Over the fight, whose own screens the fight layer has put away by then.
constexpr int kOutroLayer = 30;
// The hit effect is only loaded in this file, while the heart is also built and registered here.
constexpr const char* kHitPath = "CutsceneEffects/HitFlash";
constexpr const char* kHeartPath = "CutsceneEffects/Heart";
constexpr const char* kPunchBarPlayerGraph = "OutroControllers/PunchBarPlayer";
constexpr const char* kPunchBarOpponentGraph = "OutroControllers/PunchBarOpponent";

// Each source sits on a child object of its own, so a scene can hold several.
Handle<engine::SoundPlayer> audioChild(Object& root, const char* name) {
    return root.addChild(name)->add<engine::SoundPlayer>();
}

// The outro's sequence player, playing from the start: a scene without its sequence still runs its
// timed steps, so the match still ends.
Handle<engine::SequencePlayer> outroSequence(Object& root, const std::string& path) {
    auto player = root.add<engine::SequencePlayer>();
    // A missing sequence is logged and the player is returned all the same, so the caller's
    // sequencer field is still filled.
    if (!player->setAsset(path)) engine::Log::error("the outro \"" + root.name() + "\" has no sequence " + path);
    return player;
}

// Gives the component inside the template itself, not inside an instance. An empty handle is a
// valid result: the starter is still built, and the opener later refuses it and returns false.
template <class Finisher>
Handle<Finisher> finisherTemplate(const char* path) {
    auto& e = engine::Engine::current();
    if (!e.hasTemplate(path)) {
        engine::Log::warning(std::string("no finisher \"") + path + "\"; the starter's button ends the match instead");
        return {};
    }
    return e.loadTemplate(path)->get<Finisher>();
}

Handle<Object> marker(Object& root, const char* name, engine::Vec3 at) {
    auto place = root.addChild(name);
    place->setLocalPosition(at);
    return place;
}

// ---------------------------------------------------------------- the starters

void buildOutroStart(Object& root) {
    engine::screenRoot(root, kOutroLayer);
    const auto sequence = outroSequence(root, OutroStartListener::kTemplatePath);
    const auto audio = audioChild(root, "AudioSource");
    auto scene = root.add<OutroStartListener>();
    // The base class drives the sequence through this field, so the player is made before the
    // scene component is filled.
    scene->sequencer = sequence;
    scene->audioSource = audio;
    scene->outro = finisherTemplate<OutroCutscene>(kTimedPunchPath);
    scene->finishTxt = engine::label(root, "finishTxt", {0.5f, 0.75f}, {1200, 200}, "FINISH!", 140)->objectHandle();
    auto take = engine::button(root, "outroBtn", {0.5f, 0.3f}, {460, 150}, "OutroButton", scene, "SetChoiceWrap");
    engine::caption(take, "FINISHER");
    // Declining is bound straight to the end of the match, without the lock and the detour that
    // SetChoiceWrap takes.
    auto decline = engine::button(root, "loseBtn", {0.8f, 0.3f}, {320, 110}, "LoseButton", scene, "InitializeOutro");
    engine::caption(decline, "NO THANKS");
    scene->outroBtn = take->objectHandle();
    scene->loseBtn = decline->objectHandle();
    // Both start hidden; OutroButtonActive shows them at 4.5 s.
    scene->outroBtn->setActive(false);
    scene->loseBtn->setActive(false);
}

// A button over the fight: the rewarded timed-punch finisher, and under it the punch bar.
void buildOutroButton(Object& root) {
    engine::screenRoot(root, kOutroLayer);
    auto starter = root.add<Outro_Button>();
    starter->outro = finisherTemplate<OutroCutscene>(kTimedPunchPath);
    starter->outro1 = finisherTemplate<OutroCutscsne2>(kPunchBarPath);
    auto& e = engine::Engine::current();
    starter->heart = e.loadTemplate(kHeartPath);
    starter->heartL = e.loadTemplate(kHeartPath);
    starter->heartR = e.loadTemplate(kHeartPath);
    starter->hit = e.loadTemplate(kHitPath);
    auto timed = engine::button(root, "outroBtn", {0.5f, 0.3f}, {460, 150}, "OutroAdButton", starter, "SetChoiceWrap");
    engine::caption(timed, "FINISHER");
    starter->outroBtn = timed->objectHandle();
    // A child of outroBtn, not of the root, so hiding or showing that button does the same to this
    // one. The anchor is a fraction of the parent: -0.6 of its 150 height puts the centre 90 below
    // its lower edge.
    auto bar = engine::button(*starter->outroBtn, "punchBarBtn", {0.5f, -0.6f}, {460, 120}, "OutroButton", starter,
                              "SetChoice1");
    engine::caption(bar, "PUNCH BAR");
    starter->outroBtn->setActive(false);
}

// ---------------------------------------------------------------- the punch-bar finisher

void buildPunchBar(Object& root) {
    engine::screenRoot(root, kOutroLayer);
    const auto sequence = outroSequence(root, kPunchBarPath);
    auto scene = root.add<OutroCutscsne2>();
    scene->sequencer = sequence;
    // Two sources, so that the loser's cry and the punch can overlap.
    scene->audioSource = audioChild(root, "AudioSource");
    scene->audioSource2 = audioChild(root, "AudioSource2");
    scene->maleVoice = {"outro_male_voice", 0.6f};
    scene->femaleVoice = {"outro_female_voice", 0.6f};
    scene->punchAudio = {"outro_punch", 0.3f};
    scene->progressBar = engine::image(root, "progressBar", {0.5f, 0.92f}, {1200, 40}, "TimerBar");
    // The scrollbar sits on the timer image's own object, where the finisher picks it up as
    // progressHandle when it starts.
    scene->progressBar->object().add<engine::Scrollbar>()->vertical = false;
    scene->punchBar = engine::image(root, "punchBar", {0.08f, 0.5f}, {60, 600}, "PunchBar");
    // Matches the starting punchBarValue of 0, so the bar is empty before the first tap.
    scene->punchBar->setFillAmount(0.f);
    // Button1 throws the right punch and hands over to Button2, which throws the left.
    auto right = engine::button(root, "Button1", {0.8f, 0.3f}, {260, 260}, "PunchRight");
    // The number travels with the click as Punch1's side: 1 is the right punch, and the 0 below
    // counts as left, like anything else that is not 1.
    right->addClick(scene, "Punch1", OutroCutscsne2::kRightSide);
    auto left = engine::button(root, "Button2", {0.2f, 0.3f}, {260, 260}, "PunchLeft");
    left->addClick(scene, "Punch1", 0);
    scene->Button1 = right->objectHandle();
    scene->Button2 = left->objectHandle();
    // Neither button can be tapped until the finisher shows it.
    scene->Button1->setActive(false);
    scene->Button2->setActive(false);
    // The fighters stand 2.4 apart around the middle, with the round girl centred between them at
    // depth 3. The heart marker shares her x and z and lies 2.5 higher, so it appears above her.
    scene->playerPosition = marker(root, "playerPosition", {-1.2f, 0.f, 0.f});
    scene->opponentPosition = marker(root, "opponentPosition", {1.2f, 0.f, 0.f});
    scene->ladyPosition = marker(root, "ladyPosition", {0.f, 0.f, 3.f});
    scene->heartEffectPosition = marker(root, "heartEffectPosition", {0.f, 2.5f, 3.f});
    // The order matters, since index 0 is the left punch and 1 the right. Both places lie on the
    // opponent's side: he stands at x 1.2, and they are 0.6 and 0.2 short of him.
    scene->effectPlaces = {marker(root, "EffectPlaceLeft", {0.6f, 1.6f, 0.f}), marker(root, "EffectPlaceRight", {1.f, 1.4f, 0.f})};
    auto& e = engine::Engine::current();
    scene->effect = e.loadTemplate(kHitPath);
    auto& assets = e.system<engine::Assets>();
    // The names must be the ones registerOutroTemplates adds the graphs under.
    scene->playerController_ = assets.find<engine::AnimationGraph>(kPunchBarPlayerGraph);
    scene->opponentController = assets.find<engine::AnimationGraph>(kPunchBarOpponentGraph);
}

// The punch-bar fighters' graphs: both stand, throw or take the right and the left punch, and the
// sequence's closing part plays the win and the fall.
engine::AnimationGraph punchBarGraph(const char* name, const char* closing) {
    engine::AnimationGraph graph;
    graph.name = name;
    // There are no parameters or transitions here, so a state starts only when it is played by
    // name. Right and Left fall back to Stand by themselves; the closing state has no next and is
    // where the graph ends.
    graph.states = {{.name = "Stand", .clip = {"Stand", 1.f, true}, .loop = true},
                    {.name = "Right", .clip = {"Right", 0.4f, false}, .next = "Stand"},
                    {.name = "Left", .clip = {"Left", 0.4f, false}, .next = "Stand"},
                    {.name = closing, .clip = {closing, 2.f, false}}};
    return graph;
}

// The renderer goes on a child, which leaves the root free to be placed by whoever clones the
// heart.
void buildHeart(Object& root) {
    root.addChild("Mesh")->add<engine::Renderer>()->material = engine::Material::make("Heart", "Heart");
}

} // namespace

void registerOutroTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, OutroStartListener::kTemplatePath, buildOutroStart);
    engine::registerScreen(engine, Outro_Button::kTemplatePath, buildOutroButton);
    engine::registerScreen(engine, kPunchBarPath, buildPunchBar);
    engine.registerTemplate(kHeartPath, buildHeart);
    auto& assets = engine.system<engine::Assets>();
    // The two graphs differ only in their closing state: the player gets "Win", the opponent
    // "Fall".
    assets.add(kPunchBarPlayerGraph, punchBarGraph(kPunchBarPlayerGraph, "Win"));
    assets.add(kPunchBarOpponentGraph, punchBarGraph(kPunchBarOpponentGraph, "Fall"));
}

} // namespace game
