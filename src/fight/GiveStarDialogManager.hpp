#pragma once
// GiveStarDialogManager: a marker left on the star dialog of the layout; the after-battle screen gives
// the stars. It does nothing; the layout carries it, so the component exists.
#include "platform/engine/Component.hpp"

namespace game {

class GiveStarDialogManager : public engine::ComponentOf<GiveStarDialogManager> {};

} // namespace game
