#pragma once
// WatchAddAlertDialog: the level-unlock dialog of the level map ("SubMenus/LevelUnlock"). It opens
// the map's first locked level for 100 coins or one rewarded ad, and always leads back to the map.
#include "platform/engine/Component.hpp"

namespace game {

class WatchAddAlertDialog : public engine::ComponentOf<WatchAddAlertDialog> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/LevelUnlock";
    static constexpr const char* kStorePath = "SubMenus/StoreMenu";
    static constexpr int kPrice = 100;
    static constexpr const char* kNotEnoughCoins = "You need 100 coins to open the next level.";

    void UnlockNextLevelAdds();
    void UnlockNextLevelCoins();
    void MovetoNextLevel();
    void Closed();

    // Completes the frontier level of the belt shown with three stars and opens the next one of the
    // levels overall (up to the last). Written without a flush: the caller saves with its own writes.
    static void openFrontierLevel();

    static void declareOperations(engine::Operations<WatchAddAlertDialog>& ops);

private:
    void backToMap();
};

} // namespace game
