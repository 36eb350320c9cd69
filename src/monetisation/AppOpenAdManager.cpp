#include "monetisation/AppOpenAdManager.hpp"

namespace game {

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager manager;
    return manager;
}

} // namespace game
