#pragma once
// The base of every screen the framework shows. Showing activates the screen's object, hiding
// deactivates it; the framework gives the current screen its fixed step.
#include "platform/engine/Component.hpp"

namespace fightkit {

class FightScreen : public engine::ComponentOf<FightScreen> {
public:
    bool canvasPreview = false;  // draw the canvas in the editor preview
    bool wrapInput = false;      // cursor moves wrap round at the ends of a list

    virtual void DoFixedUpdate() {}
    virtual bool IsVisible() const;
    virtual void OnHide();
    virtual void OnShow();
    virtual void SelectOption(int option, int player);

    static void declareOperations(engine::Operations<FightScreen>& ops);
};

} // namespace fightkit
