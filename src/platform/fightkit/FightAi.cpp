#include "platform/fightkit/FightAi.hpp"

#include <algorithm>
#include <cmath>

#include "platform/fightkit/FightRandom.hpp"
#include "platform/fightkit/FightSimulation.hpp"

namespace fightkit {

namespace {

constexpr float kApproachSlack = 0.15f;  // walks in until this much inside its best reach
constexpr float kThreatMargin = 0.6f;    // as the fight's own: a move this far beyond its reach still makes one block
constexpr float kCornerRoom = 1.5f;      // this close to the wall behind it, it is cornered
constexpr int kPressureToEscape = 2;     // hits and blocks taken in a row before it thinks of leaving

} // namespace

// What one side sees of the fight this step.
struct FightAi::View {
    const FightSimulation& fight;
    int player;
    int opponent;
    const FighterState& me;
    const FighterState& op;
    const FightMoveTable& table;
    float distance;
    int toward;  // screen direction to the opponent

    // The opponent's move, or null.
    const MoveDefinition* opponentMove() const {
        return op.action == FighterAction::Attacking && op.moveIndex >= 0 ? &fight.moves(opponent).at(op.moveIndex)
                                                                           : nullptr;
    }
    float gaugeFor(const MoveDefinition& m) const {
        return m.gaugeCost / 100.f * static_cast<float>(fight.definition(player)->maxGaugePoints);
    }
    bool affords(const MoveDefinition& m) const { return me.gauge + 1e-3f >= gaugeFor(m); }
    bool cornered() const {
        const StageDefinitionPtr& stage = fight.stage();
        const float wall = toward > 0 ? (stage ? stage->leftBoundary : -15.f) : (stage ? stage->rightBoundary : 15.f);
        return std::fabs(me.x - wall) < kCornerRoom;
    }
};

FightInput FightAi::decide(const FightSimulation& fight, int player, AiState& ai) {
    FightInput in;
    const FightState& state = fight.state();
    const FightAiProfile& profile = fight.config().aiOptions.profile(state.aiDifficulty[player == 2 ? 1 : 0]);
    const int opponent = player == 2 ? 1 : 2;
    const FighterState& me = fight.fighter(player);
    const FighterState& op = fight.fighter(opponent);
    if (me.dead || op.dead || state.matchOver) return in;
    const FightConfig& config = fight.config();
    if (config.lockInputs && config.lockMovements) {
        ai.walk = 0;
        ai.guardFrames = 0;
        ai.pressure = 0;
        return in;
    }
    const float dx = op.x - me.x;
    const View v{fight, player, opponent, me, op, fight.moves(player), std::fabs(dx), dx >= 0.f ? 1 : -1};

    perceive(v, profile, ai);
    if (ai.guardFrames > 0) --ai.guardFrames;
    if (!me.isFree()) return in;
    if (defend(v, ai, in) || punish(v, profile, ai, in)) return in;
    plan(v, profile, ai, in);
    return in;
}

void FightAi::perceive(const View& v, const FightAiProfile& profile, AiState& ai) {
    const MoveDefinition* threat = v.opponentMove();
    const bool attacking = threat && threat->attacks();
    if (attacking) {
        const int start = v.fight.state().step - v.op.moveFrame;
        if (start != ai.seenMoveStep) {
            ai.seenMoveStep = start;
            ai.willBlock = FightRandom::chance(ai.rng, profile.blockChance);
            ai.willPunish = FightRandom::chance(ai.rng, profile.punishChance);
            // Crouching guards all but a jump attack; a careless guess stands against lows too.
            const bool right = FightRandom::chance(ai.rng, 0.5f + 0.5f * profile.precision);
            const bool crouchIsRight = threat->height != MoveDefinition::HitHeight::Overhead;
            ai.blockCrouching = right == crouchIsRight;
            // A first attack takes the reaction time to see; while on its guard a new one does not.
            if (ai.reactFrames == 0 && ai.alertFrames == 0)
                ai.reactFrames = static_cast<std::int16_t>(std::max(1, profile.reactionFrames));
        }
    }
    if (ai.reactFrames > 0) {
        if (--ai.reactFrames == 0) ai.alertFrames = static_cast<std::int16_t>(profile.alertFrames);
    } else if (attacking) {
        ai.alertFrames = static_cast<std::int16_t>(profile.alertFrames);
    } else if (ai.alertFrames > 0 && --ai.alertFrames == 0) {
        ai.pressure = 0;
    }

    const bool stunned = v.me.action == FighterAction::HitStun || v.me.action == FighterAction::BlockStun;
    if (stunned && !ai.wasStunned && ai.pressure < kPressureToEscape) ++ai.pressure;
    ai.wasStunned = stunned;
}

bool FightAi::defend(const View& v, AiState& ai, FightInput& in) {
    const MoveDefinition* threat = v.opponentMove();
    if (!threat || !threat->attacks() || !ai.noticed() || !ai.willBlock || !v.me.grounded()) return false;
    if (v.op.moveFrame >= threat->startUpFrames + threat->activeFrames) return false;
    if (v.distance > threat->reach + kThreatMargin) return false;
    in.horizontal = static_cast<std::int8_t>(-v.toward);
    in.vertical = ai.blockCrouching ? -1 : 0;
    return true;
}

bool FightAi::punish(const View& v, const FightAiProfile& profile, AiState& ai, FightInput& in) {
    const MoveDefinition* m = v.opponentMove();
    if (!m || !ai.noticed() || !ai.willPunish) return false;
    const int recovering = m->totalFrames() - v.op.moveFrame;
    if (v.op.moveFrame < m->startUpFrames + m->activeFrames || recovering <= 0) return false;
    const int move = pickMove(v, profile, ai, recovering - 1);
    if (move < 0) return false;
    ai.willPunish = false;  // one answer per opening
    pressMove(v, profile, move, ai, in);
    return true;
}

void FightAi::plan(const View& v, const FightAiProfile& profile, AiState& ai, FightInput& in) {
    if (ai.thinkFrames > 0) {
        --ai.thinkFrames;
        if (ai.guardFrames > 0) guard(v, in);
        else in.horizontal = static_cast<std::int8_t>(ai.walk * v.toward);
        return;
    }
    ai.thinkFrames = static_cast<std::int16_t>(profile.thinkFrames + FightRandom::range(ai.rng, 0, profile.thinkFrames));
    const bool grounded = v.me.grounded();
    const bool inTheirReach = v.distance <= v.fight.moves(v.opponent).plainReach() + kThreatMargin;

    // Pressed hard or against the wall, it looks for a way out: back off, or jump clear.
    const bool pressed = ai.pressure >= kPressureToEscape || (v.cornered() && inTheirReach && ai.noticed());
    if (grounded && pressed && FightRandom::chance(ai.rng, profile.escapeChance)) {
        ai.pressure = 0;
        if (v.cornered() || FightRandom::chance(ai.rng, 0.5f)) {
            in.vertical = 1;
            in.horizontal = static_cast<std::int8_t>(v.cornered() ? v.toward : -v.toward);  // over, or back
            ai.walk = 0;
        } else {
            ai.walk = -1;
            in.horizontal = static_cast<std::int8_t>(-v.toward);
        }
        return;
    }
    if (grounded && inTheirReach && FightRandom::chance(ai.rng, profile.guardChance))
        ai.guardFrames = static_cast<std::int16_t>(profile.guardFrames);
    // It closes in to the reach of its best plain move rather than throwing its longest one.
    const float reach = v.table.favourite() >= 0 ? v.table.at(v.table.favourite()).reach : 1.f;
    const bool closeIn = grounded && v.distance > reach && FightRandom::chance(ai.rng, profile.precision);
    if (!closeIn && FightRandom::chance(ai.rng, profile.aggression)) {
        const int move = pickMove(v, profile, ai, 1000);
        if (move >= 0) {
            ai.walk = 0;
            pressMove(v, profile, move, ai, in);
            return;
        }
    }
    if (!grounded) return;  // a jump follows its arc
    if (ai.guardFrames > 0) {
        ai.walk = 0;
        guard(v, in);
        return;
    }
    if (v.distance > reach - kApproachSlack) ai.walk = 1;
    else if (FightRandom::chance(ai.rng, 0.3f * (1.f - profile.aggression))) ai.walk = -1;
    else ai.walk = 0;
    in.horizontal = static_cast<std::int8_t>(ai.walk * v.toward);
    if (FightRandom::chance(ai.rng, profile.jumpChance)) in.vertical = 1;
}

// Guarding before anything comes: crouched and holding back, which blocks all but a jump attack
// the moment one starts and leaves it free to hit back; against a jumper it stands.
void FightAi::guard(const View& v, FightInput& in) {
    in.horizontal = static_cast<std::int8_t>(-v.toward);
    in.vertical = v.op.grounded() ? -1 : 0;
}

int FightAi::pickMove(const View& v, const FightAiProfile& profile, AiState& ai, int maxStartUp) {
    const bool airborne = !v.me.grounded();
    const bool allowSpecial = ai.spendOnSpecials && FightRandom::chance(ai.rng, profile.specialChance);
    // A high move passes over a crouching fighter; one that knows that does not throw it.
    const bool opponentLow = v.op.grounded() && (v.op.action == FighterAction::Crouching ||
                                                 v.op.basicMove == BasicMoveKind::BlockingCrouchingPose);
    const bool skipHigh = opponentLow && FightRandom::chance(ai.rng, profile.precision);

    // Few moves per fighter, so a small fixed buffer avoids allocating in the step.
    int candidates[64];
    int count = 0;
    int best = -1;
    for (int i : v.table.castable()) {
        const MoveDefinition& m = v.table.at(i);
        if ((m.input.stance == MoveInput::Stance::Jumping) != airborne) continue;
        if (!m.attacks() || m.reach < v.distance || m.startUpFrames > maxStartUp || !v.affords(m)) continue;
        if (m.playerOnly) continue;
        if (m.special && !m.isCutscene && !allowSpecial) continue;
        if (skipHigh && m.height == MoveDefinition::HitHeight::High) continue;
        if (count < 64) candidates[count++] = i;
        if (best < 0 || m.damagePerStartUp() > v.table.at(best).damagePerStartUp()) best = i;
    }
    if (count == 0) return -1;
    if (FightRandom::chance(ai.rng, profile.precision)) return best;
    return candidates[FightRandom::range(ai.rng, 0, count - 1)];
}

void FightAi::pressMove(const View& v, const FightAiProfile& profile, int move, AiState& ai, FightInput& in) {
    const MoveDefinition& m = v.table.at(move);
    in.horizontal = m.input.direction == MoveInput::Direction::Forward ? static_cast<std::int8_t>(v.toward)
                    : m.input.direction == MoveInput::Direction::Back  ? static_cast<std::int8_t>(-v.toward)
                                                                       : std::int8_t{0};
    in.vertical = m.input.stance == MoveInput::Stance::Crouching ? -1 : 0;
    in.press(m.input.button);
    // Spending gauge starts a new budget: save for a cut-scene move, or spend on specials.
    if (m.gaugeCost > 0.f) ai.spendOnSpecials = !FightRandom::chance(ai.rng, profile.cutsceneChance);
}

} // namespace fightkit
