/*
 * Turns a hit into lost life and, at zero life, into the end of the round. damageEntry scales the
 * raw damage and caps it when the hit must not kill, then gives it to the simulation;
 * damageApplication subtracts it under the cut-scene, decided-round and time-over rules and calls
 * knockOut when life reaches zero. knockOut schedules one follow-up, either the return of the time
 * scale or the round end. Match mode, map episode and the tag flag are shared statics read anew
 * for each hit.
 */
#include "fight/GameDamageHooks.hpp"

#include <algorithm>
#include <string>

#include "fight/HudLookup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "platform/sdk/Sdks.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::FightSimulation;
using fightkit::MatchMode;

namespace {

bool endlessOrOnline() {
    return FightFramework::matchMode == MatchMode::MultiEnimies || FightFramework::matchMode == MatchMode::MultiplayerMode;
}

// A vibration setting that was never stored counts as off, because the lookup falls back to 0.
void hapticPulse() {
    if (!engine::Engine::exists() || engine::Engine::current().store().getInt("vibrationEnabled", 0) == 0) return;
    if (sdk::Sdks::exists()) sdk::Sdks::current().haptics().pulse();
}

} // namespace

float GameDamageHooks::scaledDamage(int player, float d) {
    if (player == 2) {
        const int slot = GameConstants::PLayer1True ? 25 : 17;
        const float P = GameConstants::GetPower_P(slot);
        const float G = GameConstants::getPowerDamage();
        // The deduction applies only when P * d exceeds it; otherwise the raw damage comes back.
        // With P = 2 and G = 1.5, a hit of 10 passes the test and gives 30 - 10 = 20, while a hit
        // of 5 tests as 0 and stays 5.
        if (FightFramework::matchMode == MatchMode::MultiEnimies) return P * d - 10.f > 0.f ? G * d * P - 10.f : d;
        const float test = GameConstants::PLayer1True ? P * d - 5.f : G * d * P - 5.f;
        return test > 0.f ? G * d * P - 5.f : d;
    }
    if (player == 1) {
        if (endlessOrOnline()) return d - 10.f + 2.f * static_cast<float>(GameConstants::multiplexerForMP);
        const int E = MapProgressManager::Episode;
        // Episodes 1 to 3 take 14, 13 and 12 off a hit, episodes 4 to 6 take 18, 15 and 12 off,
        // and from 7 on the sum adds, starting at 10. A raw 20 therefore costs 6 in episode 1 and
        // 30 in episode 7.
        if (E < 4) return d - 15.f + static_cast<float>(E);
        if (E <= 6) return d - 30.f + 3.f * static_cast<float>(E);
        return d - 25.f + 5.f * static_cast<float>(E);
    }
    return d;
}

bool GameDamageHooks::damageEntry(FightSimulation& fight, int player, float damage, bool doesntKill) {
    float d = scaledDamage(player, damage);
    const float life = fight.fighter(player).life;
    // The cap leaves one point: at 20 life a hit of 25 becomes 19.
    if (doesntKill && d >= life) d = life - 1.f;
    return fight.applyDamage(player, d);
}

bool GameDamageHooks::damageApplication(FightSimulation& fight, int player, float damage) {
    hapticPulse();
    float& life = fight.fighter(player).life;
    // Has to run before the decided-round check, which would otherwise see this fighter at zero
    // and return early. life is a reference, so the rescue is visible there.
    if (GameConstants::TagHandler && life <= 0.f) {
        life = kCutsceneRescueLife;
        engine::Log::debug("FighterController.ApplyDamage: life back to " + std::to_string(life) + " in a cut-scene");
    }
    // Once a knock-out has decided the round, the other hit of a trade changes nothing; it knocks
    // out only a fighter that is already out.
    if (fight.fighter(1).life <= 0.f || fight.fighter(2).life <= 0.f) return life <= 0.f;
    const fightkit::FightRoundSettings& round = fight.config().roundOptions;
    if (round.hasTimer && !round.hasEndlessClock() && fight.roundTimer() <= 0.f) return true;

    // Weak hits of the early episodes come out below zero; a hit never heals.
    const float d = std::max(0.f, damage);
    // A finishing hit on a protected fighter is dropped whole, not capped: at 10 life a hit of 12
    // leaves 10.
    const bool protectedInCutscene =
        GameConstants::TagHandler && fight.definition(player)->characterDescription != "ai" && life - d <= 0.f;
    if (!protectedInCutscene) fight.setLifePoints(player, std::max(0.f, life - d));
    if (fight.fighter(player).life != 0.f) return false;
    knockOut(fight, player);
    return true;
}

void GameDamageHooks::knockOut(FightSimulation& fight, int player) {
    // The combo manager's avatars follow here once the tag-team screen is in.
    FightFramework::PlayFightSound(fight.definition(player)->deathSound);
    fight.pauseRoundTimer();
    fightkit::FightConfig& config = fight.config();
    const fightkit::FightRoundSettings& round = config.roundOptions;
    if (!round.allowMovementEnd) {
        config.lockInputs = true;
        config.lockMovements = true;
    }
    // A speed of zero takes the plain delay instead, since multiplying by it would stop the clock.
    if (round.slowMotionKO && round.slowMoSpeed > 0.f && engine::Engine::exists()) {
        engine::Clock& clock = engine::Engine::current().clock();
        clock.setTimeScale(clock.timeScale() * round.slowMoSpeed);
        // The delay shrinks by the same factor as the clock: a timer of 2 at speed 0.25 is
        // scheduled 0.5 ahead.
        fight.schedule(round.slowMoTimer * round.slowMoSpeed, [&fight, player] { fight.returnTimeScale(player); },
                       "ReturnTimeScale");
    } else {
        fight.schedule(kEndRoundDelay, [&fight, player] { fight.endRound(player); }, "EndRound");
    }
}

void GameDamageHooks::gaugeGain(FightSimulation& fight, int player, float percent) {
    // The ordinary gain goes first so that the full gauge set afterwards has the last word.
    FightDamageHooks::gaugeGain(fight, player, percent);
    if (hud::firstPlay() == 1)
        fight.setGaugePoints(player, static_cast<float>(fight.definition(player)->maxGaugePoints));
}

} // namespace game
