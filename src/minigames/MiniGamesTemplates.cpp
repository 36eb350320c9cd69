/*
 * Assembles the mini-games' screens and objects in code: each path is registered with a builder
 * that fills a root with children, components and the handles between them. The shooter is put
 * together in steps, the stand and cannons first and the pad and panels after, because later steps
 * store handles to what earlier ones made. Buttons are tied to a component and the name of an
 * operation on it, so those strings have to agree with the names the component declares. The
 * shooter's builder loads the projectile, hit effect and summary templates, which are registered
 * ahead of it.
 */
#include "minigames/MiniGamesTemplates.hpp"

#include <cmath>
#include <memory>
#include <string>

#include "minigames/Cannon.hpp"
#include "minigames/MiniGameDialogueListener.hpp"
#include "minigames/MiniGameMenu.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "minigames/colliderFunction.hpp"
#include "minigames/playerController.hpp"
#include "minigames/projectileScript.hpp"
#include "minigames/shootingSystem.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"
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
using engine::Vec3;
using engine::image;
using engine::label;
using engine::stretched;
using engine::widget;

constexpr const char* kShooterPath = "MiniGame1";
// Index 0 is registered with size 0.4 and index 1 with 0.55; the shooter's projectiles list is
// filled in this same order.
constexpr const char* kProjectilePaths[] = {"MiniGame1/Projectile", "MiniGame1/HeavyProjectile"};
constexpr const char* kHitEffectPath = "MiniGame1/HitEffect";

// The arena: four cannons in an arc before the fighter, the first two of the passing kind; each
// fist guards the line of the cannon of its number.
constexpr float kCannonBearings[] = {-60.f, -20.f, 20.f, 60.f};
// Read with the same index as kCannonBearings. The loops for fists and cannons run to a fixed 4,
// so a fifth cannon needs an entry in both arrays and a new bound in both loops.
constexpr const char* kCannonTags[] = {"Bullet Left", "Bullet Right", "Bullet Left", "Bullet Right"};
// Cannon and fist share bearing and height, so the line from a cannon to the centre meets its fist
// 8 - 1.2 = 6.8 units on.
constexpr float kCannonDistance = 8.f;
constexpr float kFistDistance = 1.2f;
constexpr float kShotHeight = 1.5f;

// Bearing 0 points along +z and positive bearings turn towards +x. Bearing 60 at distance 8 and
// height 1.5 gives about (6.93, 1.5, 4); bearing -60 gives the same with x negative.
Vec3 onBearing(float degrees, float distance, float height) {
    const float r = degrees * engine::kDegToRad;
    return {distance * std::sin(r), height, distance * std::cos(r)};
}

// ---------------------------------------------------------------- the summary

void buildMiniGameSummary(Object& root) {
    engine::screenRoot(root, 14);
    engine::dimmer(root, 0.9f);
    auto panel = stretched(root, MiniGameSummary::kTemplateName);
    panel->add<engine::SoundPlayer>()->clip = engine::SoundClip{"slider_tick", 0.5f};
    auto summary = panel->add<MiniGameSummary>();
    label(*panel, "Title", {0.5f, 0.88f}, {1200, 100}, "WELL DONE!", 72);
    summary->playerImage = image(*panel, "PlayerImage", {0.2f, 0.6f}, {300, 300});
    summary->logoImage = image(*panel, "Logo", {0.94f, 0.88f}, {160, 80}, "logo")->objectHandle();
    auto scoreRow = widget(*panel, "Score", {0.55f, 0.68f}, {600, 80});
    label(*scoreRow, "ScoreTitle", {0.3f, 0.5f}, {260, 80}, "Score", 48);
    summary->summaryScoreText = label(*scoreRow, "SummaryScore", {0.75f, 0.5f}, {200, 80}, "0", 60);
    auto coinRow = widget(*panel, "Coins", {0.55f, 0.55f}, {600, 80});
    image(*coinRow, "Coin", {0.3f, 0.5f}, {64, 64}, "coin");
    summary->summaryCoin = label(*coinRow, "SummaryCoin", {0.6f, 0.5f}, {260, 80}, "0", 60);
    summary->summaryCoin2X = label(*coinRow, "SummaryCoin2X", {0.9f, 0.5f}, {160, 60}, "", 30);

    // The bar takes its width from the component's swing, so 230 gives a bar 460 wide and the two
    // can't drift apart. The zone labels below are placed by fractions of the bar, so they spread
    // with it when needleHalfWidth changes.
    const float half = summary->needleHalfWidth;
    auto needle = widget(*panel, "RewardMultiplierSlider", {0.5f, 0.36f}, {2.f * half, 60});
    needle->add<engine::Animator>();
    summary->RewardMultiplierSlider = needle;
    summary->rewardPointer = image(*needle, "RewardPointer", {0.5f, 0.5f}, {16, 90}, "slider_pointer")->objectHandle();
    summary->coinLabel1x = label(*needle, "CoinLabel1x", {0.02f, 1.5f}, {90, 40}, "", 28);
    summary->coinLabel2x = label(*needle, "CoinLabel2x", {0.1f, 1.5f}, {90, 40}, "", 28);
    summary->coinLabel3x = label(*needle, "CoinLabel3x", {0.28f, 1.5f}, {120, 40}, "", 28);
    summary->coinLabel4x = label(*needle, "CoinLabel4x", {0.6f, 1.5f}, {140, 40}, "", 28);

    // Child 3 of each claim is the spot its coins fly from.
    const auto claim = [&](const char* name, float x, const char* sprite, const char* op, const char* text) {
        // The summary is the target of both buttons and op the name of its handler, so one lambda
        // can build both claims with the same child order.
        auto b = engine::button(*panel, name, {x, 0.14f}, {360, 120}, sprite, summary, op);
        // The order of these calls matters: the caption takes child 0, the icon 1 and the amount
        // 2, which leaves 3 for CoinSpot. A child added ahead of it would move the spot the coins
        // start from.
        engine::caption(b, text);
        image(b->object(), "Icon", {0.12f, 0.5f}, {56, 56}, "coin");
        label(b->object(), "Amount", {0.55f, 0.25f}, {260, 44}, "", 30);
        widget(b->object(), "CoinSpot", {0.12f, 0.5f}, {10, 10});
        return b->objectHandle();
    };
    summary->claimBtn = claim("ClaimBtn", 0.35f, "button_green", "Next", "CLAIM");
    summary->claim2xBtn = claim("Claim2xBtn", 0.65f, "button_video", "WatchVideoAdsClicked", "WATCH AD");
}

// ---------------------------------------------------------------- the bonus-game offer

void buildMiniGameDialogue(Object& root) {
    engine::screenRoot(root, 15);
    engine::dimmer(root, 0.85f);
    auto panel = image(root, "MiniGameDialogue", {0.5f, 0.5f}, {1100, 760}, "dialog_panel");
    // The component sits on the panel image, not on the root, and both buttons below take it as
    // their target.
    auto offer = panel->object().add<MiniGameDialogueListener>();
    label(panel->object(), "Title", {0.5f, 0.88f}, {900, 100}, "BONUS GAME", 64);
    offer->breakStack = image(panel->object(), "BreakStack", {0.5f, 0.55f}, {520, 360}, "bonus_stack_breaker")->objectHandle();
    offer->hyperMode = image(panel->object(), "HyperMode", {0.5f, 0.55f}, {520, 360}, "bonus_cannon")->objectHandle();
    offer->hyperMode->setActive(false);
    offer->robotMode = image(panel->object(), "RobotMode", {0.5f, 0.55f}, {520, 360}, "bonus_practice")->objectHandle();
    engine::caption(engine::button(panel->object(), "PlayButton", {0.5f, 0.14f}, {380, 120}, "button_video", offer,
                                   "startBonusGame"),
                    "PLAY");
    engine::button(panel->object(), "CloseButton", {0.95f, 0.93f}, {90, 90}, "button_close", offer, "close");
}

// ---------------------------------------------------------------- the cannon shooter

// The box the cannons fire: whole until a fist smashes it, then its pieces.
void buildProjectile(Object& root, float size) {
    // One builder serves both projectile templates; size changes the collision box and nothing
    // else, so tag, components and children are the same for the light and the heavy one.
    root.setTag("Bullet");
    root.add<engine::SoundPlayer>();
    root.add<engine::Renderer>();
    engine::CollisionShape::box(root, {size, size, size});
    root.add<engine::Body>();
    root.add<projectileScript>();
    // Whole is child 0 and Pieces child 1. Pieces starts inactive, so a fresh box shows one form
    // and a smash can swap them.
    root.addChild("Whole");
    root.addChild("Pieces")->setActive(false);
}

void buildHitEffect(Object& root) { root.add<engine::Renderer>(); }

// Builds a new graph at each call. Setting Attacking in Idle starts Punch, which leads to Guard
// and then to Idle; if Attacking still holds in Guard, Punch starts again, so a held attack
// repeats. No transition leads to the damage states or to Celeberate, so they have to be played by
// name.
std::shared_ptr<const engine::AnimationGraph> shooterFighterController() {
    using engine::AnimationCondition;
    using engine::AnimationParameter;
    auto g = std::make_shared<engine::AnimationGraph>();
    g->name = "MiniGame1/Fighter";
    // Attacking is the one parameter the transitions below read; the other three steer nothing
    // inside this graph. The spelling is part of the key, so a setter has to use "Celeberation"
    // exactly as written.
    g->parameters = {{"Direction", AnimationParameter::Float},
                     {"Attack", AnimationParameter::Float},
                     {"Attacking", AnimationParameter::Bool},
                     {"Celeberation", AnimationParameter::Float}};
    // The tag "Attacking" on Guard and the Bool parameter "Attacking" are separate things that
    // share a word; Punch is tagged "Attack". Celeberate has no next state, while both damage
    // states return to Idle.
    g->states = {{.name = "Idle", .clip = {"Idle", 1.f, true}, .loop = true},
                 {.name = "Punch", .tag = "Attack", .clip = {"Punch", 0.4f}, .next = "Guard"},
                 {.name = "Guard", .tag = "Attacking", .clip = {"Guard", 0.3f}, .next = "Idle"},
                 {.name = "DamageLeft", .clip = {"DamageLeft", 0.6f}, .next = "Idle"},
                 {.name = "DamageRight", .clip = {"DamageRight", 0.6f}, .next = "Idle"},
                 {.name = "Celeberate", .clip = {"Celeberate", 2.5f}}};
    // Punch has no conditional way out, so Attacking set in the middle of a punch takes effect
    // only once Guard is reached.
    g->transitions = {{.from = "Idle", .to = "Punch", .conditions = {{"Attacking", AnimationCondition::If}}},
                      {.from = "Guard", .to = "Punch", .conditions = {{"Attacking", AnimationCondition::If}}}};
    return g;
}

// The fighter's stand: the capsule that takes the hits and the four fists in front of it.
Handle<playerController> buildStand(Object& arena) {
    auto stand = arena.addChild("playerController");
    stand->add<engine::SoundPlayer>();
    // With a height of 3.6 and its centre 1.8 up, the capsule reaches from the stand's base at 0
    // to 3.6, so shots at height 1.5 meet it.
    engine::CollisionShape::capsule(*stand, 0.5f, 3.6f, 1, {0, 1.8f, 0});
    auto player = stand->add<playerController>();
    player->animatorController = shooterFighterController();
    for (int i = 0; i < 4; ++i) {
        auto holder = stand->addChild("Fist" + std::to_string(i));
        holder->add<engine::SoundPlayer>();
        holder->setLocalPosition(onBearing(kCannonBearings[i], kFistDistance, kShotHeight));
        // The yaw equals the bearing, so each fist faces outward to its cannon.
        holder->setLocalEulerAngles({0, kCannonBearings[i], 0});
        // The nesting is relied on: buildMiniGame1 reaches the collider as child 0 of child 0 of
        // the holder, so Arm and colliderFunction must stay first children.
        auto fist = holder->addChild("Arm")->addChild("colliderFunction");
        engine::CollisionShape::box(*fist, {0.7f, 0.7f, 0.1f});
        fist->add<colliderFunction>();
        // Fists start hidden, and animatedGameobjects keeps them in cannon order, so index i there
        // belongs to cannon i.
        holder->setActive(false);
        player->animatedGameobjects.push_back(holder);
    }
    return player;
}

Handle<shootingSystem> buildCannons(Object& arena, engine::Engine& engine) {
    auto game = arena.addChild("shootingSystem")->add<shootingSystem>();
    for (const char* path : kProjectilePaths) game->projectiles.push_back(engine.loadTemplate(path));
    game->particalEffect = engine.loadTemplate(kHitEffectPath);
    for (int i = 0; i < 4; ++i) {
        auto gun = arena.addChild("Cannon");
        // Position and angles are set in world space, while the fists are local to the stand. The
        // two line up as long as the stand stays unturned at the origin.
        gun->setPosition(onBearing(kCannonBearings[i], kCannonDistance, kShotHeight));
        // Adding 180 turns the cannon back to the centre: the one at bearing -60 gets yaw 120,
        // which faces about (0.87, 0, -0.5), opposite to where it stands.
        gun->setEulerAngles({0, kCannonBearings[i] + 180.f, 0});
        gun->add<engine::SoundPlayer>();
        auto cannon = gun->add<Cannon>();
        cannon->BulletTag = kCannonTags[i];
        // The component keeps the yaw as a plain number beside the object's own rotation, so a
        // change to one angle has to be made to both.
        cannon->yAngle = kCannonBearings[i] + 180.f;
        game->cannons.push_back(cannon);
    }
    return game;
}

// The on-screen pad with its four punch buttons.
Handle<Object> buildPunchPad(Object& root, Handle<Object>& buttonsOut) {
    auto pad = stretched(root, "ControlPad");
    pad->add<engine::TouchPad>();
    auto buttons = stretched(*pad, "Buttons");
    // Two rows of two: entries 0 and 1 make the upper row, 2 and 3 the lower.
    const engine::Vec2 places[] = {{0.78f, 0.3f}, {0.9f, 0.3f}, {0.78f, 0.12f}, {0.9f, 0.12f}};
    for (int i = 0; i < 4; ++i) {
        // Buttons count from 1 and fists from 0: i = 0 makes "P1Button1" with the sprite
        // "Button_Punch1". The TouchButton gets the same name as its object.
        const std::string name = "P1Button" + std::to_string(i + 1);
        image(*buttons, name, places[i], {150, 150}, "Button_Punch" + std::to_string(i + 1))->object().add<engine::TouchButton>(name);
    }
    // The button holder goes out beside the returned pad, because the player keeps the pad and the
    // shooting system keeps the buttons.
    buttonsOut = buttons;
    return pad;
}

void buildShooterPanels(Object& root, playerController& player, const Handle<shootingSystem>& game) {
    player.scoreText = label(root, "ScoreText", {0.12f, 0.92f}, {400, 80}, "Score : 0", 48);
    // Order fixes the meaning: hitScore[0] is the gain and hitScore[1] the loss. They share one
    // spot and both start hidden.
    player.hitScore.push_back(label(root, "HitScore", {0.5f, 0.7f}, {300, 100}, "+1", 72)->objectHandle());
    player.hitScore.push_back(label(root, "HitTaken", {0.5f, 0.7f}, {300, 100}, "-1", 72)->objectHandle());
    for (const auto& h : player.hitScore) h->setActive(false);
    // The two timers also share one spot and start hidden, so showing one means the other should
    // be off.
    game->timer90 = image(root, "Timer90", {0.5f, 0.92f}, {200, 90}, "timer_90")->objectHandle();
    game->timer50 = image(root, "Timer50", {0.5f, 0.92f}, {200, 90}, "timer_50")->objectHandle();
    game->timer90->setActive(false);
    game->timer50->setActive(false);
    game->pauseBtn = engine::button(root, "PauseBtn", {0.95f, 0.92f}, {90, 90}, "Button_Pause", game, "OnClickPause")->objectHandle();

    auto pause = stretched(root, "PausePanel");
    engine::dimmer(*pause, 0.8f);
    engine::caption(engine::button(*pause, "ContinueButton", {0.5f, 0.55f}, {380, 120}, "button_green", game, "OnClickContinue"),
                    "CONTINUE");
    engine::caption(engine::button(*pause, "HomeButton", {0.5f, 0.4f}, {380, 120}, "button_red", game, "OnClickHome"), "HOME");
    // The panel is filled before it is switched off, and the handle stored next is what brings it
    // back.
    pause->setActive(false);
    game->pauseMenuParent = pause;

    player.Canvas = stretched(root, "Canvas");

    auto start = stretched(root, "MiniGameMenu");
    engine::dimmer(*start, 0.7f);
    auto menu = start->add<MiniGameMenu>();
    menu->shootingSystemRef = game;
    // The player comes in as a plain reference, so selfAs supplies the handle that the menu can
    // store.
    menu->playerControllerRef = player.selfAs<playerController>();
    menu->Timer = label(*start, "Timer", {0.5f, 0.7f}, {600, 100}, "SMASH THE SHOTS!", 60);
    engine::caption(engine::button(*start, "PlayButton", {0.5f, 0.35f}, {380, 120}, "button_green", menu, "ResumeButton"),
                    "PLAY");
    start->setActive(false);
    player.pauseMenu = start;

    // Unlike the pause and start panels, this one is left active, so it shows from the moment the
    // screen opens until something hides it through player.loadingMenu.
    auto loading = stretched(root, "LoadingPanel");
    engine::dimmer(*loading, 1.f);
    label(*loading, "LoadingText", {0.5f, 0.5f}, {800, 120}, "LOADING...", 64);
    player.loadingMenu = loading;
}

void buildMiniGame1(Object& root) {
    // A builder is handed only the root, so the engine needed for loading templates is taken from
    // the running instance.
    engine::Engine& engine = engine::Engine::current();
    engine::screenRoot(root, 12);
    auto arena = root.addChild("Arena");
    auto player = buildStand(*arena);
    auto game = buildCannons(*arena, engine);
    // Player and game refer to each other, so both are built first and linked afterwards.
    game->player = player;
    player->shootingSystemRef = game;
    // Needs at least one cannon in the list; buildCannons adds four, so this is the one at bearing
    // -60.
    player->cannonObj = game->cannons.front();
    player->summaryMenu = engine.loadTemplate(MiniGameSummary::kTemplateName);
    // The fists were made before the shooting system existed, so their link to it is filled in
    // here.
    for (const auto& fist : player->animatedGameobjects)
        fist->child(0)->child(0)->get<colliderFunction>()->ShootingSystem = game;
    Handle<Object> buttons;
    player->controller = buildPunchPad(root, buttons);
    game->controlPadButtonParent = buttons;
    // Comes last because the panels write into the player and the game and use the game as the
    // target of their buttons.
    buildShooterPanels(root, *player, game);
}

} // namespace

void registerMiniGamesTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, MiniGameSummary::kTemplateName, buildMiniGameSummary);
    engine::registerScreen(engine, MiniGameDialogueListener::kTemplatePath, buildMiniGameDialogue);
    // A template builder takes only a root, so the lambda carries the size.
    engine.registerTemplate(kProjectilePaths[0], [](Object& root) { buildProjectile(root, 0.4f); });
    engine.registerTemplate(kProjectilePaths[1], [](Object& root) { buildProjectile(root, 0.55f); });
    engine.registerTemplate(kHitEffectPath, buildHitEffect);
    engine::registerScreen(engine, kShooterPath, buildMiniGame1);
    registerMeterGameTemplates(engine);
    registerPracticeTemplates(engine);
    registerJumperTemplates(engine);
}

} // namespace game
