#pragma once
// EnemyInstantiationScript: a marker left on the fight's opponent objects; the bridge places the
// opponent. It does nothing; the layout carries it, so the component exists.
#include "platform/engine/Component.hpp"

namespace game {

class EnemyInstantiationScript : public engine::ComponentOf<EnemyInstantiationScript> {};

} // namespace game
