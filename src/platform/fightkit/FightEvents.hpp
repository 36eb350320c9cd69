#pragma once
// The 18 fight events the game follows, raised by the running match in the order they happen:
// within a step, input frames, then each fighter's moves, basic moves and buttons, then hits,
// blocks and parries (a hit after the attacker's gauge gain; a move cast before the move spends
// its gauge), then the clock.
#include <string>

#include "platform/engine/Event.hpp"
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

struct FightEvents {
    using Fighter = const FighterDefinitionPtr&;
    using Move = const MoveDefinitionPtr&;

    static inline engine::Event<Fighter, Fighter, const StageDefinitionPtr&> GameBegin{"FightEvents.GameBegin"};
    static inline engine::Event<Fighter, Fighter> GameEnd{"FightEvents.GameEnd"};  // winner, loser
    static inline engine::Event<bool> GamePaused{"FightEvents.GamePaused"};
    static inline engine::Event<int> RoundBegin{"FightEvents.RoundBegin"};
    static inline engine::Event<Fighter, Fighter> RoundEnd{"FightEvents.RoundEnd"};  // winner, loser
    static inline engine::Event<float, Fighter> LifeChange{"FightEvents.LifeChange"};
    static inline engine::Event<const std::string&, Fighter> NewAlert{"FightEvents.NewAlert"};
    static inline engine::Event<const HitBox&, Move, Fighter> Hit{"FightEvents.Hit"};  // attacker
    static inline engine::Event<const HitBox&, Move, Fighter> Block{"FightEvents.Block"};  // blocker
    static inline engine::Event<const HitBox&, Move, Fighter> Parry{"FightEvents.Parry"};  // parrier
    static inline engine::Event<Move, Fighter> MoveCast{"FightEvents.MoveCast"};
    static inline engine::Event<BasicMoveKind, Fighter> BasicMove{"FightEvents.BasicMove"};
    static inline engine::Event<FightButton, Fighter> ButtonPress{"FightEvents.ButtonPress"};
    static inline engine::Event<float> TimerTick{"FightEvents.TimerTick"};
    static inline engine::Event<> TimeOver{"FightEvents.TimeOver"};
    static inline engine::Event<const FightInput&, int> InputFrame{"FightEvents.InputFrame"};
    static inline engine::Event<Move, Fighter, const BodyPartVisibilityChange&, const HitBox&> BodyVisibilityChange{
        "FightEvents.BodyVisibilityChange"};
    static inline engine::Event<Move, Fighter, const MoveParticleEffect&> ParticleEffect{"FightEvents.ParticleEffect"};

    // Every event at once, for a screen that subscribed to all of them.
    static void unsubscribeAll(const engine::Component& owner);
    static void clearAll();
};

} // namespace fightkit
