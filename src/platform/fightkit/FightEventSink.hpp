#pragma once
// Where a fight sends its 18 events, in the order they happen. Every call does nothing unless a
// listener overrides it: the framework forwards them to FightEvents, tests record them.
#include <string>

#include "platform/fightkit/BasicMoveKind.hpp"
#include "platform/fightkit/BodyPartVisibilityChange.hpp"
#include "platform/fightkit/FightButton.hpp"
#include "platform/fightkit/FightInput.hpp"
#include "platform/fightkit/FighterDefinition.hpp"
#include "platform/fightkit/HitBox.hpp"
#include "platform/fightkit/MoveDefinition.hpp"
#include "platform/fightkit/MoveParticleEffect.hpp"
#include "platform/fightkit/StageDefinition.hpp"

namespace fightkit {

class FightEventSink {
public:
    virtual ~FightEventSink() = default;

    virtual void gameBegin(const FighterDefinitionPtr&, const FighterDefinitionPtr&, const StageDefinitionPtr&) {}
    virtual void gameEnd(const FighterDefinitionPtr& /*winner*/, const FighterDefinitionPtr& /*loser*/) {}
    virtual void gamePaused(bool) {}
    virtual void roundBegin(int /*round, from 1*/) {}
    virtual void roundEnd(const FighterDefinitionPtr& /*winner*/, const FighterDefinitionPtr& /*loser*/) {}
    virtual void lifeChange(float, const FighterDefinitionPtr&) {}
    virtual void newAlert(const std::string&, const FighterDefinitionPtr& /*or null*/) {}
    virtual void hit(const HitBox&, const MoveDefinitionPtr&, const FighterDefinitionPtr& /*attacker*/) {}
    virtual void block(const HitBox&, const MoveDefinitionPtr&, const FighterDefinitionPtr& /*blocker*/) {}
    virtual void parry(const HitBox&, const MoveDefinitionPtr&, const FighterDefinitionPtr& /*parrier*/) {}
    virtual void moveCast(const MoveDefinitionPtr&, const FighterDefinitionPtr& /*caster*/) {}
    virtual void basicMove(BasicMoveKind, const FighterDefinitionPtr&) {}
    virtual void buttonPress(FightButton, const FighterDefinitionPtr&) {}
    virtual void timerTick(float) {}
    virtual void timeOver() {}
    virtual void inputFrame(const FightInput&, int /*player*/) {}
    virtual void bodyVisibilityChange(const MoveDefinitionPtr&, const FighterDefinitionPtr&,
                                      const BodyPartVisibilityChange&, const HitBox&) {}
    virtual void particleEffect(const MoveDefinitionPtr&, const FighterDefinitionPtr&, const MoveParticleEffect&) {}
};

} // namespace fightkit
