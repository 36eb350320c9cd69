#include "platform/fightkit/FightAi.hpp"

#include <cmath>
#include <vector>

#include "platform/fightkit/FightAiProfile.hpp"
#include "platform/fightkit/FightRandom.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace fightkit {

namespace {

constexpr float kApproachSlack = 0.15f;  // walks in until this much inside its best reach

// Damage per step of start-up: what a fighter who knows its moves reaches for.
float score(const MoveDefinition& m) { return m.damage / static_cast<float>(m.startUpFrames + 2); }

} // namespace

FightInput FightAi::decide(const FightSimulation& fight, int player, AiState& ai) {
    FightInput in;
    const FightState& state = fight.state();
    const FightAiProfile& profile = FightAiProfile::forDifficulty(state.aiDifficulty[player == 2 ? 1 : 0]);
    const int opponent = player == 2 ? 1 : 2;
    const FighterState& me = fight.fighter(player);
    const FighterState& op = fight.fighter(opponent);
    if (me.dead || op.dead || state.matchOver) return in;
    const FightConfig& config = fight.config();
    if (config.lockInputs && config.lockMovements) {
        ai.walk = 0;
        return in;
    }
    const float dx = op.x - me.x;
    const float distance = std::fabs(dx);
    const int toward = dx >= 0.f ? 1 : -1;

    // An attack it sees coming is answered only after its reaction time.
    if (op.action == FighterAction::Attacking && op.moveIndex >= 0) {
        const MoveDefinition& threat = fight.moves(opponent).at(op.moveIndex);
        const int start = state.step - op.moveFrame;
        if (start != ai.seenMoveStep) {
            ai.seenMoveStep = start;
            ai.reactFrames = static_cast<std::int16_t>(profile.reactionFrames);
            ai.willBlock = FightRandom::chance(ai.rng, profile.blockChance);
            ai.crouch = threat.height == MoveDefinition::HitHeight::Low;
        }
        const bool stillDangerous = op.moveFrame < threat.startUpFrames + threat.activeFrames;
        if (ai.reactFrames > 0) {
            --ai.reactFrames;
        } else if (stillDangerous && ai.willBlock && me.grounded() && threat.damage > 0.f &&
                   distance <= threat.reach + 0.6f) {
            in.horizontal = static_cast<std::int8_t>(-toward);
            in.vertical = ai.crouch ? -1 : 0;
            return in;
        } else if (!stillDangerous && ai.reactFrames == 0 && me.isFree() &&
                   FightRandom::chance(ai.rng, profile.precision * 0.5f)) {
            // The attacker is recovering: a good player hits back now.
            const int punish = pickMove(fight, player, distance, profile, ai);
            if (punish >= 0) {
                pressMove(fight, player, punish, toward, in);
                return in;
            }
        }
    }

    if (ai.thinkFrames > 0) {
        --ai.thinkFrames;
        in.horizontal = static_cast<std::int8_t>(ai.walk * toward);
        return in;
    }
    ai.thinkFrames = static_cast<std::int16_t>(profile.thinkFrames + FightRandom::range(ai.rng, 0, profile.thinkFrames));
    if (!me.isFree()) return in;

    if (FightRandom::chance(ai.rng, profile.aggression)) {
        const int move = pickMove(fight, player, distance, profile, ai);
        if (move >= 0) {
            ai.walk = 0;
            pressMove(fight, player, move, toward, in);
            return in;
        }
    }

    float bestReach = 0.f;
    for (int i : fight.moves(player).castable()) {
        const MoveDefinition& m = fight.moves(player).at(i);
        if (m.input.stance == MoveInput::Stance::Standing && m.gaugeCost <= 0.f && m.damage > 0.f)
            bestReach = std::max(bestReach, m.reach);
    }
    if (distance > bestReach - kApproachSlack) ai.walk = 1;
    else if (FightRandom::chance(ai.rng, 0.3f * (1.f - profile.aggression))) ai.walk = -1;
    else ai.walk = 0;
    in.horizontal = static_cast<std::int8_t>(ai.walk * toward);
    if (me.grounded() && FightRandom::chance(ai.rng, profile.jumpChance)) in.vertical = 1;
    return in;
}

int FightAi::pickMove(const FightSimulation& fight, int player, float distance, const FightAiProfile& profile,
                      AiState& ai) {
    const FighterState& me = fight.fighter(player);
    const FightMoveTable& table = fight.moves(player);
    const float gaugeFull = static_cast<float>(fight.definition(player)->maxGaugePoints);
    const bool allowSpecial = FightRandom::chance(ai.rng, profile.specialChance);
    const bool allowCutscene = FightRandom::chance(ai.rng, profile.cutsceneChance);

    // Few moves per fighter, so a small fixed buffer avoids allocating in the step.
    int candidates[64];
    int count = 0;
    int best = -1;
    for (int i : table.castable()) {
        const MoveDefinition& m = table.at(i);
        const bool airborne = !me.grounded();
        if ((m.input.stance == MoveInput::Stance::Jumping) != airborne) continue;
        if (m.damage <= 0.f || m.guard || m.reach < distance) continue;
        if (me.gauge + 1e-3f < m.gaugeCost / 100.f * gaugeFull) continue;
        if (m.isCutscene && !allowCutscene) continue;
        if (m.special && !m.isCutscene && !allowSpecial) continue;
        if (count < 64) candidates[count++] = i;
        if (best < 0 || score(m) > score(table.at(best))) best = i;
    }
    if (count == 0) return -1;
    if (FightRandom::chance(ai.rng, profile.precision)) return best;
    return candidates[FightRandom::range(ai.rng, 0, count - 1)];
}

void FightAi::pressMove(const FightSimulation& fight, int player, int move, int toward, FightInput& in) {
    const MoveInput& input = fight.moves(player).at(move).input;
    in.horizontal = input.direction == MoveInput::Direction::Forward ? static_cast<std::int8_t>(toward)
                    : input.direction == MoveInput::Direction::Back  ? static_cast<std::int8_t>(-toward)
                                                                     : std::int8_t{0};
    in.vertical = input.stance == MoveInput::Stance::Crouching ? -1 : 0;
    in.press(input.button);
}

} // namespace fightkit
