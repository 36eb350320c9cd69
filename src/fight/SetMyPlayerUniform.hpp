#pragma once
// SetMyPlayerUniform: a marker left on the player's fight model; the glove table dresses it. It does
// nothing; the layout carries it, so the component exists.
#include "platform/engine/Component.hpp"

namespace game {

class SetMyPlayerUniform : public engine::ComponentOf<SetMyPlayerUniform> {};

} // namespace game
