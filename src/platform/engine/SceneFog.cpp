/*
 * Fetches the fog system from the engine that is current.
 */
#include "platform/engine/SceneFog.hpp"

#include "platform/engine/Engine.hpp"

namespace engine {

SceneFog& SceneFog::current() { return Engine::current().system<SceneFog>(); }

} // namespace engine
