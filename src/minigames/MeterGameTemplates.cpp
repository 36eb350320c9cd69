// The breakable-object meter game: its objects, their hit effect and the scene "MiniGame2", which
// places the fighter's stand, the spawn point, the chop, the camera and the scene's own canvas.
#include <memory>
#include <string>

#include "minigames/BreakableObjectScript.hpp"
#include "minigames/CameraM2.hpp"
#include "minigames/MeterScript.hpp"
#include "minigames/MiniGamesTemplates.hpp"
#include "minigames/PlayerM2Controller.hpp"
#include "minigames/colliderFunctionM2.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::image;
using engine::label;
using engine::stretched;
using engine::widget;

// One row of the breakables table. The path is both the key a template is registered under and the
// one placeStand loads it by; the material names the whole look and, with "_pieces" added, the
// broken one; size is the collision box.
struct BreakableKind {
    const char* path;
    const char* material;
    engine::Vec3 size;
};
// Registration and placeStand both walk this table, so a new row is registered and handed to the
// fighter without further edits. Its order is the order of player.BreakAbleObjects: index 0 is the
// board, index 1 the brick.
constexpr BreakableKind kBreakables[] = {
    {"MiniGame2/Board", "wood_board", {1.6f, 0.2f, 0.8f}},
    {"MiniGame2/Brick", "stone_brick", {1.2f, 0.4f, 0.6f}},
};
constexpr const char* kHitEffectPath = "MiniGame2/HitEffect";
constexpr engine::Vec3 kSpawnPlace{0.f, 0.9f, 18.6f};
// Same x and z as kSpawnPlace and 0.1 higher, so that the chop meets the object standing there.
// Move the two together.
constexpr engine::Vec3 kChopPlace{0.f, 1.0f, 18.6f};
constexpr engine::Vec3 kCameraPlace{0.f, 3.f, 10.f};

// ---------------------------------------------------------------- the objects

void buildBreakable(Object& root, const BreakableKind& kind) {
    root.setTag(BreakableObjectScript::kTagStem);
    root.add<engine::SoundPlayer>();
    engine::CollisionShape::box(root, kind.size);
    auto model = root.addChild("Model");
    auto renderer = model->add<engine::Renderer>();
    renderer->material = engine::Material::make(kind.material, kind.material);
    // The cracks lie over the base material and start at alpha 0, so a new object looks whole
    // until something raises that alpha.
    auto crack = engine::Material::make("crack_overlay", "crack_overlay");
    crack->color.a = 0.f;
    renderer->overMaterials.push_back(crack);
    // The broken look is built along with the whole one but kept inactive, so just Model shows at
    // first. For the board its material is "wood_board_pieces".
    auto pieces = root.addChild("Pieces");
    pieces->add<engine::Renderer>()->material = engine::Material::make(std::string(kind.material) + "_pieces");
    pieces->setActive(false);
    // This builder is reachable only through the callbacks made in registerMeterGameTemplates,
    // which registers the effect before them, so the path is known by the time it is loaded here.
    root.add<BreakableObjectScript>()->ParticalEffect = engine::Engine::current().loadTemplate(kHitEffectPath);
}

void buildHitEffect(Object& root) { root.add<engine::Renderer>()->material = engine::Material::make("chop_sparks"); }

// ---------------------------------------------------------------- the fighter and the camera

std::shared_ptr<const engine::AnimationGraph> meterFighterController() {
    using engine::AnimationParameter;
    // Idle loops, and each of the other states names Idle as its next, so the fighter falls back
    // to rest without being told. MeterScript::buttonLock measures its wait from the length of
    // whichever state is current.
    auto g = std::make_shared<engine::AnimationGraph>();
    g->name = "MiniGame2/Fighter";
    g->parameters = {{"Punch", AnimationParameter::Float}};
    g->states = {{.name = "Idle", .clip = {"Idle", 1.f, true}, .loop = true},
                 {.name = "Punch", .clip = {"Chop", 1.2f}, .next = "Idle"},
                 {.name = "Damage", .clip = {"Damage", 1.f}, .next = "Idle"},
                 {.name = "Celeberation", .clip = {"Celeberation", 2.f}, .next = "Idle"}};
    return g;
}

// The camera rests in the looping Still state, and the shake plays once and returns to it. The
// shake state takes its name from CameraM2's constant, so a rename there carries over to this
// graph.
std::shared_ptr<const engine::AnimationGraph> shakeController() {
    auto g = std::make_shared<engine::AnimationGraph>();
    g->name = "MiniGame2/Camera";
    g->states = {{.name = "Still", .clip = {"Still", 1.f, true}, .loop = true},
                 {.name = CameraM2::kShakeState, .clip = {"CameraShake", 0.4f}, .next = "Still"}};
    return g;
}

Handle<CameraM2> placeCamera(Object& scene) {
    auto holder = scene.addChild("CameraM2");
    holder->setLocalPosition(kCameraPlace);
    holder->add<engine::Animator>(shakeController());
    return holder->add<CameraM2>();
}

// ---------------------------------------------------------------- the canvas

void buildMeter(Object& canvas, PlayerM2Controller& player) {
    // The needle, the face and the perfect zone share this holder, while the stop button hangs on
    // the canvas itself.
    auto holder = widget(canvas, "MeterScript", {0.5f, 0.72f}, {640, 320});
    image(*holder, "Face", {0.5f, 0.5f}, {640, 320}, "meter_face");
    image(*holder, "PerfectZone", {0.5f, 0.9f}, {40, 60}, "meter_perfect");
    auto meter = holder->add<MeterScript>();
    meter->Handle = widget(*holder, "Handle", {0.5f, 0.1f}, {16, 240});
    // The tip has to stay the needle's first child: MeterScript::placeNeedle moves child 0 round
    // the arc. With its radius of 220, the starting angle of -36 degrees puts the tip at about x
    // 129, y 178.
    image(*meter->Handle, "Tip", {0.5f, 0.5f}, {36, 36}, "meter_needle");
    meter->RotationText = label(*holder, "RotationText", {0.5f, -0.12f}, {600, 50}, "", 28);
    // The press reaches the meter through the operation name "GetValue", which
    // MeterScript::declareOperations lists, so a rename has to be made in both places.
    meter->stopBtn = engine::button(canvas, "StopBtn", {0.84f, 0.16f}, {340, 170}, "button_red", meter, "GetValue")->objectHandle();
    engine::caption(meter->stopBtn->get<engine::Button>(), "STOP");
    // Meter and fighter need each other: the meter calls the fighter's attacks, and the fighter
    // keeps the meter. The meter's side is a weak handle that it locks before each use.
    meter->Player = player.selfAs<PlayerM2Controller>();
    player.Meter = meter;
}

void buildHud(Object& canvas, PlayerM2Controller& player) {
    image(canvas, "Background", {0.5f, 0.5f}, {1920, 1080}, "minigame2_background");
    player.PlayerAvatar = image(canvas, "PlayerAvatar", {0.06f, 0.9f}, {150, 150});
    image(canvas, "HealthFrame", {0.22f, 0.9f}, {380, 48}, "bar_frame");
    // Centred on the same spot as its frame and smaller by 20 by 12, which leaves a rim of 10 at
    // the sides and 6 above and below. The horizontal fill lets it shorten along its length.
    player.HealthBar = image(canvas, "HealthBar", {0.22f, 0.9f}, {360, 36}, "health_bar");
    player.HealthBar->fillMethod = engine::Image::Fill::Horizontal;
    player.objectView = image(canvas, "ObjectView", {0.5f, 0.3f}, {480, 200});
    player.ScoreText = label(canvas, "ScoreText", {0.14f, 0.78f}, {420, 80}, "Score :0", 48);
    // The operation is given as a string, so its odd spelling must match the name the controller
    // declares.
    player.pauseBtn =
        engine::button(canvas, "PauseBtn", {0.95f, 0.92f}, {90, 90}, "Button_Pause", player.selfAs<PlayerM2Controller>(),
                       "OnClickPuaseMenu")
            ->objectHandle();
}

void buildPausePanel(Object& canvas, PlayerM2Controller& player) {
    const auto self = player.selfAs<PlayerM2Controller>();
    auto pause = stretched(canvas, "PauseMenu");
    engine::dimmer(*pause, 0.8f);
    label(*pause, "Title", {0.5f, 0.75f}, {800, 100}, "PAUSED", 72);
    engine::caption(engine::button(*pause, "ContinueButton", {0.5f, 0.56f}, {380, 120}, "button_green", self, "OnClickContinue"),
                    "CONTINUE");
    engine::caption(engine::button(*pause, "RestartButton", {0.5f, 0.42f}, {380, 120}, "button_blue", player.Meter, "RestartGame"),
                    "RESTART");
    engine::caption(engine::button(*pause, "HomeButton", {0.5f, 0.28f}, {380, 120}, "button_red", self, "GoToHome"), "HOME");
    // Hidden only after its children are built; the controller keeps the handle so that it can
    // show the panel later.
    pause->setActive(false);
    player.pauseMenuParent = pause;
}

// Builds the closing menu hidden, with "0" in its score and coin labels, and leaves in the
// controller the handles through which they can be filled.
void buildGameOverMenu(Object& canvas, PlayerM2Controller& player) {
    const auto self = player.selfAs<PlayerM2Controller>();
    auto menu = stretched(canvas, "GameOverMenu");
    engine::dimmer(*menu, 0.9f);
    label(*menu, "Title", {0.5f, 0.88f}, {1200, 100}, "WELL DONE!", 72);
    player.playerImage = image(*menu, "PlayerImage", {0.2f, 0.6f}, {300, 300});
    auto scoreRow = widget(*menu, "Score", {0.55f, 0.66f}, {600, 80});
    label(*scoreRow, "ScoreTitle", {0.3f, 0.5f}, {260, 80}, "Broken", 48);
    player.summaryScore = label(*scoreRow, "summaryScore", {0.75f, 0.5f}, {200, 80}, "0", 60);
    auto coinRow = widget(*menu, "Coins", {0.55f, 0.52f}, {600, 80});
    image(*coinRow, "Coin", {0.3f, 0.5f}, {64, 64}, "coin");
    player.summaryCoin = label(*coinRow, "summaryCoin", {0.6f, 0.5f}, {260, 80}, "0", 60);

    player.claimBtn = engine::button(*menu, "ClaimBtn", {0.35f, 0.2f}, {380, 130}, "button_green", self, "Next")->objectHandle();
    engine::caption(player.claimBtn->get<engine::Button>(), "CLAIM");
    // Child 3 of the double is the spot its coins fly from.
    auto twice = engine::button(*menu, "Claim2xBtn", {0.65f, 0.2f}, {380, 130}, "button_video", self, "WatchVideoAdsClicked");
    engine::caption(twice, "WATCH AD");
    image(twice->object(), "Icon", {0.12f, 0.5f}, {56, 56}, "coin");
    player.summaryCoin2X = label(twice->object(), "summaryCoin2X", {0.6f, 0.2f}, {220, 44}, "0", 32);
    // Its place among the children matters: the caption, icon and label come before it. Put
    // anything new on this button after it, or the index moves off 3.
    widget(twice->object(), "CoinSpot", {0.12f, 0.5f}, {10, 10});
    player.claim2xBtn = twice->objectHandle();
    menu->setActive(false);
    player.GameOverMenu = menu;
}

// ---------------------------------------------------------------- the scene

void placeStand(Object& scene, PlayerM2Controller& player) {
    // The controller receives the graph itself here; no Animator is added to the stand by this
    // function.
    player.animatorController = meterFighterController();
    player.SpawnPoint = scene.addChild("SpawnPoint");
    player.SpawnPoint->setLocalPosition(kSpawnPlace);
    // Loads by path, so registerMeterGameTemplates has to run before the scene is built.
    for (const BreakableKind& kind : kBreakables) player.BreakAbleObjects.push_back(engine::Engine::current().loadTemplate(kind.path));

    // The chop: a trigger on a body of its own that only comes on while a blow lands.
    auto chop = scene.addChild("colliderFunctionM2");
    chop->setLocalPosition(kChopPlace);
    engine::CollisionShape::box(*chop, {0.6f, 0.6f, 0.6f}).isTrigger = true;
    // Kinematic, so gravity and contacts don't push the chop away from its place.
    chop->add<engine::Body>()->setKinematic(true);
    chop->add<colliderFunctionM2>()->Player = player.selfAs<PlayerM2Controller>();
    chop->setActive(false);
    player.ChopCollider = chop;
}

} // namespace

// The controller is made first because the builders below write their handles into it, and several
// buttons take it as their target.
void buildMeterGameScene(engine::Engine& e) {
    auto scene = e.createObject(PlayerM2Controller::kSceneName);
    // Off while it is wired, so every component wakes on full fields.
    scene->setActive(false);
    auto stand = scene->addChild("PlayerM2Controller");
    stand->add<engine::SoundPlayer>();
    auto player = stand->add<PlayerM2Controller>();
    player->camera = placeCamera(*scene);
    placeStand(*scene, *player);

    auto canvas = scene->addChild("Canvas");
    engine::screenRoot(*canvas, 0);
    buildHud(*canvas, *player);
    // Must come before buildPausePanel, which reads the player.Meter set here as the target of its
    // Restart button.
    buildMeter(*canvas, *player);
    buildPausePanel(*canvas, *player);
    buildGameOverMenu(*canvas, *player);
    scene->setActive(true);
}

void registerMeterGameTemplates(engine::Engine& engine) {
    engine.registerTemplate(kHitEffectPath, buildHitEffect);
    // The callback refers to the table row, not to the loop's own variable. The table lives as
    // long as the program, so the reference still holds when a template is built long after this
    // loop has ended.
    for (const BreakableKind& kind : kBreakables)
        engine.registerTemplate(kind.path, [&kind](Object& root) { buildBreakable(root, kind); });
}

} // namespace game
