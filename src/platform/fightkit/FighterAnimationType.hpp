#pragma once
// Which animation component a fighter model is driven by: a plain clip player or an animation graph.
#include <cstdint>

namespace fightkit {

enum class FighterAnimationType : std::int32_t { Legacy = 0, Animator = 1 };

} // namespace fightkit
