#pragma once
// GameDamageHooks: the game's damage and gauge. A hit on the opponent grows with the player's
// upgrade factor and glove; a hit on the player shrinks or grows with the map episode (or the
// endless and online-style modes' factor). Every damage call gives a haptic pulse when vibration
// is on; the player's fighter cannot be knocked out during a combo cut-scene; a knock-out hands
// over to the round end (slow motion first when configured). In the tutorial fight every gauge
// gain fills the gauge.
#include "platform/fightkit/FightDamageHooks.hpp"

namespace game {

class GameDamageHooks : public fightkit::FightDamageHooks {
public:
    static constexpr float kCutsceneRescueLife = 15.f;
    static constexpr double kEndRoundDelay = 1.5;

    bool damageEntry(fightkit::FightSimulation& fight, int player, float damage, bool doesntKill) override;
    bool damageApplication(fightkit::FightSimulation& fight, int player, float damage) override;
    void gaugeGain(fightkit::FightSimulation& fight, int player, float percent) override;

    // The incoming damage of a hit on that player after the game's scaling, before the
    // does-not-kill cap. It may come out negative; the application takes none then.
    static float scaledDamage(int player, float damage);

private:
    static void knockOut(fightkit::FightSimulation& fight, int player);
};

} // namespace game
