// The platform jumper's templates: the game itself, its rings, its finish platform and the finish
// effect.
#include <memory>
#include <string>

#include "minigames/CameraFollow.hpp"
#include "minigames/GameUI.hpp"
#include "minigames/LevelSpawner.hpp"
#include "minigames/MiniGamesTemplates.hpp"
#include "minigames/MyPlayer.hpp"
#include "minigames/PlatformController.hpp"
#include "minigames/PlatformPartController.hpp"
#include "minigames/Platforms.hpp"
#include "minigames/ScoreHandler.hpp"
#include "minigames/SoundManager.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/physics/Body.hpp"
#include "platform/engine/physics/CollisionShape.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/HoldArea.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Vec3;
using engine::image;
using engine::label;
using engine::stretched;
using engine::widget;

constexpr const char* kJumperPath = "HyperModeManagerMain";
// The stem takes one running ring number that goes through the sets in turn, so registering,
// loading and LevelSpawner's choice of a set must count in the same order.
constexpr const char* kRingStem = "HyperModeManagerMain/Ring";
constexpr const char* kFinishPath = "HyperModeManagerMain/LastPlatform";
constexpr const char* kWinEffectPath = "HyperModeManagerMain/WinEffect";
// LevelSpawner::setForEpisode answers 0 to 3, which takes four sets; a set missing from the list
// makes chooseSet fall back to the first. A further set also needs its own reach in kSwingReach.
constexpr int kRingSets = 4;

constexpr float kPlateSize = 2.4f, kPlateThickness = 0.2f;
// A blade stands a little proud of its plate, so a ball over both lands on the blade.
constexpr Vec3 kBladeSize{0.7f, 0.3f, 2.f};
constexpr float kBallRadius = 0.4f;
// With the centre at 0.6 and a radius of 0.4, the lowest point of the shape is 0.2 above the ball
// object's own origin.
constexpr Vec3 kBallShapeAt{0.f, 0.6f, 0.f};  // the ball starts clear of the top ring

// Per set: how far its blades swing either way.
constexpr float kSwingReach[kRingSets] = {2.f, 2.5f, 3.f, 3.5f};
// Per ring of a set: how many blades it carries.
constexpr int kBlades[LevelSpawner::kRingsPerSet] = {0, 1, 0, 2};

std::string ringPath(int index) { return kRingStem + std::to_string(index); }

// Adds one part as a child of the ring and returns its controller, which holds the handles to the
// renderer, shape and body. The size goes to the collision box alone, and the renderer comes back
// without a material: buildRing gives the blades theirs and buildSpawner the good parts.
Handle<PlatformPartController> addPart(Object& ring, std::string name, const char* tag, Vec3 at, Vec3 size) {
    auto part = ring.addChild(std::move(name));
    part->setTag(tag);
    part->setLocalPosition(at);
    auto controller = part->add<PlatformPartController>();
    controller->_mr = part->add<engine::Renderer>();
    controller->_collider = engine::CollisionShape::box(*part, size).selfAs<engine::CollisionShape>();
    controller->_rb = part->add<engine::Body>();
    // A kinematic body isn't moved by gravity or by hits, so the part stays in the air when the
    // ball lands on it.
    controller->_rb->setKinematic(true);
    return controller;
}

// A ring: the plate under the ball, two good wings beside it and the set's blades.
void buildRing(Object& root, int set, int blades) {
    auto ring = root.add<PlatformController>();
    ring->_platforms.push_back(
        addPart(root, "Plate", PlatformPartController::kGoodTag, {}, {kPlateSize, kPlateThickness, kPlateSize}));
    // The wings' centres lie at 2.4 + 0.6 = 3 from the middle, so at x = -3 and x = 3.
    for (const float side : {-1.f, 1.f})
        ring->_platforms.push_back(addPart(root, side < 0 ? "WingLeft" : "WingRight", PlatformPartController::kGoodTag,
                                           {side * (kPlateSize + 0.6f), 0.f, 0.f}, {1.2f, kPlateThickness, kPlateSize}));
    for (int b = 0; b < blades; ++b) {
        auto blade = addPart(root, "Blade" + std::to_string(b), PlatformPartController::kBadTag, {}, kBladeSize);
        blade->isBadPlateform = true;
        // Neighbouring blades get opposite limits, since they are built at the same spot: in set
        // 2, blade 0 has -3 and 3, blade 1 has 3 and -3. minValue can thus be the larger one, so
        // code that reads the limits must not take them as sorted.
        blade->minValue = b % 2 == 0 ? -kSwingReach[set] : kSwingReach[set];
        blade->maxValue = -blade->minValue;
        // Each blade gets a material of its own, so painting the shared plate material leaves it
        // nearly black.
        blade->_mr->material = engine::Material::make("BadPlate");
        blade->_mr->material->color = {0.1f, 0.1f, 0.1f, 1.f};
        ring->_platforms.push_back(blade);
    }
}

// The finish tag sits on the surface child, which carries the collision shape, and not on the
// root. The flag has a renderer but no shape, so the ball can't hit it.
void buildFinishPlatform(Object& root) {
    auto surface = root.addChild("Finish");
    surface->setTag(MyPlayer::kFinishTag);
    surface->add<engine::Renderer>()->material = engine::Material::make("FinishPlate");
    engine::CollisionShape::box(*surface, {kPlateSize * 2, kPlateThickness, kPlateSize * 2});
    root.addChild("Flag")->add<engine::Renderer>();
}

// IdleToAttack works both ways: set, it leads from Idle to Attack, and cleared, back again. No
// transition leads into Angry, Defeat or Dance19, so those have to be started directly. Angry then
// returns to Idle by itself, while Defeat names no state to follow it.
std::shared_ptr<const engine::AnimationGraph> jumperFighterController() {
    using engine::AnimationCondition;
    using engine::AnimationParameter;
    auto g = std::make_shared<engine::AnimationGraph>();
    g->name = "HyperModeManagerMain/Fighter";
    g->parameters = {{"IdleToAttack", AnimationParameter::Bool}};
    g->states = {{.name = "Idle", .clip = {"Idle", 1.f, true}, .loop = true},
                 {.name = "Attack", .clip = {"Attack", 0.5f, true}, .loop = true},
                 {.name = "Angry", .clip = {"Angry", 1.2f}, .next = "Idle"},
                 {.name = "Defeat", .clip = {"Defeat", 2.f}},
                 {.name = "Dance19", .clip = {"Dance19", 3.f, true}, .loop = true}};
    g->transitions = {{.from = "Idle", .to = "Attack", .conditions = {{"IdleToAttack", AnimationCondition::If}}},
                      {.from = "Attack", .to = "Idle", .conditions = {{"IdleToAttack", AnimationCondition::IfNot}}}};
    return g;
}

Handle<LevelSpawner> buildSpawner(Object& root, engine::Engine& engine) {
    auto holder = root.addChild("LevelSpawner");
    auto spawner = holder->add<LevelSpawner>();
    spawner->plateMaterial = engine::Material::make("Plate");
    spawner->baseMaterial = engine::Material::make("Base");
    // The order of this list is what chooseSet relies on: it reads ring j of a set at set *
    // kRingsPerSet + j. Leaving out a ring here would shift the later sets.
    for (int r = 0; r < kRingSets * LevelSpawner::kRingsPerSet; ++r) {
        const auto ring = engine.loadTemplate(ringPath(r));
        // The rings share the plate's material, so one colour change paints the whole tower.
        for (const auto& part : ring->getAllInChildren<PlatformPartController>(true))
            if (!part->isBadPlateform) part->_mr->material = spawner->plateMaterial;
        spawner->allPlatforms.push_back(ring);
    }
    spawner->winPrefab = engine.loadTemplate(kFinishPath);
    return spawner;
}

Handle<MyPlayer> buildBall(Object& root, engine::Engine& engine) {
    auto ball = root.addChild("MyPlayer");
    ball->add<engine::Renderer>()->material = engine::Material::make("Ball");
    engine::CollisionShape::sphere(*ball, kBallRadius, kBallShapeAt);
    ball->add<engine::Body>();
    auto player = ball->add<MyPlayer>();
    player->animatorController = jumperFighterController();
    ball->addChild("Mesh");
    player->_fireEffect = ball->addChild("Fire");
    player->myParticle = ball->addChild("Spark");
    player->myParticle2 = ball->addChild("HurtSpark");
    player->winParticle = ball->addChild("WinParticle");
    // These three effects start switched off; winParticle is not among them and keeps the state it
    // was created in.
    for (const auto& h : {player->_fireEffect, player->myParticle, player->myParticle2}) h->setActive(false);
    player->winEffect = engine.loadTemplate(kWinEffectPath);
    return player;
}

// The health bar with the level on either side of it.
void buildLevelBar(Object& canvas, GameUI& ui) {
    auto bar = widget(canvas, "LevelBar", {0.5f, 0.93f}, {900, 90});
    ui.currentLevelImg = image(*bar, "CurrentLevel", {0.05f, 0.5f}, {90, 90}, "circle");
    ui.currentLevelText = label(ui.currentLevelImg->object(), "CurrentLevelText", {0.5f, 0.5f}, {90, 90}, "", 40);
    // The names run against the sprites: levelSliderFill holds the background and levelSlider the
    // red bar. Both have the same place and size, so the background is made first to lie
    // underneath.
    ui.levelSliderFill = image(*bar, "LevelSliderFill", {0.5f, 0.5f}, {680, 40}, "bar_back");
    ui.levelSlider = image(*bar, "LevelSlider", {0.5f, 0.5f}, {680, 40}, "bar_fill", engine::Color{0.9f, 0.2f, 0.2f, 1.f});
    ui.nextLevelImg = image(*bar, "NextLevel", {0.95f, 0.5f}, {90, 90}, "circle");
    ui.nextLevelText = label(ui.nextLevelImg->object(), "NextLevelText", {0.5f, 0.5f}, {90, 90}, "", 40);
    ui.playerAvatar = image(canvas, "PlayerAvatar", {0.06f, 0.9f}, {140, 140});
}

// The hold area is made before the buttons so that they lie above it and take their own presses;
// made last, it would cover them.
void buildPlayControls(Object& canvas, GameUI& ui, MyPlayer& ball) {
    // The whole screen under the controls: held down the ball smashes, let go it bounces.
    auto hold = stretched(canvas, "HoldArea")->add<engine::HoldArea>();
    // Press and release reach MyPlayer by operation name, so a rename there must be repeated in
    // these strings; the compiler won't notice a mismatch.
    hold->onPress.push_back({.component = ball.selfAs<MyPlayer>(), .operation = "ClickButtonDown"});
    hold->onRelease.push_back({.component = ball.selfAs<MyPlayer>(), .operation = "ClickButtonUp"});
    label(canvas, ScoreHandler::kTextName, {0.5f, 0.82f}, {400, 120}, "0", 96);
    label(canvas, "HoldHint", {0.5f, 0.08f}, {1200, 70}, "HOLD TO SMASH, LET GO TO BOUNCE", 40);
    auto gauge = widget(canvas, "OverpowerBar", {0.06f, 0.45f}, {60, 420});
    ball._overpowerBar = gauge;
    ball._overpowerFill = image(*gauge, "OverpowerFill", {0.5f, 0.5f}, {60, 420}, "bar_fill");
    gauge->setActive(false);
    ui.pause = engine::button(canvas, "PauseBtn", {0.95f, 0.92f}, {90, 90}, "Button_Pause", ui.selfAs<GameUI>(), "OnPauseButton")
                   ->objectHandle();
    engine::button(canvas, "SettingsBtn", {0.95f, 0.8f}, {90, 90}, "button_settings", ui.selfAs<GameUI>(), "Settings");
    auto all = widget(canvas, "AllButtons", {0.95f, 0.68f}, {100, 120});
    ui.allButtons = all;
    // Unlike the pause and settings buttons, this one gets no operation here, so its click handler
    // has to be attached through ui.soundButton. Both icons sit at the same spot, so one must be
    // hidden for the other to show the current state.
    ui.soundButton = engine::button(*all, "SoundButton", {0.5f, 0.5f}, {90, 90}, "");
    ui.soundOnImg = image(ui.soundButton->object(), "SoundOn", {0.5f, 0.5f}, {90, 90}, "sound_on")->objectHandle();
    ui.soundOffImg = image(ui.soundButton->object(), "SoundOff", {0.5f, 0.5f}, {90, 90}, "sound_off")->objectHandle();
    all->setActive(false);
}

// The start panel stays active and the pause menu is switched off, so TAP TO PLAY is what waits
// behind the loading panel.
void buildPanels(Object& canvas, GameUI& ui) {
    const auto self = ui.selfAs<GameUI>();
    auto first = stretched(canvas, "FirstUI");
    engine::caption(engine::button(*first, "TapToSkip", {0.5f, 0.3f}, {500, 120}, "button_green", self, "TapToSkip"), "TAP TO PLAY");
    ui.firstUI = first;

    auto pause = stretched(canvas, "PauseMenu");
    engine::dimmer(*pause, 0.8f);
    engine::caption(engine::button(*pause, "ContinueButton", {0.5f, 0.55f}, {380, 120}, "button_green", self, "OnContinueButton"),
                    "CONTINUE");
    engine::caption(engine::button(*pause, "HomeButton", {0.5f, 0.4f}, {380, 120}, "button_red", self, "OnHomeButton"), "HOME");
    pause->setActive(false);
    ui.pauseMenuUI = pause;
}

// Both endings share the player image, the score and the buttons; FinishUI and GameOverUI hold
// what differs. Their titles overlap and neither is switched off here, so whoever opens the
// summary must show one and hide the other.
void buildSummary(Object& canvas, GameUI& ui) {
    const auto self = ui.selfAs<GameUI>();
    auto summary = stretched(canvas, "Summary");
    // Light enough for the header's coins to show through above it.
    engine::dimmer(*summary, 0.7f);
    ui.summaryPlayerImage = image(*summary, "PlayerImage", {0.17f, 0.55f}, {300, 300});
    auto finish = stretched(*summary, "FinishUI");
    label(*finish, "Title", {0.5f, 0.72f}, {1000, 100}, "LEVEL COMPLETE!", 72);
    ui.finishLevelText = label(*finish, "FinishLevelText", {0.5f, 0.63f}, {600, 80}, "", 52);
    ui.finishUI = finish;
    auto over = stretched(*summary, "GameOverUI");
    label(*over, "Title", {0.5f, 0.72f}, {1000, 100}, "GAME OVER", 72);
    label(*over, "BestTitle", {0.45f, 0.63f}, {300, 70}, "Best", 44);
    ui.gameOverBestText = label(*over, "GameOverBestText", {0.62f, 0.63f}, {240, 70}, "", 44);
    ui.gameOverUI = over;
    label(*summary, "ScoreTitle", {0.45f, 0.52f}, {300, 80}, "Score", 48);
    ui.gameOverScoreText = label(*summary, "GameOverScoreText", {0.62f, 0.52f}, {240, 80}, "", 60);

    // Child 0 of each claim is the spot its coins pop from.
    const auto claim = [&](const char* name, float x, const char* sprite, const char* op, const char* text, Handle<engine::Text>& amount) {
        auto b = engine::button(*summary, name, {x, 0.3f}, {380, 130}, sprite, self, op);
        // This has to be added before the caption, the icon and the amount, or one of them would
        // become child 0 and the coins would start from there.
        widget(b->object(), "CoinSpot", {0.12f, 0.5f}, {10, 10});
        engine::caption(b, text);
        image(b->object(), "Icon", {0.12f, 0.5f}, {56, 56}, "coin");
        amount = label(b->object(), "Amount", {0.6f, 0.22f}, {260, 44}, "", 32);
        return b;
    };
    ui.claimBtn = claim("ClaimBtn", 0.35f, "button_green", "Claim", "CLAIM", ui.claimText);
    // The X3 is fixed text and has to agree with GameUI::kDoubleFactor, which is 3 in spite of the
    // 2x in the names.
    ui.claim2xBtn = claim("Claim2xBtn", 0.65f, "button_video", "Claim2x", "CLAIM X3", ui.claim2xText);
    ui.nextBtn = engine::button(*summary, "NextBtn", {0.35f, 0.12f}, {320, 100}, "button_blue", self, "NextBtn");
    engine::caption(ui.nextBtn, "NEXT");
    ui.playAgainBtn = engine::button(*summary, "PlayAgainBtn", {0.65f, 0.12f}, {320, 100}, "button_blue", self, "ClickPlayAgain");
    engine::caption(ui.playAgainBtn, "PLAY AGAIN");
    summary->setActive(false);
    ui.Summary = summary;
}

// The fully opaque dimmer hides the screens built before it. The panel is left active, so it stays
// in view until ui.loadingMenu is switched off.
void buildLoading(Object& canvas, GameUI& ui) {
    auto loading = stretched(canvas, "LoadingPanel");
    engine::dimmer(*loading, 1.f);
    label(*loading, "LoadingText", {0.5f, 0.5f}, {800, 120}, "LOADING...", 64);
    ui.logoImage = image(*loading, "Logo", {0.5f, 0.75f}, {400, 200}, "logo");
    ui.logoImage2 = image(*loading, "Logo2", {0.9f, 0.1f}, {160, 80}, "logo");
    ui.loadingMenu = loading;
}

// Builds the whole game under one root and links the pieces by handle as soon as both ends exist:
// the spawner gets the tower and the ball's renderer after they are built, and the camera gets the
// ball as its target.
void buildHyperModeManagerMain(Object& root) {
    engine::Engine& engine = engine::Engine::current();
    engine::screenRoot(root, 12);
    // The tower builder comes first: the interface's tints read the colour it paints.
    auto spawner = buildSpawner(root, engine);
    auto tower = root.addChild("Platforms");
    tower->add<Platforms>();
    tower->add<engine::Renderer>()->material = spawner->baseMaterial;  // the tower's pole
    spawner->tower = tower;
    auto ball = buildBall(root, engine);
    spawner->playerMesh = ball->object().get<engine::Renderer>();
    auto camera = root.addChild("CameraFollow");
    camera->add<engine::Camera>()->depth = 1.f;
    camera->add<CameraFollow>()->target = ball->objectHandle();
    root.addChild("ScoreHandler")->add<ScoreHandler>();
    auto sound = root.addChild("SoundManager");
    sound->add<engine::SoundPlayer>();
    sound->add<SoundManager>();
    // LevelSpawner, Platforms, MyPlayer, CameraFollow, ScoreHandler and SoundManager take places 0
    // to 5. Another child added above this line would push the fighter to 7, so new ones belong
    // below it.
    root.addChild("Fighter");  // child 6: the fighter rides here

    auto canvas = stretched(root, "GameUI");
    auto ui = canvas->add<GameUI>();
    ui->spawner = spawner;
    // Later calls lie over earlier ones: the panels over the controls, the summary over the panels
    // and the loading screen on top.
    buildLevelBar(*canvas, *ui);
    buildPlayControls(*canvas, *ui, *ball);
    buildPanels(*canvas, *ui);
    buildSummary(*canvas, *ui);
    buildLoading(*canvas, *ui);
}

} // namespace

// Rings, finish and win effect are registered ahead of the screen, whose builder loads them by
// path. The lambda captures set and r by value because a builder may run after the loop has ended.
void registerJumperTemplates(engine::Engine& engine) {
    for (int set = 0; set < kRingSets; ++set)
        for (int r = 0; r < LevelSpawner::kRingsPerSet; ++r)
            engine.registerTemplate(ringPath(set * LevelSpawner::kRingsPerSet + r),
                                    [set, r](Object& root) { buildRing(root, set, kBlades[r]); });
    engine.registerTemplate(kFinishPath, buildFinishPlatform);
    engine.registerTemplate(kWinEffectPath, [](Object& root) { root.add<engine::Renderer>(); });
    engine::registerScreen(engine, kJumperPath, buildHyperModeManagerMain);
}

} // namespace game
