/*
 * Ties a magic box to its stored unlock under a key built from the object's name. On the first
 * frame an opened box removes itself; a tap on a closed one opens the magic menu and stores the
 * key, which the next map's boxes check.
 */
#include "menus/LevelSpriteEditor.hpp"

#include <charconv>
#include <string>

#include "menus/BridgeMapListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "state/GameConstants.hpp"

namespace game {

// An object named "12" gives "Box_12". A name with no leading digits leaves number at 0, hence
// "Box_0".
std::string LevelSpriteEditor::boxKey() const {
    const std::string& name = object().name();
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size())
        engine::Log::warning("LevelSpriteEditor: the box \"" + name + "\" has no number; it counts as box 0");
    return "Box_" + std::to_string(number);
}

void LevelSpriteEditor::onFirstFrame() {
    BridgeMapListener::CheckUnlockedLevel();
    if (GameConstants::isItemUnlocked(boxKey())) object().destroy();
}

void LevelSpriteEditor::unlockMagicBox() {
    // The box stays on the map it was opened on until that map closes; a second tap finds it open.
    const std::string key = boxKey();
    // The key is checked before the menu is spawned, so an opened box cannot show its contents
    // twice.
    if (GameConstants::isItemUnlocked(key)) {
        engine::Log::info("LevelSpriteEditor: " + key + " is open already");
        return;
    }
    if (!engine().spawn(kMagicMenuPath)) engine::Log::warning(std::string("LevelSpriteEditor: no \"") + kMagicMenuPath + "\"");
    engine::Log::info("------------------unlocked");
    GameConstants::unlockItem(key);
}

void LevelSpriteEditor::declareOperations(engine::Operations<LevelSpriteEditor>& ops) {
    ops.add("unlockMagicBox", &LevelSpriteEditor::unlockMagicBox);
}

} // namespace game
