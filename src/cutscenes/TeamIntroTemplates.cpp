/*
 * Builds the screen that brings two fighters on and offers them as a team for a video, and
 * registers it together with the animation graph its listener uses. The graph goes into Assets
 * under the controller path, and buildTeamIntro looks it up by that same path, so the graph has to
 * be there before a screen is built. The builder gathers the sequence player, camera, avatar and
 * offer panel into the fields of one TeamIntroListener. The buttons of the offer reach that
 * listener by operation name.
 */
#include <string>

#include "cutscenes/CutscenesTemplates.hpp"
#include "cutscenes/TeamIntroListener.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/Camera.hpp"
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

using engine::Object;

constexpr int kTeamIntroLayer = 30;  // over the menus it starts from

// What the two fighters do: walk on, wait, stretch their arms at the offer, cheer when taken.
engine::AnimationGraph teamIntroController() {
    engine::AnimationGraph graph;
    graph.name = TeamIntroListener::kControllerPath;
    // Entry and Cheer do not loop and name Idle as their next state, so a fighter falls back to
    // waiting by itself. The two looping states name no next state and last until another one is
    // asked for.
    graph.states = {{.name = "Idle", .clip = {"Idle", 1.f, true}, .loop = true},
                    {.name = "Entry", .clip = {"Entry", 1.5f, false}, .next = "Idle"},
                    {.name = TeamIntroListener::kArmStretching, .clip = {"ArmStretching", 2.f, true}, .loop = true},
                    {.name = "Cheer", .clip = {"Cheer", 1.5f, false}, .next = "Idle"}};
    return graph;
}

// The offer: the two fighters' faces side by side over the two answers, so the player sees who the
// ad would bring before pressing anything.
void buildOffer(Object& root, TeamIntroListener& scene, const engine::Handle<TeamIntroListener>& target) {
    auto panelImage = engine::image(root, "bg", {0.5f, 0.5f}, {1100, 640}, "DialoguePanel", engine::Color(0.1f, 0.12f, 0.2f, 0.95f));
    Object& panel = panelImage->object();
    engine::label(panel, "Title", {0.5f, 0.88f}, {1000, 90}, "TRY THIS TEAM!", 60);
    engine::label(panel, "Description", {0.5f, 0.76f}, {1000, 60}, "Watch a video and fight the map with these two", 34);
    // The array counts from 0 and the sprite names from 1, so teamAvatars[0] shows the stem
    // followed by "1". The std::string on the right makes the plus a concatenation even if the
    // stem is a plain char pointer.
    scene.teamAvatars[0] = engine::image(panel, "TeamAvatar1", {0.3f, 0.5f}, {260, 260}, TeamIntroListener::kAvatarStem + std::string("1"));
    scene.teamAvatars[1] = engine::image(panel, "TeamAvatar2", {0.7f, 0.5f}, {260, 260}, TeamIntroListener::kAvatarStem + std::string("2"));
    // The last argument is the operation asked of the target, so it has to stay the same as the
    // name the listener declares; the same holds for "Close" below.
    auto take = engine::button(panel, "SelectPlayer", {0.68f, 0.12f}, {380, 110}, "button_video", target, "SelectPlayer");
    engine::caption(take, "TAKE THE TEAM");
    auto refuse = engine::button(panel, "Close", {0.3f, 0.12f}, {300, 90}, "button_plain", target, "Close");
    engine::caption(refuse, "NO THANKS");
    // The whole offer hangs under this panel, so switching the one object off hides faces, texts
    // and buttons together until bg is activated.
    scene.bg = panelImage->objectHandle();
    scene.bg->setActive(false);
}

void buildTeamIntro(Object& root) {
    engine::screenRoot(root, kTeamIntroLayer);
    engine::dimmer(root, 1.f);
    auto player = root.add<engine::SequencePlayer>();
    // A missing sequence is only logged: the rest of the screen is still built and wired.
    if (!player->setAsset(TeamIntroListener::kTemplatePath))
        engine::Log::error(std::string("the team intro has no sequence ") + TeamIntroListener::kTemplatePath);
    root.addChild("AudioSource")->add<engine::SoundPlayer>();
    auto scene = root.add<TeamIntroListener>();
    scene->sequencer = player;
    scene->animator = engine::Engine::current().system<engine::Assets>().find<engine::AnimationGraph>(TeamIntroListener::kControllerPath);
    auto camera = root.addChild("nextCam");
    camera->add<engine::Camera>()->fieldOfView = 30.f;
    camera->setLocalPosition({0.f, 1.2f, -12.f});
    scene->nextCam = camera;
    auto avatarPanel = engine::image(root, "AvatarPanel", {0.5f, 0.55f}, {520, 560}, "AvatarPanel", engine::Color(0.1f, 0.12f, 0.2f, 0.9f));
    scene->avatar = engine::image(avatarPanel->object(), "avatar", {0.5f, 0.5f}, {440, 440}, TeamIntroListener::kAvatarStem + std::string("1"));
    // The listener is passed twice: as a reference whose fields buildOffer fills in, and as a
    // handle that the buttons are given as their target.
    buildOffer(root, *scene, scene);
}

} // namespace

void registerTeamIntroTemplates(engine::Engine& engine) {
    engine.system<engine::Assets>().add(TeamIntroListener::kControllerPath, teamIntroController());
    engine::registerScreen(engine, TeamIntroListener::kTemplatePath, buildTeamIntro);
}

} // namespace game
