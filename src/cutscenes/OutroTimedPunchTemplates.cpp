/*
 * Builds the timed-punch finisher's screen and the animation graph its two fighters share. The
 * builder creates the sequence player, four hidden punch buttons, the timer bar, the effects and
 * the sounds, and stores them in the OutroCutscene component that runs the scene. Player and
 * opponent are not made here: a starter writes them into the template before cloning it.
 * Registration adds the graph as an asset first, because the builder looks it up by the same path.
 */
#include <string>

#include "cutscenes/CutscenesTemplates.hpp"
#include "cutscenes/OutroCutscene.hpp"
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

namespace game {

namespace {

using engine::AnimationParameter;
using engine::Handle;
using engine::Object;

constexpr int kFinisherLayer = 32;  // over the outro start it replaces
constexpr const char* kHitEffectPath = "CutsceneEffects/HitFlash";

// The finishers' fighters: the player strikes right and left on "RightHit1", the opponent reels on
// "Punch_Reaction_1"; the sequence plays the rest by state name.
engine::AnimationGraph timedPunchFighters() {
    engine::AnimationGraph graph;
    graph.name = OutroCutscene::kControllerPath;
    // Both triggers live in the one graph both fighters use. Each fighter has an animator of its
    // own, so setting the player's trigger does not make the opponent reel.
    graph.parameters = {{OutroCutscene::kPlayerHitTrigger, AnimationParameter::Trigger},
                        {OutroCutscene::kOpponentReactionTrigger, AnimationParameter::Trigger}};
    // Strikes and the reaction return to Idle on their own. KnockOut has no next, so the loser
    // does not get up again.
    graph.states = {{.name = "Idle", .clip = {"Idle", 1.f, true}, .loop = true},
                    {.name = "Right", .clip = {"Right", 0.6f, false}, .next = "Idle"},
                    {.name = "Left", .clip = {"Left", 0.6f, false}, .next = "Idle"},
                    {.name = "Punch_Reaction", .clip = {"Punch_Reaction", 0.8f, false}, .next = "Idle"},
                    {.name = "KnockOut", .clip = {"KnockOut", 2.f, false}}};
    // Only Right and Punch_Reaction are reached by trigger. No transition leads to Left or
    // KnockOut, so those have to be played by state name.
    graph.transitions = {{.from = "", .to = "Right", .conditions = {{OutroCutscene::kPlayerHitTrigger}}},
                         {.from = "", .to = "Punch_Reaction", .conditions = {{OutroCutscene::kOpponentReactionTrigger}}}};
    return graph;
}

// An effect the sequence shows: one mesh, hidden until then.
Handle<Object> hiddenEffect(Object& root, const std::string& name, const std::string& material) {
    auto effect = root.addChild(name);
    effect->addChild("Mesh")->add<engine::Renderer>()->material = engine::Material::make(material, material);
    // The whole effect is switched off at its root, so activating that one object brings the mesh
    // back with it.
    effect->setActive(false);
    return effect;
}

Handle<engine::SoundPlayer> source(Object& root, const std::string& name) {
    return root.addChild(name)->add<engine::SoundPlayer>();
}

// The four punch buttons stand where the blows land; the second one is moved at random when it
// comes up, from the middle of the screen.
void punchButtons(Object& root, const Handle<OutroCutscene>& scene) {
    // Pairs a button's place with the scene field that receives it, so that one loop can fill four
    // separately named fields.
    struct Place {
        Handle<Object> OutroCutscene::*field;
        engine::Vec2 anchor;
    };
    const Place places[] = {{&OutroCutscene::Button1, {0.64f, 0.46f}},
                            {&OutroCutscene::Button2, {0.5f, 0.5f}},
                            {&OutroCutscene::Button3, {0.36f, 0.56f}},
                            {&OutroCutscene::Button4, {0.52f, 0.36f}}};
    for (int i = 0; i < 4; ++i) {
        // Names count from 1 while the array counts from 0: the first pass makes "Button1", bound
        // to "PunchContinue1" and stored in the field Button1. Reordering the places would break
        // that match.
        const std::string n = std::to_string(i + 1);
        auto punch = engine::button(root, "Button" + n, places[i].anchor, {220, 220}, "PunchButton", scene, "PunchContinue" + n);
        // The timer bar runs across the button's middle while its window is open: the word sits above it.
        engine::label(punch->object(), "Label", {0.5f, 0.75f}, {220, 70}, "PUNCH", 44);
        // Hidden from the start; the scene brings a button up when its blow is due.
        punch->object().setActive(false);
        (*scene).*places[i].field = punch->objectHandle();
    }
}

void buildOutroTimedPunch(Object& root) {
    engine::screenRoot(root, kFinisherLayer);
    // Full dimming, so the fight underneath does not show through the finisher.
    engine::dimmer(root, 1.f);
    auto& e = engine::Engine::current();
    auto sequence = root.add<engine::SequencePlayer>();
    // The screen template and its sequence share one path. A missing sequence is logged, and the
    // rest of the scene is still built.
    if (!sequence->setAsset(OutroCutscene::kTemplatePath))
        engine::Log::error(std::string("the timed-punch finisher has no sequence ") + OutroCutscene::kTemplatePath);
    auto scene = root.add<OutroCutscene>();
    scene->sequencer = sequence;
    scene->audioSource = source(root, "audioSource");
    scene->audioSource2 = source(root, "audioSource2");
    // No field keeps this source, so its name is the only way to reach it.
    source(root, "OutroCrowd");  // the sequence's crowd, silenced by the sequence itself at the end
    punchButtons(root, scene);
    // At 200 by 26 the bar fits inside the 220-wide button. The label's centre is 55 above the
    // button's middle and its lower edge 20 above, which clears the bar's top edge at 13.
    scene->progressBar = engine::image(root, "progressBar", {0.5f, 0.5f}, {200, 26}, "TimerBar");
    scene->progressBar->fillMethod = engine::Image::Fill::Horizontal;
    scene->effect = e.loadTemplate(kHitEffectPath);
    for (int i = 0; i < 2; ++i) {
        auto place = root.addChild("effectPlaces" + std::to_string(i));
        // Index 0 lies at x 0.4 and index 1 at -0.4, both at height 1.6. They are pushed in that
        // order, so the position in effectPlaces agrees with the number in the name.
        place->setLocalPosition({i == 0 ? 0.4f : -0.4f, 1.6f, 0.f});
        scene->effectPlaces.push_back(place);
    }
    scene->effect3 = hiddenEffect(root, "effect3", "HitFlash");
    scene->koEffect = hiddenEffect(root, "koEffect", "KnockOut");
    scene->maleVoice = {"outro_male_hit", 0.8f};
    scene->maleVoiceDeath = {"outro_male_death", 1.6f};
    scene->femaleVoice = {"outro_female_hit", 0.8f};
    scene->femaleVoiceDeath = {"outro_female_death", 1.6f};
    scene->punchAudio = {"outro_punch", 0.5f};
    scene->outroBg = {"outro_music", 30.f};
    // Looked up once and shared by both fighters; the scene holds it as const, so neither can
    // alter it for the other.
    const auto graph = e.system<engine::Assets>().find<engine::AnimationGraph>(OutroCutscene::kControllerPath);
    scene->playerController_ = graph;
    scene->opponentController = graph;
}

} // namespace

void registerOutroTimedPunchTemplates(engine::Engine& engine) {
    // Added before the screen is registered, so the graph is in place whenever the builder runs.
    engine.system<engine::Assets>().add(OutroCutscene::kControllerPath, timedPunchFighters());
    engine::registerScreen(engine, OutroCutscene::kTemplatePath, buildOutroTimedPunch);
}

} // namespace game
