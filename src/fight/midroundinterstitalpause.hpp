#pragma once
// midroundinterstitalpause: the break screen between rounds of a best-of-three: both fighters'
// portraits, who won the round just fought and the round marks kept in "P_WINS" and "E_WINS".
// Once a side has two round wins both keys go, so the next best-of-three starts from nothing. The
// four round-1 marks are optional in a layout; each use tests for them.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Image;
}

namespace game {

class midroundinterstitalpause : public engine::ComponentOf<midroundinterstitalpause> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/RoundUpScoringMenu";
    static constexpr const char* kPlayerWinsKey = "P_WINS";
    static constexpr const char* kEnemyWinsKey = "E_WINS";
    // True while a break screen is up: the pause screens skip their own loading advert then.
    static inline bool notfrommidround = false;

    engine::Handle<engine::Image> playerAvatarImage;
    engine::Handle<engine::Object> playerWinImage;
    engine::Handle<engine::Object> playerLoseImage;
    engine::Handle<engine::Object> playerRound1WinImage;
    engine::Handle<engine::Object> playerRound1LoseImage;
    engine::Handle<engine::Image> enemyAvatarImage;
    engine::Handle<engine::Object> enemyWinImage;
    engine::Handle<engine::Object> enemyLoseImage;
    engine::Handle<engine::Object> enemyRound1WinImage;
    engine::Handle<engine::Object> enemyRound1LoseImage;

    void onFirstFrame() override;
    void starts();
    void DestroyGO();

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<midroundinterstitalpause>& ops);

private:
    void showPortraits();
    // Shows the earlier rounds, adds this one and keeps the count.
    void scoreRound(bool playerWon);
};

} // namespace game
