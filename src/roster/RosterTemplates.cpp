#include "roster/RosterTemplates.hpp"

#include <string>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/engine/ui/Text.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "roster/pointerHandler.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::image;
using engine::label;
using engine::widget;

constexpr int kMenuLayer = 10;  // a full screen of the menus, over the header
constexpr float kCellSpacing = 220.f;

Handle<Object> hiddenObject(Handle<Object> o) {
    o->setActive(false);
    return o;
}

// ---------------------------------------------------------------- player selection

// A roster cell: its background, the fighter's button, the ad counter, the lock and the cover
// that hides a fighter progress has not revealed.
void rosterCell(Object& content, PlayerSelectionListner& screen, const Handle<PlayerSelectionListner>& target, int i) {
    const float x = (static_cast<float>(i) + 0.5f) / PlayerSelectionListner::kRosterCells;
    auto cell = widget(content, "Cell" + std::to_string(i), {x, 0.5f}, {200, 260});
    screen.bgSelect.push_back(image(*cell, "Background", {0.5f, 0.5f}, {200, 260}, "card_bg")->objectHandle());
    auto pick = engine::button(*cell, "Fighter", {0.5f, 0.55f}, {180, 200}, "CharacterAvatar/" + std::to_string(i + 1));
    pick->addClick(Handle<engine::Component>(target), "ItemClick", engine::Arg(i));
    screen.NumberOfAddsText.push_back(label(*cell, "Ads", {0.5f, 0.1f}, {180, 40}, "0", 26));
    screen.locks.push_back(image(*cell, "Lock", {0.8f, 0.85f}, {60, 60}, "lock")->objectHandle());
    screen.showLocks.push_back(image(*cell, "Cover", {0.5f, 0.5f}, {200, 260}, "card_cover")->objectHandle());
}

// Children by place: 0 the name, 1 the coin button, 2 the ad button; then level, price and bar.
Handle<Object> upgradeRow(Object& panel, const char* name, float y, const Handle<PlayerSelectionListner>& target,
                          const char* coinOp, engine::Arg coinArg, const char* adOp, Handle<engine::Text>& level,
                          Handle<engine::Text>& price, Handle<engine::Image>& bar) {
    auto row = widget(panel, std::string(name) + "Row", {0.8f, y}, {640, 120});
    label(*row, "Name", {0.15f, 0.7f}, {200, 50}, name, 34);
    auto coin = engine::button(*row, "CoinButton", {0.85f, 0.5f}, {180, 90}, "button_coin");
    coin->addClick(Handle<engine::Component>(target), coinOp, coinArg);
    engine::caption(engine::button(*row, "AdButton", {0.85f, 0.5f}, {180, 90}, "button_video", target, adOp), "AD");
    row->child(2)->setActive(false);
    level = label(*row, "Level", {0.15f, 0.3f}, {200, 40}, "1", 28);
    price = label(coin->object(), "Price", {0.5f, 0.5f}, {160, 60}, "60", 30);
    bar = image(*row, "Bar", {0.5f, 0.5f}, {260, 24}, "bar_fill");
    return row;
}

void upgradeRows(Object& panel, PlayerSelectionListner& s, const Handle<PlayerSelectionListner>& target) {
    s.UpdateBtns.push_back(upgradeRow(panel, "Power", 0.75f, target, "addDamage", engine::Arg(1), "Power", s.powerTitle,
                                      s.powerPrice, s.ownPower));
    s.UpdateBtns.push_back(upgradeRow(panel, "Stamina", 0.62f, target, "addDamage", engine::Arg(2), "Stamina", s.speedTitle,
                                      s.speedPrice, s.ownPower2));
    s.UpdateBtns.push_back(upgradeRow(panel, "Health", 0.49f, target, "addHealth", {}, "Health", s.healthTitle,
                                      s.healthPrice, s.ownhealth2));
    s.UpdateBtns.push_back(hiddenObject(widget(panel, "MultiplayerEntry", {0.8f, 0.4f}, {10, 10})));
    s.StaminaTitle = label(panel, "StaminaTitle", {0.8f, 0.38f}, {10, 10});
    s.StaminaPrice = label(panel, "StaminaPrice", {0.8f, 0.38f}, {10, 10});
    s.ownhealth = image(panel, "OwnHealth", {0.8f, 0.38f}, {10, 10});
    s.icons.push_back({});
    for (const char* name : {"HealthDone", "PowerDone", "StaminaDone"})
        s.icons.push_back(hiddenObject(image(panel, name, {0.97f, 0.62f}, {64, 64}, "tick")->objectHandle()));
}

void arrowButton(Object& panel, const char* name, float x, Handle<Object>& field) {
    auto arrow = engine::button(panel, name, {x, 0.2f}, {90, 90}, "arrow");
    arrow->object().add<pointerHandler>();
    field = arrow->objectHandle();
}

void buildPlayersPanel(Object& parent) {
    auto panel = widget(parent, "PlayerSelectionListner", {0.5f, 0.5f}, {1920, 1080});
    auto target = panel->add<PlayerSelectionListner>();
    PlayerSelectionListner& s = *target;
    s.basePlayer = widget(*panel, "BasePlayer", {0.25f, 0.6f}, {400, 500});
    auto view = widget(*panel, "Roster", {0.5f, 0.2f}, {1700, 300});
    s.scrolRect = view->add<engine::ScrollView>();
    s.scrolRect->horizontal = true;
    s.scrolRect->vertical = false;
    s.itemParent = widget(*view, "Content", {0.5f, 0.5f}, {kCellSpacing * PlayerSelectionListner::kRosterCells, 280});
    s.scrolRect->content = s.itemParent;
    s.slider = s.itemParent;
    for (int i = 0; i < PlayerSelectionListner::kRosterCells; ++i) rosterCell(*s.itemParent, s, target, i);
    s.slot1 = image(*panel, "SelectionFrame", {0.5f, 0.5f}, {210, 270}, "frame_select")->objectHandle();
    image(*s.slot1, "Glow", {0.5f, 0.5f}, {210, 270}, "frame_glow");
    s.slot2 = image(*panel, "CurrentMarker", {0.5f, 0.5f}, {60, 60}, "tick")->objectHandle();
    arrowButton(*panel, "up arrow btn", 0.03f, s.leftBtn);
    arrowButton(*panel, "down arrow btn", 0.97f, s.rightBtn);

    upgradeRows(*panel, s, target);
    s.coinButton = hiddenObject(engine::button(*panel, "CoinButton", {0.5f, 0.4f}, {260, 100}, "button_coin", target, "UnlockPlayerWithCoins")->objectHandle());
    s.videoButton = engine::button(*panel, "VideoButton", {0.7f, 0.4f}, {260, 100}, "button_video", target, "UnlockPlayerWithAdds")->objectHandle();
    s.NumberOfAdds = label(*s.videoButton, "Needed", {0.5f, 0.5f}, {200, 60}, "1", 30);
    s.doneButton = engine::button(*panel, "DoneButton", {0.5f, 0.4f}, {260, 100}, "button_green", target, "DoneClick");
    engine::caption(s.doneButton, "SELECT");
    s.doneButton->object().setActive(false);
    s.backbtn = engine::button(*panel, "BackButton", {0.07f, 0.9f}, {170, 100}, "button_back", target, "BackButtonClicked");
    engine::caption(s.backbtn, "BACK");
    auto inApp = engine::button(*panel, "BuyAllButton", {0.88f, 0.9f}, {300, 100}, "button_buy", target, "BuyAllCharacter");
    engine::caption(inApp, "ALL FIGHTERS");
    s.btnInapp = inApp->objectHandle();
    s.InappPlayerPrice = label(*s.btnInapp, "Price", {0.5f, -0.25f}, {300, 44}, "", 28);

    s.resetButton = hiddenObject(widget(*panel, "ResetButton", {0.5f, 0.5f}, {10, 10}));
    s.resetButton2 = hiddenObject(widget(*panel, "ResetButton2", {0.5f, 0.5f}, {10, 10}));
    s.videoButton2 = hiddenObject(widget(*panel, "VideoButton2", {0.5f, 0.5f}, {10, 10}));
    s.doneButton2 = hiddenObject(widget(*panel, "DoneButton2", {0.5f, 0.5f}, {10, 10}));
    s.p2 = image(*panel, "SecondChoice", {0.5f, 0.5f}, {10, 10});

    // Over the roster while the first play guides the player.
    s.tutorialImage = hiddenObject(image(*panel, "TutorialHighlight", {0.5f, 0.5f}, {1920, 1080}, {}, engine::Color(0, 0, 0, 0.5f))->objectHandle());
    for (const char* name : {"Arrow0", "Arrow1"})
        s.arrows.push_back(hiddenObject(image(*panel, name, {0.5f, 0.35f}, {96, 96}, "finger")->objectHandle()));
}

void buildPlayerMenu(Object& root) {
    engine::screenRoot(root, kMenuLayer);
    image(root, "Background", {0.5f, 0.5f}, {1920, 1080}, "PlayerMenuBackground");
    buildPlayersPanel(*widget(root, "PlayerPanel", {0.5f, 0.5f}, {1920, 1080}));
}

} // namespace

void registerRosterTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, PlayerSelectionListner::kTemplatePath, buildPlayerMenu);
}

} // namespace game
