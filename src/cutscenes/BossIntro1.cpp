/*
 * Stages the boss intro on two models taken over by tag, then hands over to the fight on a timer.
 * onFirstFrame moves the models under this object, binds them to the sequence and swaps the effect
 * templates for placed copies. StartGame, queued there by name, passes beginHandOver before it
 * starts the fight and closes the scene.
 */
#include "cutscenes/BossIntro1.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"

namespace game {

namespace {

// The effect's copy at the origin of its place, unturned; null when either is missing.
engine::Handle<engine::Object> placeEffect(const engine::Handle<engine::Object>& effect,
                                           const engine::Handle<engine::Object>& place) {
    if (!effect || !place) return {};
    auto copy = engine::Engine::current().clone(effect, place);
    copy->setLocalPosition({});
    copy->setLocalEulerAngles({});
    return copy;
}

} // namespace

void BossIntro1::onFirstFrame() {
    player1 = takeOverTagged("Player1");
    player2 = takeOverTagged("Player2");
    for (const auto& model : {player1, player2})
        if (model) model->setParent(objectHandle());
    // The boss keeps the size it has on the screen before.
    enlarge(player1);
    if (player1) SetCharacter("Player", player1);
    if (player2) SetCharacter("Boss", player2);
    // Each handle is overwritten with its copy, so the template can't be reached through it
    // afterwards; without a template or a parent it becomes null.
    confetti1 = placeEffect(confetti1, c1Parent);
    confetti2 = placeEffect(confetti2, c2Parent);
    hitEffect = placeEffect(hitEffect, hitParent);
    prepareFightScene(true);
    callLater("StartGame", kHandOver);
}

void BossIntro1::StartGame() {
    if (!beginHandOver()) return;
    StartFight();
    closeScene({player1, player2});
}

void BossIntro1::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<BossIntro1, CutsceneListenerBase>::remapHandles(remap);
    remap(confetti1);
    remap(confetti2);
    remap(hitEffect);
    remap(c1Parent);
    remap(c2Parent);
    remap(hitParent);
    remap(player1);
    remap(player2);
}

void BossIntro1::declareOperations(engine::Operations<BossIntro1>& ops) { ops.add("StartGame", &BossIntro1::StartGame); }

} // namespace game
