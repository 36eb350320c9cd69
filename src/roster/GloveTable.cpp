/*
 * Maps a glove number to a forearm mesh and damage factor, and applies that row to a fighter
 * model. The path down is grant, wear, dressCurrentFighter, findArms and putOn: grant adds
 * ownership and the save, wear the stored choice, and putOn touches the meshes. The low-level
 * steps throw when the model lacks something, while wear catches that, so a faulty model cannot
 * undo a choice already stored. Work is done on the fighter's template, not on a copy in a scene.
 */
#include "roster/GloveTable.hpp"

#include <array>
#include <stdexcept>
#include <string>

#include "fight/FighterModelRig.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"

namespace game {

using engine::Handle;
using engine::Object;

namespace {

// The position in the list is the glove number. Gloves may share a mesh and differ by material: 2
// and 7 both show child 2 with factor 1.18.
constexpr std::array<GloveTable::Look, GloveTable::kGloveCount> kGloves{{
    {1, 1.0f}, {8, 1.05f}, {2, 1.18f}, {4, 1.15f}, {1, 1.1f}, {3, 1.2f}, {5, 1.3f}, {2, 1.18f},
    {1, 1.1f}, {3, 1.2f}, {4, 1.15f}, {1, 1.1f}, {5, 1.3f}, {1, 1.1f}, {6, 1.3f}, {7, 1.32f},
}};

} // namespace

std::optional<GloveTable::Look> GloveTable::look(int glove) {
    if (glove < 0 || glove >= kGloveCount) return std::nullopt;
    return kGloves[static_cast<std::size_t>(glove)];
}

// An empty handle gives an empty result, which ends the recursion. With several bones of the same
// name the first one met wins.
Handle<Object> GloveTable::SearchHierarchyForBone(const Handle<Object>& current, std::string_view name) {
    if (!current) return {};
    if (current->name() == name) return current;
    for (const auto& child : current->children())
        if (auto found = SearchHierarchyForBone(child, name)) return found;
    return {};
}

GloveTable::Arms GloveTable::findArms(const Handle<Object>& model) {
    if (!model) throw std::runtime_error("there is no model to dress");
    Arms arms{SearchHierarchyForBone(model, FighterModelRig::kRightForeArm), SearchHierarchyForBone(model, FighterModelRig::kLeftForeArm)};
    if (!arms.right || !arms.left) throw std::runtime_error(model->name() + " has no forearm bones");
    return arms;
}

std::optional<GloveTable::Look> GloveTable::putOn(const Arms& arms, int glove, const std::shared_ptr<engine::Material>& material) {
    // Hiding comes before the number is looked up, which is how a glove outside the table ends
    // with bare arms. Counting starts at 1 so that the bare hand, child 0, is left as it is.
    for (const auto* bone : {&arms.right, &arms.left}) {
        if (!*bone) throw std::runtime_error("a forearm bone is missing");
        for (std::size_t child = 1; child < FighterModelRig::kForeArmMeshes; ++child)
            if (const auto mesh = (*bone)->child(child)) mesh->setActive(false);
    }
    const auto row = look(glove);
    if (!row) return std::nullopt;
    for (const auto* bone : {&arms.right, &arms.left}) {
        const auto mesh = (*bone)->child(static_cast<std::size_t>(row->foreArmChild));
        if (!mesh) throw std::runtime_error("a forearm has no child " + std::to_string(row->foreArmChild));
        mesh->setActive(true);
        // A null material is assigned too, so a mesh shared by several gloves does not keep the
        // look of the one worn before.
        if (const auto renderer = mesh->get<engine::Renderer>()) renderer->material = material;
    }
    return row;
}

Handle<Object> GloveTable::currentFighterTemplate() {
    using fightkit::FightFramework;
    const auto& characters = FightFramework::fightConfig.characters;
    const int index = GameConstants::getCurrentPlayer();
    if (index < 0 || static_cast<std::size_t>(index) >= characters.size() || !characters[static_cast<std::size_t>(index)])
        throw std::out_of_range("the current fighter " + std::to_string(index) + " is not in the roster");
    auto& fighter = *characters[static_cast<std::size_t>(index)];
    // Templates are bound on first need, so this works before any fight has bound them; the second
    // test catches a fighter that still has none.
    if (!fighter.characterPrefab) FightFramework::BindFighterTemplates();
    if (!fighter.characterPrefab) throw std::runtime_error(fighter.characterName + " has no model");
    return fighter.characterPrefab;
}

std::shared_ptr<engine::Material> GloveTable::materialOf(const std::vector<std::shared_ptr<engine::Material>>& materials,
                                                         int glove) {
    return glove >= 0 && static_cast<std::size_t>(glove) < materials.size() ? materials[static_cast<std::size_t>(glove)] : nullptr;
}

std::optional<GloveTable::Look> GloveTable::dressCurrentFighter(int glove, const std::vector<std::shared_ptr<engine::Material>>& materials) {
    return putOn(findArms(currentFighterTemplate()), glove, materialOf(materials, glove));
}

std::vector<std::shared_ptr<engine::Material>> GloveTable::makeMaterials() {
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (int glove = 0; glove < kGloveCount; ++glove)
        materials.push_back(engine::Material::make("Glove" + std::to_string(glove), "GloveTexture" + std::to_string(glove)));
    return materials;
}

bool GloveTable::wear(int glove, const std::vector<std::shared_ptr<engine::Material>>& materials, std::string_view who) {
    const auto row = look(glove);
    if (!row) {
        engine::Log::warning(std::string(who) + ": glove " + std::to_string(glove) + " is not in the table; nothing put on");
        return false;
    }
    // The choice and its factor are recorded before the model is touched. If dressing throws, the
    // glove still counts as worn and the result is still true. Nothing is flushed here; a caller
    // that needs the save at once must do it, as grant does.
    engine::Engine::current().store().setInt("CurrentGlove", glove);
    GameConstants::SaveGloveNum(glove);
    GameConstants::setPowerDamage(row->damageFactor);
    try {
        dressCurrentFighter(glove, materials);
    } catch (const std::exception& e) {
        engine::Log::error(std::string(who) + ": glove " + std::to_string(glove) + " is worn but not put on: " + e.what());
    }
    return true;
}

bool GloveTable::grant(int glove, const std::vector<std::shared_ptr<engine::Material>>& materials, std::string_view who) {
    if (!look(glove)) {
        engine::Log::warning(std::string(who) + ": glove " + std::to_string(glove) + " is not in the table; nothing granted");
        return false;
    }
    auto& store = engine::Engine::current().store();
    GameConstants::unlockItem(GameConstants::key("Glove", glove));
    bool all = true;
    // Runs after the unlock above so the new glove counts. Glove 0 is left out, and the first
    // glove not owned ends the loop.
    for (int g = 1; g < kGloveCount && all; ++g) all = GameConstants::isItemUnlocked(GameConstants::key("Glove", g));
    if (all) GameConstants::unlockItem("AllGlovesUnlocked");
    wear(glove, materials, who);
    // Flushed last so that one save covers the ownership, the all-gloves mark and what wear has
    // written.
    store.flush();
    return true;
}

} // namespace game
