#include "app/Scenes.hpp"

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/ui/CanvasScaler.hpp"
#include "platform/engine/ui/ScreenKit.hpp"

namespace app {
namespace {

void placeCamera(engine::Engine& e) {
    auto camera = e.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->setLocalPosition({0, 8, -32});
    camera->setLocalEulerAngles({7, 0, 0});
    camera->add<engine::Camera>()->fieldOfView = 16.f;
}

} // namespace

void buildMenuScene(engine::Engine& e) {
    placeCamera(e);
    auto canvas = e.createObject("Canvas");
    canvas->setTag("Canvas");
    engine::screenRoot(*canvas, 0);
    canvas->add<engine::CanvasScaler>();
    // The header belongs to the scene rather than being opened over it, so it goes by its own name.
    if (auto header = e.spawn(game::HeaderMenuListener::kTemplatePath, canvas)) header->setName("Header");

    // The fight bridge rides on the main camera; it wakes last, once the header it links exists.
    auto bridge = std::make_shared<game::FightBridgeScript>();
    bridge->HeaderMenu = e.findWithTag("Header");
    e.findWithTag("MainCamera")->attach(bridge);
}

} // namespace app
