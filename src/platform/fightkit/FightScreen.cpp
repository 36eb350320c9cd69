/*
 * Maps showing and hiding to the active flag of the screen's object; without an object both do
 * nothing and the screen counts as not visible.
 */
#include "platform/fightkit/FightScreen.hpp"

#include "platform/engine/Object.hpp"

namespace fightkit {

bool FightScreen::IsVisible() const { return hasObject() && isAlive() && object().activeInHierarchy(); }

void FightScreen::OnHide() {
    if (hasObject()) object().setActive(false);
}

void FightScreen::OnShow() {
    if (hasObject()) object().setActive(true);
}

void FightScreen::SelectOption(int, int) {}

void FightScreen::declareOperations(engine::Operations<FightScreen>& ops) {
    // Member pointers to virtual methods still reach a derived screen's override.
    ops.add("OnShow", &FightScreen::OnShow);
    ops.add("OnHide", &FightScreen::OnHide);
}

} // namespace fightkit
