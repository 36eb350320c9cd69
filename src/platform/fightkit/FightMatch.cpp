/*
 * Runs one fight and mirrors its state in the fighters' definitions, controllers and objects.
 * prepare builds the simulation and links both controllers to it, begin binds this object to the
 * simulation and starts it, and step drives it until retire. publish writes the fight's values
 * outside and keeps a record of them per side; adopt compares the outside values with that record
 * and takes back only those that differ, so a value changed by other code overrides the fight's,
 * and an untouched one leaves the fight alone.
 */
#include "platform/fightkit/FightMatch.hpp"

#include <cmath>

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"

namespace fightkit {

void FightMatch::prepare(const FightSimulation::Setup& setup, engine::Handle<FighterController> player1,
                         engine::Handle<FighterController> player2) {
    FightSimulation::Setup s = setup;
    // Replaces whatever sink the caller put in the setup. forwarder_ is declared before fight_, so
    // it is destroyed after the simulation that points to it.
    s.events = &forwarder_;
    fight_ = std::make_unique<FightSimulation>(s);
    retired_ = false;
    controllers_ = {player1, player2};
    // Both controllers must be alive here, and fight_ must already exist because the definitions
    // come from it.
    for (int p = 1; p <= 2; ++p) {
        auto& c = controllers_[p == 2 ? 1 : 0];
        auto& o = controllers_[p == 2 ? 0 : 1];
        c->match_ = selfAs<FightMatch>();
        c->playerNum = p;
        c->myDefinition = fight_->definition(p);
        c->opponentDefinition = fight_->definition(p == 2 ? 1 : 2);
        c->opponent = o->objectHandle();
        c->opponentController = o;
    }
}

void FightMatch::begin() {
    if (!fight_) return;
    // Bound before the start, so the simulation has its outside copies from its first action.
    fight_->setBinding(this);
    fight_->begin();
}

void FightMatch::step(const std::array<FightInput, 2>& inputs) {
    if (running()) fight_->step(inputs);
}

void FightMatch::retire() {
    // Only flags and unbinds: fight_ stays allocated, so a call made from inside a step does not
    // free the simulation that is still executing.
    retired_ = true;
    if (fight_) fight_->setBinding(nullptr);
}

void FightMatch::adopt(FightSimulation& fight) {
    for (int p = 1; p <= 2; ++p) {
        const std::size_t i = p == 2 ? 1 : 0;
        FighterState& f = fight.fighter(p);
        const Published& was = published_[i];
        const FighterDefinition& def = *fight.definition(p);
        // Example: 1000 was published and the definition now says 800, so the fight takes 800; had
        // it still said 1000, f.life would stay as it is.
        if (def.currentLifePoints != was.life) f.life = def.currentLifePoints;
        if (def.currentGaugePoints != was.gauge) f.gauge = def.currentGaugePoints;
        const auto c = controllers_[i].lock();
        // Life and gauge live in the definition and are already taken; a lost controller skips
        // only the rest of its side.
        if (!c) continue;
        if (c->isDead != was.dead) f.dead = c->isDead;
        if (c->isSwaped != was.swapped) f.swapped = c->isSwaped;
        if (c->outroPlayed != was.outroPlayed) f.outroPlayed = c->outroPlayed;
        if (c->roundsWon != was.roundsWon) f.roundsWon = static_cast<std::int16_t>(c->roundsWon);
        if (c->currentSubState != was.subState) f.subState = static_cast<std::int8_t>(c->currentSubState);
        // Seconds go back to whole steps; rounding matters because the division can land just
        // under the whole number, and truncation would lose a step.
        if (c->stunTime != was.stunTime) f.stunFrames = static_cast<std::int16_t>(std::lround(c->stunTime / FightSimulation::kStepSeconds));
        if (c->hasObject()) {
            const engine::Vec3 at = c->object().position();
            if (at.x != was.x || at.y != was.y) {
                f.x = at.x;
                f.y = at.y;
            }
        }
    }
}

void FightMatch::publish(FightSimulation& fight) {
    for (int p = 1; p <= 2; ++p) {
        const std::size_t i = p == 2 ? 1 : 0;
        const FighterState& f = fight.fighter(p);
        FighterDefinition& def = *fight.definition(p);
        def.currentLifePoints = f.life;
        def.currentGaugePoints = f.gauge;
        // The record is filled before the controller check, so it stays complete even when the
        // controller is gone.
        Published& now = published_[i];
        now.life = f.life;
        now.gauge = f.gauge;
        now.x = f.x;
        now.y = f.y;
        now.dead = f.dead;
        now.swapped = f.swapped;
        now.outroPlayed = f.outroPlayed;
        now.roundsWon = f.roundsWon;
        now.subState = f.subState;
        now.stunTime = static_cast<float>(f.stunFrames) * FightSimulation::kStepSeconds;
        const auto c = controllers_[i].lock();
        if (!c) continue;
        c->mirror = f.facing;
        c->isDead = f.dead;
        c->isSwaped = f.swapped;
        c->roundsWon = f.roundsWon;
        c->outroPlayed = f.outroPlayed;
        c->potentialBlock = f.potentialBlock;
        c->comboHits = f.comboHits;
        c->stunTime = now.stunTime;
        c->currentSubState = f.subState;
        c->currentMove = fight.currentMove(p);
        if (c->hasObject()) {
            engine::Object& root = c->object();
            const engine::Vec3 at = root.position();
            // The fight knows only x and y, so the object's own depth is kept.
            root.setPosition({f.x, f.y, at.z});
        }
    }
    FightFramework::roundTimer = fight.roundTimer();
}

void FightMatch::onDestroyed() {
    retire();
    // The shared pointers are cleared only while they still name this match, so a late destruction
    // cannot wipe those of a newer one.
    if (FightFramework::match_.get() == this) {
        FightFramework::match_.reset();
        FightFramework::fighter1.reset();
        FightFramework::fighter2.reset();
    }
}

void FightMatch::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<FightMatch>::remapHandles(remap);
    remap(controllers_[0]);
    remap(controllers_[1]);
}

std::string FightMatch::describe() const {
    if (!running()) return "no fight";
    const FightState& s = fight_->state();
    return "round " + std::to_string(fight_->config().currentRound) + " clock " +
           std::to_string(static_cast<int>(std::ceil(s.roundTimer))) + (s.matchOver ? " over" : "");
}

} // namespace fightkit
