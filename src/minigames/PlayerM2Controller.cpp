/*
 * Runs a round of the chopping game from spawn to payout. An attack charges the budget at once and
 * starts a routine that switches on the chop shape later, so damage and score arrive after the
 * cost. When the budget is spent, a second routine waits, fills in the summary and shows it. Three
 * one-way flags keep the round's end, the payout and the departure from happening twice. Leaving
 * resets the clock, posts the menu step if one is wanted, and only then loads the scene.
 */
#include "minigames/PlayerM2Controller.hpp"

#include <algorithm>
#include <string_view>

#include "fight/FightBridgeScript.hpp"
#include "fight/FighterModelRig.hpp"
#include "fight/HudLookup.hpp"
#include "fight/InfiniteEndDialog.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MainMenuListener.hpp"
#include "minigames/BreakableObjectScript.hpp"
#include "minigames/CameraM2.hpp"
#include "minigames/MeterScript.hpp"
#include "minigames/MiniGameSummary.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"
#include "state/ItemCollectingController.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

namespace {

constexpr engine::Vec3 kModelPlace{0.f, -4.9f, 17.7f};

void setInteractable(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (const auto b = o->get<engine::Button>()) b->interactable = on;
}

void show(const engine::Handle<engine::Text>& label, int amount) {
    if (label) label->setText(std::to_string(amount));
}

} // namespace

void PlayerM2Controller::onWake() {
    share = selfAs<PlayerM2Controller>();
    // A sound player already assigned is kept; the one on this object is only the fallback.
    if (!AudioSource) AudioSource = object().get<engine::SoundPlayer>();
}

void PlayerM2Controller::onFirstFrame() {
    // A restart from the pause panel reloads the scene; its waits must run again.
    engine().clock().setTimeScale(1);
    // The stored fighter counts from 0 and the avatar pictures from 1, while the model path takes
    // the count from 0 again. Stored fighter 2 gives "CharacterAvatar/3" and the model path for 2.
    const int fighter = GameConstants::getCurrentPlayer() + 1;
    const std::string path = FighterModelRig::menuModelPath(fighter - 1);
    if (const auto model = engine().loadTemplate(path)) {
        Player = engine().clone(model, objectHandle());
        Player->setSiblingIndex(0);
        Player->setLocalPosition(kModelPlace);
        Player->setLocalScale({1, 1, 1});
    } else {
        engine::Log::error("PlayerM2Controller: no fighter model \"" + path + "\"; the game goes on without it");
    }
    const std::string avatar = kAvatarStem + std::to_string(fighter);
    if (PlayerAvatar) PlayerAvatar->sprite = avatar;
    if (playerImage) playerImage->sprite = avatar;
    SpawnObject(0);
    if (Player) {
        animator = Player->get<engine::Animator>();
        if (!animator) animator = Player->add<engine::Animator>();
        if (animatorController) animator->setGraph(animatorController);
        // Root motion would let the clips carry the model away from `kModelPlace`.
        animator->applyRootMotion = false;
    }
    if (ScoreText) ScoreText->setText("Score :" + std::to_string(Score));
}

// Follows the object in place to its renderer and hides the picture when any link is absent. The
// sprite name is built from the material's: "crate" would show as "crate", then "crate_cracked",
// then "crate_pieces". Broken is tested first, so it wins over a crack that is still visible.
void PlayerM2Controller::onLateFrame() {
    if (!objectView) return;
    const auto target = current_ ? current_->get<BreakableObjectScript>() : engine::Handle<BreakableObjectScript>{};
    const auto renderer = target ? target->modelRenderer() : engine::Handle<engine::Renderer>{};
    hud::setShown(objectView->objectHandle(), renderer && renderer->material);
    if (!renderer || !renderer->material) return;
    const std::string& look = renderer->material->name;
    objectView->sprite = target->broken() ? look + "_pieces" : target->crackAlpha() > 0 ? look + "_cracked" : look;
}

float PlayerM2Controller::currentStateLength() const { return animator ? animator->currentStateLength() : 0.f; }

// ---------------------------------------------------------------- spawning

void PlayerM2Controller::SpawnObject(float seconds) {
    // Zero or less spawns within this call, so the object from the first frame is there without
    // waiting for a routine.
    if (seconds <= 0.f) spawnNow();
    else startRoutine(spawnAfter(seconds), "SpawnObject");
}

void PlayerM2Controller::SpawnNewObject(float seconds) { SpawnObject(seconds); }

engine::Routine PlayerM2Controller::spawnAfter(float seconds) {
    co_await engine::seconds(seconds);
    spawnNow();
}

void PlayerM2Controller::spawnNow() {
    if (BreakAbleObjects.empty() || !SpawnPoint) {
        engine::Log::warning("PlayerM2Controller.SpawnObject: no object to spawn or nowhere to put it");
        return;
    }
    // The empty list has to be ruled out above, or this would be -1. With three templates the draw
    // runs from 0 to 2.
    const int last = static_cast<int>(BreakAbleObjects.size()) - 1;
    const auto& source = BreakAbleObjects[static_cast<std::size_t>(engine().random().range(0, last))];
    // An unassigned template ends this spawn without another draw, and `current_` stays as it was.
    if (!source.assigned()) {
        engine::Log::warning("PlayerM2Controller.SpawnObject: an empty object template");
        return;
    }
    current_ = engine().clone(source, SpawnPoint);
    current_->setLocalPosition({});
    current_->setLocalEulerAngles({});
    // Gives the new object its way back to this controller.
    if (const auto script = current_->get<BreakableObjectScript>()) script->playerController = selfAs<PlayerM2Controller>();
}

// ---------------------------------------------------------------- the three outcomes

void PlayerM2Controller::AttackPrim() { attack(kPerfectCost, kPerfectDamage); }

// Four good chops use up the whole budget: 4 × 25 = 100.
void PlayerM2Controller::AttackSec() { attack(kGoodCost, kGoodDamage); }

// The cost is taken before the blow lands, so the last chop can end the round while it is still in
// the air. `Damage` is set after the routine starts, which is in time because `chop` waits before
// it turns the shape on.
void PlayerM2Controller::attack(int cost, int damage) {
    if (animator) {
        animator->setFloat("Punch", static_cast<float>(engine().random().range(0, 2)));
        animator->play("Punch");
    }
    UpdateHealth(cost);
    startRoutine(chop(), "chop");
    Damage = damage;
    PlaySound(HitSound);
}

void PlayerM2Controller::GetHit() {
    if (animator) animator->play("Damage");
    UpdateHealth(kMissCost);
    PlaySound(DamageSound);
}

// The blow lands near the end of the punch; the chop shape comes on for it alone, so the next
// object, spawned where the shape stands, is not struck by a chop that is over.
engine::Routine PlayerM2Controller::chop() {
    // Lets the animator enter the punch, so the length read next is the punch's and not that of
    // the state before it.
    co_await engine::seconds(kChopSettle);
    const float length = currentStateLength();
    // A 1.2 s punch waits 0.55 s more. One shorter than 0.65 s, or a fighter without an animator
    // (length 0), strikes with no further wait.
    co_await engine::seconds(std::max(0.f, length - kChopBeforeEnd));
    PlaySound(HitSound);
    engine::Log::info("Length" + std::to_string(length));
    if (ChopCollider) {
        // Off and then on gives a fresh activation even when an earlier chop has left the shape
        // on.
        ChopCollider->setActive(false);
        ChopCollider->setActive(true);
    }
    co_await engine::seconds(kShakeAfterChop);
    if (ChopCollider) ChopCollider->setActive(false);
    if (camera) camera->Shake();
}

// Perfect chops take the budget from 100 to 88, a fill of 0.88, and so on to 4 after eight; the
// ninth makes it -8 and ends the round. Exactly 0 ends it too. Later calls still lower the health,
// but `gameOver_` keeps the summary from starting again.
void PlayerM2Controller::UpdateHealth(int cost) {
    Health -= cost;
    engine::Log::info(std::to_string(1.f - static_cast<float>(Health) / kBudget));
    if (HealthBar) HealthBar->setFillAmount(static_cast<float>(Health) / kBudget);
    if (Health > 0 || gameOver_) return;
    gameOver_ = true;
    hud::setShown(pauseBtn, false);
    startRoutine(showSummary(), "GameOver");
}

void PlayerM2Controller::UpdateScore() {
    ++Score;
    if (ScoreText) ScoreText->setText("Score: " + std::to_string(Score));
}

void PlayerM2Controller::Celeberate() {
    if (animator) animator->play("Celeberation");
}

void PlayerM2Controller::PlaySound(const engine::SoundClip& clip) {
    if (ControllerScript::isSoundOn() && AudioSource) AudioSource->playOneShot(clip);
}

// ---------------------------------------------------------------- the summary

engine::Routine PlayerM2Controller::showSummary() {
    // The score is read after this wait, so an object broken by the final chop still counts. A
    // score of 7 shows 80 coins, or 160 doubled.
    co_await engine::seconds(currentStateLength() + kSummaryPastState);
    show(summaryScore, Score);
    show(summaryCoin, plainAmount());
    show(summaryCoin2X, doubleAmount());
    co_await engine::seconds(kSummaryShowDelay);
    hud::setShown(GameOverMenu, true);
    MiniGameSummary::revealHeader("PlayerM2Controller.GameOver");
}

// Checks and sets the mark in one step, so only the first caller is told to pay. Call it before
// adding coins, not after.
bool PlayerM2Controller::takePayout(const char* handler) {
    if (paid_) {
        engine::Log::info(std::string("PlayerM2Controller.") + handler + ": the coins are paid already");
        return false;
    }
    paid_ = true;
    return true;
}

void PlayerM2Controller::setClaimsInteractable(bool on) {
    setInteractable(claimBtn, on);
    setInteractable(claim2xBtn, on);
}

// The payout is claimed and the buttons go dead before any coin moves, so a second tap pays
// nothing. The store is flushed before the closing wait, so the coins don't depend on the player
// staying for it.
void PlayerM2Controller::Next() {
    if (!takePayout("Next")) return;
    setClaimsInteractable(false);
    InfiniteEndDialog::flyCoinsFrom(claimBtn);
    GameConstants::updateCoins(GameConstants::getCoins() + plainAmount());
    engine().store().flush();
    HeaderMenuListener::refreshCoins();
    callLater("NextBtn", kCloseDelay);
}

void PlayerM2Controller::WatchVideoAdsClicked() {
    // Only looks at the mark without setting it: if no ad comes, the plain claim must remain open.
    if (paid_) {
        engine::Log::info("PlayerM2Controller.WatchVideoAdsClicked: the coins are paid already; no ad asked");
        return;
    }
    if (const auto collector = ItemCollectingController::instance) collector->popPosition = claim2xBtn;
    askForDouble("PlayerM2Controller.WatchVideoAdsClicked");
}

void PlayerM2Controller::Next2X() {
    engine::Log::info("in the after double reward");
    if (paid_) return;
    askForDouble("PlayerM2Controller.Next2X");
}

void PlayerM2Controller::askForDouble(const char* who) {
    const auto self = selfAs<PlayerM2Controller>();
    // The callback holds a handle rather than `this`, because the ad's answer comes later and the
    // component may be gone by then. A refusal changes no state here.
    if (!PluginCallBacksManager::RequestReward([self] { PluginCallBacksManager::DoubleCoinsMiniGame2(self); }))
        engine::Log::info(std::string(who) + ": no rewarded ad this time");
}

void PlayerM2Controller::AfterAd() { callLater("NextBtn", kCloseDelay); }

void PlayerM2Controller::NextBtn() {
    // Kept as the game has it: the episode goes one past the one the map showed, whatever the
    // highest reached.
    ++MapProgressManager::Episode;
    leave("NextBtn", true);
}

// Unlike `NextBtn` this leaves the episode number alone, and it returns to the episode menu only
// in map mode.
void PlayerM2Controller::GoToHome() {
    leave("GoToHome", fightkit::FightFramework::matchMode == fightkit::MatchMode::MapMode);
}

void PlayerM2Controller::leave(const char* who, bool episodeMenu) {
    // Home can be tapped while a delayed `NextBtn` is pending; the first way out wins and the
    // scene loads once.
    if (left_) return;
    left_ = true;
    engine::Engine& e = engine();
    // The pause panel leaves the clock at 0 and the clock belongs to the engine, so the menu scene
    // would otherwise start frozen.
    e.clock().setTimeScale(1);
    // The menu scene's bridge opens the main menu as it wakes; the episode menu takes its place
    // once that scene has started. Between frames the load below happens at once and this
    // component goes with the old scene, so the step is posted first.
    if (episodeMenu) postEpisodeMenu(e, std::string("PlayerM2Controller.") + who);
    e.loadScene(kMenuSceneName);
}

// Static, and the step captures only its name, because this component no longer exists when the
// step runs.
void PlayerM2Controller::postEpisodeMenu(engine::Engine& e, const std::string& step) {
    e.post(step, [step] {
        const auto bridge = FightBridgeScript::bInstance;
        if (!bridge) {
            engine::Log::warning(step + ": no bridge to open the episode menu through");
            return;
        }
        // Takes away the main menu the bridge has opened, so the episode menu does not end up on
        // top of it.
        if (const auto menu = MainMenuListener::Share; menu && menu->hasObject()) menu->object().root()->destroy();
        bridge->GoToEpisodeMenu();
    });
}

void PlayerM2Controller::OnClickPuaseMenu() {
    hud::setShown(pauseMenuParent, true);
    // Stops the game's timed waits as well, so a pending chop or spawn resumes where it was on
    // continue.
    engine().clock().setTimeScale(0);
}

void PlayerM2Controller::OnClickContinue() {
    hud::setShown(pauseMenuParent, false);
    engine().clock().setTimeScale(1);
}

void PlayerM2Controller::remapHandles(engine::HandleRemap& r) {
    // A braced list needs one pointer type, so the handles are grouped by what they refer to.
    // `current_` is among them although it is private state.
    for (auto* h : {&ChopCollider, &SpawnPoint, &GameOverMenu, &pauseMenuParent, &controlPadButtonParent, &pauseBtn,
                    &claimBtn, &claim2xBtn, &Player, &current_})
        r(*h);
    for (auto& h : BreakAbleObjects) r(h);
    for (auto* h : {&summaryScore, &summaryCoin, &summaryCoin2X, &ScoreText}) r(*h);
    for (auto* h : {&HealthBar, &PlayerAvatar, &playerImage, &objectView}) r(*h);
    r(animator);
    r(AudioSource);
    r(camera);
    r(Meter);
}

std::string PlayerM2Controller::describe() const {
    return "health " + std::to_string(Health) + ", score " + std::to_string(Score) + (gameOver_ ? ", over" : "") +
           (paid_ ? ", paid" : "");
}

// The names are matched as text: `callLater("NextBtn", ...)` relies on the entry here, so a rename
// has to change both, odd spellings included.
void PlayerM2Controller::declareOperations(engine::Operations<PlayerM2Controller>& ops) {
    using P = PlayerM2Controller;
    ops.add("OnClickPuaseMenu", &P::OnClickPuaseMenu);
    ops.add("OnClickContinue", &P::OnClickContinue);
    ops.add("GoToHome", &P::GoToHome);
    ops.add("Next", &P::Next);
    ops.add("WatchVideoAdsClicked", &P::WatchVideoAdsClicked);
    ops.add("Next2X", &P::Next2X);
    ops.add("AfterAd", &P::AfterAd);
    ops.add("NextBtn", &P::NextBtn);
    ops.add("SpawnNewObject", &P::SpawnNewObject);
    ops.add("SpawnObject", &P::SpawnObject);
    ops.add("AttackPrim", &P::AttackPrim);
    ops.add("AttackSec", &P::AttackSec);
    ops.add("GetHit", &P::GetHit);
    ops.add("UpdateHealth", &P::UpdateHealth);
    ops.add("UpdateScore", &P::UpdateScore);
    ops.add("Celeberate", &P::Celeberate);
}

} // namespace game
