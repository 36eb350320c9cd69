#pragma once
// SoundEffectManager: placed in scenes; it has no behaviour of its own.
#include "platform/engine/Component.hpp"

namespace game {

class SoundEffectManager : public engine::ComponentOf<SoundEffectManager> {};

} // namespace game
