#pragma once
// PauseMenuListener: the pause screen's listener of the layout; the pause screen itself does the work.
// It does nothing; the layout carries it, so the component exists.
#include "platform/engine/Component.hpp"

namespace game {

class PauseMenuListener : public engine::ComponentOf<PauseMenuListener> {};

} // namespace game
