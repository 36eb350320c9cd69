#pragma once
// CutSceneListener: the one-on-one warm-up before an ordinary fight ("WarmupCutscen"). The player's
// fighter and the opponent, enlarged, face each other in the arena the header chose, with the round
// girl, while the opponent taunts the player; then the fight starts, by the timer or the skip button.
//
// The arena decides the sequence: the two special arenas (4 and 5) and any drawn arena from 4 on
// play sequence 2 with that arena's wall bound, the others sequence 1 from 2.6 s, which runs longer.
// When the set-up fails the scene still shows the skip button and hands over after 16.3 s, so the
// player always reaches the fight.
#include <string>
#include <vector>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Camera;
class Text;
}

namespace game {

class CutSceneListener : public engine::ComponentOf<CutSceneListener, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "WarmupCutscen";
    static constexpr const char* kShortSequence = "WarmupTimeline/1";
    static constexpr const char* kLongSequence = "WarmupTimeline/2";
    static constexpr const char* kRoundGirlPath = "LagyRoundGirl1";
    static constexpr const char* kComboCardPath = "SubMenus/ComboCard";
    static constexpr int kFirstWalledArena = 4;
    static constexpr int kWallChild = 15;
    static constexpr float kShortSequenceStart = 2.6f;
    static constexpr float kShortHandOver = 26.f;
    static constexpr float kLongHandOver = 16.3f;
    static constexpr float kSkipDelay = 3.f;

    static inline engine::Handle<CutSceneListener> Share{};

    engine::Handle<engine::Camera> mainCamera;
    engine::Handle<engine::Object> player1, player2;
    engine::Handle<engine::Object> roundGirl;
    int random_ = 0;
    engine::Handle<engine::Text> playerName;
    engine::Handle<engine::Object> SkipButton;
    int enemyIndexCutscene = 0;

    // The arena that decides the sequence: 4 or 5 when the header switched one of them on, else the
    // arena the header drew.
    static int arenaFor(const std::vector<engine::Handle<engine::Object>>& stages, int drawn);

    void onWake() override;
    void onFirstFrame() override;

    void ComboCardActivation();
    void skipButtonActive();
    void skipButton();
    void changeName();
    void StartGame();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<CutSceneListener>& ops);

private:
    void setUp();
    void chooseSequence();
    void bindArenaWall(const engine::Handle<engine::Object>& arena);
    void fallBack(const std::string& error);
};

} // namespace game
