#pragma once
// An arena: its name, where the fighters may go and the music played in it.
#include <memory>
#include <string>

namespace fightkit {

struct StageDefinition {
    std::string stageName;
    float leftBoundary = -15.f;
    float rightBoundary = 15.f;
    std::string music;      // clip kept with the stage (legacy storage)
    std::string musicPath;  // clip loaded by resource path (resource storage)
    std::string screenshot;
    std::string prefab;     // the arena's template path
};

using StageDefinitionPtr = std::shared_ptr<StageDefinition>;

} // namespace fightkit
