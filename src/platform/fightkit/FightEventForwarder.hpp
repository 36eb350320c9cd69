/*
 * Bridges the sink interface that a fight calls and the FightEvents members that game code
 * subscribes to. A fight needs to know only FightEventSink, so another listener, such as a
 * recording one, can take this class's place.
 */
#pragma once
// Hands a running match's events to the game's subscribers on FightEvents.
#include "platform/fightkit/FightEventSink.hpp"

namespace fightkit {

// Has no fields of its own, so instances behave alike. It overrides all 18 sink calls; a new one
// added to the sink would be dropped here until it is overridden too.
class FightEventForwarder : public FightEventSink {
public:
    // The base bodies are empty, so without override a mismatched signature would compile and
    // silently lose the event.
    void gameBegin(const FighterDefinitionPtr&, const FighterDefinitionPtr&, const StageDefinitionPtr&) override;
    void gameEnd(const FighterDefinitionPtr&, const FighterDefinitionPtr&) override;
    void gamePaused(bool) override;
    void roundBegin(int) override;
    void roundEnd(const FighterDefinitionPtr&, const FighterDefinitionPtr&) override;
    void lifeChange(float, const FighterDefinitionPtr&) override;
    void newAlert(const std::string&, const FighterDefinitionPtr&) override;
    void hit(const HitBox&, const MoveDefinitionPtr&, const FighterDefinitionPtr&) override;
    void block(const HitBox&, const MoveDefinitionPtr&, const FighterDefinitionPtr&) override;
    void parry(const HitBox&, const MoveDefinitionPtr&, const FighterDefinitionPtr&) override;
    void moveCast(const MoveDefinitionPtr&, const FighterDefinitionPtr&) override;
    void basicMove(BasicMoveKind, const FighterDefinitionPtr&) override;
    void buttonPress(FightButton, const FighterDefinitionPtr&) override;
    void timerTick(float) override;
    void timeOver() override;
    void inputFrame(const FightInput&, int) override;
    void bodyVisibilityChange(const MoveDefinitionPtr&, const FighterDefinitionPtr&, const BodyPartVisibilityChange&,
                              const HitBox&) override;
    void particleEffect(const MoveDefinitionPtr&, const FighterDefinitionPtr&, const MoveParticleEffect&) override;
};

} // namespace fightkit
