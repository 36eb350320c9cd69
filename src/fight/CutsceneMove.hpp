#pragma once
// CutsceneMove: a combo, the power combo or a tag move played as a short scene instead of a
// framework move. The battle screen copies both fighters' models and hands them over; the scene
// hides the real fighters, plays its sequence with the copies acting, lands its hits on the
// opponent at their times and at the end brings the fight back (for a tag move, with the switch of
// the team member). DefaultMove1 is the kind every scene of the game is.
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class SequencePlayer;
class SoundPlayer;
}
namespace fightkit {
class FighterController;
}

namespace game {

class CutsceneMove : public engine::ComponentOf<CutsceneMove> {
public:
    using Controller = engine::Handle<fightkit::FighterController>;
    using ObjectRef = engine::Handle<engine::Object>;

    struct CustomHit {
        float timeStamp = 0.f;  // seconds from the start of the hits
        float damage = 0.f;
    };

    // Time scales of the scene's slow motion.
    static constexpr double kSlowScale = 0.1;
    static constexpr double kResetScale = 0.8;
    static constexpr double kFastScale = 1.1;
    // The speed the game runs at outside a scene's slow motion.
    static constexpr double kGameScale = 1.0;

    engine::Handle<engine::SequencePlayer> sequencePlayer;
    Controller player;
    Controller opponent;
    bool aiOption = false;
    ObjectRef hitEffect;
    ObjectRef playerPos;
    ObjectRef opponentPos;
    ObjectRef player2Pos;
    // An opponent's combo scene runs; set by the battle screen.
    static inline bool opponentCombo = false;
    bool isTag = false;
    bool powerCombo = false;
    static inline engine::Handle<CutsceneMove> Share{};
    engine::Handle<engine::SoundPlayer> audioSource;
    std::vector<CustomHit> hits;

    void onWake() override;
    void onDestroyed() override;

    // Takes the fight over for the scene: the pad dimmed, player 2's AI off (its state kept in
    // aiOption), both real fighters hidden, the hit effect placed, the combo button shrunk.
    virtual void OnShow(const Controller& caster, const ObjectRef& casterCopy, const ObjectRef& opponentCopy);
    // Binds the object to every track of the sequence whose stream name begins with the prefix.
    virtual void SetCharacter(std::string_view prefix, const ObjectRef& object);
    engine::Routine StartGame();

    virtual void TimeSlow();
    virtual void TimeReset();
    void TimeScaleReset();
    void DestroyMe();

    // The end step's hand-back after a failure: player 2's AI as it was, fighters shown, pad and
    // pause button on, nothing holding the fight, and the scene with its copies gone. Otherwise a
    // failed scene would leave the fight locked and no later scene could start.
    void failed(std::string_view where, std::string_view message);

    // Both running fighters' models shown again (those that still exist).
    static void showFighters();
    // The pad and the pause button back on, as a scene's end gives them (not in the tutorial fight
    // unless asked).
    static void controlsOn(bool inTutorialToo = false);

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<CutsceneMove>& ops);

protected:
    void setTimeScale(double scale);
    // The slow motion ends with the scene: the chain's pending calls go and the game's speed is back.
    void endSlowMotion();
    // How long the scene's sequence lasts, in seconds.
    float sequenceSeconds() const;

private:
    void endStep();
    void tagSwitch();
    bool slowed_ = false;  // the scene changed the time scale
};

} // namespace game
