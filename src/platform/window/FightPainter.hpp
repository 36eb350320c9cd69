#pragma once
// FightPainter: the fight drawn side-on from the framework's state: the arena's floor and walls,
// both fighters as jointed figures facing each other, sparks where a hit or a block lands, and a
// small life bar over each fighter's head. The battle HUD, when it is up, is UI and is drawn over
// this by the UI painter.
#include "platform/engine/ui/RectBox.hpp"

namespace fightkit {
class FightSimulation;
}

namespace view {

class Painter;

class FightPainter {
public:
    void paint(Painter& painter, const fightkit::FightSimulation& fight) const;

    // Where a fighter's life bar sits on the canvas, full length; the life left fills it from the left.
    static engine::Rect lifeBarRect(const fightkit::FightSimulation& fight, int player);

private:
    void paintStage(Painter& painter, const fightkit::FightSimulation& fight) const;
    void paintFighter(Painter& painter, const fightkit::FightSimulation& fight, int player) const;
    void paintSpark(Painter& painter, const fightkit::FightSimulation& fight, int defender) const;
    void paintLife(Painter& painter, const fightkit::FightSimulation& fight, int player) const;
};

} // namespace view
