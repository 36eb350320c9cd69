#pragma once
// BossIntro1: the boss intro with confetti and a hit flash. It takes over the player's and the
// boss's models the screen before shows, enlarges the player only, and starts the fight after
// 14.05 s. No skip.
#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class BossIntro1 : public engine::ComponentOf<BossIntro1, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/BossCutscene";
    static constexpr float kHandOver = 14.05f;

    // Templates until the set-up, their copies after it.
    engine::Handle<engine::Object> confetti1, confetti2, hitEffect;
    engine::Handle<engine::Object> c1Parent, c2Parent, hitParent;
    engine::Handle<engine::Object> player1, player2;

    void onFirstFrame() override;
    void StartGame();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<BossIntro1>& ops);
};

} // namespace game
