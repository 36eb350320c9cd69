#pragma once
// The 18 fight events the game follows, raised by the running match in the order they happen:
// within a step, input frames, then each fighter's moves, basic moves and buttons, then hits,
// blocks and parries (a hit after the attacker's gauge gain; a move cast before the move spends
// its gauge), then the clock.
#include <string>

#include "platform/fightkit/BasicMoveKind.hpp"
#include "platform/fightkit/BodyPartVisibilityChange.hpp"
#include "platform/fightkit/FightButton.hpp"
#include "platform/fightkit/FightEvent.hpp"
#include "platform/fightkit/FightInput.hpp"
#include "platform/fightkit/FighterDefinition.hpp"
#include "platform/fightkit/HitBox.hpp"
#include "platform/fightkit/MoveDefinition.hpp"
#include "platform/fightkit/MoveParticleEffect.hpp"
#include "platform/fightkit/StageDefinition.hpp"

namespace fightkit {

struct FightEvents {
    using Fighter = const FighterDefinitionPtr&;
    using Move = const MoveDefinitionPtr&;

    static inline FightEvent<Fighter, Fighter, const StageDefinitionPtr&> GameBegin{"FightEvents.GameBegin"};
    static inline FightEvent<Fighter, Fighter> GameEnd{"FightEvents.GameEnd"};  // winner, loser
    static inline FightEvent<bool> GamePaused{"FightEvents.GamePaused"};
    static inline FightEvent<int> RoundBegin{"FightEvents.RoundBegin"};
    static inline FightEvent<Fighter, Fighter> RoundEnd{"FightEvents.RoundEnd"};  // winner, loser
    static inline FightEvent<float, Fighter> LifeChange{"FightEvents.LifeChange"};
    static inline FightEvent<const std::string&, Fighter> NewAlert{"FightEvents.NewAlert"};
    static inline FightEvent<const HitBox&, Move, Fighter> Hit{"FightEvents.Hit"};  // attacker
    static inline FightEvent<const HitBox&, Move, Fighter> Block{"FightEvents.Block"};  // blocker
    static inline FightEvent<const HitBox&, Move, Fighter> Parry{"FightEvents.Parry"};  // parrier
    static inline FightEvent<Move, Fighter> MoveCast{"FightEvents.MoveCast"};
    static inline FightEvent<BasicMoveKind, Fighter> BasicMove{"FightEvents.BasicMove"};
    static inline FightEvent<FightButton, Fighter> ButtonPress{"FightEvents.ButtonPress"};
    static inline FightEvent<float> TimerTick{"FightEvents.TimerTick"};
    static inline FightEvent<> TimeOver{"FightEvents.TimeOver"};
    static inline FightEvent<const FightInput&, int> InputFrame{"FightEvents.InputFrame"};
    static inline FightEvent<Move, Fighter, const BodyPartVisibilityChange&, const HitBox&> BodyVisibilityChange{
        "FightEvents.BodyVisibilityChange"};
    static inline FightEvent<Move, Fighter, const MoveParticleEffect&> ParticleEffect{"FightEvents.ParticleEffect"};

    // Every event at once, for a screen that subscribed to all of them.
    static void unsubscribeAll(const void* owner);
    static void clearAll();
};

} // namespace fightkit
