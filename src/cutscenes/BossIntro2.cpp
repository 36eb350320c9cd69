/*
 * Shows the boss alone with a belt, then starts the fight on a timer. The model tagged "Player2"
 * is kept in player1 and bound as "Boss".
 */
#include "cutscenes/BossIntro2.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "state/GameConstants.hpp"

namespace game {

void BossIntro2::onFirstFrame() {
    player1 = takeOverTagged("Player2");
    if (player1) {
        player1->setParent(objectHandle());
        enlarge(player1);
        SetCharacter("Boss", player1);
    }
    // The episode number goes straight after the stem's own zero: episode 3 loads "Belts/Belt_03".
    belt = spawnResource(kBeltStem + std::to_string(GameConstants::EpisodeNumber), objectHandle());
    if (belt) SetCharacter("Belt", belt);
    prepareFightScene(true);
    callLater("StartGame", kHandOver);
}

void BossIntro2::StartGame() {
    if (!beginHandOver()) return;
    StartFight();
    closeScene({player1});
}

void BossIntro2::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<BossIntro2, CutsceneListenerBase>::remapHandles(remap);
    remap(player1);
    remap(belt);
}

void BossIntro2::declareOperations(engine::Operations<BossIntro2>& ops) { ops.add("StartGame", &BossIntro2::StartGame); }

} // namespace game
