/*
 * Runs a two-player fight in fixed steps over one state block. begin() sets up the fighters and
 * the first round; step() then reads inputs or the computer player, moves both fighters, pushes
 * them apart, resolves attacks and advances the clock. Damage, round flow and placement go through
 * the hooks, which call back into the primitives here, while the event sink is told what happened.
 * A bound outside state is adopted before work and published after it, both in step() and around
 * scheduled actions. Delayed round changes wait in an action queue.
 */
#include "platform/fightkit/FightSimulation.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.hpp"
#include "platform/fightkit/FightAi.hpp"
#include "platform/fightkit/FightRandom.hpp"
#include "platform/fightkit/FightStateBinding.hpp"

namespace fightkit {

namespace {

constexpr float kGravity = 28.f;           // m/s², a snappy arcade jump
constexpr float kMinDistance = 0.8f;       // bodies never overlap closer than this
constexpr float kJumpOverHeight = 1.2f;    // above this a jumper passes over the other fighter
constexpr float kSlideFriction = 0.85f;    // per step, for a fighter pushed back
constexpr float kThreatMargin = 0.6f;      // a move this far beyond its reach still makes one block
constexpr int kDefaultIntroFrames = 25;
constexpr int kKnockDownFrames = 45;
// A landed fighter lies for 45 steps and then rises for 20, and judge() lets no attack hit it
// during either, so it is out of reach for about 65 steps.
constexpr int kGetUpFrames = 20;
constexpr int kParryWindow = 2;            // a block begun this many steps before the hit parries
constexpr int kParryStunFrames = 12;       // the parried attacker's recovery
constexpr int kCounterStunBonus = 4;
constexpr int kComboStunDecay = 2;         // each hit of a combo stuns this much less, so links end
constexpr int kMinHitStunFrames = 4;
constexpr int kJuggleLimit = 3;            // hits an airborne fighter takes before it cannot be hit
// Under kGravity this rises for 7 / 28 = 0.25 s and peaks near 7² / (2 · 28) = 0.875 m, which is
// the time left for juggle hits.
constexpr float kLaunchSpeed = 7.f;        // m/s up for a launched fighter
constexpr float kJugglePop = 2.5f;         // m/s up for each juggle hit

// One shared default set stands in when the setup names no hooks. With silentEvents() doing the
// same for events, hooks_ and events_ are never null and are called without a check.
const FightHooks& defaultHooks() {
    static const FightHooks hooks;
    return hooks;
}

FightEventSink& silentEvents() {
    static FightEventSink sink;
    return sink;
}

// Later hits of a combo do less, down to half.
float comboScale(int hitsTaken) { return std::max(0.5f, 1.f - 0.1f * static_cast<float>(hitsTaken)); }

MoveInput::Stance stanceOf(const FighterState& f, const FightInput& in) {
    if (!f.grounded()) return MoveInput::Stance::Jumping;
    return in.vertical < 0 ? MoveInput::Stance::Crouching : MoveInput::Stance::Standing;
}

MoveInput::Direction directionOf(const FighterState& f, const FightInput& in) {
    // Makes left and right relative to the fighter: pressing right (1) while facing left (-1)
    // gives -1, which is Back.
    const int relative = in.horizontal * f.facing;
    if (relative > 0) return MoveInput::Direction::Forward;
    if (relative < 0) return MoveInput::Direction::Back;
    return MoveInput::Direction::None;
}

} // namespace

FightSimulation::FightSimulation(const Setup& setup)
    : config_(setup.config),
      definitions_{setup.player1, setup.player2},
      stage_(setup.stage),
      actions_(setup.actions),
      hooks_(setup.hooks ? setup.hooks : &defaultHooks()),
      events_(setup.events ? setup.events : &silentEvents()),
      alive_(std::make_shared<bool>(true)) {
    // Configuration and both fighters are required, because later code dereferences them
    // unchecked. The stage may be null, and then the physics uses its own boundaries.
    if (!config_) throw std::invalid_argument("FightSimulation: no fight configuration");
    for (std::size_t i = 0; i < 2; ++i) {
        if (!definitions_[i]) throw std::invalid_argument("FightSimulation: player " + std::to_string(i + 1) + " has no fighter");
        tables_[i] = FightMoveTable(*definitions_[i]);
    }
    // A queue passed in is run by its owner; step() runs only the queue created here.
    if (!actions_) {
        ownActions_ = std::make_unique<FightActionQueue>();
        actions_ = ownActions_.get();
    }
    state_.aiControl = setup.aiControl;
    // The request starts equal to the active setting, since step() copies it over aiControl each
    // time and would otherwise switch the computer players off.
    state_.aiRequested = setup.aiControl;
    state_.aiDifficulty.fill(config_->aiOptions.selectedDifficultyLevel);
    std::uint64_t seed = setup.seed;
    // Both computer players draw their random state from the setup's seed, so a fight can be
    // repeated from the same seed.
    for (auto& ai : state_.ai) ai.rng = FightRandom::next(seed);
}

// Scheduled actions hold a share of this flag and may sit in a queue that outlives the fight; once
// it is false they do nothing.
FightSimulation::~FightSimulation() { *alive_ = false; }

void FightSimulation::begin() {
    FightConfig& config = *config_;
    for (int p = 1; p <= 2; ++p) {
        FighterState& f = fighter(p);
        const FighterDefinition& def = *definition(p);
        // Clears everything left from an earlier fight, so life, facing and intro must be set
        // after it.
        f = FighterState{};
        f.life = static_cast<float>(def.lifePoints);
        f.facing = p == 1 ? 1 : -1;
        const int intro = moves(p).intro();
        // A fighter without an intro move still waits out the default 25 steps, with moveIndex
        // left as the reset made it.
        f.introFrames = static_cast<std::int16_t>(intro >= 0 ? moves(p).at(intro).totalFrames() : kDefaultIntroFrames);
        if (intro >= 0) f.moveIndex = static_cast<std::int16_t>(intro);
        definition(p)->playerNum = p;
    }
    config.currentRound = 1;
    // Attacks are locked from the start, whereas walking may already be allowed by the round
    // options.
    config.lockInputs = true;
    config.lockMovements = !config.roundOptions.allowMovementStart;
    resetRoundTimer();
    // Both fighters are placed before either start hook runs, so a start hook can rely on both
    // positions.
    hooks_->step->startPlacement(*this, 1);
    hooks_->step->startPlacement(*this, 2);
    hooks_->step->fighterStart(*this, 1);
    hooks_->step->fighterStart(*this, 2);
    events_->gameBegin(definition(1), definition(2), stage_);
    publish();
}

void FightSimulation::step(const std::array<FightInput, 2>& inputs) {
    // Due actions run before this step reads anything. Each one adopts and publishes by itself
    // through between(), so the adopt below picks up what they left.
    if (ownActions_) ownActions_->runStep();
    adopt();
    // After the match the fighters no longer move, but the step count goes on and the queue above
    // still runs, so delayed work after the match still happens.
    if (state_.matchOver) {
        ++state_.step;
        publish();
        return;
    }
    // Switching a computer player on or off takes effect only here, so control does not change
    // hands in the middle of a step.
    state_.aiControl = state_.aiRequested;
    std::array<FightInput, 2> in = inputs;
    // The computer player's decision replaces whatever input was passed in for that side.
    for (int p = 1; p <= 2; ++p)
        if (state_.aiControl[index(p)]) in[index(p)] = FightAi::decide(*this, p, state_.ai[index(p)]);
    events_->inputFrame(in[0], 1);
    events_->inputFrame(in[1], 2);

    // Both updates read the opponent from this copy. Without it player 2 would react to player 1's
    // new position while player 1 saw the old one, and the result would depend on the player
    // number.
    stepStart_ = state_.fighters;
    updateFighter(1, in[0]);
    updateFighter(2, in[1]);
    // Bodies are pushed apart before attacks are judged, so reach is measured on the final
    // positions of the step.
    separateFighters();
    resolveAttacks();
    updateClock();
    // The round is announced on the first step where neither fighter is in its intro; the longer
    // intro decides.
    if (!state_.roundCast && fighter(1).action != FighterAction::Intro && fighter(2).action != FighterAction::Intro)
        castNewRound();
    ++state_.step;
    publish();
}

// --- Reading ---

MoveDefinitionPtr FightSimulation::currentMove(int player) const {
    // Null when no move is running, which a negative moveIndex marks throughout the state.
    const FighterState& f = fighter(player);
    return f.moveIndex >= 0 ? moves(player).ptr(f.moveIndex) : nullptr;
}

FighterPose FightSimulation::pose(int player) const {
    const FighterState& f = fighter(player);
    FighterPose pose;
    pose.action = f.action;
    pose.basicMove = f.basicMove;
    pose.facing = f.facing;
    pose.x = f.x;
    pose.y = f.y;
    // Move name and frames keep the pose's defaults when no move is running.
    if (f.moveIndex >= 0) {
        const MoveDefinition& m = moves(player).at(f.moveIndex);
        pose.moveName = m.moveName;
        pose.moveFrame = f.moveFrame;
        pose.moveFrames = m.totalFrames();
    }
    return pose;
}

float FightSimulation::lifeFraction(int player) const {
    const int full = definition(player)->lifePoints;
    // A fighter defined with no life points reads as 0 rather than dividing by zero.
    return full > 0 ? fighter(player).life / static_cast<float>(full) : 0.f;
}

std::size_t FightSimulation::memoryBytes() const {
    // The two tables are members, so their own size is already inside sizeof(*this) and is taken
    // off again.
    return sizeof(*this) + tables_[0].memoryBytes() + tables_[1].memoryBytes() - 2 * sizeof(FightMoveTable) +
           (ownActions_ ? sizeof(FightActionQueue) : 0);
}

// --- Primitives ---

void FightSimulation::setLifePoints(int player, float life) {
    // Life is stored as given, without clamping, so limits are up to the caller. The gauge setter
    // below does clamp.
    fighter(player).life = life;
    events_->lifeChange(life, definition(player));
}

void FightSimulation::setGaugePoints(int player, float gauge) {
    const float full = static_cast<float>(definition(player)->maxGaugePoints);
    fighter(player).gauge = std::clamp(gauge, 0.f, full);
}

void FightSimulation::addGauge(int player, float percent) {
    const float full = static_cast<float>(definition(player)->maxGaugePoints);
    // The percentage is of the fighter's maximum: 25 on a maximum of 200 adds 50. Negative values
    // spend gauge, and the setter keeps the result between 0 and the maximum.
    setGaugePoints(player, fighter(player).gauge + percent / 100.f * full);
}

void FightSimulation::setPosition(int player, float x, float y) {
    FighterState& f = fighter(player);
    f.x = x;
    f.y = y;
    // Speed is cleared too, otherwise a fighter moved during a jump or push-back would drift on
    // from the new place.
    f.vx = f.vy = 0.f;
}

void FightSimulation::resetRoundTimer() {
    // Only refills the clock and leaves it stopped; updateClock() does nothing until timerRunning
    // is set again.
    state_.roundTimer = config_->roundOptions.timer;
    state_.timerRunning = false;
    state_.timeOver = false;
}

void FightSimulation::raiseAlert(const std::string& text, int player) {
    // Any number other than 1 or 2 means the alert belongs to no player; the knock-out alert
    // passes 0 for this.
    events_->newAlert(text, player == 1 || player == 2 ? definition(player) : nullptr);
}

void FightSimulation::schedule(double seconds, std::function<void()> action, std::string name) {
    actions_->schedule(seconds,
                       [this, alive = alive_, action = std::move(action)] {
                           // The flag is read before this is touched, because the fight may be
                           // gone by then. between() lets the action see the latest bound state
                           // and publishes what it changed.
                           if (*alive) between(action);
                       },
                       std::move(name));
}

void FightSimulation::stopMove(int player) {
    FighterState& f = fighter(player);
    // Only an attack or outro falls back to idle. Other states, such as stun or a knock-down, keep
    // running and merely lose their move.
    if (f.action == FighterAction::Attacking || f.action == FighterAction::Outro) toIdle(player);
    f.moveIndex = -1;
    f.moveFrame = 0;
}

void FightSimulation::playBasicMove(int player, BasicMoveKind kind) {
    FighterState& f = fighter(player);
    f.moveIndex = -1;
    f.moveFrame = 0;
    // Puts the fighter on the ground at rest, so a pose chosen during a jump does not go on
    // falling.
    f.y = 0.f;
    f.vx = f.vy = 0.f;
    f.action = kind == BasicMoveKind::Crouching ? FighterAction::Crouching : FighterAction::Idle;
    setBasic(player, kind);
}

void FightSimulation::standUp(int player) {
    FighterState& f = fighter(player);
    f.action = FighterAction::GettingUp;
    // downFrames serves both lying and rising; here it is refilled for the second phase, which
    // updateFighter() counts down.
    f.downFrames = kGetUpFrames;
    setBasic(player, BasicMoveKind::GetUp);
}

void FightSimulation::clearCombat(int player) {
    FighterState& f = fighter(player);
    f.stunFrames = 0;
    f.comboHits = 0;
    f.juggleHits = 0;
    f.blockFrames = 0;
    f.potentialBlock = false;
    f.dead = false;
    // Stun, knock-out and intro end here because the counters that would end them were just
    // cleared or no longer matter. A knock-down or a running attack is left to finish.
    if (f.action == FighterAction::HitStun || f.action == FighterAction::BlockStun ||
        f.action == FighterAction::KnockedOut || f.action == FighterAction::Intro)
        toIdle(player);
}

bool FightSimulation::performMove(int player, const MoveDefinitionPtr& move, bool overrideCurrent, bool forceGrounded) {
    FighterState& f = fighter(player);
    // A dead fighter refuses a move even with overrideCurrent, which only skips the test for being
    // free.
    if (!move || f.dead) return false;
    if (!overrideCurrent && !f.isFree()) return false;
    if (forceGrounded) {
        f.y = 0.f;
        f.vy = 0.f;
    }
    // A move missing from the fighter's table is added first, because the state refers to moves by
    // index.
    startMove(player, tables_[index(player)].indexOrAdd(move));
    return true;
}

// --- Round flow ---

bool FightSimulation::applyDamage(int player, float damage, bool doesntKill) {
    // The overload with doesntKill goes through the damageEntry hook, and the shorter one straight
    // to damageApplication. Both return whether the fighter is now out, which apply() stores as
    // dead.
    return hooks_->damage->damageEntry(*this, player, damage, doesntKill);
}

bool FightSimulation::applyDamage(int player, float damage) {
    return hooks_->damage->damageApplication(*this, player, damage);
}

void FightSimulation::gainGauge(int player, float percent) { hooks_->damage->gaugeGain(*this, player, percent); }

void FightSimulation::endRound(int player) {
    // The player passed in is the loser. A delayed call that arrives after the match has ended
    // must not award another round.
    if (state_.matchOver) return;
    config_->lockInputs = true;
    config_->lockMovements = true;
    // While either fighter is in the air the round cannot close; the call puts itself back in the
    // queue and tries again two fight seconds later, with inputs locked meanwhile.
    if (!fighter(1).grounded() || !fighter(2).grounded()) {
        schedule(2.0, [this, player] { endRound(player); }, "EndRound");
        return;
    }
    stopMove(1);
    stopMove(2);
    FighterState& winner = fighter(other(player));
    winner.roundsWon += 1;
    events_->roundEnd(definition(other(player)), definition(player));
    // Integer division makes this a majority: with 3 rounds, 3 / 2 = 1, so two wins take the
    // match; with 5 it takes three.
    const bool matchWon =
        static_cast<float>(winner.roundsWon) > static_cast<float>(config_->roundOptions.totalRounds / 2);
    hooks_->round->roundEnd(*this, player, matchWon);
}

void FightSimulation::newRound(int player) { hooks_->round->newRound(*this, player); }

void FightSimulation::startNewRound(int player) {
    state_.fightStarted = false;
    // Lets the first-hit alert fire once more in the new round.
    state_.firstHitDone = false;
    hooks_->round->startNewRound(*this, player);
}

void FightSimulation::resetData(int player, bool resetLife) { hooks_->round->reset(*this, player, resetLife); }

void FightSimulation::castNewRound() {
    // Repeats the test made in step() because the method can be called from elsewhere, and marks
    // the round as cast before the hook runs so that a nested call returns at once.
    if (state_.roundCast || fighter(1).action == FighterAction::Intro || fighter(2).action == FighterAction::Intro)
        return;
    state_.roundCast = true;
    hooks_->round->roundCast(*this);
}

void FightSimulation::startFight() {
    state_.fightStarted = true;
    hooks_->round->fightStart(*this);
}

void FightSimulation::endMatch(int player) {
    // Here too the player is the loser. The flag is set before the event and the hook, so a second
    // call, even from inside them, changes nothing.
    if (state_.matchOver) return;
    state_.matchOver = true;
    state_.winner = static_cast<std::int8_t>(other(player));
    pauseRoundTimer();
    events_->gameEnd(definition(other(player)), definition(player));
    hooks_->round->matchEnd(*this, player);
}

void FightSimulation::returnTimeScale(int player) { hooks_->round->returnTimeScale(*this, player); }

void FightSimulation::playOutro(int player, const MoveDefinitionPtr& move) {
    FighterState& f = fighter(player);
    f.action = FighterAction::Outro;
    // Without a move the fighter still enters the outro state, only with no frames to play.
    f.moveIndex = move ? static_cast<std::int16_t>(tables_[index(player)].indexOrAdd(move)) : std::int16_t{-1};
    f.moveFrame = 0;
    f.moveHasHit = false;
    f.stunFrames = 0;
    f.vx = 0.f;
    f.outroPlayed = true;
}

// For work done outside the stepping code: adopting first keeps it from acting on stale state, and
// publishing afterwards keeps the next adopt from overwriting its changes.
void FightSimulation::between(const std::function<void()>& work) {
    adopt();
    work();
    publish();
}

void FightSimulation::adopt() {
    if (binding_) binding_->adopt(*this);
}

void FightSimulation::publish() {
    if (binding_) binding_->publish(*this);
}

// --- The step ---

void FightSimulation::updateFighter(int player, const FightInput& input) {
    FighterState& f = fighter(player);
    const FighterState& o = stepStart_[index(other(player))];
    const bool canTurn = f.grounded() && !f.dead &&
                         (f.isFree() || f.action == FighterAction::Intro || f.action == FighterAction::GettingUp);
    // At exactly the same x the fighter keeps its facing, so two overlapping fighters do not flip
    // back and forth.
    if (canTurn && o.x != f.x) {
        const std::int8_t want = o.x > f.x ? 1 : -1;
        if (want != f.facing) {
            f.facing = want;
            f.swapped = true;
        }
    }
    // Runs before the switch, so an action changed by the hook is already handled in this step.
    hooks_->step->fightStep(*this, player);

    switch (f.action) {
    case FighterAction::KnockedOut:
        break;
    case FighterAction::Intro:
        // The last intro step goes idle without advancing the frame, as toIdle() has just cleared
        // the move.
        if (--f.introFrames <= 0) toIdle(player);
        else if (f.moveIndex >= 0) ++f.moveFrame;
        break;
    case FighterAction::Outro:
        // Stops on the last frame and holds it: a 40-frame outro stays at frame 39 until something
        // else changes the action.
        if (f.moveIndex >= 0 && f.moveFrame + 1 < moves(player).at(f.moveIndex).totalFrames()) ++f.moveFrame;
        break;
    case FighterAction::HitStun:
    case FighterAction::BlockStun:
        if (--f.stunFrames <= 0) toIdle(player);
        break;
    case FighterAction::KnockedDown:
        // Time on the ground starts after landing, so a high launch does not use up the
        // knock-down.
        if (f.grounded() && --f.downFrames <= 0) standUp(player);
        break;
    case FighterAction::GettingUp:
        if (--f.downFrames <= 0) {
            f.comboHits = 0;
            toIdle(player);
        }
        break;
    case FighterAction::Attacking:
        advanceMove(player, input);
        break;
    default:
        controlFree(player, input);
        break;
    }
    applyPhysics(player);
    f.lastHeld = input.held;
}

void FightSimulation::controlFree(int player, const FightInput& in) {
    FighterState& f = fighter(player);
    const FighterDefinition& def = *definition(player);
    const FightConfig& config = *config_;
    // A combo lasts until the fighter gets to act: a hit on the step its stun ran out still counts.
    f.comboHits = 0;

    if (!config.lockInputs && in.pressed) {
        // Buttons are tried in ascending order and the first one with a usable move wins. One
        // without a matching move, or with too little gauge, falls through to the next.
        for (int b = 1; b <= kLastMoveButton; ++b) {
            const auto button = static_cast<FightButton>(b);
            if (!in.isPressed(button)) continue;
            events_->buttonPress(button, definition(player));
            const int move = moves(player).find(button, stanceOf(f, in), directionOf(f, in));
            if (move < 0) continue;
            const MoveDefinition& m = moves(player).at(move);
            // The cost is a percentage of the maximum: 50 on a maximum of 200 needs 100. The small
            // tolerance lets a gauge filled by float additions still pay an exact cost.
            if (f.gauge + 1e-3f < m.gaugeCost / 100.f * static_cast<float>(def.maxGaugePoints)) continue;
            startMove(player, move);
            return;
        }
    }
    if (!f.grounded()) return;  // a jump follows its arc

    const MoveInput::Direction dir = directionOf(f, in);
    const bool back = dir == MoveInput::Direction::Back;
    f.potentialBlock = back && threatened(player);
    // Counts the steps back has been held, threatened or not, and judge() reads it for parries. A
    // hit on the first or second step of holding back can parry, while from the third it is an
    // ordinary block. Letting go resets it, and the cap keeps the 16-bit counter from overflowing.
    f.blockFrames = back ? static_cast<std::int16_t>(std::min(f.blockFrames + 1, 1000)) : std::int16_t{0};
    f.subState = 0;
    // Moves were handled above, so with only movement locked a fighter can still attack but cannot
    // walk, jump, crouch or block.
    if (config.lockMovements) {
        f.vx = 0.f;
        f.action = FighterAction::Idle;
        setBasic(player, BasicMoveKind::Idle);
        return;
    }
    if (in.vertical > 0) {
        f.action = FighterAction::Jumping;
        f.vy = def.jumpSpeed;
        const float relative = static_cast<float>(in.horizontal * f.facing);
        f.vx = relative > 0 ? f.facing * def.jumpForwardSpeed : relative < 0 ? -f.facing * def.jumpForwardSpeed : 0.f;
        f.y = 0.001f;  // off the ground from this step on
        f.juggleHits = 0;
        // Set just before the jump pose so that listeners get a take-off event, since setBasic()
        // reports each change.
        setBasic(player, BasicMoveKind::TakeOff);
        setBasic(player, relative > 0 ? BasicMoveKind::JumpForward
                         : relative < 0 ? BasicMoveKind::JumpBack
                                        : BasicMoveKind::JumpStraight);
    } else if (f.potentialBlock) {
        f.action = FighterAction::Blocking;
        f.vx = 0.f;
        setBasic(player, in.vertical < 0 ? BasicMoveKind::BlockingCrouchingPose : BasicMoveKind::BlockingUpPose);
    } else if (in.vertical < 0) {
        f.action = FighterAction::Crouching;
        f.vx = 0.f;
        setBasic(player, BasicMoveKind::Crouching);
    } else if (dir == MoveInput::Direction::Forward) {
        f.action = FighterAction::Walking;
        f.vx = f.facing * def.walkSpeed;
        f.subState = 1;
        setBasic(player, BasicMoveKind::MoveForward);
    } else if (back) {
        f.action = FighterAction::Walking;
        f.vx = -f.facing * def.backSpeed;
        setBasic(player, BasicMoveKind::MoveBack);
    } else {
        f.action = FighterAction::Idle;
        f.vx = 0.f;
        setBasic(player, BasicMoveKind::Idle);
    }
}

void FightSimulation::advanceMove(int player, const FightInput& input) {
    FighterState& f = fighter(player);
    if (f.moveIndex < 0) {
        toIdle(player);
        return;
    }
    const MoveDefinition& m = moves(player).at(f.moveIndex);
    // A guard held down stays on its last active step until the button is let go.
    const bool guardHeld = m.guard && input.isHeld(m.input.button) && m.activeFrames > 0 &&
                           f.moveFrame == m.startUpFrames + m.activeFrames - 1;
    // With 3 start-up and 5 active frames the guard waits on frame 3 + 5 - 1 = 7, where it still
    // counts as active for blocks().
    if (guardHeld) return;
    ++f.moveFrame;
    if (m.particleEffect.castingFrame == f.moveFrame)
        events_->particleEffect(moves(player).ptr(f.moveIndex), definition(player), m.particleEffect);
    if (m.bodyVisibility.castingFrame == f.moveFrame)
        events_->bodyVisibilityChange(moves(player).ptr(f.moveIndex), definition(player), m.bodyVisibility,
                                      hitBoxFor(player, m));
    // An airborne fighter whose move runs out goes on falling, because toIdle() chooses the
    // jumping action above the ground.
    if (f.moveFrame >= m.totalFrames()) toIdle(player);
}

void FightSimulation::applyPhysics(int player) {
    FighterState& f = fighter(player);
    const float dt = kStepSeconds;
    // The upward speed is tested as well, so a fighter given lift while still at height 0 leaves
    // the ground.
    if (f.y > 0.f || f.vy > 0.f) {
        f.vy -= kGravity * dt;
        f.y += f.vy * dt;
        f.x += f.vx * dt;
        if (f.y <= 0.f) {
            f.y = 0.f;
            f.vy = 0.f;
            f.juggleHits = 0;
            // Landing cuts an air attack short even if frames are left. toIdle() sets the idle
            // pose first, and the landing pose then replaces it.
            if (f.action == FighterAction::Jumping || f.action == FighterAction::Attacking) {
                f.vx = 0.f;
                toIdle(player);
                setBasic(player, BasicMoveKind::Landing);
            } else if (f.action == FighterAction::KnockedDown || f.action == FighterAction::KnockedOut) {
                f.vx *= 0.5f;
            }
        }
    } else {
        f.x += f.vx * dt;
        // Walking sets its speed afresh, so only slides fade: 2 m/s becomes 1.7, then 1.445 on the
        // following steps.
        if (f.action != FighterAction::Walking) f.vx *= kSlideFriction;
    }
    const float left = stage_ ? stage_->leftBoundary : -15.f;
    const float right = stage_ ? stage_->rightBoundary : 15.f;
    if (f.x < left || f.x > right) {
        f.x = std::clamp(f.x, left, right);
        f.vx = 0.f;
    }
}

void FightSimulation::separateFighters() {
    FighterState& a = fighter(1);
    FighterState& b = fighter(2);
    // One fighter high enough is enough to skip the push, which is what lets a jump change sides.
    if (a.y > kJumpOverHeight || b.y > kJumpOverHeight) return;
    const float gap = std::fabs(a.x - b.x);
    if (gap >= kMinDistance) return;
    const float left = stage_ ? stage_->leftBoundary : -15.f;
    const float right = stage_ ? stage_->rightBoundary : 15.f;
    // Push along the line from a to b; a tie goes by facing so it never depends on rounding.
    const float dir = a.x < b.x ? 1.f : a.x > b.x ? -1.f : static_cast<float>(a.facing);
    // Each takes half of the overlap: at 0 and 0.4 the gap is 0.4, the push 0.2, and they end at
    // -0.2 and 0.6.
    const float push = (kMinDistance - gap) * 0.5f;
    a.x = std::clamp(a.x - dir * push, left, right);
    b.x = std::clamp(b.x + dir * push, left, right);
    // Against a wall the free one takes the whole push.
    const float still = kMinDistance - std::fabs(a.x - b.x);
    // At a left wall of -15 with the other at -14.6, the half push leaves a gap of 0.6, and the
    // remaining 0.2 moves the free fighter to -14.2.
    if (still > 1e-4f) {
        if (a.x <= left || a.x >= right) b.x = std::clamp(b.x + dir * still, left, right);
        else a.x = std::clamp(a.x - dir * still, left, right);
    }
}

bool FightSimulation::threatened(int player) const {
    const int o = other(player);
    const FighterState& op = stepStart_[index(o)];
    if (op.action != FighterAction::Attacking || op.moveIndex < 0) return false;
    const MoveDefinition& m = moves(o).at(op.moveIndex);
    // Start-up and active frames threaten, recovery does not, so back turns into walking again
    // once the attack has passed.
    if (op.moveFrame >= m.startUpFrames + m.activeFrames || m.damage <= 0.f) return false;
    return std::fabs(op.x - fighter(player).x) <= m.reach + kThreatMargin;
}

bool FightSimulation::blocks(int defender, const MoveDefinition& move) const {
    const FighterState& d = fighter(defender);
    if (d.action == FighterAction::Attacking && d.moveIndex >= 0) {
        const MoveDefinition& own = moves(defender).at(d.moveIndex);
        // An active guard move stops an attack of any height; outside its active frames it
        // protects nothing.
        return own.guard && own.isActiveAt(d.moveFrame);
    }
    if (d.action != FighterAction::Blocking || !d.grounded()) return false;
    const bool crouching = d.basicMove == BasicMoveKind::BlockingCrouchingPose;
    switch (move.height) {
    // Low attacks need the crouching guard and overheads the standing one; other heights are
    // stopped by both.
    case MoveDefinition::HitHeight::Low: return crouching;
    case MoveDefinition::HitHeight::Overhead: return !crouching;
    default: return true;
    }
}

HitBox FightSimulation::hitBoxFor(int attacker, const MoveDefinition& move) const {
    const FighterState& a = fighter(attacker);
    const FighterState& d = fighter(other(attacker));
    HitBox box;
    switch (move.height) {
    case MoveDefinition::HitHeight::High:
    case MoveDefinition::HitHeight::Overhead: box.bodyPart = HitBox::BodyPart::Head; box.y = d.y + 1.6f; break;
    case MoveDefinition::HitHeight::Low: box.bodyPart = HitBox::BodyPart::Legs; box.y = d.y + 0.4f; break;
    default: box.bodyPart = HitBox::BodyPart::Chest; box.y = d.y + 1.1f; break;
    }
    // The contact point lies 0.3 from the defender on the attacker's side, and its height follows
    // the defender into the air.
    box.x = d.x - static_cast<float>(a.facing) * 0.3f;
    return box;
}

// Both attacks of a step are judged against the same picture of it before either lands, so
// neither side's hit cancels the other's: a trade hits both, whichever player number they have.
void FightSimulation::resolveAttacks() {
    // Judged as a pair before applying, since landHit() clears the defender's move and would erase
    // a return strike that was active on the same step.
    const std::array<Strike, 2> strikes{judge(1), judge(2)};
    resolving_ = true;
    // Remembers whether the round was already decided, so damage from the second strike of a trade
    // is not treated as coming after a knock-out by the first.
    outBeforeHits_ = fighter(1).life <= 0.f || fighter(2).life <= 0.f;
    knockedOut_ = {false, false};
    for (const Strike& strike : strikes)
        if (strike.result != Strike::Result::None) apply(strike);
    resolving_ = false;
    // Must follow the reset of resolving_, because hooks called from here may ask for a knock-out,
    // which would otherwise only be noted and not carried out.
    settleKnockOuts();
}

FightSimulation::Strike FightSimulation::judge(int player) const {
    const FighterState& a = fighter(player);
    // moveHasHit limits a move to one contact, blocked or not, although it stays active for
    // several frames.
    if (a.action != FighterAction::Attacking || a.moveIndex < 0 || a.moveHasHit || a.dead) return {};
    const MoveDefinition& m = moves(player).at(a.moveIndex);
    if (!m.isActiveAt(a.moveFrame) || m.damage <= 0.f || !m.dealsOwnDamage()) return {};
    const int d = other(player);
    const FighterState& def = fighter(d);
    const float dx = def.x - a.x;
    // The target must be within reach and on the side the attacker faces; at equal x the side is
    // not tested.
    if (std::fabs(dx) > m.reach || (dx != 0.f && (dx > 0.f ? 1 : -1) != a.facing)) return {};
    if (def.dead || def.action == FighterAction::Intro || def.action == FighterAction::Outro ||
        def.action == FighterAction::GettingUp)
        return {};
    // Down on the ground nobody is hit; in the air only until the juggle limit.
    if (def.grounded() ? def.action == FighterAction::KnockedDown : def.juggleHits >= kJuggleLimit) return {};
    const bool defenderLow = def.grounded() && (def.action == FighterAction::Crouching ||
                                                def.basicMove == BasicMoveKind::BlockingCrouchingPose);
    if (m.height == MoveDefinition::HitHeight::High && defenderLow) return {};  // passes overhead

    Strike strike;
    strike.attacker = player;
    // The index is kept in the strike because the attacker's own moveIndex may be cleared by the
    // other strike before this one is applied.
    strike.move = a.moveIndex;
    if (blocks(d, m)) {
        const bool parry = def.action == FighterAction::Blocking && def.blockFrames <= kParryWindow;
        strike.result = parry ? Strike::Result::Parry : Strike::Result::Block;
        return strike;
    }
    strike.result = Strike::Result::Hit;
    // Hitting an attacker still in its start-up frames is a counter, which raises an alert and
    // lengthens the stun.
    strike.counter = def.action == FighterAction::Attacking && def.moveIndex >= 0 &&
                     def.moveFrame < moves(d).at(def.moveIndex).startUpFrames;
    return strike;
}

void FightSimulation::apply(const Strike& strike) {
    const int player = strike.attacker;
    const int d = other(player);
    FighterState& a = fighter(player);
    FighterState& def = fighter(d);
    const MoveDefinitionPtr& move = moves(player).ptr(strike.move);
    const MoveDefinition& m = *move;
    const HitBox box = hitBoxFor(player, m);
    a.moveHasHit = true;

    if (strike.result == Strike::Result::Parry) {
        events_->parry(box, move, definition(d));
        raiseAlert(config_->selectedLanguage.parry, d);
        // A parry frees the defender at once and holds the attacker for 12 steps, with no damage
        // and no gauge gained.
        toIdle(d);
        a.action = FighterAction::BlockStun;
        a.stunFrames = kParryStunFrames;
        a.moveIndex = -1;
        a.moveFrame = 0;
        return;
    }
    if (strike.result == Strike::Result::Block) {
        // A guard move takes the hit and keeps guarding; a held-back guard is stunned.
        if (def.action != FighterAction::Attacking) {
            def.action = FighterAction::BlockStun;
            def.stunFrames = static_cast<std::int16_t>(m.blockStunFrames);
        }
        def.vx = static_cast<float>(a.facing) * m.pushBack * 4.f;
        setBasic(d, m.height == MoveDefinition::HitHeight::Low ? BasicMoveKind::BlockingLowHit
                                                                 : BasicMoveKind::BlockingHighHit);
        events_->block(box, move, definition(d));
        gainGauge(player, m.gaugeGain * 0.5f);
        if (m.chipDamage > 0.f) def.dead = applyDamage(d, m.chipDamage);
        // Chip damage can finish a fighter; landHit() then turns the block into a knock-out fall.
        if (def.dead) landHit(player, m, false);
        return;
    }
    gainGauge(player, m.gaugeGain);
    events_->hit(box, move, definition(player));
    if (!state_.firstHitDone) {
        state_.firstHitDone = true;
        raiseAlert(config_->selectedLanguage.firstHit, player);
    }
    if (strike.counter) raiseAlert(config_->selectedLanguage.counterHit, player);
    // Scaled by the hits before this one, hence before the increment: a 100-damage move does 100,
    // then 90, then 80 within one combo.
    const float damage = m.damage * comboScale(def.comboHits);
    def.comboHits += 1;
    if (def.comboHits >= 2) raiseAlert(config_->selectedLanguage.combo, player);
    // Damage comes before landHit(), which picks the knock-out fall or a normal reaction from this
    // flag.
    def.dead = applyDamage(d, damage, false);
    landHit(player, m, strike.counter);
}

void FightSimulation::landHit(int attacker, const MoveDefinition& m, bool counter) {
    const int d = other(attacker);
    FighterState& def = fighter(d);
    const FighterState& a = fighter(attacker);
    const bool airborne = !def.grounded();
    def.moveIndex = -1;
    def.moveFrame = 0;
    def.potentialBlock = false;
    def.blockFrames = 0;
    const float away = static_cast<float>(a.facing);
    auto lift = [&def](float speed) {
        // Keeps the greater upward speed, so a weak hit does not slow a rising fighter, and leaves
        // the ground by a hair so that applyPhysics() takes its airborne branch.
        def.vy = std::max(def.vy, speed);
        if (def.y <= 0.f) def.y = 0.001f;
    };
    if (def.dead) {
        def.action = FighterAction::KnockedOut;
        def.vx = away * m.pushBack * 6.f;
        if (!airborne) lift(3.f);
        setBasic(d, BasicMoveKind::KnockedOut);
        return;
    }
    if (airborne) {
        // Counts towards the juggle limit tested in judge(); landing in applyPhysics() sets it
        // back to 0.
        def.juggleHits = static_cast<std::int8_t>(def.juggleHits + 1);
        def.vx = away * m.pushBack * 4.f;
        if (def.action == FighterAction::KnockedDown || m.knockDown || m.airKnockDown) {
            // Already falling, or knocked out of the air: it lands in a knock-down.
            def.action = FighterAction::KnockedDown;
            def.downFrames = kKnockDownFrames;
            lift(kJugglePop);
            setBasic(d, BasicMoveKind::FallDown);
        } else {
            def.action = FighterAction::HitStun;
            def.stunFrames = static_cast<std::int16_t>(m.hitStunFrames);
            setBasic(d, BasicMoveKind::GetHitAir);
        }
        return;
    }
    if (m.launcher) {
        def.action = FighterAction::KnockedDown;
        def.downFrames = kKnockDownFrames;
        // The launch itself is the first of the three juggle hits.
        def.juggleHits = 1;
        def.vx = away * m.pushBack * 2.f;
        lift(kLaunchSpeed);
        setBasic(d, BasicMoveKind::GetHitAir);
    } else if (m.knockDown) {
        def.action = FighterAction::KnockedDown;
        def.downFrames = kKnockDownFrames;
        def.juggleHits = kJuggleLimit;  // a plain knock-down is not juggled
        def.vx = away * m.pushBack * 6.f;
        lift(4.f);
        setBasic(d, BasicMoveKind::FallDown);
    } else {
        // Later hits of a combo stun less, so no chain of light hits holds a fighter for ever.
        const int stun = m.hitStunFrames + (counter ? kCounterStunBonus : 0) - kComboStunDecay * (def.comboHits - 1);
        def.action = FighterAction::HitStun;
        def.stunFrames = static_cast<std::int16_t>(std::max(kMinHitStunFrames, stun));
        def.vx = away * m.pushBack * 4.f;
        setBasic(d, m.height == MoveDefinition::HitHeight::Low ? BasicMoveKind::GetHitLow : BasicMoveKind::GetHitHigh);
    }
}

bool FightSimulation::knockOutDecided() const {
    // While strikes are being applied the answer is the one from before them, so both sides of a
    // trade get the same one.
    if (resolving_) return outBeforeHits_;
    return fighter(1).life <= 0.f || fighter(2).life <= 0.f;
}

void FightSimulation::knockOut(int player) {
    // During a trade the knock-out is only noted; acting on it at once would decide the round
    // before the other strike has landed.
    if (resolving_) {
        knockedOut_[index(player)] = true;
        return;
    }
    knockOutAlone(player);
}

void FightSimulation::settleKnockOuts() {
    const bool one = knockedOut_[0], two = knockedOut_[1];
    // Cleared before any hook or event runs, leaving only the local copies to act on.
    knockedOut_ = {false, false};
    if (one && two) {
        // Both out at once: no one won the round, so it goes to the time-over decision, where
        // equal life is a draw.
        pauseRoundTimer();
        if (!config_->roundOptions.allowMovementEnd) {
            config_->lockInputs = true;
            config_->lockMovements = true;
        }
        raiseAlert(config_->selectedLanguage.ko, 0);
        hooks_->round->timeOver(*this);
    } else if (one || two) {
        knockOutAlone(one ? 1 : 2);
    }
}

void FightSimulation::knockOutAlone(int player) {
    const FightRoundSettings& round = config_->roundOptions;
    pauseRoundTimer();
    if (!round.allowMovementEnd) {
        config_->lockInputs = true;
        config_->lockMovements = true;
    }
    raiseAlert(config_->selectedLanguage.ko, 0);
    // Slow motion needs an engine clock to slow down, so a fight run without an engine takes the
    // plain delay.
    const bool slowMotion = round.slowMotionKO && engine::Engine::exists() && round.slowMoSpeed > 0.f;
    if (slowMotion) {
        // The slow motion runs in fight time too, so its end is scheduled stretched by the speed.
        engine::Clock& clock = engine::Engine::current().clock();
        clock.setTimeScale(clock.timeScale() * round.slowMoSpeed);
        // With a timer of 2 and a speed of 0.25 this waits 0.5 fight seconds, which last 2 seconds
        // at the slowed rate. endRound() is not scheduled on this path; returnTimeScale() hands
        // over to the round hook.
        schedule(round.slowMoTimer * round.slowMoSpeed, [this, player] { returnTimeScale(player); }, "ReturnTimeScale");
    } else {
        schedule(round.knockOutDelay, [this, player] { endRound(player); }, "EndRound");
    }
}

void FightSimulation::updateClock() {
    const FightRoundSettings& round = config_->roundOptions;
    if (!state_.timerRunning || !round.hasTimer || round.hasEndlessClock()) return;
    // Float steps leave a sliver behind (a 1 s round would last 51 steps): under half a step is none.
    const float left = state_.roundTimer - kStepSeconds;
    // With steps of 0.02 s, a remainder below 0.01 s is taken as 0.
    state_.roundTimer = left < kStepSeconds * 0.5f ? 0.f : left;
    events_->timerTick(state_.roundTimer);
    // With movement locked the timer can stand at 0 without ending the round; timeOver makes sure
    // the decision is made once.
    if (state_.roundTimer > 0.f || config_->lockMovements || state_.timeOver) return;
    state_.timeOver = true;
    pauseRoundTimer();
    config_->lockInputs = true;
    config_->lockMovements = true;
    events_->timeOver();
    hooks_->round->timeOver(*this);
}

void FightSimulation::startMove(int player, int moveIndex) {
    FighterState& f = fighter(player);
    const MoveDefinitionPtr& move = moves(player).ptr(moveIndex);
    f.action = FighterAction::Attacking;
    f.moveIndex = static_cast<std::int16_t>(moveIndex);
    f.moveFrame = 0;
    f.moveHasHit = false;
    f.subState = 0;
    // On the ground an attack stops the walk, while in the air the jump keeps its sideways speed.
    if (f.grounded()) f.vx = 0.f;
    // The game reads the gauge in its move-cast handler before the move spends it.
    events_->moveCast(move, definition(player));
    // Spending goes straight to addGauge(), past the gauge-gain hook that gainGauge() uses.
    if (move->gaugeCost > 0.f) addGauge(player, -move->gaugeCost);
}

void FightSimulation::toIdle(int player) {
    FighterState& f = fighter(player);
    f.moveIndex = -1;
    f.moveFrame = 0;
    f.stunFrames = 0;
    // In the air idle means falling, kept as Jumping so that the landing code in applyPhysics()
    // recognises it.
    f.action = f.grounded() ? FighterAction::Idle : FighterAction::Jumping;
    setBasic(player, f.grounded() ? BasicMoveKind::Idle : BasicMoveKind::Falling);
}

void FightSimulation::setBasic(int player, BasicMoveKind kind) {
    FighterState& f = fighter(player);
    // Only a change is reported, so holding a direction does not send the same pose on each step.
    if (f.basicMove == kind) return;
    f.basicMove = kind;
    events_->basicMove(kind, definition(player));
}

} // namespace fightkit
