/*
 * Builds a bare skeleton of named bones and mesh children, and registers it as the template behind
 * the model paths of the fight and the menus. build lays down the tree with skinMesh and arm, and
 * registerModels hands build to the engine for paths that have no template yet. Children have
 * fixed places as well as names, so the order of the addChild calls must be kept.
 */
#include "fight/FighterModelRig.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/fightkit/FightFramework.hpp"

namespace game {

namespace {

void skinMesh(engine::Object& root, const char* name) { root.addChild(name)->add<engine::Renderer>(); }

void arm(engine::Object& spine, const std::string& side, const char* foreArmName, const char* handName) {
    auto shoulder = spine.addChild("rig:" + side + "Shoulder");
    auto upper = shoulder->addChild("rig:" + side + "Arm");
    auto foreArm = upper->addChild(foreArmName);
    for (int mesh = 0; mesh < FighterModelRig::kForeArmMeshes; ++mesh) {
        // On the right arm, mesh 0 is RightHand and mesh 3 is RightGlove3; the bone rig:RightHand
        // differs from the mesh by its prefix.
        auto part = foreArm->addChild(mesh == 0 ? side + "Hand" : side + "Glove" + std::to_string(mesh));
        part->add<engine::Renderer>();
        // The bare hand shows until a glove is put on.
        part->setActive(mesh == 0);
    }
    // The hand's bone comes after the meshes, so the meshes keep their places.
    foreArm->addChild(handName);
}

} // namespace

void FighterModelRig::build(engine::Object& root) {
    skinMesh(root, "Body");
    skinMesh(root, "Face");
    // Added between Face and Hair to hold place 2; moving this line would shift the places of the
    // meshes.
    auto hips = root.addChild("rig:Hips");
    skinMesh(root, "Hair");
    skinMesh(root, "Outfit");
    auto spine = hips->addChild(kSpine);
    arm(*spine, "Right", kRightForeArm, kRightHand);
    arm(*spine, "Left", kLeftForeArm, kLeftHand);
    spine->addChild("rig:Head");
}

// Works from the lists as they stand at the call, so they must be filled first. An existing
// template is kept, and two fighters sharing a model name register it once.
void FighterModelRig::registerModels(engine::Engine& engine) {
    const auto& config = fightkit::FightFramework::fightConfig;
    for (const auto* list : {&config.characters, &config.opponents})
        for (const auto& fighter : *list) {
            if (!fighter || fighter->modelName.empty()) continue;
            const std::string path = "Fighters/" + fighter->modelName;
            if (!engine.hasTemplate(path)) engine.registerTemplate(path, build);
        }
    // The endless run's break stands the next opponent up by its place in the opponents' list.
    for (std::size_t i = 0; i < config.opponents.size(); ++i) {
        const std::string path = kWarmUpModelStem + std::to_string(i);
        if (!engine.hasTemplate(path)) engine.registerTemplate(path, build);
    }
    for (std::size_t i = 0; i < config.characters.size(); ++i) {
        const std::string path = menuModelPath(static_cast<int>(i));
        if (!engine.hasTemplate(path)) engine.registerTemplate(path, build);
    }
}

} // namespace game
