/*
 * Shows the result of the round just fought and adds it to the running score. The first frame
 * reads fighter 1's life, sets the win and lose pictures from it and passes the same verdict to
 * the scoring, which keeps two counters in the key-value store between screens. The screen is then
 * closed by one of two operations, with or without an advert.
 */
#include "fight/midroundinterstitalpause.hpp"

#include "fight/HudLookup.hpp"
#include "monetisation/AdController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterDefinition.hpp"

namespace game {

using fightkit::FightFramework;

namespace {

// Only fighter 1's life decides: anything above 0 is a win, exactly 0 is a loss.
bool playerWonRound() {
    if (const auto& player = FightFramework::fightConfig.player1Character) return player->currentLifePoints > 0.f;
    engine::Log::warning("midroundinterstitalpause: no fighter 1; the round counts as lost");
    return false;
}

} // namespace

// Each run adds one round to the stored score, so this must happen once per round.
void midroundinterstitalpause::onFirstFrame() {
    notfrommidround = true;
    showPortraits();
    const bool won = playerWonRound();
    hud::setShown(playerWinImage, won);
    hud::setShown(enemyLoseImage, won);
    hud::setShown(playerLoseImage, !won);
    hud::setShown(enemyWinImage, !won);
    scoreRound(won);
}

// The sprite is the definition's small portrait; the image shows it whole (228 by 180, centred).
void midroundinterstitalpause::showPortraits() {
    const auto& config = FightFramework::fightConfig;
    if (playerAvatarImage && config.player1Character) playerAvatarImage->sprite = config.player1Character->profilePictureSmall;
    if (enemyAvatarImage && config.player2Character) enemyAvatarImage->sprite = config.player2Character->profilePictureSmall;
}

// The marks are first rebuilt from the stored counts, then corrected for this round. Example: a
// won first round stores 1 and 0; a lost second round starts from those, turns the enemy's lose
// mark into a win mark and stores 1 and 1.
void midroundinterstitalpause::scoreRound(bool playerWon) {
    auto& store = engine().store();
    int a = store.getInt(kPlayerWinsKey, 0);
    int b = store.getInt(kEnemyWinsKey, 0);
    if (a >= 1) hud::setShown(playerRound1WinImage, true);
    if (b >= 1) hud::setShown(enemyRound1WinImage, true);
    if (a == 0 && b == 1) hud::setShown(playerRound1LoseImage, true);
    if (a == 1 && b == 0) hud::setShown(enemyRound1LoseImage, true);

    // Rounds fought before this one. At 2 the marks already stand at one win each, so the deciding
    // round changes only the count.
    const int before = a + b;
    if (playerWon) {
        if (before == 0) {
            hud::setShown(playerRound1WinImage, true);
            hud::setShown(enemyRound1LoseImage, true);
        } else if (before == 1 && a == 0) {
            hud::setShown(playerRound1LoseImage, false);
            hud::setShown(playerRound1WinImage, true);
        }
        ++a;
    } else {
        if (before == 0) {
            hud::setShown(enemyRound1WinImage, true);
            hud::setShown(playerRound1LoseImage, true);
        } else if (before == 1 && b == 0) {
            hud::setShown(enemyRound1LoseImage, false);
            hud::setShown(enemyRound1WinImage, true);
        }
        ++b;
    }
    store.setInt(kPlayerWinsKey, a);
    store.setInt(kEnemyWinsKey, b);
    store.flush();
    // Two wins end the series; with the keys gone the next read falls back to 0 and 0.
    if (a > 1 || b > 1) {
        store.remove(kPlayerWinsKey);
        store.remove(kEnemyWinsKey);
        store.flush();
    }
}

// The flag drops before the root goes, and destroying the root removes the whole spawned screen,
// not just this object.
void midroundinterstitalpause::starts() {
    AdController::TryShowAd(AdController::AdType::INTERSTITIAL);
    notfrommidround = false;
    object().root()->destroy();
}

void midroundinterstitalpause::DestroyGO() { object().root()->destroy(); }

void midroundinterstitalpause::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<midroundinterstitalpause>::remapHandles(remap);
    for (auto* h : {&playerWinImage, &playerLoseImage, &playerRound1WinImage, &playerRound1LoseImage, &enemyWinImage,
                    &enemyLoseImage, &enemyRound1WinImage, &enemyRound1LoseImage})
        remap(*h);
    remap(playerAvatarImage);
    remap(enemyAvatarImage);
}

void midroundinterstitalpause::declareOperations(engine::Operations<midroundinterstitalpause>& ops) {
    ops.add("starts", &midroundinterstitalpause::starts);
    ops.add("DestroyGO", &midroundinterstitalpause::DestroyGO);
}

} // namespace game
