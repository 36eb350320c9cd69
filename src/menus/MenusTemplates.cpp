#include "menus/MenusTemplates.hpp"

#include <string>

#include "menus/CoinCollectFx.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::image;
using engine::label;
using engine::stretched;
using engine::widget;

constexpr const char* kCoinPath = "Prefabs/Coin";

// The five level markers, each with its three looks stacked in one place.
void levelMarkers(Object& bar, HeaderMenuListener& header) {
    auto markers = widget(bar, "LevelMarkers", {0.5f, 0.5f}, {300, 48});
    for (int i = 0; i < 5; ++i) {
        auto marker = widget(*markers, "Marker" + std::to_string(i), {0.1f + 0.2f * static_cast<float>(i), 0.5f}, {40, 40});
        const auto look = [&](const char* name, const char* sprite) {
            return image(*marker, name, {0.5f, 0.5f}, {40, 40}, sprite)->objectHandle();
        };
        header.locked.push_back(look("Locked", "marker_locked"));
        header.unlocked.push_back(look("Unlocked", "marker_done"));
        header.current.push_back(look("Current", "marker_current"));
    }
}

void buildHeader(Object& root) {
    root.setTag("Header");
    root.add<engine::RectBox>()->stretch();
    auto header = root.add<HeaderMenuListener>();

    // The first child holds the screens opened inside the header; its seventh is the coin slot.
    auto screens = stretched(root, "Screens");
    for (int i = 0; i < 6; ++i) stretched(*screens, "Slot" + std::to_string(i));
    stretched(*screens, "CoinSlot");

    auto& bar = image(root, "Bar", {0.5f, 0.955f}, {1920, 96}, {}, engine::Color(0.08f, 0.08f, 0.12f, 0.85f))->object();
    header->CoinsImage = image(bar, "CoinsImage", {0.72f, 0.5f}, {64, 64}, "coin");
    header->coinsLabel = label(bar, "CoinsLabel", {0.79f, 0.5f}, {160, 64}, "100");
    header->plusBtn = engine::button(bar, "PlusBtn", {0.85f, 0.5f}, {64, 64}, "plus", header, "OnGetCoins")->objectHandle();

    header->PlayerAvatar = image(bar, "PlayerAvatar", {0.04f, 0.5f}, {80, 80});
    auto nameField = widget(bar, "NameField", {0.14f, 0.5f}, {260, 64});
    auto input = nameField->add<engine::InputField>();
    input->onEndEdit.push_back({Handle<engine::Component>(header), {}, "LockInput", engine::Arg(nameField)});
    header->playerName = label(*nameField, "PlayerName", {0.5f, 0.5f}, {260, 64});

    header->levelCounter = label(bar, "LevelCounter", {0.3f, 0.5f}, {160, 64}, " 1 / 9");
    header->startBelt = image(bar, "StartBelt", {0.4f, 0.5f}, {72, 40})->objectHandle();
    header->endBelt = image(bar, "EndBelt", {0.6f, 0.5f}, {72, 40})->objectHandle();
    for (int b = 0; b < 15; ++b) header->BeltRenders.push_back("BeltRender" + std::to_string(b));
    for (int b = 0; b < 9; ++b) header->belts[static_cast<std::size_t>(b)] = "Belt" + std::to_string(b);
    header->belt = image(bar, "Belt", {0.355f, 0.5f}, {72, 40});
    levelMarkers(bar, *header);

    // The arenas: exactly one is switched on before each fight.
    auto stageRoot = root.addChild("Stages");
    for (int s = 0; s < 6; ++s) header->stages.push_back(stageRoot->addChild("Stage" + std::to_string(s)));

    auto fx = root.addChild("CoinCollectFx");
    auto coinFx = fx->add<CoinCollectFx>();
    coinFx->parent = fx->addChild("FlyingCoins");
    coinFx->coin = engine::Engine::current().loadTemplate(kCoinPath);
}

void buildCoin(Object& root) {
    root.add<engine::RectBox>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{48, 48});
    root.add<engine::Image>("coin");
}

} // namespace

void registerMenusTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, HeaderMenuListener::kTemplatePath, buildHeader);
    engine::registerScreen(engine, kCoinPath, buildCoin);
}

} // namespace game
