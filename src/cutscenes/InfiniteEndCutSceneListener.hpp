#pragma once
// InfiniteEndCutSceneListener: the end of an endless run ("ArcadeModeCutSceneEnd"). The winning
// opponent stands over the player's beaten fighter; after 7 s the menu music comes back and the
// scene goes, as the fight layer opens the run's end dialog.
#include "cutscenes/PlacedFightersSceneBase.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class InfiniteEndCutSceneListener : public engine::ComponentOf<InfiniteEndCutSceneListener, PlacedFightersSceneBase> {
public:
    static constexpr const char* kTemplatePath = "ArcadeModeCutSceneEnd";
    static constexpr float kHandOver = 7.f;

    engine::Handle<engine::Object> defeatedPlayerPosition, currentPlayerPostion;
    engine::Handle<engine::SoundPlayer> audioSource1, audioSource2;
    engine::Handle<engine::Object> defeatedPlayer, currentPlayer;  // the player's fighter, the winner
    engine::Handle<engine::Text> defeatedPlayerName, currentPlayerName;

    void onFirstFrame() override;
    void StartGame();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<InfiniteEndCutSceneListener>& ops);
};

} // namespace game
