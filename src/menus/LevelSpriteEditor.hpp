#pragma once
// LevelSpriteEditor: a magic box on the level map. Its object's name is its number; a box opens once
// and is gone from every later map.
#include <string>

#include "platform/engine/Component.hpp"

namespace game {

class LevelSpriteEditor : public engine::ComponentOf<LevelSpriteEditor> {
public:
    static constexpr const char* kMagicMenuPath = "Menus/MagicMenu";

    void onFirstFrame() override;

    void unlockMagicBox();

    // "Box_" and the box's number.
    std::string boxKey() const;

    static void declareOperations(engine::Operations<LevelSpriteEditor>& ops);
};

} // namespace game
