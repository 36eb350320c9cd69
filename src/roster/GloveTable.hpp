#pragma once
// GloveTable: the sixteen gloves a fighter can wear and how one goes on. Every fighter model has a
// forearm bone on each arm with nine meshes under it: child 0 is the bare hand, children 1 to 8
// the glove meshes. Wearing a glove hides every glove mesh, then shows the one the table names
// with the glove's material. The main menu, the gloves shop, the combo-card screen and the
// new-fighter popup all dress their models through here, so they always agree.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class GloveTable {
public:
    static constexpr int kGloveCount = 16;

    // One row of the table: the forearm mesh shown on both arms and the damage factor.
    struct Look {
        int foreArmChild;
        float damageFactor;
    };
    // Gloves 0 to 15; any other number has no look.
    static std::optional<Look> look(int glove);

    // The two forearm bones of one model.
    struct Arms {
        engine::Handle<engine::Object> right;
        engine::Handle<engine::Object> left;
    };

    // Depth first: the transform itself when its name matches, else its children in order.
    static engine::Handle<engine::Object> SearchHierarchyForBone(const engine::Handle<engine::Object>& current,
                                                                 std::string_view name);
    // Both forearm bones of a fighter model; throws naming the model when either is missing.
    static Arms findArms(const engine::Handle<engine::Object>& model);
    // Glove meshes 1 to 8 off on both arms, then the glove's own mesh on with `material`. A number
    // outside the table leaves the arms bare and gives nothing; throws when an arm lacks the mesh.
    static std::optional<Look> putOn(const Arms& arms, int glove, const std::shared_ptr<engine::Material>& material);

    // The model template of the current fighter, which every later fight and scene copies; throws
    // when the roster has no such fighter or it has no model.
    static engine::Handle<engine::Object> currentFighterTemplate();
    // A screen's material of `glove`, or none when its list has no such entry.
    static std::shared_ptr<engine::Material> materialOf(const std::vector<std::shared_ptr<engine::Material>>& materials,
                                                        int glove);
    // The current fighter's model template, its bones looked up afresh, dressed in `glove` with
    // that glove's entry of `materials` (none past its end). Throws as findArms does.
    static std::optional<Look> dressCurrentFighter(int glove, const std::vector<std::shared_ptr<engine::Material>>& materials);

    // One material per glove, named as every screen that dresses a fighter names them.
    static std::vector<std::shared_ptr<engine::Material>> makeMaterials();
    // Makes `glove` the worn one: "CurrentGlove" and "Glove" become it, "Gloves" its damage factor,
    // and the current fighter's template puts it on. A number outside the table changes nothing;
    // false (logged as `who`) then. A template that cannot be dressed is logged; the glove stays worn.
    static bool wear(int glove, const std::vector<std::shared_ptr<engine::Material>>& materials, std::string_view who);
    // The glove is owned ("Glove" + n; "AllGlovesUnlocked" once gloves 1 to 15 all are) and worn,
    // and all of it is saved before anything else happens.
    static bool grant(int glove, const std::vector<std::shared_ptr<engine::Material>>& materials, std::string_view who);
};

} // namespace game
