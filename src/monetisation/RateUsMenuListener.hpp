#pragma once
// RateUsMenuListener: the rate-us menu: rate now opens the store page and remembers that the
// player went there; later only closes the menu.
#include "platform/engine/Component.hpp"

namespace game {

class RateUsMenuListener : public engine::ComponentOf<RateUsMenuListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/RateUsMenu";
    static constexpr const char* kRateLinkSetting = "links.rateUs";

    void RateNowButtonClicked();
    void LaterButtonClicked();

    static void declareOperations(engine::Operations<RateUsMenuListener>& ops);

private:
    void close();
};

} // namespace game
