#pragma once
// MagicMenuListener: the screen a magic box of the level map opens: what was inside, and a way back
// to the map.
#include "platform/engine/Component.hpp"

namespace game {

class MagicMenuListener : public engine::ComponentOf<MagicMenuListener> {
public:
    static constexpr const char* kTemplatePath = "Menus/MagicMenu";

    void Close();

    static void declareOperations(engine::Operations<MagicMenuListener>& ops);
};

} // namespace game
