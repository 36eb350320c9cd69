/*
 * Stages a boss intro with freshly spawned models instead of ones taken over from another screen.
 * onFirstFrame has SelectPlayer fill arr with crowd numbers, spawns the two fighters and the crowd
 * under this object, binds them to the sequence and queues StartGame. The boss's index and the
 * second opponent's come from the fight bridge, which may be absent.
 */
#include "cutscenes/BossIntro3.hpp"

#include <string>

#include "fight/FightBridgeScript.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "state/GameConstants.hpp"

namespace game {

// With current 0, partner 2 and second opponent 5, the numbers 1, 2 and 5 drop out and the result
// is 3, 4, 6, 7. At most three of the sixteen candidates can be excluded, so the four places are
// always filled.
std::array<int, 4> BossIntro3::crowdFor(int current, int partner, int secondOpponent) {
    std::array<int, 4> crowd{};
    std::size_t taken = 0;
    // The current fighter is compared as an index, the other two as model numbers: the same
    // fighter can stand in the crowd as the partner when the numbers do not meet.
    for (int j = 0; j < kCandidates && taken < crowd.size(); ++j)
        if (current != j && partner != j + 1 && secondOpponent != j + 1) crowd[taken++] = j + 1;
    return crowd;
}

void BossIntro3::onWake() {
    CutsceneListenerBase::onWake();
    Share = selfAs<BossIntro3>();
}

void BossIntro3::onFirstFrame() {
    AdController::TryHideBannerAd(AdController::BannerAdTypes::BANNER);
    if (GameConstants::isfirstAd) GameConstants::isfirstAd = false;
    if (!soundSwitchOn() && audioSource) audioSource->volume = 0.f;
    GameConstants::isfirstTime = false;
    // Must come before the crowd loop below, which reads arr.
    SelectPlayer();
    const auto self = objectHandle();
    player1 = spawnFighter(currentFighter(), self, "the player's fighter");
    // Without a bridge the index keeps the value it had, 0 by default, and the scene goes on with
    // that opponent.
    if (const auto bridge = FightBridgeScript::bInstance) enemyIndexBossCutscene = bridge->enemyIndex;
    else engine::Log::warning("BossIntro3: no fight bridge to take the boss from");
    player2 = spawnFighter(opponentAt(enemyIndexBossCutscene), self, "boss " + std::to_string(enemyIndexBossCutscene));
    enlarge(player1);
    enlarge(player2);
    if (hitEffect) {
        hitEffect = engine().clone(hitEffect, self);
        SetCharacter("Hit", hitEffect);
    }
    if (player1) SetCharacter("Player", player1);
    if (player2) SetCharacter("Boss", player2);
    for (std::size_t i = 0; i < arr.size(); ++i) {
        const auto model = spawnResource(kCrowdModelStem + std::to_string(arr[i]), self);
        // The track number follows the place in arr, so a missing model leaves its own track
        // unbound and doesn't shift the others.
        if (model) SetCharacter("O" + std::to_string(i + 1), model);
    }
    prepareFightScene(true);
    callLater("StartGame", kHandOver);
}

void BossIntro3::SelectPlayer() {
    // 0 stands for no second opponent: candidates are compared as j + 1, which starts at 1, so it
    // excludes nobody.
    const int e = FightBridgeScript::bInstance ? FightBridgeScript::bInstance->enemy2Index : 0;
    arr = crowdFor(GameConstants::getCurrentPlayer(), GameConstants::getCurrentPlayer2(), e);
}

void BossIntro3::StartGame() {
    if (!beginHandOver()) return;
    closeOpenComboCard(false);
    StartFight();
    closeScene({player1, player2});
}

void BossIntro3::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<BossIntro3, CutsceneListenerBase>::remapHandles(remap);
    remap(player1);
    remap(player2);
    remap(hitEffect);
    remap(audioSource);
}

void BossIntro3::declareOperations(engine::Operations<BossIntro3>& ops) {
    ops.add("SelectPlayer", &BossIntro3::SelectPlayer);
    ops.add("StartGame", &BossIntro3::StartGame);
}

} // namespace game
