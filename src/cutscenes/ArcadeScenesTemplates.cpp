// The scenes at the end of a round or a match: between two fights of the endless run
// ("ArcadeModeCutScene", with the warm-up break on a child), at the end of the run
// ("ArcadeModeCutSceneEnd") and after a won boss level of the map ("LevelEndCutscene").
//
// The window draws no fighter models, so each stand has a name card that says who stands there;
// the fight behind shows dimmed through the backdrop.
#include <string>

#include "cutscenes/CutSceneListenerBackup1.hpp"
#include "cutscenes/CutscenesTemplates.hpp"
#include "cutscenes/InfiniteEndCutSceneListener.hpp"
#include "cutscenes/SummaryMenuCutscene.hpp"
#include "fight/MiniWarmUpMenuListener.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;

// Over the battle screen, under its pause screen and dialogs.
constexpr int kSceneLayer = 26;
constexpr float kBackdrop = 0.8f;

// The root's sequence player (the sequence of the scene's own path) with the listener wired to it.
template <class Listener>
Handle<Listener> arcadeScene(Object& root, const char* title) {
    engine::screenRoot(root, kSceneLayer);
    engine::dimmer(root, kBackdrop);
    engine::label(root, "Title", {0.5f, 0.86f}, {1500, 140}, title, 96);
    auto player = root.add<engine::SequencePlayer>();
    if (!player->setAsset(Listener::kTemplatePath))
        engine::Log::error(std::string("the cut-scene \"") + Listener::kTemplatePath + "\" has no sequence");
    auto listener = root.add<Listener>();
    listener->sequencer = player;
    return listener;
}

Handle<engine::SoundPlayer> source(Object& root, const char* name) {
    return root.addChild(name)->add<engine::SoundPlayer>();
}

// An empty transform where a fighter stands, turned to face the middle.
Handle<Object> marker(Object& root, const char* name, engine::Vec3 at, float yaw) {
    auto m = root.addChild(name);
    m->setLocalPosition(at);
    m->setLocalEulerAngles({0.f, yaw, 0.f});
    return m;
}

// A fighter's stand on the canvas: what it is over its name.
Handle<engine::Text> nameCard(Object& root, const char* name, engine::Vec2 at, const char* role) {
    constexpr engine::Color kCard{0.1f, 0.12f, 0.2f, 0.92f};
    auto card = engine::image(root, name, at, {600, 200}, {}, kCard);
    engine::label(card->object(), "Role", {0.5f, 0.78f}, {560, 56}, role, 34);
    return engine::label(card->object(), "Name", {0.5f, 0.38f}, {560, 90}, {}, 50);
}

void buildArcadeModeCutScene(Object& root) {
    auto scene = arcadeScene<CutSceneListenerBackup1>(root, "NEXT OPPONENT");
    scene->audioSource1 = source(root, "AudioSource1");
    scene->audioSource2 = source(root, "AudioSource2");
    scene->defeatedPlayerPosition = marker(root, "defeatedPlayerPosition", {-3.f, 0.f, 0.f}, 90.f);
    scene->newPlayerPosition = marker(root, "newPlayerPosition", {3.f, 0.f, 0.f}, -90.f);
    scene->currentPlayerPostion = marker(root, "currentPlayerPostion", {0.f, 0.f, -2.f}, 0.f);
    scene->defeatedPlayerName = nameCard(root, "DefeatedPlayer", {0.17f, 0.62f}, "BEATEN");
    scene->newPlayerName = nameCard(root, "NewPlayer", {0.83f, 0.62f}, "NEXT");
    scene->currentPlayerName = nameCard(root, "CurrentPlayer", {0.5f, 0.42f}, "YOU");
    scene->partner1Name = nameCard(root, "Partner1", {0.17f, 0.36f}, "PARTNER");
    scene->partner2Name = nameCard(root, "Partner2", {0.83f, 0.36f}, "PARTNER");
    // The player who has a name waiting may go on at once; the button puts the game back in time
    // first, in case the break's ad stopped it.
    auto start = engine::button(root, "ButtonStart", {0.88f, 0.12f}, {300, 110}, "GreenButton", scene, "ResumePlay");
    engine::caption(start, "START");
    scene->ButtonStart = start->objectHandle();

    // The break: the next opponent drops onto its stand, and after every third win the ad break.
    auto breakObject = root.addChild("MiniWarmUpMenu");
    auto warmUp = breakObject->add<MiniWarmUpMenuListener>();
    warmUp->PlayerPosition = breakObject->addChild("PlayerPosition");
    warmUp->PlayerPosition->setLocalPosition({0.f, 4.f, 0.f});
    auto resume = engine::button(*breakObject, "ResumeButton", {0.5f, 0.15f}, {360, 120}, "button_green", warmUp, "ResumePlay");
    engine::caption(resume, "RESUME");
    warmUp->ResumeButton = resume->objectHandle();
    // The one resume button is the break's.
    scene->ResumeButton = warmUp->ResumeButton;
}

void buildArcadeModeCutSceneEnd(Object& root) {
    auto scene = arcadeScene<InfiniteEndCutSceneListener>(root, "RUN OVER");
    scene->audioSource1 = source(root, "AudioSource1");
    scene->audioSource2 = source(root, "AudioSource2");
    scene->defeatedPlayerPosition = marker(root, "defeatedPlayerPosition", {0.f, 0.f, 0.f}, 90.f);
    scene->currentPlayerPostion = marker(root, "currentPlayerPostion", {1.2f, 0.f, 0.f}, -90.f);
    scene->defeatedPlayerName = nameCard(root, "DefeatedPlayer", {0.3f, 0.5f}, "DOWN");
    scene->currentPlayerName = nameCard(root, "CurrentPlayer", {0.7f, 0.5f}, "STANDS OVER YOU");
}

void buildLevelEndCutscene(Object& root) {
    auto scene = arcadeScene<SummaryMenuCutscene>(root, "LEVEL COMPLETE");
    source(root, "AudioSource");
    scene->team1player1pos = marker(root, "team1player1pos", {0.f, 0.f, 0.f}, 180.f);
    scene->team2player1pos = marker(root, "team2player1pos", {1.5f, 0.f, 0.f}, 180.f);
    scene->team3player1pos = marker(root, "team3player1pos", {-1.5f, 0.f, 0.f}, 180.f);
    scene->team1player1Name = nameCard(root, "Team1Player1", {0.5f, 0.55f}, "WINNER");
    scene->team2opponent1Name = nameCard(root, "Team2Opponent1", {0.83f, 0.3f}, "BEATEN");
    scene->team3opponent2Name = nameCard(root, "Team3Opponent2", {0.17f, 0.3f}, "BEATEN");
}

} // namespace

void registerArcadeScenesTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, CutSceneListenerBackup1::kTemplatePath, buildArcadeModeCutScene);
    engine::registerScreen(engine, InfiniteEndCutSceneListener::kTemplatePath, buildArcadeModeCutSceneEnd);
    engine::registerScreen(engine, SummaryMenuCutscene::kTemplatePath, buildLevelEndCutscene);
}

} // namespace game
