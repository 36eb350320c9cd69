#pragma once
// ResourcesTextureOptimization: an empty component some objects still carry; its start and frame do nothing.
#include "platform/engine/Component.hpp"

namespace game {

class ResourcesTextureOptimization : public engine::ComponentOf<ResourcesTextureOptimization> {};

} // namespace game
