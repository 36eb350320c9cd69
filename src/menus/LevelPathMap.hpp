#pragma once
// LevelPathMap: the level map of the game's belt maps, on the level-map package. Its teleport is the
// game's: a tap on the locked promotion node opens the promoted game's store page, and a tap on the
// first locked node offers the level-unlock dialog in place of the map.
#include "platform/engine/LevelsMap.hpp"

namespace game {

class LevelPathMap : public engine::ComponentOf<LevelPathMap, engine::LevelsMap> {
public:
    static constexpr int kPromotionNode = 12;
    static constexpr const char* kUnlockDialogPath = "SubMenus/LevelUnlock";

    // Which promoted game the promotion node shows, 0 to 2; the map draws it when it starts.
    static inline int randomPromo = 0;

    void onWake() override;
    void TeleportToLevelInternal(int level, bool isQuietly) override;

private:
    void openPromotedGame() const;
};

} // namespace game
