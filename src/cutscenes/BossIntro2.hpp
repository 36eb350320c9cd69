#pragma once
// BossIntro2: the boss alone with the belt of the current episode; the fight starts after 13 s.
// No skip. A belt the game has no model for is reported and left out.
#include <string>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class BossIntro2 : public engine::ComponentOf<BossIntro2, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/BossCutscene2";
    static constexpr const char* kBeltStem = "Belts/Belt_0";
    static constexpr float kHandOver = 13.f;

    engine::Handle<engine::Object> player1;
    engine::Handle<engine::Object> belt;

    void onFirstFrame() override;
    void StartGame();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<BossIntro2>& ops);
};

} // namespace game
