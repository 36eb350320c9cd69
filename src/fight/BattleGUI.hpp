#pragma once
// BattleGUI: the battle screen the framework shows while a match runs, and the one place the game
// listens to the fight events. Besides recording both sides it carries the rules that hang on
// events: where a finished match goes (with winner and loser left on the bridge), player 1's combo
// gauge, the start of combo cut-scenes and the knockout-mission counters, the tutorial's move
// checks and the timed missions' time-over. The HUD (DefaultBattleGUI) derives from it and draws.
#include <string>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/fightkit/FightEvents.hpp"
#include "platform/fightkit/FightScreen.hpp"

namespace fightkit {
class FighterController;
}

namespace game {

class TutorialManager;

class BattleGUI : public engine::ComponentOf<BattleGUI, fightkit::FightScreen> {
public:
    using Fighter = fightkit::FighterDefinitionPtr;
    using Move = fightkit::MoveDefinitionPtr;

    struct PlayerInfo {
        Fighter character;
        float targetLife = 0.f;  // what the life bar shows; the HUD walks it toward the real life
        float totalLife = 0.f;
        int wonRounds = 0;
    };

    engine::Handle<engine::Object> comboCutscene;
    PlayerInfo player1;
    PlayerInfo player2;
    bool isRunning = false;
    // The partner copy the last two-fighter or tag cut-scene chose; outlives every screen.
    static inline engine::Handle<engine::Object> pla3{};

    BattleGUI();

    // --- The framework's screen ---
    void DoFixedUpdate() override {}
    void OnHide() override;
    void OnShow() override;

    // --- Fight events ---
    virtual void OnGameBegin(const Fighter& player1Definition, const Fighter& player2Definition,
                             const fightkit::StageDefinitionPtr& stage);
    virtual void OnGameEnd(const Fighter& winner, const Fighter& loser);
    virtual void OnGamePaused(bool /*paused*/) {}
    virtual void OnRoundBegin(int /*round*/) {}
    virtual void OnRoundEnd(const Fighter& /*winner*/, const Fighter& /*loser*/) {}
    virtual void OnLifePointsChange(float /*life*/, const Fighter& /*fighter*/) {}
    virtual void OnNewAlert(const std::string& /*text*/, const Fighter& /*fighter*/) {}
    virtual void OnHit(const fightkit::HitBox& hitBox, const Move& move, const Fighter& attacker);
    virtual void OnBlock(const fightkit::HitBox&, const Move&, const Fighter&) {}
    virtual void OnParry(const fightkit::HitBox&, const Move&, const Fighter&) {}
    virtual void OnMove(const Move& move, const Fighter& caster);
    virtual void OnBasicMove(fightkit::BasicMoveKind kind, const Fighter& fighter);
    virtual void OnButtonPress(fightkit::FightButton, const Fighter&) {}
    virtual void OnBodyVisibilityChange(const Move&, const Fighter&, const fightkit::BodyPartVisibilityChange&,
                                        const fightkit::HitBox&) {}
    virtual void OnParticleEffects(const Move&, const Fighter&, const fightkit::MoveParticleEffect&) {}
    virtual void OnTimer(float /*clock*/) {}
    virtual void OnTimeOver();
    virtual void OnInput(const fightkit::FightInput&, int /*player*/) {}
    virtual engine::SoundClip GetStageMusic(const fightkit::StageDefinitionPtr& stage) const;

    // --- Cut-scenes and controls ---
    engine::Routine StartCutscene(int player, Move move);
    void SuperComboActive();
    void buttonsActive();

    // --- Tutorial relays, called by name after a delay ---
    void Call_Forward();
    void Call_Button1();
    void Call_Button2();
    void Call_Button3();
    void Call_Button4();
    void Call_Block();
    void Call_Combo();

    // A player's gauge as a fraction of its maximum, read in the running fight (0 without a
    // fighter or a maximum).
    static float gaugeRatio(int player);
    // One use of a counted knockout mission: the counter falls, or the tick shows once none is left.
    static void countMissionUse();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<BattleGUI>& ops);

private:
    // Whether that fighter is knocked out, read in the running fight.
    static bool fighterDown(int player);
    // What a cut-scene start has made so far, so a failure takes it all away again.
    struct CutsceneStart {
        engine::Handle<engine::Object> casterCopy, opponentCopy, partnerCopy, scene;
    };

    void routeMatchEnd(const Fighter& winner);
    void playCutscene(int player, const Move& move, CutsceneStart& made);
    void openPowerComboLoader(int player, const Move& move, const engine::Handle<fightkit::FighterController>& caster);
    void giveTheFightBack(CutsceneStart& made, const std::string& failure);
    static engine::Handle<engine::Object> modelCopy(const Fighter& definition);
    // The partner copy of a two-fighter or tag move: the player's bench or the opponent's.
    static engine::Handle<engine::Object> playerPartnerCopy();
    static engine::Handle<engine::Object> opponentPartnerCopy();
    void startCutsceneMove(const Move& move, const Fighter& caster);
    void tutorialMoveChecks(const std::string& name);
    void gaugeDrop();
    void resetAfterMoveFailure(const std::string& message);
    // Hands the player's controls back (pause button, pad buttons) after a cut-scene start that
    // has nothing to play.
    void controlsBack(bool withPauseButton);
    // The tutorial's tick for a recognised action, and a relay to one of its steps; both are only
    // logged in a fight without a tutorial.
    static void tick();
    static void relay(const char* operation, void (TutorialManager::*step)());
};

} // namespace game
