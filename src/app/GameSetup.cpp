#include "app/Game.hpp"
#include "app/Scenes.hpp"
#include "cutscenes/CutscenesTemplates.hpp"
#include "fight/FightTemplates.hpp"
#include "menus/MenusTemplates.hpp"
#include "minigames/MiniGamesTemplates.hpp"
#include "monetisation/MonetisationTemplates.hpp"
#include "platform/engine/Engine.hpp"
#include "roster/RosterTemplates.hpp"
#include "state/StateTemplates.hpp"

namespace app {

// The build list, in order: the consent step, the managers' scene, the menu scene, then the scenes
// of their own that the game loads by name.
void registerGame(engine::Engine& engine) {
    engine.addScene("Consent", buildConsentScene);
    engine.addScene("Managers", buildManagersScene);
    engine.addScene("MainMenu", buildMenuScene);
    engine.addScene("MiniGame2", game::buildMeterGameScene);
    game::registerFightTemplates(engine);
    game::registerMonetisationTemplates(engine);
    game::registerMenusTemplates(engine);
    game::registerStateTemplates(engine);
    game::registerRosterTemplates(engine);
    game::registerCutscenesTemplates(engine);
    game::registerMiniGamesTemplates(engine);
}

} // namespace app
