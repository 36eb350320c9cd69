/*
 * Finds and switches HUD objects and answers small questions about the fight. The handle helpers
 * accept empty handles and then do nothing or return an empty one, so results of tagged, objectOf
 * and panelOf can go into the setters unchecked. tagged and firstPlay also work without an engine,
 * whereas openIfPresent needs one running.
 */
#include "fight/HudLookup.hpp"

#include "platform/engine/Component.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FightSimulation.hpp"
#include "state/GameConstants.hpp"

namespace game::hud {

engine::Handle<engine::Object> tagged(std::string_view tag) {
    if (!engine::Engine::exists()) return {};
    return engine::Engine::current().findWithTag(tag);
}

void setButtonGroupChild(int index, bool on, std::string_view operation) {
    const auto group = tagged(kButtonGroupTag);
    if (!group) {
        engine::Log::warning(std::string(operation) + ": there is no button group \"6Button\"");
        return;
    }
    // Valid indices run from 0 to childCount - 1: with six children, 5 passes and 6 is logged and
    // ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= group->childCount()) {
        engine::Log::warning(std::string(operation) + ": the button group has no child " + std::to_string(index));
        return;
    }
    group->child(static_cast<std::size_t>(index))->setActive(on);
}

void setShown(const engine::Handle<engine::Object>& object, bool on) {
    if (object) object->setActive(on);
}

engine::Handle<engine::Object> objectOf(const engine::Handle<engine::Component>& component) {
    if (!component || !component->hasObject()) return {};
    return component->objectHandle();
}

engine::Handle<engine::Object> panelOf(const engine::Handle<engine::Component>& component) {
    const auto object = objectOf(component);
    return object ? object->parent() : engine::Handle<engine::Object>{};
}

void setTouchInput(const engine::Handle<engine::Object>& button, bool on) {
    if (!button) return;
    // Switches only the touch component, so the button's object keeps its own active state.
    if (auto touch = button->get<engine::TouchButton>()) touch->setEnabled(on);
}

void setPadInput(const engine::Handle<engine::Object>& pad, bool on) {
    if (!pad) return;
    if (auto input = pad->get<engine::TouchPad>()) input->setEnabled(on);
}

void setFirstChildOpacity(const engine::Handle<engine::Object>& pad, float alpha) {
    // The count is checked first because child(0) is read right after.
    if (!pad || pad->childCount() == 0) return;
    if (auto group = pad->child(0)->get<engine::AlphaGroup>()) group->alpha = alpha;
}

// The result says whether the template exists. On false, instead is only logged text; the caller
// has to carry out that fallback itself.
bool openIfPresent(std::string_view path, std::string_view operation, std::string_view instead) {
    engine::Engine& e = engine::Engine::current();
    if (e.hasTemplate(path)) {
        e.spawn(path);
        return true;
    }
    engine::Log::info(std::string(operation) + ": no \"" + std::string(path) + "\" yet; " + std::string(instead));
    return false;
}

bool knockoutMission(std::initializer_list<int> missions) {
    // Outside knockout mode the answer is false whatever KOMissionNo holds, and an empty list
    // matches nothing.
    if (fightkit::FightFramework::matchMode != fightkit::MatchMode::KnockoutMode) return false;
    for (int m : missions)
        if (GameConstants::KOMissionNo == m) return true;
    return false;
}

int firstPlay() {
    // Without an engine the answer is 0, the same as for a value never stored, so neither counts
    // as the tutorial's 1.
    if (!engine::Engine::exists()) return 0;
    return engine::Engine::current().store().getInt("FirstPlay", 0);
}

const fightkit::FighterState* liveFighter(int player) {
    // Points into the running simulation and is null when there is no fight. Ask again each time
    // instead of keeping the pointer beyond the fight.
    if (const fightkit::FightSimulation* fight = fightkit::FightFramework::currentFight()) return &fight->fighter(player);
    return nullptr;
}

} // namespace game::hud
