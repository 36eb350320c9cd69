#pragma once
// The fight itself: two fighters on a line, stepped once per fight step (0.02 s of fight time)
// from their inputs. Everything that changes lives in FightState; the same seed and the same
// inputs give the same fight. The framework wraps it for the game (FightMatch, FighterController);
// tests and benchmarks run it bare through FightMatchRunner.
//
// Players are numbered 1 and 2 throughout. The round flow runs through the hooks, whose defaults
// are the framework's own rules, and through scheduled actions in fight time.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/fightkit/FightActionQueue.hpp"
#include "platform/fightkit/FightConfig.hpp"
#include "platform/fightkit/FightEventSink.hpp"
#include "platform/fightkit/FightHooks.hpp"
#include "platform/fightkit/FightInput.hpp"
#include "platform/fightkit/FightMoveTable.hpp"
#include "platform/fightkit/FightState.hpp"
#include "platform/fightkit/FighterPose.hpp"

namespace fightkit {

class FightStateBinding;

class FightSimulation {
public:
    struct Setup {
        FightConfig* config = nullptr;  // read for rounds, texts and the live locks
        FighterDefinitionPtr player1;
        FighterDefinitionPtr player2;
        StageDefinitionPtr stage;       // null: the round settings' defaults
        FightActionQueue* actions = nullptr;  // shared queue its owner runs; null: an own one run by step
        const FightHooks* hooks = nullptr;    // null: the framework's defaults
        FightEventSink* events = nullptr;     // null: events go nowhere
        std::uint64_t seed = 1;
        std::array<bool, 2> aiControl{false, true};
    };

    static constexpr float kStepSeconds = 0.02f;

    explicit FightSimulation(const Setup& setup);
    ~FightSimulation();
    FightSimulation(const FightSimulation&) = delete;
    FightSimulation& operator=(const FightSimulation&) = delete;

    // The match start: full life, fighters placed, intros running, then the game-begin event.
    void begin();
    // One fight step from the two players' inputs (an AI-controlled side ignores its input).
    void step(const std::array<FightInput, 2>& inputs);

    // --- Reading ---
    const FightState& state() const { return state_; }
    FightState& state() { return state_; }
    FighterState& fighter(int player) { return state_.fighters[index(player)]; }
    const FighterState& fighter(int player) const { return state_.fighters[index(player)]; }
    const FighterDefinitionPtr& definition(int player) const { return definitions_[index(player)]; }
    const FightMoveTable& moves(int player) const { return tables_[index(player)]; }
    FightConfig& config() { return *config_; }
    const FightConfig& config() const { return *config_; }
    const StageDefinitionPtr& stage() const { return stage_; }
    const FightHooks& hooks() const { return *hooks_; }
    FightEventSink& events() { return *events_; }
    MoveDefinitionPtr currentMove(int player) const;
    FighterPose pose(int player) const;
    float lifeFraction(int player) const;
    float roundTimer() const { return state_.roundTimer; }
    bool matchOver() const { return state_.matchOver; }
    int winner() const { return state_.winner; }
    // Memory a running match holds: the state, the simulation and both move tables.
    std::size_t memoryBytes() const;

    // --- Computer control: a change takes force from the next step ---
    void setAiControl(int player, bool on) { state_.aiRequested[index(player)] = on; }
    bool isAiControlled(int player) const { return state_.aiRequested[index(player)]; }
    void setAiDifficulty(int player, AiDifficulty level) { state_.aiDifficulty[index(player)] = level; }

    // --- Primitives for hooks and the framework ---
    void setLifePoints(int player, float life);  // raises the life-change event
    void setGaugePoints(int player, float gauge);
    void addGauge(int player, float percent);    // capped at the full gauge
    void setPosition(int player, float x, float y);
    void pauseRoundTimer() { state_.timerRunning = false; }
    void startRoundTimer() { state_.timerRunning = true; }
    void resetRoundTimer();
    void setRoundTimer(float seconds) { state_.roundTimer = seconds; }
    void raiseAlert(const std::string& text, int player);  // player 0: no particular fighter
    // Runs the action after that many seconds of fight time, unless this fight is gone by then.
    void schedule(double seconds, std::function<void()> action, std::string name);
    void stopMove(int player);
    void playBasicMove(int player, BasicMoveKind kind);
    void standUp(int player);
    void clearCombat(int player);  // stun, combo and down time cleared; alive again
    // Casts a move; refused (false) while the fighter is busy unless overriding.
    bool performMove(int player, const MoveDefinitionPtr& move, bool overrideCurrent, bool forceGrounded);

    // --- The round flow; each runs through the hooks where the game changes it ---
    bool applyDamage(int player, float damage, bool doesntKill);  // damage entry
    bool applyDamage(int player, float damage);                   // damage application
    // A knock-out already decides the round, so further damage changes nothing. While the hits of
    // a step land it answers for the state before them: both hits of a trade count.
    bool knockOutDecided() const;
    // The fighter's life is gone: the clock stops, input locks and the round end follows. Called
    // by the damage application; the knock-outs of one step are settled together once its hits
    // have landed, so a trade that knocks out both is decided once, as a time-over with equal life.
    void knockOut(int player);
    void gainGauge(int player, float percent);
    void endRound(int player);      // on the side that lost the round
    void newRound(int player);
    void startNewRound(int player);
    void resetData(int player, bool resetLife);
    void castNewRound();
    void resetRoundCast() { state_.roundCast = false; }
    void startFight();
    void endMatch(int player);      // on the side that lost the match
    void returnTimeScale(int player);  // the knock-out slow motion is over
    // The fighter plays that outro move (its own or another's) and holds it: counters reset,
    // `outroPlayed` set. A null move holds the outro pose without a move.
    void playOutro(int player, const MoveDefinitionPtr& move);

    // --- Outside copies of the state ---
    void setBinding(FightStateBinding* binding) { binding_ = binding; }
    // Runs code of the framework or the game that acts on the fight between steps, adopting what
    // was written outside before and publishing after.
    void between(const std::function<void()>& work);

private:
    static std::size_t index(int player) { return player == 2 ? 1 : 0; }
    static int other(int player) { return player == 2 ? 1 : 2; }

    // What one fighter's attack does this step, judged before either attack takes effect.
    struct Strike {
        enum class Result : std::uint8_t { None, Hit, Block, Parry };
        Result result = Result::None;
        int attacker = 0;
        int move = -1;  // into the attacker's move table
        bool counter = false;
    };

    void updateFighter(int player, const FightInput& input);
    void controlFree(int player, const FightInput& input);
    void advanceMove(int player, const FightInput& input);
    void applyPhysics(int player);
    void separateFighters();
    void resolveAttacks();
    Strike judge(int attacker) const;
    void apply(const Strike& strike);
    void landHit(int attacker, const MoveDefinition& move, bool counter);
    void settleKnockOuts();
    void knockOutAlone(int player);
    void updateClock();
    void startMove(int player, int moveIndex);
    void toIdle(int player);
    void setBasic(int player, BasicMoveKind kind);
    bool threatened(int player) const;
    bool blocks(int defender, const MoveDefinition& move) const;
    HitBox hitBoxFor(int attacker, const MoveDefinition& move) const;
    void adopt();
    void publish();

    FightConfig* config_;
    std::array<FighterDefinitionPtr, 2> definitions_;
    std::array<FightMoveTable, 2> tables_;
    StageDefinitionPtr stage_;
    std::unique_ptr<FightActionQueue> ownActions_;
    FightActionQueue* actions_;
    const FightHooks* hooks_;
    FightEventSink* events_;
    FightStateBinding* binding_ = nullptr;
    FightState state_;
    // Each fighter decides its step on the other as it stood when the step began.
    std::array<FighterState, 2> stepStart_{};
    bool resolving_ = false;          // the step's hits are landing
    bool outBeforeHits_ = false;      // a fighter was out before they began
    std::array<bool, 2> knockedOut_{};  // knock-outs of this step, settled after its hits
    std::shared_ptr<bool> alive_;
};

} // namespace fightkit
