#include "menus/MenusStatics.hpp"

#include "menus/CoinCollectFx.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/VersusMenuListener.hpp"
#include "state/StartValues.hpp"

namespace game {

namespace {

const StartValues kStart{
    HeaderMenuListener::Share,
    HeaderMenuListener::reportedStrayFighter,
    VersusMenuListener::share,
    CoinCollectFx::share,
    CoinCollectFx::share1,
};

} // namespace

void resetMenusStatics() { kStart.restore(); }

} // namespace game
