#pragma once
// SummaryMenuCutscene: the level-end scene ("LevelEndCutscene") after a won boss level of the map.
// The player's fighter and the two opponents stand side by side for 8 s; then the match ends with
// the opponent beaten and the after-battle screens follow.
#include "cutscenes/PlacedFightersSceneBase.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Vec3.hpp"

namespace game {

class SummaryMenuCutscene : public engine::ComponentOf<SummaryMenuCutscene, PlacedFightersSceneBase> {
public:
    static constexpr const char* kTemplatePath = "LevelEndCutscene";
    static constexpr float kHandOver = 8.f;

    // Where each fighter ends up under the scene's stage, whatever its marker said.
    struct Stand {
        const char* prefix;
        engine::Vec3 localPosition;
    };
    static constexpr Stand kStands[] = {
        {"Team1Player1", {-512.69f, -364.86f, -212.4f}},
        {"Team2Opponent1", {-501.68f, -366.51f, -212.97f}},
        {"Team3Opponent2", {-519.53f, -367.79f, -212.7f}},
    };

    engine::Handle<engine::Object> team1player1pos, team2player1pos, team3player1pos;
    engine::Handle<engine::Object> team1player1, team2opponent1, team3opponent2;  // the models made
    engine::Handle<engine::Text> team1player1Name, team2opponent1Name, team3opponent2Name;

    void onFirstFrame() override;
    void GoToSummaryMenu();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<SummaryMenuCutscene>& ops);
};

} // namespace game
