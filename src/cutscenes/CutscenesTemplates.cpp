#include "cutscenes/CutscenesTemplates.hpp"

#include <string>

#include "cutscenes/BossIntro1.hpp"
#include "cutscenes/BossIntro2.hpp"
#include "cutscenes/BossIntro3.hpp"
#include "cutscenes/CutSceneListener.hpp"
#include "cutscenes/CutSceneListener1.hpp"
#include "cutscenes/WarmUpPlayersMenuListener.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

constexpr int kSceneLayer = 30;  // over the menus it starts from
constexpr const char* kRoundGirl2Path = "LagyRoundGirl2";
constexpr const char* kConfettiPath = "CutsceneEffects/Confetti";
constexpr const char* kHitFlashPath = "CutsceneEffects/HitFlash";
constexpr int kBeltModels = 9;

// A scene's root with its sequence player (the sequence of that path; it plays on without one), its
// listener wired to it and its own audio source. Its backdrop covers the menus it starts from, so
// none of their buttons can be pressed through the scene.
template <class Listener>
Handle<Listener> sceneRoot(Object& root, const std::string& sequence, bool playOnWake) {
    engine::screenRoot(root, kSceneLayer);
    engine::dimmer(root, 1.f);
    auto player = root.add<engine::SequencePlayer>();
    player->playOnWake = playOnWake;
    if (!player->setAsset(sequence)) engine::Log::error("the cut-scene \"" + root.name() + "\" has no sequence " + sequence);
    root.addChild("AudioSource")->add<engine::SoundPlayer>();
    auto listener = root.add<Listener>();
    listener->sequencer = player;
    return listener;
}

Handle<Object> hiddenSkip(Object& root, const Handle<engine::Component>& target, const char* operation) {
    auto skip = engine::button(root, "Skip_Btn", {0.92f, 0.9f}, {220, 90}, "SkipButton", target, operation);
    engine::caption(skip, "SKIP");
    skip->object().setActive(false);
    return skip->objectHandle();
}

// A model that draws as one mesh with the material of that name.
void meshModel(Object& root, const std::string& material) {
    auto mesh = root.addChild("Mesh");
    mesh->add<engine::Renderer>()->material = engine::Material::make(material, material);
}

// ---------------------------------------------------------------- warm-ups

// The menu only holds the start button; the scene it makes does the showing.
void buildWarmUpPlayersMenu(Object& root) {
    engine::screenRoot(root, kSceneLayer + 1);
    auto menu = root.add<WarmUpPlayersMenuListener>();
    auto start = engine::button(root, "buttonStart", {0.5f, 0.27f}, {360, 120}, "StartButton", menu, "StartGame");
    engine::caption(start, "START");
    menu->buttonStart = start->objectHandle();
    menu->buttonStart->setActive(false);
}

// The one-on-one warm-up: the sequence is chosen at the start by the arena, so it does not play
// on waking; the taunt runs along the bottom.
void buildWarmupCutscene(Object& root) {
    auto scene = sceneRoot<CutSceneListener>(root, CutSceneListener::kLongSequence, false);
    scene->playerName = engine::label(root, "playerName", {0.5f, 0.12f}, {1400, 110}, {}, 64);
    scene->SkipButton = hiddenSkip(root, scene, "skipButton");
}

void buildFourFighterWarmup(Object& root) {
    auto scene = sceneRoot<CutSceneListener1>(root, CutSceneListener1::kTemplatePath, true);
    scene->skip = hiddenSkip(root, scene, "StartGame");
}

// ---------------------------------------------------------------- boss intros

void buildBossCutscene(Object& root) {
    auto scene = sceneRoot<BossIntro1>(root, BossIntro1::kTemplatePath, true);
    auto& e = engine::Engine::current();
    scene->confetti1 = e.loadTemplate(kConfettiPath);
    scene->confetti2 = e.loadTemplate(kConfettiPath);
    scene->hitEffect = e.loadTemplate(kHitFlashPath);
    scene->c1Parent = root.addChild("Confetti1Place");
    scene->c1Parent->setLocalPosition({-3.f, 4.f, 0.f});
    scene->c2Parent = root.addChild("Confetti2Place");
    scene->c2Parent->setLocalPosition({3.f, 4.f, 0.f});
    scene->hitParent = root.addChild("HitPlace");
    scene->hitParent->setLocalPosition({0.f, 1.5f, 0.f});
}

void buildBossCutscene2(Object& root) { sceneRoot<BossIntro2>(root, BossIntro2::kTemplatePath, true); }

void buildBossIntro3(Object& root) {
    auto scene = sceneRoot<BossIntro3>(root, BossIntro3::kTemplatePath, true);
    scene->audioSource = root.findChild("AudioSource")->get<engine::SoundPlayer>();
    scene->hitEffect = engine::Engine::current().loadTemplate(kHitFlashPath);
}

// ---------------------------------------------------------------- models and effects

void buildRoundGirl(Object& root) { meshModel(root, "RoundGirl"); }
void buildBelt(Object& root) { meshModel(root, "Belt"); }
void buildConfetti(Object& root) { meshModel(root, "Confetti"); }
void buildHitFlash(Object& root) { meshModel(root, "HitFlash"); }

} // namespace

void registerCutscenesTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, WarmUpPlayersMenuListener::kTemplatePath, buildWarmUpPlayersMenu);
    engine::registerScreen(engine, CutSceneListener::kTemplatePath, buildWarmupCutscene);
    engine::registerScreen(engine, CutSceneListener1::kTemplatePath, buildFourFighterWarmup);
    engine::registerScreen(engine, BossIntro1::kTemplatePath, buildBossCutscene);
    engine::registerScreen(engine, BossIntro2::kTemplatePath, buildBossCutscene2);
    engine::registerScreen(engine, BossIntro3::kTemplatePath, buildBossIntro3);
    engine.registerTemplate(CutSceneListener::kRoundGirlPath, buildRoundGirl);
    engine.registerTemplate(kRoundGirl2Path, buildRoundGirl);
    // Episode belts 1 to 9; a later episode has no belt model and its scene goes on without one.
    for (int episode = 1; episode <= kBeltModels; ++episode)
        engine.registerTemplate(BossIntro2::kBeltStem + std::to_string(episode), buildBelt);
    engine.registerTemplate(kConfettiPath, buildConfetti);
    engine.registerTemplate(kHitFlashPath, buildHitFlash);
    registerOutroTemplates(engine);
    registerOutroTimedPunchTemplates(engine);
    registerOpeningTemplates(engine);
    registerTeamIntroTemplates(engine);
    registerArcadeScenesTemplates(engine);
}

} // namespace game
