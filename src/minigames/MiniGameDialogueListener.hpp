#pragma once
// MiniGameDialogueListener: the bonus-game offer after map level 5: for a rewarded ad it unlocks
// and opens the practice machine while the player is in the first two episodes, the platform
// jumper after. Nothing in the game opens it yet; it is whole for the day something does, and
// expects GameConstants::MapLevelNo to hold the level just played.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {
class Object;
}

namespace game {

class MiniGameDialogueListener : public engine::ComponentOf<MiniGameDialogueListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/MiniGameDialogue";
    static constexpr int kOfferLevel = 5;
    static constexpr int kLastPracticeEpisode = 2;
    static inline engine::Handle<MiniGameDialogueListener> Share{};

    engine::Handle<engine::Object> breakStack, hyperMode, robotMode;

    void onWake() override;
    void startBonusGame();
    // Back to the map, one episode on from where the bridge put it, even past the highest reached.
    void close();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<MiniGameDialogueListener>& ops);

private:
    static bool offersPractice();
    void showPicture(bool practice);
};

} // namespace game
