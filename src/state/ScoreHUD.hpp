#pragma once
// ScoreHUD: an empty component some objects still carry; its start and frame do nothing.
#include "platform/engine/Component.hpp"

namespace game {

class ScoreHUD : public engine::ComponentOf<ScoreHUD> {};

} // namespace game
