#pragma once
// BossIntro3: the boss intro with a crowd ("BossIntro3"). The player's fighter and the boss,
// enlarged, with a hit flash and four other fighters looking on; the fight starts after 19.2 s.
// No skip.
#include <array>

#include "cutscenes/CutsceneListenerBase.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class SoundPlayer;
}

namespace game {

class BossIntro3 : public engine::ComponentOf<BossIntro3, CutsceneListenerBase> {
public:
    static constexpr const char* kTemplatePath = "BossIntro3";
    static constexpr const char* kCrowdModelStem = "PlayersGloves/";
    static constexpr float kHandOver = 19.2f;
    static constexpr int kCandidates = 16;

    static inline engine::Handle<BossIntro3> Share{};

    engine::Handle<engine::Object> player1, player2;
    engine::Handle<engine::Object> hitEffect;  // a template until the set-up, its copy after it
    std::array<int, 4> arr{};
    engine::Handle<engine::SoundPlayer> audioSource;
    int enemyIndexBossCutscene = 0;

    // The crowd's model numbers from 1: the first four that are not the current fighter's own
    // number, nor the numbers the partner's and the second opponent's indexes read as.
    static std::array<int, 4> crowdFor(int current, int partner, int secondOpponent);

    void onWake() override;
    void onFirstFrame() override;
    void SelectPlayer();
    void StartGame();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<BossIntro3>& ops);
};

} // namespace game
