/*
 * Turns each sink call into one raise on the FightEvents member of the same name, with the
 * arguments unchanged and in the same order. Nothing is stored, filtered or queued here, so events
 * go out in the order the fight reports them. D and M only shorten the const reference types, so
 * these definitions still match the header's declarations.
 */
#include "platform/fightkit/FightEventForwarder.hpp"

#include "platform/fightkit/FightEvents.hpp"

namespace fightkit {

using D = const FighterDefinitionPtr&;
using M = const MoveDefinitionPtr&;

void FightEventForwarder::gameBegin(D a, D b, const StageDefinitionPtr& s) { FightEvents::GameBegin.raise(a, b, s); }
// Winner first, then loser: both have the same type, so swapping them would still compile.
void FightEventForwarder::gameEnd(D w, D l) { FightEvents::GameEnd.raise(w, l); }
void FightEventForwarder::gamePaused(bool p) { FightEvents::GamePaused.raise(p); }
void FightEventForwarder::roundBegin(int r) { FightEvents::RoundBegin.raise(r); }
void FightEventForwarder::roundEnd(D w, D l) { FightEvents::RoundEnd.raise(w, l); }
void FightEventForwarder::lifeChange(float v, D d) { FightEvents::LifeChange.raise(v, d); }
// The fighter may be null and is passed on unchecked, so subscribers must test it.
void FightEventForwarder::newAlert(const std::string& t, D d) { FightEvents::NewAlert.raise(t, d); }
void FightEventForwarder::hit(const HitBox& h, M m, D d) { FightEvents::Hit.raise(h, m, d); }
// The fighter here is the blocker, whereas hit passes the attacker.
void FightEventForwarder::block(const HitBox& h, M m, D d) { FightEvents::Block.raise(h, m, d); }
void FightEventForwarder::parry(const HitBox& h, M m, D d) { FightEvents::Parry.raise(h, m, d); }
void FightEventForwarder::moveCast(M m, D d) { FightEvents::MoveCast.raise(m, d); }
void FightEventForwarder::basicMove(BasicMoveKind k, D d) { FightEvents::BasicMove.raise(k, d); }
void FightEventForwarder::buttonPress(FightButton b, D d) { FightEvents::ButtonPress.raise(b, d); }
void FightEventForwarder::timerTick(float t) { FightEvents::TimerTick.raise(t); }
void FightEventForwarder::timeOver() { FightEvents::TimeOver.raise(); }
void FightEventForwarder::inputFrame(const FightInput& i, int p) { FightEvents::InputFrame.raise(i, p); }
// The hit box comes last here, but first in hit, block and parry.
void FightEventForwarder::bodyVisibilityChange(M m, D d, const BodyPartVisibilityChange& v, const HitBox& h) {
    FightEvents::BodyVisibilityChange.raise(m, d, v, h);
}
void FightEventForwarder::particleEffect(M m, D d, const MoveParticleEffect& e) {
    FightEvents::ParticleEffect.raise(m, d, e);
}

} // namespace fightkit
