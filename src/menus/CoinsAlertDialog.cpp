/*
 * Shows the missing coin count and offers an ad, the store or a way out. The count is a static
 * that has to be set before the panel's first frame, as the label is not written again. The ad and
 * exit buttons destroy the whole panel from its root, while the store button leaves it open.
 */
#include "menus/CoinsAlertDialog.hpp"

#include <string>

#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr const char* kStorePath = "SubMenus/StoreMenu";

} // namespace

void CoinsAlertDialog::onFirstFrame() {
    if (requiredCoinsLabel) requiredCoinsLabel->text = std::to_string(requiredCoins);
}

void CoinsAlertDialog::WatchVideoAdsClicked() {
    GameConstants::koMode = false;
    GameConstants::arcadeMode = false;
    GameConstants::multiPlayerMode = false;
    // The reward handler belongs to PluginCallBacksManager, so it does not depend on this panel,
    // which is destroyed next.
    PluginCallBacksManager::RequestReward(&PluginCallBacksManager::GetFreeCoins);
    object().root()->destroy();
}

void CoinsAlertDialog::OnClickShop() {
    if (!engine().spawn(kStorePath)) engine::Log::error(std::string("CoinsAlertDialog.OnClickShop: no ") + kStorePath);
}

void CoinsAlertDialog::exitButton() { object().root()->destroy(); }

void CoinsAlertDialog::remapHandles(engine::HandleRemap& r) { r(requiredCoinsLabel); }

void CoinsAlertDialog::declareOperations(engine::Operations<CoinsAlertDialog>& ops) {
    ops.add("WatchVideoAdsClicked", &CoinsAlertDialog::WatchVideoAdsClicked);
    ops.add("OnClickShop", &CoinsAlertDialog::OnClickShop);
    ops.add("exitButton", &CoinsAlertDialog::exitButton);
}

} // namespace game
