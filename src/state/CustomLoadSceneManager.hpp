#pragma once
// CustomLoadSceneManager: the same timed load as LoadSceneManager, placed by scenes of their own.
#include "state/LoadSceneManager.hpp"

namespace game {

class CustomLoadSceneManager : public engine::ComponentOf<CustomLoadSceneManager, LoadSceneManager> {};

} // namespace game
