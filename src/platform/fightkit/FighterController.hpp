#pragma once
// A fighter of the running match, on its root object "Player1" or "Player2". Its fields mirror
// the fight after every step, and what the game writes into them between steps the fight takes
// over; its operations act on the fight. The game's own operations on the controller (count-outs,
// cut-scene hand-overs) are added by name with AddOperation, so delayed calls by name and
// cancelling them work on the controller itself.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/WeakHandle.hpp"
#include "platform/fightkit/BasicMoveKind.hpp"
#include "platform/fightkit/FighterDefinition.hpp"
#include "platform/fightkit/FighterPose.hpp"
#include "platform/fightkit/MoveDefinition.hpp"

namespace fightkit {

class FightMatch;
class FightSimulation;

class FighterController : public engine::ComponentOf<FighterController> {
public:
    // --- Who it is ---
    int playerNum = 0;
    FighterDefinitionPtr myDefinition;
    FighterDefinitionPtr opponentDefinition;
    engine::Handle<engine::Object> character;  // the model, first child of the root
    engine::WeakHandle<engine::Object> opponent;  // the other fighter's root
    engine::WeakHandle<FighterController> opponentController;

    // --- Mirrored from the fight ---
    int mirror = 1;  // 1 faces right, -1 left
    bool isDead = false;
    int roundsWon = 0;
    bool outroPlayed = false;
    bool potentialBlock = false;
    int comboHits = 0;       // hits taken in the running combo
    float stunTime = 0.f;    // seconds of hit or block stun left
    int currentSubState = 0; // 1 while moving forward
    MoveDefinitionPtr currentMove;
    std::vector<engine::Handle<engine::Object>> projectiles;

    // --- Added by the game ---
    engine::Handle<engine::Object> pla1;
    engine::Handle<engine::Object> pla2;
    int CountNumber = 0;
    bool isSwaped = false;

    // --- Operations on the fight ---
    bool ApplyDamage(float damage, bool doesntKill);  // the damage entry
    bool ApplyDamage(float damage);                   // the damage application
    void EndRound();
    void NewRound();
    void StartNewRound();
    void ResetData(bool resetLife);
    void EndMatch();
    // The end of the knock-out slow motion, through the round hook.
    void ReturnTimeScale();
    // Plays that outro move (of any fighter's move set) and holds it; null holds the pose alone.
    void PlayOutro(const MoveDefinitionPtr& move);
    void PlayBasicMove(BasicMoveKind kind = BasicMoveKind::Idle);
    bool PerformMove(const MoveDefinitionPtr& move, bool overrideCurrentMove = true, bool forceGrounded = false,
                     bool warning = true);
    void KillCurrentMove();
    bool IsGrounded() const;
    float currentLifePoints() const;
    float currentGaugePoints() const;
    FighterPose pose() const;
    // The fight this fighter is in, or null.
    FightSimulation* fight() const;

    // The game's operations on every controller, by name (no argument).
    static void AddOperation(const std::string& name, std::function<void(FighterController&)> operation);
    static void ClearAddedOperations();
    const engine::OperationEntry* findOperation(std::string_view name) const override;
    static void declareOperations(engine::Operations<FighterController>& ops);

    void remapHandles(engine::HandleRemap& remap) override;
    std::string describe() const override;

private:
    friend class FightMatch;
    // Runs work on the fight between steps; logs and answers the fallback without one.
    template <class T>
    T onFight(const char* operation, T fallback, const std::function<T(FightSimulation&)>& work) const;

    engine::WeakHandle<FightMatch> match_;
};

} // namespace fightkit
