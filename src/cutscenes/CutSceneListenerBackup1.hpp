#pragma once
// CutSceneListenerBackup1: the scene between two fights of the endless run, on the root of
// "ArcadeModeCutScene". The beaten opponent makes way for the next one while the player's fighter
// and two partners look on; after 10.5 s the fight layer starts the next fight and the scene goes.
// The warm-up break on its child runs the ad break and its resume button; this listener's own ad
// break and resume are there to be called by name.
#include "cutscenes/PlacedFightersSceneBase.hpp"
#include "platform/engine/Handle.hpp"

namespace game {

class CutSceneListenerBackup1 : public engine::ComponentOf<CutSceneListenerBackup1, PlacedFightersSceneBase> {
public:
    static constexpr const char* kTemplatePath = "ArcadeModeCutScene";
    static constexpr float kHandOver = 10.5f;
    static constexpr int kPartner1 = 24;
    static constexpr int kPartner2 = 30;
    static constexpr const char* kWinCounterTag = "totalNOofWins";

    engine::Handle<engine::Object> defeatedPlayerPosition, newPlayerPosition, currentPlayerPostion;
    engine::Handle<engine::Object> ButtonStart, ResumeButton;
    engine::Handle<engine::SoundPlayer> audioSource1, audioSource2;
    engine::Handle<engine::Object> defeatedPlayer, newPlayer, currentPlayer, partner1, partner2;  // the models made
    engine::Handle<engine::Text> defeatedPlayerName, newPlayerName, currentPlayerName, partner1Name, partner2Name;

    // The opponent the player just beat: the one before the next in the opponents' list.
    static int defeatedIndex(int nextOpponent) { return nextOpponent - 1; }

    void onWake() override;
    void onFirstFrame() override;
    void StartGame();
    void ResumePlay();
    void StratGameonAdd();
    void NextMenu();
    void ShowButton();
    void HideButton();
    void Button_Click() {}

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<CutSceneListenerBackup1>& ops);

private:
    void closeWithModels();
};

} // namespace game
