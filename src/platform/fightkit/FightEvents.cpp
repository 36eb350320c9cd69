/*
 * Applies one operation to the whole set of fight events, so that an owner's subscriptions, or all
 * of them, go in a single call.
 */
#include "platform/fightkit/FightEvents.hpp"

namespace fightkit {

namespace {
// The events differ in argument types, so the callback must be generic; an event missing from this
// list would keep its subscribers.
template <class F>
void forEachEvent(F&& f) {
    f(FightEvents::GameBegin);
    f(FightEvents::GameEnd);
    f(FightEvents::GamePaused);
    f(FightEvents::RoundBegin);
    f(FightEvents::RoundEnd);
    f(FightEvents::LifeChange);
    f(FightEvents::NewAlert);
    f(FightEvents::Hit);
    f(FightEvents::Block);
    f(FightEvents::Parry);
    f(FightEvents::MoveCast);
    f(FightEvents::BasicMove);
    f(FightEvents::ButtonPress);
    f(FightEvents::TimerTick);
    f(FightEvents::TimeOver);
    f(FightEvents::InputFrame);
    f(FightEvents::BodyVisibilityChange);
    f(FightEvents::ParticleEffect);
}
} // namespace

void FightEvents::unsubscribeAll(const engine::Component& owner) {
    forEachEvent([&owner](auto& e) { e.unsubscribe(owner); });
}

void FightEvents::clearAll() {
    forEachEvent([](auto& e) { e.clear(); });
}

} // namespace fightkit
