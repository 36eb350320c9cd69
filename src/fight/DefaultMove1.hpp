#pragma once
// DefaultMove1: the scene kind every combo, power combo and tag scene of the game is. Over the
// base it keeps the copies it was handed, places them on the scene's markers mirrored to the side
// the opponent faces, holds the caster for the sequence's length and, for the power combo, runs
// the slow-motion chain: six slow phases with faster ones between, timed by the table below.
#include "fight/CutsceneMove.hpp"

namespace game {

class DefaultMove1 : public engine::ComponentOf<DefaultMove1, CutsceneMove> {
public:
    // Seconds from the start of the scene to the power combo's first slow phase.
    static constexpr float kSlowMotionStart = 2.59f;

    ObjectRef perfectTxt;
    static inline engine::Handle<DefaultMove1> Share1{};
    int counter = 1;
    bool comboCheck = false;
    Controller player1;
    ObjectRef pla3;  // the caster's copy
    ObjectRef pla4;  // the opponent's copy

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    void OnShow(const Controller& caster, const ObjectRef& casterCopy, const ObjectRef& opponentCopy) override;
    void TimeSlow() override;
    void TimeReset() override;

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<DefaultMove1>& ops);

private:
    void Show();
};

} // namespace game
