#include "app/Scenes.hpp"

#include "fight/FightBridgeScript.hpp"
#include "menus/CoinCollectFx.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/CanvasScaler.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/Text.hpp"

namespace app {
namespace {

using engine::Handle;
using engine::Object;
using engine::Vec2;

// A widget at a point of the reference canvas (its parent's rect), of a size.
Handle<Object> widget(const Handle<Object>& parent, const char* name, Vec2 anchor, Vec2 size) {
    auto o = parent->addChild(name);
    o->add<engine::RectBox>(anchor, size);
    return o;
}

Handle<engine::Text> label(const Handle<Object>& parent, const char* name, Vec2 anchor, Vec2 size, std::string text) {
    return widget(parent, name, anchor, size)->add<engine::Text>(std::move(text));
}

void placeCamera(engine::Engine& e) {
    auto camera = e.createObject("Main Camera");
    camera->setTag("MainCamera");
    camera->setLocalPosition({0, 8, -32});
    camera->setLocalEulerAngles({7, 0, 0});
    camera->add<engine::Camera>()->fieldOfView = 16.f;
}

void placeHeader(const Handle<Object>& canvas) {
    auto headerObject = canvas->addChild("Header");
    headerObject->setTag("Header");
    auto box = headerObject->add<engine::RectBox>();
    box->stretch();
    auto header = headerObject->add<game::HeaderMenuListener>();

    // The first child holds the screens opened inside the header; its seventh is the coin slot.
    auto screens = headerObject->addChild("Screens");
    screens->add<engine::RectBox>()->stretch();
    for (int i = 0; i < 6; ++i) screens->addChild("Slot" + std::to_string(i))->add<engine::RectBox>()->stretch();
    screens->addChild("CoinSlot")->add<engine::RectBox>()->stretch();

    auto bar = widget(headerObject, "Bar", {0.5f, 0.955f}, {1920, 96});
    bar->add<engine::Image>()->color = engine::Color(0.08f, 0.08f, 0.12f, 0.85f);

    auto coinsImage = widget(bar, "CoinsImage", {0.72f, 0.5f}, {64, 64})->add<engine::Image>("coin");
    header->CoinsImage = coinsImage;
    header->coinsLabel = label(bar, "CoinsLabel", {0.79f, 0.5f}, {160, 64}, "100");
    auto plus = widget(bar, "PlusBtn", {0.85f, 0.5f}, {64, 64});
    plus->add<engine::Image>("plus");
    plus->add<engine::Button>()->addClick(Handle<engine::Component>(header), "OnGetCoins");
    header->plusBtn = plus;

    header->PlayerAvatar = widget(bar, "PlayerAvatar", {0.04f, 0.5f}, {80, 80})->add<engine::Image>();
    auto nameField = widget(bar, "NameField", {0.14f, 0.5f}, {260, 64});
    auto input = nameField->add<engine::InputField>();
    input->characterLimit = 16;
    input->onEndEdit.push_back({Handle<engine::Component>(header), {}, "LockInput", engine::Arg(nameField)});
    header->playerName = label(nameField, "PlayerName", {0.5f, 0.5f}, {260, 64}, "");

    header->levelCounter = label(bar, "LevelCounter", {0.3f, 0.5f}, {160, 64}, " 1 / 9");
    header->startBelt = widget(bar, "StartBelt", {0.4f, 0.5f}, {72, 40});
    header->startBelt->add<engine::Image>();
    header->endBelt = widget(bar, "EndBelt", {0.6f, 0.5f}, {72, 40});
    header->endBelt->add<engine::Image>();
    for (int b = 0; b < 15; ++b) header->BeltRenders.push_back("BeltRender" + std::to_string(b));
    for (int b = 0; b < 9; ++b) header->belts[static_cast<std::size_t>(b)] = "Belt" + std::to_string(b);
    header->belt = widget(bar, "Belt", {0.34f, 0.5f}, {72, 40})->add<engine::Image>();

    auto markers = widget(bar, "LevelMarkers", {0.5f, 0.5f}, {300, 48});
    for (int i = 0; i < 5; ++i) {
        auto marker = widget(markers, ("Marker" + std::to_string(i)).c_str(), {0.1f + 0.2f * static_cast<float>(i), 0.5f}, {40, 40});
        auto look = [&](const char* name, const char* sprite) {
            auto o = widget(marker, name, {0.5f, 0.5f}, {40, 40});
            o->add<engine::Image>(sprite);
            return o;
        };
        header->locked.push_back(look("Locked", "marker_locked"));
        header->unlocked.push_back(look("Unlocked", "marker_done"));
        header->current.push_back(look("Current", "marker_current"));
    }

    // The arenas: exactly one is switched on before each fight.
    auto stageRoot = headerObject->addChild("Stages");
    for (int s = 0; s < 6; ++s) header->stages.push_back(stageRoot->addChild("Stage" + std::to_string(s)));

    auto fx = headerObject->addChild("CoinCollectFx");
    auto coinFx = fx->add<game::CoinCollectFx>();
    coinFx->parent = fx->addChild("FlyingCoins");
    coinFx->coin = engine::Engine::current().loadTemplate("Prefabs/Coin");
}

} // namespace

void buildMenuScene(engine::Engine& e) {
    placeCamera(e);
    auto canvas = e.createObject("Canvas");
    canvas->setTag("Canvas");
    canvas->add<engine::Canvas>();
    canvas->add<engine::CanvasScaler>();
    canvas->add<engine::RectBox>()->stretch();
    placeHeader(canvas);

    // The fight bridge rides on the main camera; it wakes last, once the header it links exists.
    auto bridge = std::make_shared<game::FightBridgeScript>();
    bridge->HeaderMenu = e.findWithTag("Header");
    e.findWithTag("MainCamera")->attach(bridge);
}

} // namespace app
