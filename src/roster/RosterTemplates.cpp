/*
 * Builds the widget trees of the roster screens in code and registers each builder under its
 * listener's template path. A builder adds the listener component first, because the buttons need
 * its handle as their click target, then creates the widgets and stores their handles in the
 * listener's fields. Clicks are bound by handler name, as a string, so renaming a handler means
 * changing the string here too. Lists on a listener are filled by push_back, which makes the build
 * order their index. The gloves shop and the player menu's frame are each built into two different
 * screens.
 */
#include "roster/RosterTemplates.hpp"

#include <string>
#include <tuple>

#include "monetisation/Purchaser.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/DragItem.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "roster/ComboCardListener.hpp"
#include "roster/DragAndDropCell.hpp"
#include "roster/GloveTable.hpp"
#include "roster/GlovesMenuListener.hpp"
#include "roster/PlayerMenuListener.hpp"
#include "roster/PlayerPopUpListener.hpp"
#include "roster/PlayerSelectionListner.hpp"
#include "roster/ProfileCards.hpp"
#include "roster/UserProfileData.hpp"
#include "roster/WatchAddAlertDialogEditePlayer.hpp"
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

// A scrolling row's content starts at its view's left edge, so a screen opens on its first cells.
Handle<Object> rowFromLeft(Handle<Object> content) {
    // Anchor and pivot share the left middle point, so an offset of 0 lays the content's left edge
    // on the view's, however wide the content is. This replaces the centred place the row was
    // created with.
    const auto box = content->get<engine::RectBox>();
    box->anchorMin = box->anchorMax = box->pivot = {0.f, 0.5f};
    box->setAnchoredPosition({0.f, 0.f});
    return content;
}

// Hands the same handle back, so a widget can be made, hidden and stored in one expression.
Handle<Object> hiddenObject(Handle<Object> o) {
    o->setActive(false);
    return o;
}

// ---------------------------------------------------------------- player selection

// A roster cell: its background, the fighter's button, the ad counter, the lock and the cover
// that hides a fighter progress has not revealed.
void rosterCell(Object& content, PlayerSelectionListner& screen, const Handle<PlayerSelectionListner>& target, int i) {
    // The centre of cell i as a fraction of the row. The row is 220 wide per cell, so cell 0 is
    // centred at 110 and cell 1 at 330, and the 200 wide cells leave gaps of 20.
    const float x = (static_cast<float>(i) + 0.5f) / PlayerSelectionListner::kRosterCells;
    auto cell = widget(content, "Cell" + std::to_string(i), {x, 0.5f}, {200, 260});
    // The four lists filled here each get one entry per call, so with the caller's loop from 0
    // upwards index i means the same cell in all of them. Skipping an entry for one cell would
    // shift every later one.
    screen.bgSelect.push_back(image(*cell, "Background", {0.5f, 0.5f}, {200, 260}, "card_bg")->objectHandle());
    // Pictures count from 1 and cells from 0: cell 0 shows CharacterAvatar/1, while the click
    // still passes 0.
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
    // The name, the coin button and the ad button must be created in this order and before
    // anything else in the row, since they are reached by child index. The last three parameters
    // are references to the listener's fields, which the row fills in.
    auto row = widget(panel, std::string(name) + "Row", {0.8f, y}, {640, 120});
    // The row itself is one of the nine upgrade controls that unlocks and locks with a fighter.
    row->add<engine::Button>();
    label(*row, "Name", {0.15f, 0.7f}, {200, 50}, name, 34);
    auto coin = engine::button(*row, "CoinButton", {0.85f, 0.5f}, {180, 90}, "button_coin");
    // The coin handler gets an argument, so two rows can share one handler. The ad handler below
    // is bound without one and therefore differs from row to row.
    coin->addClick(Handle<engine::Component>(target), coinOp, coinArg);
    engine::caption(engine::button(*row, "AdButton", {0.85f, 0.5f}, {180, 90}, "button_video", target, adOp), "AD");
    // Child 2 is the ad button made just above. It lies on the same spot as the coin button, so
    // only one of the two should show at a time; the row starts with coins.
    row->child(2)->setActive(false);
    level = label(*row, "Level", {0.15f, 0.3f}, {200, 40}, "1", 28);
    price = label(coin->object(), "Price", {0.5f, 0.5f}, {160, 60}, "60", 30);
    bar = image(*row, "Bar", {0.5f, 0.5f}, {260, 24}, "bar_fill");
    return row;
}

// Fills UpdateBtns in a fixed order: 0 power, 1 stamina, 2 health, 3 the hidden multiplayer entry.
// Power and stamina both call addDamage and are told apart by the argument, 1 or 2; health has its
// own handler and passes an empty argument.
void upgradeRows(Object& panel, PlayerSelectionListner& s, const Handle<PlayerSelectionListner>& target) {
    s.UpdateBtns.push_back(upgradeRow(panel, "Power", 0.75f, target, "addDamage", engine::Arg(1), "Power", s.powerTitle,
                                      s.powerPrice, s.ownPower));
    // This row's handles go into speedTitle, speedPrice and ownPower2. The fields StaminaTitle and
    // StaminaPrice belong to the tiny separate labels further down, so changing those does not
    // change what this row shows.
    s.UpdateBtns.push_back(upgradeRow(panel, "Stamina", 0.62f, target, "addDamage", engine::Arg(2), "Stamina", s.speedTitle,
                                      s.speedPrice, s.ownPower2));
    s.UpdateBtns.push_back(upgradeRow(panel, "Health", 0.49f, target, "addHealth", {}, "Health", s.healthTitle,
                                      s.healthPrice, s.ownhealth2));
    s.UpdateBtns.push_back(hiddenObject(engine::button(panel, "MultiplayerEntry", {0.8f, 0.4f}, {10, 10}, {})->objectHandle()));
    // These three have no text or picture and measure 10 by 10. They give the listener's fields an
    // object to point at without showing anything of use to the player.
    s.StaminaTitle = label(panel, "StaminaTitle", {0.8f, 0.38f}, {10, 10});
    s.StaminaPrice = label(panel, "StaminaPrice", {0.8f, 0.38f}, {10, 10});
    s.ownhealth = image(panel, "OwnHealth", {0.8f, 0.38f}, {10, 10});
    // Index 0 is an empty handle that keeps the ticks at 1 to 3: health, power, stamina. That is
    // not the order of the rows above, and a loop over icons has to skip the empty first entry.
    s.icons.push_back({});
    for (const char* name : {"HealthDone", "PowerDone", "StaminaDone"})
        s.icons.push_back(hiddenObject(image(panel, name, {0.97f, 0.62f}, {64, 64}, "tick")->objectHandle()));
}

// The arrow gets no click handler here; its behaviour comes from the pointerHandler on the same
// object. The new button's handle is written to the listener's field through the reference.
void arrowButton(Object& panel, const char* name, float x, Handle<Object>& field) {
    auto arrow = engine::button(panel, name, {x, 0.2f}, {90, 90}, "arrow");
    arrow->object().add<pointerHandler>();
    field = arrow->objectHandle();
}

// Builds the fighters tab. The listener sits on the panel object itself; s is used to fill its
// fields, while target is the handle the buttons call back through.
void buildPlayersPanel(Object& parent) {
    auto panel = widget(parent, "PlayerSelectionListner", {0.5f, 0.5f}, {1920, 1080});
    auto target = panel->add<PlayerSelectionListner>();
    PlayerSelectionListner& s = *target;
    s.basePlayer = widget(*panel, "BasePlayer", {0.25f, 0.6f}, {400, 500});
    auto view = widget(*panel, "Roster", {0.5f, 0.2f}, {1700, 300});
    s.scrolRect = view->add<engine::ScrollView>();
    s.scrolRect->horizontal = true;
    s.scrolRect->vertical = false;
    // Wide enough for the cells at 220 each, which is the width the cell fractions in rosterCell
    // are based on. Changing the spacing moves the cells with it.
    s.itemParent = rowFromLeft(widget(*view, "Content", {0.5f, 0.5f}, {kCellSpacing * PlayerSelectionListner::kRosterCells, 280}));
    s.scrolRect->content = s.itemParent;
    // itemParent, the scroll view's content and slider are one and the same object, so moving it
    // through any of the three moves the row of cells.
    s.slider = s.itemParent;
    for (int i = 0; i < PlayerSelectionListner::kRosterCells; ++i) rosterCell(*s.itemParent, s, target, i);
    // The frame is 10 larger than a cell each way, so it stands out by 5 on every side. It is a
    // child of the panel and not of the scrolling row, so scrolling alone does not carry it along.
    s.slot1 = image(*panel, "SelectionFrame", {0.5f, 0.5f}, {210, 270}, "frame_select")->objectHandle();
    image(*s.slot1, "Glow", {0.5f, 0.5f}, {210, 270}, "frame_glow");
    s.slot2 = image(*panel, "CurrentMarker", {0.5f, 0.5f}, {60, 60}, "tick")->objectHandle();
    // The left button is the up arrow and the right one the down arrow. The profile screen's card
    // row uses the same pair and takes the first name from a constant of pointerHandler, so keep
    // the names in step.
    arrowButton(*panel, "up arrow btn", 0.03f, s.leftBtn);
    arrowButton(*panel, "down arrow btn", 0.97f, s.rightBtn);

    upgradeRows(*panel, s, target);
    // The coin button and the select button below share one spot and both start hidden, while the
    // video button next to them starts visible. Code that shows one of the pair has to hide the
    // other.
    s.coinButton = hiddenObject(engine::button(*panel, "CoinButton", {0.5f, 0.4f}, {260, 100}, "button_coin", target, "UnlockPlayerWithCoins")->objectHandle());
    s.videoButton = engine::button(*panel, "VideoButton", {0.7f, 0.4f}, {260, 100}, "button_video", target, "UnlockPlayerWithAdds")->objectHandle();
    // A child of the video button, so the count of ads is shown and hidden together with it.
    s.NumberOfAdds = label(*s.videoButton, "Needed", {0.5f, 0.5f}, {200, 60}, "1", 30);
    s.doneButton = engine::button(*panel, "DoneButton", {0.5f, 0.4f}, {260, 100}, "button_green", target, "DoneClick");
    engine::caption(s.doneButton, "SELECT");
    s.doneButton->object().setActive(false);
    s.backbtn = engine::button(*panel, "BackButton", {0.07f, 0.84f}, {170, 100}, "button_back", target, "BackButtonClicked");
    engine::caption(s.backbtn, "BACK");
    auto inApp = engine::button(*panel, "BuyAllButton", {0.88f, 0.84f}, {300, 100}, "button_buy", target, "BuyAllCharacter");
    engine::caption(inApp, "ALL FIGHTERS");
    s.btnInapp = inApp->objectHandle();
    // Placed at -0.35 of the button's width, which is to the left of the button, yet still its
    // child, so hiding the button hides the price too. Until a price is set it reads Purchaser's
    // not-for-sale text.
    s.InappPlayerPrice = label(*s.btnInapp, "Price", {-0.35f, 0.5f}, {200, 44}, Purchaser::kNotForSale, 28);

    // The two reset buttons are hidden and 10 by 10, and differ only in the argument, 1 or 2, that
    // ResetSelection receives. The hidden widgets after them do no more than fill their fields.
    auto reset = engine::button(*panel, "ResetButton", {0.5f, 0.5f}, {10, 10}, {});
    reset->addClick(Handle<engine::Component>(target), "ResetSelection", engine::Arg(1));
    s.resetButton = hiddenObject(reset->objectHandle());
    auto reset2 = engine::button(*panel, "ResetButton2", {0.5f, 0.5f}, {10, 10}, {});
    reset2->addClick(Handle<engine::Component>(target), "ResetSelection", engine::Arg(2));
    s.resetButton2 = hiddenObject(reset2->objectHandle());
    s.videoButton2 = hiddenObject(widget(*panel, "VideoButton2", {0.5f, 0.5f}, {10, 10}));
    s.doneButton2 = hiddenObject(widget(*panel, "DoneButton2", {0.5f, 0.5f}, {10, 10}));
    s.p2 = image(*panel, "SecondChoice", {0.5f, 0.5f}, {10, 10});

    // Over the roster while the first play guides the player.
    s.tutorialImage = hiddenObject(image(*panel, "TutorialHighlight", {0.5f, 0.5f}, {1920, 1080}, {}, engine::Color(0, 0, 0, 0.5f))->objectHandle());
    for (const char* name : {"Arrow0", "Arrow1"})
        s.arrows.push_back(hiddenObject(image(*panel, name, {0.5f, 0.35f}, {96, 96}, "finger")->objectHandle()));
}

// ---------------------------------------------------------------- the gloves shop

constexpr const char* kGloveNames[GlovesMenuListener::kGloves] = {
    "Dojo Wraps",   "Bamboo Guard", "Red Crane",   "Stone Fist",  "Sea Breeze",  "Tiger Paw",
    "Iron Lotus",   "Ember Strike", "Night Owl",   "Jade Storm",  "Frost Bite",  "Sand Viper",
    "Golden Oni",   "Silver Wolf",  "Thunder Kami", "Dragon Heart",
};
constexpr int kBonusSteps = 18;
// Eight models stand against sixteen glove names, so a glove's number cannot be used directly as
// an index into the models.
constexpr int kPreviewModels = 8;

// A slot button of glove n: its four state images (locked as the template starts), the highlight
// and the glove's icon. One tap tries both handlers; each checks ownership first.
void gloveSlot(Object& grid, GlovesMenuListener& shop, const Handle<GlovesMenuListener>& target, int n) {
    // Four columns filled row by row from the top left; y is turned round because it grows
    // upwards. Slot 0 lies at 0.125, 0.875 and slot 5, in column 1 of row 1, at 0.375, 0.625. On
    // the 660 panel each place is 165 wide, which leaves 15 between the 150 wide slots.
    const float x = (static_cast<float>(n % 4) + 0.5f) / 4.f;
    const float y = 1.f - (static_cast<float>(n / 4) + 0.5f) / 4.f;
    auto slot = engine::button(grid, "Slot" + std::to_string(n), {x, y}, {150, 150}, "SlotFrame");
    slot->addClick(Handle<engine::Component>(target), "OnClickUnlockedGlove", engine::Arg(n));
    slot->addClick(Handle<engine::Component>(target), "OnClickLockedGlove", engine::Arg(n));
    // Makes one centred picture over the slot and sets whether it starts visible. The default size
    // covers the slot exactly; the highlight's 164 lets it show 7 beyond each edge.
    auto state = [&](const char* name, const char* sprite, bool on, engine::Vec2 size = {150, 150}) {
        auto img = image(slot->object(), name, {0.5f, 0.5f}, size, sprite);
        img->object().setActive(on);
        return img->objectHandle();
    };
    // The highlight is a glow behind the slot's picture, so the glove stays in sight.
    auto highlight = state("Highlight", "SlotHighlight", false, {164, 164});
    // Each list gets one entry per slot, so index n is glove n in all of them. Only the locked
    // picture starts visible; whoever changes a slot's state has to switch the old picture off as
    // well as the new one on.
    shop.SelectedBase.push_back(state("Selected", "SlotSelected", false));
    shop.UnselectedBase.push_back(state("Unselected", "SlotUnselected", false));
    shop.VideoBase.push_back(state("Video", "SlotVideo", false));
    shop.LockedBase.push_back(state("Locked", "SlotLocked", true));
    image(slot->object(), "Icon", {0.5f, 0.55f}, {110, 110}, "GloveIcon" + std::to_string(n));
    // The highlight is created before the other pictures so that it lies behind them. Storing it
    // last changes nothing, since its index depends only on the slot.
    shop.SelectedVideoBase.push_back(highlight);
}

// The glove preview turns on its stand; "glove" starts the turn again.
std::shared_ptr<const engine::AnimationGraph> gloveTurn() {
    // Filled while it can still be changed, then returned as a pointer to const. Each call makes a
    // new graph, so the two places that build a shop do not share one.
    auto graph = std::make_shared<engine::AnimationGraph>();
    graph->name = "GloveTurn";
    graph->states.push_back({"glove", "", engine::AnimationClip{"GloveTurn", 4.f, true}, 1.f, true});
    return graph;
}

// Builds the shop into host, which also receives the listener. It serves both the shop's own
// screen and the gloves tab of the player menu; ownScreen decides only whether a back button is
// added.
void buildGlovesShop(Object& host, bool ownScreen) {
    auto target = host.add<GlovesMenuListener>();
    GlovesMenuListener& shop = *target;
    shop.materials = GloveTable::makeMaterials();
    // Names go in by glove number, so names[n] belongs to slot n of the grid.
    for (const char* name : kGloveNames) shop.names.emplace_back(name);
    // Steps of five from "5" to "90": index k holds 5 * (k + 1), so index 0 is "5" and index 17 is
    // "90".
    for (int step = 1; step <= kBonusSteps; ++step) shop.gloveDamagetxt.push_back(std::to_string(5 * step));
    shop.blurMat = engine::Material::make("GloveBlur", "BlurTexture");

    shop.basePlayer = widget(host, "BasePlayer", {0.18f, 0.45f}, {420, 640});
    auto stand = image(host, "GloveStand", {0.42f, 0.55f}, {360, 360}, "GloveStand");
    // The animator sits on this inner holder and not on the stand, so the stand's picture keeps
    // still while whatever hangs in the holder turns.
    shop.gloveParent1 = widget(stand->object(), "GloveParent", {0.5f, 0.5f}, {300, 300});
    shop.animator = shop.gloveParent1->add<engine::Animator>(gloveTurn());
    // The models are hidden through their holder, switched off after the loop, and keep their own
    // active flags. A model used outside the holder therefore does not have to be switched on
    // first.
    auto models = widget(host, "GloveModels", {0.5f, 0.5f}, {10, 10});
    for (int k = 0; k < kPreviewModels; ++k) {
        auto model = image(*models, "GloveModel" + std::to_string(k), {0.5f, 0.5f}, {300, 300}, "GlovePreview" + std::to_string(k));
        model->object().add<engine::Renderer>();
        shop.gloves.push_back(model->objectHandle());
    }
    models->setActive(false);
    shop.gloveName = label(host, "GloveName", {0.42f, 0.85f}, {520, 70}, "", 44);
    shop.damageText = label(host, "DamageText", {0.42f, 0.27f}, {360, 60}, "+ 0%", 40);
    label(host, "DamageTitle", {0.42f, 0.33f}, {360, 44}, "DAMAGE", 28);

    auto grid = image(host, "Slots", {0.77f, 0.52f}, {660, 660}, "SlotsPanel");
    for (int n = 0; n < GlovesMenuListener::kGloves; ++n) gloveSlot(grid->object(), shop, target, n);

    // The ad button and the select button lie on the same spot. The shop starts with the ad button
    // showing and the select button hidden, so the two have to be swapped and not just shown.
    shop.AdBtn = engine::button(host, "AdButton", {0.42f, 0.14f}, {300, 100}, "button_video", target, "OnClickAd");
    engine::caption(shop.AdBtn, "UNLOCK");
    shop.SelectBtn = engine::button(host, "SelectButton", {0.42f, 0.14f}, {300, 100}, "button_green", target, "ChangePlayerGlove");
    engine::caption(shop.SelectBtn, "WEAR");
    shop.SelectBtn->object().setActive(false);
    shop.noThanksBtn = engine::button(host, "NoThanksButton", {0.42f, 0.05f}, {240, 60}, "button_plain", target, "nothanks");
    engine::caption(shop.noThanksBtn, "NO THANKS");
    shop.INAPP_glove_button = engine::button(host, "BuyAllButton", {0.88f, 0.14f}, {300, 100}, "button_buy", target, "BuyGloves");
    engine::caption(shop.INAPP_glove_button, "ALL GLOVES");
    // At -0.25 the price hangs below the button, but as its child it is hidden along with it.
    shop.INAPP_priceText = label(shop.INAPP_glove_button->object(), "Price", {0.5f, -0.25f}, {300, 44}, "", 28);
    // In the player menu the frame brings back buttons that serve both tabs, so the shop adds its
    // own only when it is a screen by itself.
    if (ownScreen) {
        auto back = engine::button(host, "BackButton", {0.06f, 0.9f}, {170, 100}, "button_back", target, "backBtn");
        engine::caption(back, "BACK");
    }
}

// The background is created before the shop so that it lies behind it. The root itself carries the
// shop's listener here.
void buildGlovesMenu(Object& root) {
    engine::screenRoot(root, kMenuLayer);
    image(root, "Background", {0.5f, 0.5f}, {1920, 1080}, "GlovesMenuBackground");
    buildGlovesShop(root, true);
}

// ---------------------------------------------------------------- the player menu's frame

// Tabs along the bottom, marker and both back pairs below the header bar, which keeps the top of
// the screen; the panels are the holder's to give.
Handle<PlayerMenuListener> playerMenuFrame(Object& parent) {
    // The frame is a stretched object of its own with the listener on it. The returned handle lets
    // the caller set playerPanel and glovesPanel, which are not touched here.
    auto host = engine::stretched(parent, "PlayerMenuListener");
    auto menu = host->add<PlayerMenuListener>();
    const Handle<engine::Component> target(menu);
    menu->playersBtn = engine::button(*host, "PlayersButton", {0.38f, 0.06f}, {240, 80}, "Tab");
    // Both tabs call the same handler, and the argument says which panel to show. It must be one
    // of the listener's panel constants.
    menu->playersBtn->addClick(target, "PanelActice", engine::Arg(PlayerMenuListener::kPlayersPanel));
    engine::caption(menu->playersBtn, "FIGHTERS");
    menu->gloveBtn = engine::button(*host, "GlovesButton", {0.6f, 0.06f}, {240, 80}, "Tab");
    menu->gloveBtn->addClick(target, "PanelActice", engine::Arg(PlayerMenuListener::kGlovesPanel));
    engine::caption(menu->gloveBtn, "GLOVES");
    // The marker is a child of the fighters tab to begin with, and is 10 larger than a tab each
    // way so that its rim shows around it.
    menu->CurrentSlot = image(menu->playersBtn->object(), "CurrentSlot", {0.5f, 0.5f}, {250, 90}, "TabMarker")->objectHandle();
    // The caption was added before the marker. Moving the marker to the first place puts it behind
    // the caption, which would otherwise be covered.
    menu->CurrentSlot->setSiblingIndex(0);
    // The two pairs share their corners: backBtn1 with backBtnInGameF on the left, backBtn2 with
    // backBtnInGameB on the right. Only one pair can be shown at a time. The first pair shares one
    // handler, while the in-game buttons each have their own.
    menu->backBtn1 = engine::button(*host, "BackButton1", {0.06f, 0.84f}, {170, 80}, "Back", target, "back");
    menu->backBtn2 = engine::button(*host, "BackButton2", {0.94f, 0.84f}, {170, 80}, "Back", target, "back");
    menu->backBtnInGameF = engine::button(*host, "BackButtonInGameF", {0.06f, 0.84f}, {170, 80}, "Back", target, "backBtnInGame");
    menu->backBtnInGameB = engine::button(*host, "BackButtonInGameB", {0.94f, 0.84f}, {170, 80}, "Back", target, "backBtnInGame3");
    engine::caption(menu->backBtn1, "BACK");
    engine::caption(menu->backBtn2, "HOME");
    engine::caption(menu->backBtnInGameF, "BACK");
    engine::caption(menu->backBtnInGameB, "VERSUS");
    // All four start both hidden and not interactable, so bringing a pair into use takes two
    // steps: set the object active and set interactable. Doing only the first shows a button that
    // does not react.
    for (const auto& b : {menu->backBtn1, menu->backBtn2, menu->backBtnInGameF, menu->backBtnInGameB}) {
        b->interactable = false;
        b->object().setActive(false);
    }
    return menu;
}

// The players panel shows first; the gloves panel's shop wakes the first time it is shown.
void buildPlayerMenu(Object& root) {
    // The background below is 984 high and centred at 0.4556 of 1080, about 492. It thus reaches
    // from the bottom edge up to 984 and leaves the top 96 to the header.
    engine::screenRoot(root, kMenuLayer);
    // Below the header bar, so the coins stay in sight while the player buys.
    image(root, "Background", {0.5f, 0.4556f}, {1920, 984}, "PlayerMenuBackground");
    auto players = widget(root, "PlayerPanel", {0.5f, 0.5f}, {1920, 1080});
    buildPlayersPanel(*players);
    auto gloves = engine::stretched(root, "GlovesMenuListener");
    buildGlovesShop(*gloves, false);
    // Switched off only after the shop is fully built, so its fields are already set when the
    // panel is first shown.
    gloves->setActive(false);
    // Made after both panels so that the tabs and back buttons lie over them. The panels are then
    // handed to the listener, which needs both to switch between tabs.
    const auto menu = playerMenuFrame(root);
    menu->playerPanel = players;
    menu->glovesPanel = gloves;
}

using engine::stretched;
using engine::widget;

// The layers set what covers what: the profile at 5, its unlock dialog at 6, the menus at 10, the
// combo cards and the popup at 12. The player menu opened from the profile therefore covers it,
// and a new dialog needs a higher number than the screen it opens over.
constexpr int kProfileLayer = 5;
constexpr int kUnlockDialogLayer = 6;
// Nine cards at 230 make a row 2070 wide in a view of 1500, so the row has to scroll. The 180 wide
// frames leave gaps of 50.
constexpr float kCardSpacing = 230.f;

// Frame n (a drag-only cell) holds card n (the draggable, with its mark) and its lock button.
void profileCard(Object& row, UserProfileData& screen, const Handle<UserProfileData>& target, int n) {
    // Cards count from 1, hence the minus: card 1 is centred at 0.5 / 9 of the row, which is 115
    // of its 2070, and card 9 at 1955.
    const float x = (static_cast<float>(n) - 0.5f) / ProfileCards::kCount;
    auto frame = image(row, "Frame" + std::to_string(n), {x, 0.5f}, {180, 220}, "CardFrame");
    frame->object().add<engine::DropCell>()->kind = engine::DropCell::Kind::DragOnly;
    // The object is named with the bare card number, and so is the lock button below, so a search
    // by name has to start from the frame or from LockBox. The picture goes by position: card 1 is
    // position 17 and shows CharacterAvatar/18.
    auto card = image(frame->object(), std::to_string(n), {0.5f, 0.5f}, {160, 200},
                      ProfileCards::avatarOf(ProfileCards::positionOf(n)));
    // Dragging starts switched off for every card, so a card cannot be moved to an avatar cell
    // until its drag item is enabled.
    card->object().add<engine::DragItem>()->setEnabled(false);
    auto plus = image(card->object(), "Plus", {0.85f, 0.15f}, {40, 40}, "PlusMark");
    plus->object().setActive(false);
    screen.plusBtn.push_back(plus->objectHandle());
    // The box is the card's sibling, made after it and equal in size, so the lock covers the whole
    // card. Being outside the card, it stays in the frame when the card is dragged.
    auto box = widget(frame->object(), "LockBox", {0.5f, 0.5f}, {160, 200});
    auto lock = engine::button(*box, std::to_string(n), {0.5f, 0.5f}, {160, 200}, "Lock");
    // Cards 1 to 8 open the dialog through one handler and card 9 through the other. The argument
    // is the card number and not the roster position. In the locks and plusBtn lists card n is
    // found at n - 1.
    lock->addClick(target, n < ProfileCards::kCount ? "WatchAddAlertDialog" : "WatchAddAlertDialog2", n);
    screen.locks.push_back(lock->objectHandle());
}

// The nine cards in a row wider than its view; the arrows scroll it while held, a tap moves it.
void cardRow(Object& screen, UserProfileData& p, const Handle<UserProfileData>& target) {
    auto view = widget(screen, "CardsView", {0.5f, 0.25f}, {1500, 260});
    p.scrolRect = view->add<engine::ScrollView>();
    p.scrolRect->horizontal = true;
    p.scrolRect->vertical = false;
    auto row = rowFromLeft(widget(*view, "Cards", {0.5f, 0.5f}, {kCardSpacing * ProfileCards::kCount, 260}));
    p.scrolRect->content = row;
    // The scroll content and slider are the same object, so the arrows and a finger on the view
    // move the same row.
    p.slider = row;
    for (int n = 1; n <= ProfileCards::kCount; ++n) profileCard(*row, p, target, n);
    for (auto [field, name, x, tap] : {std::tuple{&p.leftBtn, pointerHandler::kUpArrowName, 0.03f, "LeftScrollClicked"},
                                       std::tuple{&p.rightBtn, "down arrow btn", 0.97f, "RightScrollClicked"}}) {
        // Each arrow has two inputs: the click handler for a tap and pointerHandler for holding it
        // down. The braced list the loop runs over needs tuples of one single type, so a further
        // arrow must match the others' types exactly.
        auto arrow = engine::button(screen, name, {x, 0.25f}, {90, 90}, "arrow", target, tap);
        arrow->object().add<pointerHandler>();
        *field = arrow->objectHandle();
    }
}

// Returns the picture inside the cell and not the cell, so a new avatar leaves the cell's frame as
// it is. The cell only accepts drops and the card frames only give, so cards travel in one
// direction. The name passed in is one of DragAndDropCell's constants and has to stay one.
Handle<engine::Image> avatarCell(Object& parent, const char* cellName) {
    auto cell = image(parent, cellName, {0.5f, 0.5f}, {240, 240}, "AvatarCell");
    cell->object().add<DragAndDropCell>()->kind = engine::DropCell::Kind::DropOnly;
    return image(cell->object(), "Avatar", {0.5f, 0.5f}, {220, 220});
}


// Builds the two-player profile screen. The listener sits on a child object of its own, beside the
// widgets it drives and not above them, so switching that object off would leave the widgets
// showing.
void buildProfileMenu(Object& root) {
    engine::screenRoot(root, kProfileLayer);
    auto screen = stretched(root, "Screen");
    auto host = screen->addChild("UserProfileData");
    auto profile = host->add<UserProfileData>();
    auto& p = *profile;
    auto nameBox = widget(*screen, "NameField", {0.5f, 0.85f}, {500, 80});
    p.nameLabel = nameBox->add<engine::InputField>();
    p.StatuBg = image(*screen, "StatusBackground", {0.5f, 0.75f}, {600, 70})->objectHandle();
    p.status = label(*screen, "Status", {0.5f, 0.75f}, {580, 60});
    cardRow(*screen, p, profile);
    p.player1AvatarParent = widget(*screen, "Player1Cell", {0.35f, 0.55f}, {260, 260});
    p.player2AvatarParent = widget(*screen, "Player2Cell", {0.65f, 0.55f}, {260, 260});
    // The cell's fixed name marks it as the first or the second player's, so swapping the two
    // constants would swap the players.
    p.playerAvatar1 = avatarCell(*p.player1AvatarParent, DragAndDropCell::kFirstAvatar);
    p.playerAvatar2 = avatarCell(*p.player2AvatarParent, DragAndDropCell::kSecondAvatar);
    p.minus1 = image(*screen, "Minus1", {0.25f, 0.55f}, {50, 50}, "Minus")->objectHandle();
    p.minus2 = image(*screen, "Minus2", {0.75f, 0.55f}, {50, 50}, "Minus")->objectHandle();
    // Either preview opens the player menu over the screen, where the fighters stand in 3D.
    for (auto [field, name, x] : {std::tuple{&p.previewBtn1, "PreviewButton1", 0.35f}, std::tuple{&p.previewBtn2, "PreviewButton2", 0.65f}}) {
        // Both previews and the ALL FIGHTERS button below call ShowPlayerMenu without an argument,
        // so the handler is not told which of them was tapped.
        auto preview = engine::button(*screen, name, {x, 0.4f}, {240, 64}, "Preview", profile, "ShowPlayerMenu");
        engine::caption(preview, "PREVIEW");
        *field = preview->objectHandle();
    }
    p.okButton = engine::button(*screen, "OkButton", {0.9f, 0.1f}, {200, 90}, "Ok", profile, "okBtnClicked");
    engine::caption(p.okButton, "OK");
    engine::caption(engine::button(*screen, "BackButton", {0.07f, 0.06f}, {200, 90}, "Back", profile, "backButtonClicked"), "BACK");
    // The fighters are sold on the player menu; this button leads there.
    auto buyAll = engine::button(*screen, "BuyAllButton", {0.78f, 0.84f}, {300, 90}, "BuyAll", profile, "ShowPlayerMenu");
    engine::caption(buyAll, "ALL FIGHTERS");
    p.purcaserBtn = buyAll->objectHandle();
    // The guide's overlay holds only what set-up and the guide move under it.
    p.tutorialImage = stretched(*screen, "Tutorial");
    // stretched gives a bare object, so the dark picture has to be added as a component.
    p.tutorialImage->add<engine::Image>()->color = engine::Color{0.f, 0.f, 0.f, 0.6f};
    p.tutorialImage->setActive(false);
    // The arrows are siblings of the overlay and not its children, so hiding the overlay does not
    // hide them; each needs its own switch. They are made after it and so are not dimmed. The
    // third is a bare holder without a picture, just above the OK button.
    p.arrowImage = image(*screen, "Arrow", {0.35f, 0.7f}, {80, 80}, "Arrow")->objectHandle();
    p.arrowImage2 = image(*screen, "Arrow2", {0.65f, 0.7f}, {80, 80}, "Arrow")->objectHandle();
    p.arrowImage3 = widget(*screen, "Arrow3", {0.9f, 0.2f}, {80, 80});
    for (const auto& a : {p.arrowImage, p.arrowImage2, p.arrowImage3}) a->setActive(false);
    // The returned handle is dropped, so playerPanel and glovesPanel are not set on this copy of
    // the listener. Here the frame brings only its tabs and back buttons, added last and so on
    // top.
    playerMenuFrame(*screen);
}

void buildCharacterUnlock(Object& root) {
    engine::screenRoot(root, kUnlockDialogLayer);
    engine::dimmer(root, 0.7f);
    auto box = widget(root, "Box", {0.5f, 0.5f}, {1000, 700});
    auto host = box->addChild("WatchAddAlertDialogEditePlayer");
    auto dialog = host->add<WatchAddAlertDialogEditePlayer>();
    image(*box, "Panel", {0.5f, 0.5f}, {1000, 700}, "DialogPanel", engine::Color(0.12f, 0.12f, 0.16f, 1.f));
    label(*box, "Heading", {0.5f, 0.9f}, {800, 70}, "UNLOCK THIS FIGHTER", 44);
    dialog->title = label(*box, "Title", {0.5f, 0.8f}, {800, 60});
    label(*box, "CoinHeading", {0.3f, 0.24f}, {360, 50}, "BUY WITH COINS", 30);
    label(*box, "AdHeading", {0.7f, 0.24f}, {360, 50}, "ADS TO WATCH", 30);
    dialog->TotalAdds = widget(*box, "AdProgress", {0.7f, 0.18f}, {300, 20})->add<engine::Slider>();
    dialog->coinBtn = engine::button(*box, "CoinButton", {0.3f, 0.1f}, {260, 90}, "Coins", dialog, "UnlockPlayerWithCoins");
    // The price here and the ad count below are children of their buttons, so each disappears with
    // its button. Both start without text.
    dialog->price = label(dialog->coinBtn->object(), "Price", {0.5f, 0.5f}, {220, 70}, {}, 40);
    dialog->videoBtn = engine::button(*box, "VideoButton", {0.7f, 0.1f}, {260, 90}, "Video", dialog, "UnlockPlayerWithAdds");
    dialog->NumberOfAdds = label(dialog->videoBtn->object(), "NumberOfAdds", {0.5f, 0.5f}, {220, 70}, {}, 40);
    dialog->lockImage = image(*box, "Lock", {0.5f, 0.6f}, {120, 120}, "Lock")->objectHandle();
    // This holder and the preview's below are empty, equal in size and on the same spot, so
    // filling both would put one over the other.
    dialog->PlayerPostion = widget(*box, "PlayerPosition", {0.5f, 0.55f}, {400, 400});
    dialog->renderTextureParent = widget(*box, "Preview", {0.5f, 0.55f}, {400, 400});
    engine::caption(engine::button(*box, "CloseButton", {0.95f, 0.95f}, {80, 80}, "Close", dialog, "Closed"), "X");
}

// ---------------------------------------------------------------- combo cards and the new-fighter popup

constexpr int kComboCardLayer = 12;   // over the menus the versus screen leaves behind
constexpr int kPlayerPopUpLayer = 12; // over the after-battle screen it hides
// The places of the slots from left to right, as fractions of the width. Should kSlots grow, the
// array would still compile with the missing entries at 0, which puts those cards on the left
// edge.
constexpr float kSlotX[ComboCardListener::kSlots] = {0.25f, 0.5f, 0.75f};



// The label is a child of the badge, so hiding the returned object hides both. Callers that never
// change the badge ignore the result.
Handle<Object> badge(Object& parent, const char* name, const char* sprite, const char* text) {
    auto b = image(parent, name, {0.5f, 0.08f}, {300, 80}, sprite);
    label(b->object(), "Label", {0.5f, 0.5f}, {280, 70}, text, 34);
    return b->objectHandle();
}

// Glove card s lies in the place of slot 2 - s, under the combo cards that cover it.
void gloveCard(Object& root, ComboCardListener& screen, const Handle<ComboCardListener>& target, int s) {
    // Mirrored: glove card 0 takes 0.75, card 1 stays at 0.5 and card 2 takes 0.25. The object's
    // name counts from 1, but the click passes s from 0, which is also the card's index in the
    // lists below.
    const float x = kSlotX[ComboCardListener::kSlots - 1 - s];
    auto b = engine::button(root, "GloveCard" + std::to_string(s + 1), {x, 0.5f}, {420, 600}, "GloveCardFrame");
    b->addClick(Handle<engine::Component>(target), "claimGlove", engine::Arg(s));
    screen.gloveBtns.push_back(b);
    // Picture "Gloves/0" and the bonus "5" are starting contents, the same for each card until a
    // real glove is put in. The percent caption is a label of its own, so the bonus text holds
    // only the number.
    screen.gloveCardsImg.push_back(image(b->object(), "Picture", {0.5f, 0.62f}, {300, 300}, "Gloves/0"));
    screen.GloveNameTxt.push_back(label(b->object(), "Name", {0.5f, 0.32f}, {400, 60}, "", 36));
    screen.GloveDmgTxt.push_back(label(b->object(), "Bonus", {0.42f, 0.22f}, {120, 50}, "5", 34));
    label(b->object(), "BonusCaption", {0.65f, 0.22f}, {200, 50}, "% damage", 30);
    badge(b->object(), "AdBadge", "button_video", "WATCH AD");
}

// Combo card s: its button (the picture, then the badges the deal hides), damage, name and the
// marker that shows when the slot has no card left to deal.
void comboCard(Object& root, ComboCardListener& screen, const Handle<ComboCardListener>& target, int s,
               Handle<Object>& cardObject, Handle<engine::Button>& cardButton, Handle<Object>& claimed) {
    // The card, its button and its marker go into single numbered fields of the listener, passed
    // in as references, while picture, damage and name go into lists by slot.
    cardObject = widget(root, "Card" + std::to_string(s + 1), {kSlotX[s], 0.5f}, {420, 600});
    cardButton = engine::button(*cardObject, "Button", {0.5f, 0.5f}, {420, 600}, "ComboCardFrame");
    cardButton->addClick(Handle<engine::Component>(target), "ComboCard", engine::Arg(s));
    screen.comboCards.push_back(image(cardButton->object(), "Picture", {0.5f, 0.62f}, {340, 300}, "ComboCards/0"));
    // Only the first slot can be free. Its two badges lie on the same spot, so it starts with the
    // ad badge showing and the free one hidden; the other slots have just the ad badge, which is
    // not stored.
    if (s == 0) {
        screen.useBtn = badge(cardButton->object(), "FreeBadge", "button_green", "FREE");
        screen.useBtn->setActive(false);
        screen.freeBtn = badge(cardButton->object(), "AdBadge", "button_video", "WATCH AD");
    } else {
        badge(cardButton->object(), "AdBadge", "button_video", "WATCH AD");
    }
    // Damage and name belong to the card and not to its button, so they stay in sight when the
    // button is hidden.
    screen.ComboText.push_back(label(*cardObject, "Damage", {0.38f, 0.22f}, {160, 50}, "", 34));
    label(*cardObject, "DamageCaption", {0.63f, 0.22f}, {200, 50}, "damage", 30);
    screen.ComboNames.push_back(label(*cardObject, "Name", {0.5f, 0.32f}, {400, 60}, "", 36));
    // Made last and as large as the card, so once shown it darkens the button, damage and name
    // beneath it.
    auto marker = image(*cardObject, "Claimed", {0.5f, 0.5f}, {420, 600}, {}, engine::Color(0.f, 0.f, 0.f, 0.6f));
    label(marker->object(), "Label", {0.5f, 0.5f}, {400, 80}, "ALL CLAIMED", 40);
    marker->object().setActive(false);
    claimed = marker->objectHandle();
}

void buildComboCard(Object& root) {
    engine::screenRoot(root, kComboCardLayer);
    engine::dimmer(root, 0.85f);
    auto target = root.add<ComboCardListener>();
    ComboCardListener& s = *target;
    label(root, "Title", {0.5f, 0.9f}, {1200, 100}, "CHOOSE A COMBO FOR THE FIGHT", 56);
    // The glove cards have to come before the combo cards, because later objects lie on top and
    // the combo cards must cover them at first.
    for (int slot = 0; slot < ComboCardListener::kSlots; ++slot) gloveCard(root, s, target, slot);
    // These calls must run in the order 0, 1, 2: the lists inside take entries by order of call,
    // while the fields are chosen by hand here. A changed order would pair a card with another
    // slot's texts.
    comboCard(root, s, target, 0, s.Card1, s.card1Btn, s.claimedBtn1);
    comboCard(root, s, target, 1, s.Card2, s.card2Btn, s.claimedBtn2);
    comboCard(root, s, target, 2, s.Card3, s.card3Btn, s.claimedBtn3);
    s.LooseBtn = engine::button(root, "NoThanksButton", {0.15f, 0.1f}, {300, 100}, "button_back", target, "looseBtn");
    engine::caption(s.LooseBtn, "NO THANKS");
    s.skipBtn = engine::button(root, "SkipButton", {0.85f, 0.1f}, {300, 100}, "button_green", target, "skipButton");
    engine::caption(s.skipBtn, "SKIP");
    s.materials = GloveTable::makeMaterials();
    // Names and pictures are added together, so one index serves both: glove 3 is "Stone Fist"
    // with "Gloves/3". The count must not go beyond GlovesMenuListener::kGloves, the size of the
    // name array.
    for (int glove = 0; glove < 16; ++glove) {
        s.names.emplace_back(kGloveNames[glove]);
        s.Gloveimgs.push_back("Gloves/" + std::to_string(glove));
    }
}

// Builds the popup for a newly won fighter. The name and the punch line start empty and the avatar
// starts with the first fighter's picture, so all three have to be set for the fighter being
// shown.
void buildPlayerPopUp(Object& root) {
    engine::screenRoot(root, kPlayerPopUpLayer);
    engine::dimmer(root, 0.7f);
    auto target = root.add<PlayerPopUpListener>();
    PlayerPopUpListener& p = *target;
    image(root, "Panel", {0.5f, 0.5f}, {1100, 900}, "PopUpPanel");
    label(root, "Title", {0.5f, 0.86f}, {1000, 90}, "NEW FIGHTER!", 64);
    p.CharacterName = label(root, "CharacterName", {0.5f, 0.76f}, {900, 70}, "", 44);
    p.punchLinesText = label(root, "PunchLine", {0.5f, 0.3f}, {900, 60}, "", 32);
    p.avatar = image(root, "Avatar", {0.5f, 0.52f}, {380, 380}, "CharacterAvatar/1");
    // The model stands in the scene, in front of the panel; the victory stand waits for the claim.
    p.basePlayer = root.addChild("BasePlayer");
    // Both stands are plain child objects without a place or size on the screen, unlike the
    // widgets around them. Only the first starts active.
    p.basePlayer2 = root.addChild("BasePlayer2");
    p.basePlayer2->setActive(false);
    p.claimBtn = engine::button(root, "ClaimButton", {0.65f, 0.15f}, {360, 110}, "button_video", target, "claimPlayerViaAd");
    engine::caption(p.claimBtn, "CLAIM");
    p.backBtn = engine::button(root, "NoThanksButton", {0.35f, 0.15f}, {360, 110}, "button_back", target, "noThanks");
    engine::caption(p.backBtn, "NO THANKS");
    p.materials = GloveTable::makeMaterials();
}

} // namespace

// Ties each template path to its builder. The paths are constants of the listener classes, so this
// list and the code that opens a screen can share them.
void registerRosterTemplates(engine::Engine& engine) {
    // The fighters' listener gives the path, but the screen behind it is the whole player menu,
    // with the gloves shop and the tab frame included.
    engine::registerScreen(engine, PlayerSelectionListner::kTemplatePath, buildPlayerMenu);
    engine::registerScreen(engine, UserProfileData::kTemplatePath, buildProfileMenu);
    // The same builder serves both profile paths and is not told which one was asked for, so any
    // difference between the two has to be made after the build.
    engine::registerScreen(engine, UserProfileData::kFirstNameTemplatePath, buildProfileMenu);
    engine::registerScreen(engine, WatchAddAlertDialogEditePlayer::kTemplatePath, buildCharacterUnlock);
    engine::registerScreen(engine, GlovesMenuListener::kTemplatePath, buildGlovesMenu);
    engine::registerScreen(engine, ComboCardListener::kTemplatePath, buildComboCard);
    engine::registerScreen(engine, PlayerPopUpListener::kTemplatePath, buildPlayerPopUp);
}

} // namespace game
