#pragma once
// FighterModelRig: the bones every fighter model carries, so gear can be put on by bone name. The
// model's own children are its skin meshes with the rig between them (children 0, 1, 3 and 4 are
// meshes, 2 the hips). Each forearm holds nine meshes: child 0 the bare hand, children 1 to 8 the
// gloves, all off until a glove is worn; the hand's bone follows them, for what a fighter holds. The fight's models ("Fighters/<model name>") and the menus' stand models
// ("PlayersGloves/<fighter number from 1>") and the endless break's opponents ("Players/<place>")
// are built on this rig.
#include <string>

namespace engine {
class Engine;
class Object;
}

namespace game {

class FighterModelRig {
public:
    FighterModelRig() = delete;

    static constexpr const char* kRightForeArm = "rig:RightForeArm";
    static constexpr const char* kLeftForeArm = "rig:LeftForeArm";
    static constexpr const char* kRightHand = "rig:RightHand";
    static constexpr const char* kLeftHand = "rig:LeftHand";
    static constexpr const char* kSpine = "rig:Spine";
    static constexpr int kForeArmMeshes = 9;
    static constexpr const char* kMenuModelStem = "PlayersGloves/";
    static constexpr const char* kWarmUpModelStem = "Players/";  // + the opponent's place, from 0

    // Fills `root` with the rig: hips, spine, both arms down to the forearm meshes.
    static void build(engine::Object& root);
    // Registers a fight model for every roster fighter whose model is not registered yet, and a
    // menu model for every fighter of the player's list.
    static void registerModels(engine::Engine& engine);
    static std::string menuModelPath(int fighterIndex) { return kMenuModelStem + std::to_string(fighterIndex + 1); }
};

} // namespace game
