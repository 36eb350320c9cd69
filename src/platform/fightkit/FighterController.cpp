/*
 * Passes a fighter component's calls on to the running fight under its player number. Calls that
 * change the fight go through onFight, which runs them inside the fight's between so that outside
 * copies are adopted before and published after. The reading calls look at the fight directly and
 * fall back to the definition or a default when there is none. Operations can also be found by
 * name, first among the class's own and then in a table shared by all controllers.
 */
#include "platform/fightkit/FighterController.hpp"

#include <map>

#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/fightkit/FightActionQueue.hpp"
#include "platform/fightkit/FightMatch.hpp"
#include "platform/fightkit/FighterAction.hpp"

namespace fightkit {

namespace {
// Built on first use, so operations can be added even during static initialisation. The
// transparent comparator lets findOperation search by string_view without building a string.
std::map<std::string, engine::OperationEntry, std::less<>>& addedOperations() {
    static std::map<std::string, engine::OperationEntry, std::less<>> table;
    return table;
}
} // namespace

// T is named explicitly at each call because it cannot be deduced from a lambda passed as a
// std::function.
template <class T>
T FighterController::onFight(const char* operation, T fallback, const std::function<T(FightSimulation&)>& work) const {
    FightSimulation* f = fight();
    // The fight maps every number except 2 to the first fighter, so without this range check an
    // unset playerNum of 0 would act on player 1.
    if (!f || playerNum < 1 || playerNum > 2) {
        engine::Log::warning(std::string("FighterController.") + operation + ": no fight is running for this fighter");
        return fallback;
    }
    T result = fallback;
    f->between([&] { result = work(*f); });
    return result;
}

// The match is held weakly, so a controller does not keep it alive. The lock ends on return: fetch
// the pointer anew for each use instead of storing it.
FightSimulation* FighterController::fight() const {
    const auto match = match_.lock();
    return match ? match->fight() : nullptr;
}

bool FighterController::ApplyDamage(float damage, bool doesntKill) {
    const int p = playerNum;
    return onFight<bool>("ApplyDamage", false, [&](FightSimulation& f) {
        const bool out = f.applyDamage(p, damage, doesntKill);
        // Written inside the same between call, so the publish that follows already carries the
        // new flag. The one-argument overload leaves `dead` to the simulation.
        f.fighter(p).dead = out;
        return out;
    });
}

bool FighterController::ApplyDamage(float damage) {
    const int p = playerNum;
    return onFight<bool>("ApplyDamage", false, [&](FightSimulation& f) { return f.applyDamage(p, damage); });
}

void FighterController::EndRound() {
    const int p = playerNum;
    // The bool only gives onFight something to return; the result is dropped here and in the other
    // void operations.
    onFight<bool>("EndRound", false, [&](FightSimulation& f) {
        f.endRound(p);
        return true;
    });
}

void FighterController::NewRound() {
    const int p = playerNum;
    onFight<bool>("NewRound", false, [&](FightSimulation& f) {
        f.newRound(p);
        return true;
    });
}

void FighterController::StartNewRound() {
    const int p = playerNum;
    onFight<bool>("StartNewRound", false, [&](FightSimulation& f) {
        f.startNewRound(p);
        return true;
    });
}

void FighterController::ResetData(bool resetLife) {
    const int p = playerNum;
    onFight<bool>("ResetData", false, [&](FightSimulation& f) {
        f.resetData(p, resetLife);
        return true;
    });
}

void FighterController::EndMatch() {
    const int p = playerNum;
    onFight<bool>("EndMatch", false, [&](FightSimulation& f) {
        f.endMatch(p);
        return true;
    });
}

void FighterController::ReturnTimeScale() {
    const int p = playerNum;
    onFight<bool>("ReturnTimeScale", false, [&](FightSimulation& f) {
        f.returnTimeScale(p);
        return true;
    });
}

void FighterController::PlayOutro(const MoveDefinitionPtr& move) {
    const int p = playerNum;
    onFight<bool>("PlayOutro", false, [&](FightSimulation& f) {
        f.playOutro(p, move);
        return true;
    });
}

void FighterController::PlayBasicMove(BasicMoveKind kind) {
    const int p = playerNum;
    onFight<bool>("PlayBasicMove", false, [&](FightSimulation& f) {
        f.playBasicMove(p, kind);
        return true;
    });
}

bool FighterController::PerformMove(const MoveDefinitionPtr& move, bool overrideCurrentMove, bool forceGrounded,
                                    bool warning) {
    const int p = playerNum;
    const bool done = onFight<bool>("PerformMove", false, [&](FightSimulation& f) {
        return f.performMove(p, move, overrideCurrentMove, forceGrounded);
    });
    // Reached both when the fight refuses the move and when no fight is running; in the latter
    // case onFight has already logged its own warning.
    if (!done && warning)
        engine::Log::warning("FighterController.PerformMove: " + (move ? move->moveName : std::string("(no move)")) +
                             " was not performed");
    return done;
}

void FighterController::KillCurrentMove() {
    const int p = playerNum;
    onFight<bool>("KillCurrentMove", false, [&](FightSimulation& f) {
        f.stopMove(p);
        return true;
    });
}

bool FighterController::IsGrounded() const {
    const FightSimulation* f = fight();
    // Without a fight the fighter counts as grounded.
    return !f || f->fighter(playerNum).grounded();
}

float FighterController::currentLifePoints() const {
    const FightSimulation* f = fight();
    // The fight's value wins while one is running; otherwise the definition's copy is used, or 0
    // without a definition.
    return f ? f->fighter(playerNum).life : (myDefinition ? myDefinition->currentLifePoints : 0.f);
}

float FighterController::currentGaugePoints() const {
    const FightSimulation* f = fight();
    return f ? f->fighter(playerNum).gauge : (myDefinition ? myDefinition->currentGaugePoints : 0.f);
}

FighterPose FighterController::pose() const {
    const FightSimulation* f = fight();
    return f ? f->pose(playerNum) : FighterPose{};
}

void FighterController::AddOperation(const std::string& name, std::function<void(FighterController&)> operation) {
    // Adding a name again replaces the earlier operation for all controllers.
    addedOperations()[name] = engine::OperationEntry{
        engine::ArgKind::None,
        [operation = std::move(operation)](engine::Component& c, const engine::Arg&) {
            // The cast is unchecked and relies on the entry being run on a FighterController, the
            // class whose findOperation hands it out.
            operation(static_cast<FighterController&>(c));
        }};
}

// Destroys the entries, so pointers that findOperation returned for added operations must not be
// used afterwards.
void FighterController::ClearAddedOperations() { addedOperations().clear(); }

const engine::OperationEntry* FighterController::findOperation(std::string_view name) const {
    // The class's own operations come first, so an added one with the same name is never reached.
    // The qualified call avoids recursing into this override.
    if (const engine::OperationEntry* own = ComponentOf<FighterController>::findOperation(name)) return own;
    const auto& added = addedOperations();
    auto it = added.find(name);
    return it == added.end() ? nullptr : &it->second;
}

// Only operations without arguments are listed; those taking damage, a move or a flag are called
// directly.
void FighterController::declareOperations(engine::Operations<FighterController>& ops) {
    ops.add("EndRound", &FighterController::EndRound);
    ops.add("NewRound", &FighterController::NewRound);
    ops.add("StartNewRound", &FighterController::StartNewRound);
    ops.add("EndMatch", &FighterController::EndMatch);
    ops.add("ReturnTimeScale", &FighterController::ReturnTimeScale);
    ops.add("KillCurrentMove", &FighterController::KillCurrentMove);
}

// Covers each handle field of the class, including the private match link; a new handle field
// belongs here too.
void FighterController::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<FighterController>::remapHandles(remap);
    remap(character);
    remap(opponent);
    remap(opponentController);
    remap(projectiles);
    remap(pla1);
    remap(pla2);
    remap(match_);
}

std::string FighterController::describe() const {
    const FighterPose p = pose();
    // The cast drops the fraction: player 1 at life 73.9, attacking with a move named Jab, gives
    // "player 1 life 73 attacking Jab". Life 0.4 shows as 0.
    return "player " + std::to_string(playerNum) + " life " + std::to_string(static_cast<int>(currentLifePoints())) +
           " " + std::string(fighterActionName(p.action)) + (p.moveName.empty() ? "" : " " + p.moveName);
}

} // namespace fightkit
