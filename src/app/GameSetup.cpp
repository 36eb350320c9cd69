#include "app/Game.hpp"
#include "app/Scenes.hpp"
#include "fight/BattleHudTemplate.hpp"
#include "fight/FightSetup.hpp"
#include "monetisation/MonetisationSetup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/RectBox.hpp"

namespace app {

// The build list, in order: the consent step, the managers' scene, the menu scene.
void registerGame(engine::Engine& engine) {
    engine.addScene("Consent", buildConsentScene);
    engine.addScene("Managers", buildManagersScene);
    engine.addScene("MainMenu", buildMenuScene);
    game::registerFightTemplates(engine);
    game::registerBattleHudTemplates(engine);

    game::registerMonetisationTemplates(engine);

    // A coin of the collect effect.
    engine.registerTemplate("Prefabs/Coin", [](engine::Object& root) {
        root.add<engine::RectBox>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{48, 48});
        root.add<engine::Image>("coin");
    });
}

} // namespace app
