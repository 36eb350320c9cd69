#pragma once
// KarattePlayerAnimation: an empty component some objects still carry; its start and frame do nothing.
#include "platform/engine/Component.hpp"

namespace game {

class KarattePlayerAnimation : public engine::ComponentOf<KarattePlayerAnimation> {};

} // namespace game
