/*
 * Builds the object trees of the menu screens in code and registers each builder under the path by
 * which its screen is spawned. A builder gets the root object, puts the screen's component on it,
 * adds the widgets and stores their handles in the component's fields; buttons name the component
 * as target and the operation to run as text. Positions are fractions of the parent, sizes are
 * units of a 1920 by 1080 screen. Several components look children up by index, so the order in
 * which children are added is part of the layout and must not change unnoticed.
 */
#include "menus/MenusTemplates.hpp"

#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menus/AlertDialogManager.hpp"
#include "menus/BridgeMapListener.hpp"
#include "menus/CoinCollectFx.hpp"
#include "menus/CoinsAlertDialog.hpp"
#include "menus/DefaultLevelsMenu.hpp"
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "menus/EpisodeMenuIndex.hpp"
#include "menus/EpisodeMenuSelection.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/HighscoreMenuListener.hpp"
#include "menus/IndexTemplate.hpp"
#include "menus/KnockoutManager.hpp"
#include "menus/KnockoutSummaryManager.hpp"
#include "menus/LevelPathMap.hpp"
#include "menus/LevelSpriteEditor.hpp"
#include "menus/Levels.hpp"
#include "menus/MagicMenuListener.hpp"
#include "menus/MainMenuListener.hpp"
#include "menus/MapLevelNumber.hpp"
#include "menus/ModeSelectionMenuListener.hpp"
#include "menus/PointNextLevel.hpp"
#include "menus/RewardCalendar.hpp"
#include "menus/RewardCalendarCard.hpp"
#include "menus/RewardCalendarWindow.hpp"
#include "menus/SettingMenuController.hpp"
#include "menus/SnapIndexTable.hpp"
#include "menus/SnapPageCallback.hpp"
#include "menus/SpinningWheelController.hpp"
#include "menus/SuddenDeathTournamentScript.hpp"
#include "menus/TestingToolsListiner.hpp"
#include "menus/UnlockBeltMenuListener.hpp"
#include "menus/VersusMenuListener.hpp"
#include "menus/VersusUpgrades.hpp"
#include "menus/WatchAddAlertDialog.hpp"
#include "monetisation/Purchaser.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/MapLevel.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/SpriteRenderer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/SnapScrollView.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/engine/ui/TextOutline.hpp"
#include "platform/engine/ui/Toggle.hpp"
#include "state/GameConstants.hpp"
#include "state/ItemCollectingController.hpp"
#include "state/MenuPlayerController.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using engine::image;
using engine::label;
using engine::stretched;
using engine::widget;

// The same constant registers the coin and loads it for the header's flying coins, so the two
// cannot drift apart.
constexpr const char* kCoinPath = "Prefabs/Coin";
constexpr const char* kRewardCalendarTestingPath = "SubMenus/RewardCalendarTesting";

// The five level markers, each with its three looks stacked in one place.
void levelMarkers(Object& bar, HeaderMenuListener& header) {
    // The markers sit at 0.1, 0.3, 0.5, 0.7 and 0.9 of a bar 300 wide, that is 60 apart, which
    // leaves 20 between pictures of 40.
    auto markers = widget(bar, "LevelMarkers", {0.5f, 0.5f}, {300, 48});
    for (int i = 0; i < 5; ++i) {
        auto marker = widget(*markers, "Marker" + std::to_string(i), {0.1f + 0.2f * static_cast<float>(i), 0.5f}, {40, 40});
        const auto look = [&](const char* name, const char* sprite) {
            return image(*marker, name, {0.5f, 0.5f}, {40, 40}, sprite)->objectHandle();
        };
        // The three lists grow together, so index i means the same marker in each of them. A look
        // left out for one marker would shift the markers after it in that list only.
        header.locked.push_back(look("Locked", "marker_locked"));
        header.unlocked.push_back(look("Unlocked", "marker_done"));
        header.current.push_back(look("Current", "marker_current"));
    }
}

// Each arena's props, the wall last: the warm-up scenes move the child at index 15 as the arena's wall.
void arenaProps(const std::vector<Handle<Object>>& stages) {
    for (const auto& stage : stages) {
        // Props 0 to 14 fill the first fifteen places, so the wall added next lands at index 15.
        // Another prop, or one fewer, would make the warm-up scenes move the wrong object.
        for (int p = 0; p < 15; ++p) stage->addChild("Prop" + std::to_string(p));
        stage->addChild("envWall");
    }
}

// The order of the root's children counts here: the screens' holder has to come first, before the
// bar, the stages and the coin effect. Each part is stored in the listener as it is made, and the
// listener is added before them because the plus button and the name field need it as their
// target.
void buildHeader(Object& root) {
    root.setTag("Header");
    root.add<engine::RectBox>()->stretch();
    auto header = root.add<HeaderMenuListener>();

    // The first child holds the screens opened inside the header; its seventh is the coin slot.
    auto screens = stretched(root, "Screens");
    // Six slots take the indices 0 to 5, which makes the coin slot child 6. A slot added or
    // removed here moves the coin slot away from the place where it is looked for.
    for (int i = 0; i < 6; ++i) stretched(*screens, "Slot" + std::to_string(i));
    stretched(*screens, "CoinSlot");

    // The bar is centred at 0.955 of 1080, about 1031, and is 96 high, so it covers roughly 983 to
    // 1079. The menu backgrounds further down are 983 or 984 high and end where the bar begins; a
    // change of the bar's height has to be carried over to them.
    auto& bar = image(root, "Bar", {0.5f, 0.955f}, {1920, 96}, {}, engine::Color(0.08f, 0.08f, 0.12f, 0.85f))->object();
    header->CoinsImage = image(bar, "CoinsImage", {0.72f, 0.5f}, {64, 64}, "coin");
    header->coinsLabel = label(bar, "CoinsLabel", {0.79f, 0.5f}, {160, 64}, "100");
    header->plusBtn = engine::button(bar, "PlusBtn", {0.85f, 0.5f}, {64, 64}, "plus", header, "OnGetCoins")->objectHandle();

    header->PlayerAvatar = image(bar, "PlayerAvatar", {0.04f, 0.5f}, {80, 80});
    auto nameField = widget(bar, "NameField", {0.14f, 0.5f}, {260, 64});
    auto input = nameField->add<engine::InputField>();
    // When editing ends, the listener's LockInput runs and gets the name field's object as its
    // argument, so the operation knows which field to lock without keeping a handle of its own.
    input->onEndEdit.push_back({Handle<engine::Component>(header), {}, "LockInput", engine::Arg(nameField)});
    header->playerName = label(*nameField, "PlayerName", {0.5f, 0.5f}, {260, 64});

    header->levelCounter = label(bar, "LevelCounter", {0.3f, 0.5f}, {160, 64}, " 1 / 9");
    header->startBelt = image(bar, "StartBelt", {0.4f, 0.5f}, {72, 40})->objectHandle();
    header->endBelt = image(bar, "EndBelt", {0.6f, 0.5f}, {72, 40})->objectHandle();
    for (int b = 0; b < 15; ++b) header->BeltRenders.push_back("BeltRender" + std::to_string(b));
    // Unlike BeltRenders, which grows by push_back, belts is written by index and therefore has to
    // hold nine entries already. The two lists count differently: fifteen pictures include the
    // tips, nine are the full belts.
    for (int b = 0; b < 9; ++b) header->belts[static_cast<std::size_t>(b)] = "Belt" + std::to_string(b);
    header->belt = image(bar, "Belt", {0.355f, 0.5f}, {72, 40});
    levelMarkers(bar, *header);

    // The arenas: exactly one is switched on before each fight.
    auto stageRoot = root.addChild("Stages");
    // All six arenas are created and stored in order, so stage number s is also index s in the
    // list. The props are added afterwards in one pass over that same list.
    for (int s = 0; s < 6; ++s) header->stages.push_back(stageRoot->addChild("Stage" + std::to_string(s)));
    arenaProps(header->stages);

    auto fx = root.addChild("CoinCollectFx");
    auto coinFx = fx->add<CoinCollectFx>();
    coinFx->parent = fx->addChild("FlyingCoins");
    // The coin is loaded while the header is being built, so its template has to be registered by
    // then. FlyingCoins is an object of its own under the effect, which keeps the flying coins
    // apart from the bar's widgets.
    coinFx->coin = engine::Engine::current().loadTemplate(kCoinPath);
}

void buildCoin(Object& root) {
    root.add<engine::RectBox>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{48, 48});
    root.add<engine::Image>("coin");
}

// The prize wheel: the wheel with its five prize sectors (they turn with it), the spin button with
// its two faces, the buying buttons and the result box.
void buildSpinningWheel(Object& root) {
    engine::screenRoot(root, 0);
    engine::dimmer(root, 0.85f);
    root.add<engine::SoundPlayer>();
    auto wheel = root.add<SpinningWheelController>();
    label(root, "Title", {0.5f, 0.86f}, {900, 90}, "PRIZE WHEEL", 64);

    auto face = image(root, "Wheel", {0.36f, 0.47f}, {620, 620}, "prize_wheel");
    // Only the face is handed over as the part that spins. The sector labels are its children and
    // turn with it, while the pointer is a child of the root and stays where it is.
    wheel->spinningWheel = face->objectHandle();
    // Sector centres, clockwise from the pointer: 100, nothing, 150, one more spin, 200.
    struct Sector {
        const char* name;
        const char* text;
        float degrees;
    };
    // The six sectors are 60 degrees wide and the list gives their centres, so the first runs from
    // 0 to 60 and the last, a blank one, from 300 to 360. Moving an entry moves only its label:
    // the prize follows from the angle at which the wheel stops, so text and angle have to be
    // changed together with the controller.
    static constexpr Sector kSectors[] = {{"Sector100", "100", 30},    {"SectorNothing", "NO PRIZE", 90},
                                          {"Sector150", "150", 150},   {"SectorSpin", "+1 SPIN", 210},
                                          {"Sector200", "200", 270},   {"SectorBlank", "", 330}};
    // Each prize sits in its sector, a third of the way in from the rim; the wheel's turn under the
    // pointer at the top decides the prize.
    for (const Sector& s : kSectors) {
        // Sine gives x and cosine gives y because the angle is counted clockwise from the top. At
        // 90 degrees the label lands at {0.83, 0.5}, to the right of the hub; at 30 degrees at
        // about {0.665, 0.786}. The factor 0.33 of a wheel 620 wide is about 205 units, against a
        // radius of 310.
        const float rad = s.degrees * 3.14159265f / 180.f;
        label(face->object(), s.name, {0.5f + 0.33f * std::sin(rad), 0.5f + 0.33f * std::cos(rad)}, {200, 60}, s.text, 40);
    }
    // The pointer shares the wheel's x of 0.36. The wheel's top edge is at about 818 and the
    // pointer reaches from about 792 to 872, so its tip overlaps the rim by some 26 units.
    image(root, "Pointer", {0.36f, 0.77f}, {60, 80}, "wheel_pointer");

    // The button is made without a caption on purpose of order: a caption would become child 0 and
    // push the count-down face, the shine and the spin face one place further.
    auto spin = engine::button(root, "SpinBtn", {0.76f, 0.6f}, {420, 140}, "button_green", wheel, "Spin");
    auto& spinObject = spin->object();
    wheel->spinBtn = spin->objectHandle();
    // Child 0: the count-down face, child 1: the shine of a free spin, child 2: the spin face.
    auto countDown = stretched(spinObject, "CountDownFace");
    label(*countDown, "NextFree", {0.5f, 0.72f}, {400, 50}, "Free spin in", 30);
    label(*countDown, "Time", {0.5f, 0.32f}, {400, 60}, "", 44);
    // The numbers in the two field names are not child indices: spinBtnChild1 is child 0 and
    // spinBtnChild2 is child 2. The shine between them has no field here and can be reached only
    // through its place.
    wheel->spinBtnChild1 = countDown;
    image(spinObject, "Shine", {0.5f, 0.5f}, {420, 140}, "button_shine", engine::Color(1, 1, 1, 0.25f));
    auto spinFace = stretched(spinObject, "SpinFace");
    label(*spinFace, "Label", {0.42f, 0.5f}, {300, 80}, "SPIN", 56);
    wheel->spinBtnChild2 = spinFace;
    wheel->totalNoOfSpin = label(spinObject, "SpinCount", {0.9f, 0.82f}, {90, 60}, "0", 40);

    auto five = engine::button(root, "SpinViaCoinBtn", {0.76f, 0.42f}, {420, 110}, "button_blue", wheel,
                               "SpinWheelViaCoins");
    engine::caption(five, "5 SPINS - 400 COINS");
    wheel->spinViaCoinBtn = five->objectHandle();
    // Spins are not sold for money in this game: the purchase button stays in the template, unseen.
    auto buy = engine::button(root, "SpinViaBuyBtn", {0.76f, 0.3f}, {420, 110}, "button_blue", wheel,
                              "SpinWheelViaInApp");
    buy->object().setActive(false);
    wheel->spinViaBuyBtn = buy->objectHandle();
    // This button sits at 0.27 and the hidden purchase button at 0.3, about 32 units apart at a
    // height of 110 each. They would overlap if the purchase button were switched on, so one of
    // them has to move first.
    wheel->watchAdbtn = engine::button(root, "WatchAdBtn", {0.76f, 0.27f}, {420, 110}, "button_video", wheel,
                                       "WatchVideoAdsClicked");
    engine::caption(wheel->watchAdbtn, "WATCH AD: +1 SPIN");
    wheel->backBtn = engine::button(root, "BackBtn", {0.06f, 0.8f}, {120, 120}, "button_back", wheel, "BackBtn");

    auto box = widget(root, "DialogueBox", {0.5f, 0.5f}, {1920, 1080});
    engine::dimmer(*box, 0.6f);
    auto& panel = image(*box, "Panel", {0.5f, 0.5f}, {760, 520}, "panel")->object();
    wheel->rewardImage = image(panel, "RewardImage", {0.5f, 0.66f}, {180, 180}, "wheel_coins");
    wheel->rewardText = label(panel, "RewardText", {0.5f, 0.36f}, {700, 80}, "", 44);
    engine::caption(engine::button(panel, "OkBtn", {0.5f, 0.13f}, {260, 90}, "button_green", wheel,
                                   "CloseDialogueBox"),
                    "OK");
    wheel->dialogueBox = box;
    wheel->freeSpinText = label(root, "FreeSpinText", {0.76f, 0.74f}, {420, 50}, "", 30);

    // The pictures and the clips are plain lists without names, so their order is what the
    // controller has to go by. Coins stand in the list twice, at 0 and 2; removing the second as a
    // duplicate would move the "nothing" picture from 3 to 2.
    wheel->rewardImages = {"wheel_coins", "wheel_spin", "wheel_coins", "wheel_nothing"};
    wheel->audioClips = {engine::SoundClip{"wheel_tick", 7.f}, engine::SoundClip{"wheel_win", 1.5f},
                         engine::SoundClip{"wheel_nothing", 1.5f}};
}

// The testers' panel: a column of small buttons at the right edge, over menus and fights alike, so
// the screen below stays playable.
void buildTestingTools(Object& root) {
    constexpr int kTestingToolsLayer = 125;  // above the notices, below the waiting overlays
    engine::screenRoot(root, kTestingToolsLayer);
    auto tools = root.add<TestingToolsListiner>();
    auto& column = image(root, "Panel", {0.93f, 0.5f}, {250, 1000}, {}, engine::Color(0.1f, 0.1f, 0.1f, 0.8f))->object();
    struct Tool {
        const char* operation;
        const char* text;
    };
    static constexpr Tool kTools[] = {
        {"WinRound", "Win round"},           {"LoseRound", "Lose round"},      {"MinHealth", "My life 10"},
        {"MaxHealth", "My life full"},       {"MinHealthOpponent", "Foe life 10"}, {"MaxHealthOpponent", "Foe life full"},
        {"restartLevel", "Restart fight"},   {"aiToggle", "Foe AI on/off"},    {"addCoins", "+1000 coins"},
        {"LevelUp", "Level up"},             {"UnlockAllModes", "All modes"},  {"UnlockAllPlayers", "All fighters"},
        {"UnlockAllCombos", "All combos"},   {"clearPlayerPref", "Delete save"}, {"close", "Close"},
    };
    // The row height follows from the number of tools, so a new entry needs no new positions. With
    // fifteen tools a row takes 0.94 / 15, about 0.0627 of the column or 63 units, for buttons of
    // 56; the first is centred at about 0.939 and the last at about 0.061. At seventeen tools the
    // rows would be 55 units and the buttons would start to overlap.
    constexpr float kCount = static_cast<float>(std::size(kTools));
    float row = 0;
    for (const Tool& t : kTools) {
        const float y = 0.97f - (row + 0.5f) * (0.94f / kCount);
        // The operation's text serves twice, as the operation to run and as the start of the
        // object's name: "WinRound" gives the button "WinRoundBtn". Renaming an operation
        // therefore renames its button too.
        engine::caption(engine::button(column, std::string(t.operation) + "Btn", {0.5f, y}, {230, 56}, "button_small",
                                       tools, t.operation),
                        t.text);
        ++row;
    }
}

// One day card: its background, the day's label in a frame, the picture and amount, the claimed tick
// and the claim-now star.
Handle<Object> buildCalendarCard(Object& parent) {
    // Widgets added later lie over earlier ones, so the half-clear tick covers the picture and the
    // amount of a claimed day, and the star lies on top of everything. The tick is as large as the
    // card itself, 300 by 330.
    auto card = widget(parent, "CardTemplate", {0.5f, 0.5f}, {300, 330});
    auto c = card->add<RewardCalendarCard>();
    c->imageRewardBackground = image(*card, "Background", {0.5f, 0.5f}, {300, 330}, "card_day", engine::Color(0.2f, 0.25f, 0.4f, 1.f));
    auto frame = widget(*card, "DayFrame", {0.5f, 0.88f}, {280, 50});
    c->textDay = label(*frame, "TextDay", {0.5f, 0.5f}, {280, 50}, "Day", 34);
    c->imageReward = image(*card, "ImageReward", {0.5f, 0.52f}, {160, 160});
    c->textReward = label(*card, "TextReward", {0.5f, 0.18f}, {280, 50}, "", 34);
    c->claimBtnPosition = widget(*card, "ClaimPosition", {0.5f, 0.05f}, {10, 10});
    c->TickImage = image(*card, "Tick", {0.5f, 0.5f}, {300, 330}, "tick", engine::Color(0.1f, 0.6f, 0.2f, 0.55f))->objectHandle();
    c->starImage = image(*card, "Star", {0.88f, 0.9f}, {56, 56}, "star");
    // The card is only a pattern for the day cards, so it stays out of sight itself.
    card->setActive(false);
    return card;
}

// The daily-reward window on `host`, the object the main menu keeps for it: the host's first child is
// the canvas that shows and hides. The seven days come from the settings.
void buildRewardCalendarWindow(Object& host, bool testButtons) {
    // Builds the same window for two hosts: the main menu, without test buttons, and the testing
    // screen, with them. The host has to stay active, because the window and calendar components
    // sit on it; showing and hiding is done on the canvas below it.
    auto window = host.add<RewardCalendarWindow>();
    auto calendar = host.add<RewardCalendar>();
    // The days are taken in the order of the settings list, so the first entry is the first day.
    // Each reward amount is read with the range 0 to 1000000.
    for (const engine::Settings& day : engine::Engine::current().settings().objects("game.dailyRewards"))
        calendar->rewards.push_back({day.text("unit"), static_cast<int>(day.integer("reward", {0, 1000000})),
                                     day.text("sprite")});
    // The main menu brings its own canvas and the testing screen does not, so one is made only for
    // a host without children. This has to happen before the card template is added to the host
    // further down: otherwise the card would be child 0 and would be taken for the canvas.
    if (host.childCount() == 0) stretched(host, "Canvas");
    auto& canvas = *host.child(0);
    window->canvas = host.child(0);
    engine::dimmer(canvas, 0.75f);
    auto& panel = image(canvas, "Panel", {0.5f, 0.48f}, {1560, 900}, "panel", engine::Color(0.12f, 0.14f, 0.22f, 1.f))->object();
    label(panel, "Title", {0.5f, 0.93f}, {900, 80}, "DAILY REWARDS", 56);

    auto scrollObject = widget(panel, "Scroll", {0.5f, 0.5f}, {1460, 700});
    auto scroll = scrollObject->add<engine::ScrollView>();
    scroll->content = stretched(*scrollObject, "Content");
    window->scrollRect = scroll;
    window->dailyRewardsGroup = widget(*scroll->content, "Grid", {0.4f, 0.5f}, {1000, 720});
    // The pattern card is hung on the host and not on the grid, so the grid holds nothing but the
    // day cards. On the host it becomes the child after the canvas.
    window->cardPrefab = buildCalendarCard(host);
    window->CharacterRewardBG = "card_day7";

    window->buttonClaim = engine::button(panel, "ButtonClaim", {0.5f, 0.06f}, {320, 90}, "button_green", window, "buttonClaim");
    engine::caption(window->buttonClaim, "CLAIM");
    // Claim and close have the same place and the same size. If both were active, the close
    // button, added later, would cover the claim button, so the window has to show one of them at
    // a time.
    window->buttonClose = engine::button(panel, "ButtonClose", {0.5f, 0.06f}, {320, 90}, "button_blue", window, "buttonClose");
    engine::caption(window->buttonClose, "CLOSE");
    window->buttonCloseWindow = engine::button(panel, "ButtonCloseWindow", {0.97f, 0.95f}, {70, 70}, "button_close",
                                               window, "buttonCloseWindow");
    engine::caption(window->buttonCloseWindow, "X");
    label(panel, "NextIn", {0.16f, 0.08f}, {360, 40}, "Next reward in", 30);
    window->textTimeDue = label(panel, "TextTimeDue", {0.16f, 0.03f}, {360, 50}, "00:00:00", 40);
    window->buttonAdvanceDay = engine::button(panel, "ButtonAdvanceDay", {0.82f, 0.06f}, {420, 90}, "button_video",
                                              window, "buttonAdvanceDay");
    engine::caption(window->buttonAdvanceDay, "WATCH AD: +1 DAY");

    // The panel comes after the main panel and is as large as the screen, so its dimmer covers the
    // whole calendar while a reward is shown. It starts hidden and the window switches it on as
    // one piece, with the box, picture, text and button inside.
    auto rewardPanel = widget(canvas, "PanelReward", {0.5f, 0.5f}, {1920, 1080});
    engine::dimmer(*rewardPanel, 0.6f);
    auto& box = image(*rewardPanel, "Box", {0.5f, 0.5f}, {700, 460}, "panel")->object();
    window->imageReward = image(box, "ImageReward", {0.5f, 0.66f}, {160, 160});
    window->textReward = label(box, "TextReward", {0.5f, 0.36f}, {660, 70}, "", 44);
    window->buttonCloseReward = engine::button(box, "ButtonCloseReward", {0.5f, 0.13f}, {240, 86}, "button_green",
                                               window, "buttonCloseReward");
    engine::caption(window->buttonCloseReward, "OK");
    rewardPanel->setActive(false);
    window->panelReward = rewardPanel;

    // From here on only the testing screen goes further. In the main menu the debug panel and its
    // three buttons are never made and their handles are not set here, so code that uses them has
    // to ask isDebug or the handle first.
    if (!testButtons) return;
    window->isDebug = true;
    auto debug = widget(canvas, "PanelDebug", {0.5f, 0.97f}, {900, 60});
    window->panelDebug = debug;
    window->buttonAdvanceHour = engine::button(*debug, "ButtonAdvanceHour", {0.17f, 0.5f}, {280, 56}, "button_small", window, "buttonAdvanceHour");
    engine::caption(window->buttonAdvanceHour, "+1 hour");
    window->buttonReset = engine::button(*debug, "ButtonReset", {0.5f, 0.5f}, {280, 56}, "button_small", window, "buttonReset");
    engine::caption(window->buttonReset, "Reset");
    window->buttonReloadScene = engine::button(*debug, "ButtonReloadScene", {0.83f, 0.5f}, {280, 56}, "button_small", window, "buttonReloadScene");
    engine::caption(window->buttonReloadScene, "Reload");
}

// The window with its test buttons, for testers and tests; players meet it in the main menu.
void buildRewardCalendarTesting(Object& root) {
    engine::screenRoot(root, 0);
    auto host = stretched(root, "RewardCalendarWindow");
    // The testing host has no child yet, so the call below makes the canvas itself.
    buildRewardCalendarWindow(*host, true);
}

// ---------------------------------------------------------------- the versus screen

constexpr int kVersusLayer = 10;  // under the header, which stays on top with the coins

// One upgrade row: its info (child 0), coin button (child 1) and watch-ad button (child 2).
struct VersusRowParts {
    Handle<Object> group;
    Handle<engine::Text> level, price;
    Handle<engine::Image> bar;
    Handle<engine::Button> adButton;
};

// Builds one upgrade row and returns the parts that the screen keeps. The rows differ only in
// their operations, so the caller passes them as text; the returned struct lets the caller put
// each part into the field meant for it. The row has to exist before its plus icon, which the
// caller adds later as a further child and which therefore does not disturb the places 0 to 2.
VersusRowParts versusRow(Object& panel, VersusMenuListener& screen, const char* name, const char* title, float y,
                         const char* coinOperation, std::optional<int> arg, const char* adOperation) {
    VersusRowParts row;
    row.group = widget(panel, name, {0.5f, y}, {800, 110});
    auto info = widget(*row.group, "Info", {0.37f, 0.5f}, {560, 110});
    label(*info, "Title", {0.14f, 0.5f}, {150, 60}, title, 30);
    label(*info, "LevelCaption", {0.34f, 0.72f}, {120, 36}, "LEVEL", 22);
    row.level = label(*info, "Level", {0.34f, 0.32f}, {120, 50}, "1", 34);
    auto& frame = image(*info, "BarFrame", {0.72f, 0.5f}, {280, 28}, "upgrade_bar_frame")->object();
    row.bar = image(frame, "Bar", {0.5f, 0.5f}, {280, 28}, "upgrade_bar_fill");
    row.bar->fillMethod = engine::Image::Fill::Horizontal;

    Handle<engine::Component> target(screen.selfAs<VersusMenuListener>());
    auto coin = engine::button(*row.group, "CoinBtn", {0.87f, 0.5f}, {190, 90}, "coin_button");
    // Power and stamina share one operation and differ only in the argument, 1 for power and 2 for
    // stamina. Health has an operation without an argument, hence the optional: an empty one
    // registers the click with none.
    if (arg) coin->addClick(target, coinOperation, engine::Arg(*arg));
    else coin->addClick(target, coinOperation);
    image(coin->object(), "Coin", {0.2f, 0.5f}, {40, 40}, "coin");
    row.price = label(coin->object(), "Price", {0.62f, 0.5f}, {120, 60}, "60", 32);
    // The ad button lies exactly over the coin button, with the same anchor and size, and starts
    // hidden. The screen swaps the two by switching them, so both have to keep the same place.
    row.adButton = engine::button(*row.group, "AdBtn", {0.87f, 0.5f}, {190, 90}, "watch_ad_button", target, adOperation);
    engine::caption(row.adButton, "FREE");
    row.adButton->object().setActive(false);
    return row;
}

// Lays out the screen in drawing order: backdrop, the canvas with both fighters' sides and the
// buttons, and last the hint overlay, which is a child of the root and not of the canvas. Hiding
// the canvas therefore leaves the overlay alone, and the overlay lies above everything inside the
// canvas.
void buildVersusMenu(Object& root) {
    engine::screenRoot(root, kVersusLayer);
    auto screen = root.add<VersusMenuListener>();
    // The step comes from VersusUpgrades, so the screen and the upgrade rules work with one
    // number.
    screen->DAMAGE_CONSTANT = VersusUpgrades::kStep;
    // Below the header bar, which stays in sight with the coins the panel spends.
    image(root, "Backdrop", {0.5f, 0.4556f}, {1920, 984}, "versus_backdrop", engine::Color(0.06f, 0.07f, 0.12f, 1.f));
    auto& canvas = *stretched(root, "Canvas");
    screen->canvas = canvas.handle();
    Handle<engine::Component> target(screen);

    // The fighters' stands: the models are parented here in 3D space, the names above them.
    screen->BasePlayer = canvas.addChild("BasePlayer");
    screen->BaseEnemy = canvas.addChild("BaseEnemy");
    screen->player1Name = label(canvas, "Player1Name", {0.22f, 0.8f}, {600, 70}, "", 44);
    screen->player2Name = label(canvas, "Player2Name", {0.78f, 0.8f}, {600, 70}, "", 44);
    screen->EnemyBase = image(canvas, "EnemyBase", {0.78f, 0.56f}, {380, 40}, "stand")->objectHandle();
    screen->EnemyBase->setActive(false);
    auto searching = label(canvas, "SearchingforOppTxt", {0.78f, 0.64f}, {600, 60}, "Searching for an opponent...", 34);
    screen->SearchingforOppTxt = searching->objectHandle();
    // The dots are children of the searching text and vanish with it. Their y of -0.4 lies outside
    // the parent, 24 units below the lower edge of a text 60 high, and x runs 0.4, 0.5, 0.6.
    for (int i = 0; i < 3; ++i)
        screen->loadingimgs.push_back(
            image(searching->object(), "Loading" + std::to_string(i), {0.4f + 0.1f * static_cast<float>(i), -0.4f}, {24, 24},
                  "loading_dot")->objectHandle());
    screen->vsImage = image(canvas, "VsImage", {0.5f, 0.64f}, {220, 220}, "vs")->objectHandle();
    screen->countingText = label(canvas, "CountingText", {0.5f, 0.44f}, {200, 110}, "10", 72);
    // The count-down starts out of sight with "10" in it; the text is only what shows first when
    // the label is switched on before a new number is written.
    screen->countingText->object().setActive(false);

    // The upgrade panel.
    auto& meta = image(canvas, "PlayerMeta", {0.26f, 0.27f}, {840, 420}, "panel", engine::Color(0.f, 0.f, 0.f, 0.55f))->object();
    screen->playerMeta = meta.handle();
    // The rows are 110 high in a panel of 420 and stand at 0.8, 0.5 and 0.2, so 126 apart with a
    // gap of 16. A fourth row would need a higher panel.
    const VersusRowParts powerRow = versusRow(meta, *screen, "PowerRow", "POWER", 0.8f, "addDamage", 1, "Power");
    const VersusRowParts staminaRow = versusRow(meta, *screen, "StaminaRow", "STAMINA", 0.5f, "addDamage", 2, "Stamina");
    const VersusRowParts healthRow = versusRow(meta, *screen, "HealthRow", "HEALTH", 0.2f, "addHealth", {}, "Health");
    // The order here is power, stamina, health, counted from 0. The plus icons below use another
    // order, counted from 1, so an index for one list must not be used for the other.
    screen->updateBtns = {powerRow.group, staminaRow.group, healthRow.group};
    screen->powerTitle = powerRow.level;
    screen->powerPrice = powerRow.price;
    screen->ownPower = powerRow.bar;
    // The fields ending in 2 hold the stamina row in the power group: powerTitle2, powerPrice2 and
    // ownPower2 are stamina's level, price and bar. The names do not say so, and a swap would show
    // one stat's level on the other's row.
    screen->powerTitle2 = staminaRow.level;
    screen->powerPrice2 = staminaRow.price;
    screen->ownPower2 = staminaRow.bar;
    screen->healthTitle = healthRow.level;
    screen->healthPrice = healthRow.price;
    // In the health group the ending 2 means something else: ownhealth2 is the row's normal bar,
    // and ownhealth is the thin bar of height 6 added to the same info block just below.
    screen->ownhealth2 = healthRow.bar;
    auto& healthInfo = *healthRow.group->findChild("Info");
    screen->ownhealth = image(healthInfo, "BaseHealthBar", {0.72f, 0.12f}, {280, 6}, "upgrade_bar_fill");
    screen->ownhealth->fillMethod = engine::Image::Fill::Horizontal;
    // These two labels are children of the ad button and lie above and below it, at 1.2 and -0.2
    // of its height. They are seen only while the ad button is active.
    screen->healthTitle2 = label(healthRow.adButton->object(), "AdLevel", {0.5f, 1.2f}, {190, 30}, "", 20);
    screen->healthPrice2 = label(healthRow.adButton->object(), "AdPrice", {0.5f, -0.2f}, {190, 30}, "", 20);
    // The plus icons flash beside their rows; entry 0 is not used.
    screen->icons.push_back(meta.addChild("Icon0"));
    for (const auto& [row, name] : {std::pair{&healthRow, "HealthIcon"}, {&powerRow, "PowerIcon"}, {&staminaRow, "StaminaIcon"}})
        screen->icons.push_back(image(*row->group, name, {0.7f, 0.75f}, {48, 48}, "plus_icon")->objectHandle());
    for (auto& icon : screen->icons) icon->setActive(false);
    auto ownGauge = widget(meta, "OwnGauge", {0.5f, 1.02f}, {600, 12});
    screen->ownGauge = ownGauge->add<engine::Slider>();
    ownGauge->setActive(false);

    // The opponent's stats, hidden behind a question mark while the online opponent is searched.
    auto& enemyMeta = image(canvas, "EnemyMeta", {0.78f, 0.34f}, {640, 360}, "panel", engine::Color(0.f, 0.f, 0.f, 0.55f))->object();
    // The lambda makes the title and the number side by side and returns only the number, since
    // the title never changes. The object names are built from one word: "OpPower" and
    // "OpPowerTitle".
    const auto stat = [&](const char* name, const char* title, float y) {
        label(enemyMeta, std::string(name) + "Title", {0.2f, y}, {200, 50}, title, 30);
        return label(enemyMeta, name, {0.45f, y}, {120, 50}, "1", 34);
    };
    screen->opPowerCounter = stat("OpPower", "POWER", 0.85f);
    screen->opStamina = stat("OpStamina", "STAMINA", 0.65f);
    screen->opHealtCounter = stat("OpHealth", "HEALTH", 0.45f);
    // Second copies of the levels, kept out of sight: one number per stat reads best.
    screen->opPowerCounter2 = label(enemyMeta, "OpPower2", {0.8f, 0.85f}, {120, 50}, "", 24);
    screen->opHealtCounter2 = label(enemyMeta, "OpHealth2", {0.8f, 0.45f}, {120, 50}, "", 24);
    // The copies still exist as labels because the screen writes to them; removing them would
    // leave it with empty handles.
    screen->opPowerCounter2->object().setActive(false);
    screen->opHealtCounter2->object().setActive(false);
    const auto bar = [&](const char* name, const char* title, float y) {
        label(enemyMeta, std::string(name) + "Title", {0.2f, y}, {200, 40}, title, 26);
        auto slider = widget(enemyMeta, name, {0.62f, y}, {360, 24});
        return slider->add<engine::Slider>();
    };
    screen->enemyHealth = bar("EnemyHealth", "LIFE", 0.25f);
    screen->enemyGauge = bar("EnemyGauge", "GAUGE", 0.1f);
    screen->quesMark = label(enemyMeta, "QuesMark", {0.5f, 0.55f}, {200, 200}, "?", 160)->objectHandle();
    screen->quesMark->setActive(false);
    // The spinners stand at 0.85, 0.65, 0.45 and 0.25, the heights of the power, stamina, health
    // and life lines, and at the x of the numbers. Spinner i thus covers line i counted from the
    // top.
    for (int i = 0; i < 4; ++i) {
        auto spinner = image(enemyMeta, "Spinner" + std::to_string(i), {0.45f, 0.85f - 0.2f * static_cast<float>(i)}, {48, 48},
                             "spinner")->objectHandle();
        spinner->setActive(false);
        screen->pow_health_Spinner.push_back(spinner);
    }

    auto fight = engine::button(canvas, "FightBtn", {0.9f, 0.08f}, {320, 120}, "fight_button", target, "nextMatchButtonClicked");
    engine::caption(fight, "FIGHT");
    screen->fightBtn = fight->objectHandle();
    auto back = engine::button(canvas, "BackBtn", {0.05f, 0.84f}, {130, 100}, "back_button", target, "backButtonClicked");
    engine::caption(back, "BACK");
    screen->backbtn = back->objectHandle();
    auto refresh = engine::button(canvas, "RefreshBtn", {0.65f, 0.08f}, {300, 110}, "refresh_button", target, "RefreshPlayer");
    engine::caption(refresh, "NEW OPPONENT");
    image(refresh->object(), "Coin", {0.12f, 0.5f}, {36, 36}, "coin");
    label(refresh->object(), "Price", {0.5f, -0.25f}, {200, 36}, "50", 26);
    // An empty spot of the same place and size as the coin picture, usable as a target for coins
    // in flight. It comes after the caption, the coin and the price, so it is child 3 of the
    // button.
    widget(refresh->object(), "CoinTarget", {0.12f, 0.5f}, {36, 36});
    screen->refreshBtn = refresh->objectHandle();
    screen->refreshBtn->setActive(false);

    // The hint overlay over everything; the set-up switches it on for the first fight and after a
    // lost map fight, and lifts what the hint is about above it.
    screen->tutorialImage = image(root, "TutorialImage", {0.5f, 0.5f}, {1920, 1080}, "hint_overlay", engine::Color(0.f, 0.f, 0.f, 0.7f));
    // Only the picture is switched off here; the object stays active, and so would its children.
    // That is why each hint below is switched off on its own, and showing a hint takes two steps:
    // enabling the picture and activating the hint.
    screen->tutorialImage->setEnabled(false);
    auto& overlay = screen->tutorialImage->object();
    // The button sits on the overlay itself, which is as large as the screen, so a tap anywhere
    // closes the hint. It stays disabled until then.
    auto close = overlay.add<engine::Button>();
    close->addClick(target, "CloseLosingTutorial");
    close->setEnabled(false);
    screen->tutorialPointer = image(overlay, "TutorialPointer", {0.9f, 0.2f}, {90, 90}, "pointer")->objectHandle();
    screen->arrowImage = image(overlay, "ArrowImage", {0.8f, 0.2f}, {90, 60}, "arrow");
    screen->losingTutorialPointer = image(overlay, "LosingTutorialPointer", {0.4f, 0.5f}, {90, 90}, "pointer")->objectHandle();
    screen->losingArrow = image(overlay, "LosingArrow", {0.47f, 0.5f}, {90, 60}, "arrow");
    screen->losingText = label(overlay, "LosingText", {0.5f, 0.62f}, {1100, 80}, "Upgrade your fighter to win the next fight!", 40);
    for (const auto& hint : {screen->tutorialPointer, screen->arrowImage->objectHandle(), screen->losingTutorialPointer,
                             screen->losingArrow->objectHandle(), screen->losingText->objectHandle()})
        hint->setActive(false);
}

// ---------------------------------------------------------------- the shared dialogs and settings

constexpr int kMenuLayer = 10;    // a full screen of the menus, over the header
// The unnumbered menu layer is 10 and the versus screen's is 10 as well, so a dialog at 90 covers
// either, and the testers' panel at 125 still lies above the dialogs.
constexpr int kDialogLayer = 90;  // over the menus and the fight, under the ad break and the notices
constexpr engine::Vec2 kDialogButton{360, 110};

// Switches the object off and hands the handle back, so that a part can be made, hidden and stored
// in one expression.
Handle<Object> hidden(Handle<Object> o) {
    o->setActive(false);
    return o;
}

// The same for a handle to a component: it switches off the whole object that carries it, children
// included, not just the component. For a Handle<Object> both forms fit, and the plain function
// above wins over the template.
template <class Widget>
Handle<Widget> hidden(Handle<Widget> w) {
    w->object().setActive(false);
    return w;
}

// The unlock panel's children by place: 0 its title, 1 the coin button, 2 the ad button.
void alertUnlockPanel(Object& box, AlertDialogManager& alert, const Handle<AlertDialogManager>& target) {
    // The panel is built complete and hidden as one piece at the end, so the dialog has to switch
    // on only the panel. Nothing else may be added between the title and the two buttons, since
    // their places are fixed.
    auto panel = widget(box, "UnlockEpisode", {0.5f, 0.4f}, {1000, 220});
    label(*panel, "Title", {0.5f, 0.9f}, {1000, 60}, "Unlock it with coins or with ads", 34);
    auto coins = engine::button(*panel, "CoinButton", {0.27f, 0.45f}, kDialogButton, "button_coins", target, "unlockModeCoins");
    // The caption's handle is kept because the amount on the button changes from one locked mode
    // to the next; "1000" and the "2" below are only starting texts. The units stand in labels of
    // their own, so the dialog writes bare numbers.
    alert.coinNum = engine::caption(coins, "1000");
    label(coins->object(), "Unit", {0.5f, -0.3f}, {380, 44}, "COINS", 28);
    auto ads = engine::button(*panel, "AdButton", {0.73f, 0.45f}, kDialogButton, "button_video", target, "unlockModeAds");
    alert.adNum = engine::caption(ads, "2");
    label(ads->object(), "Unit", {0.5f, -0.3f}, {380, 44}, "ADS TO WATCH", 28);
    alert.unlockEpisode = hidden(panel);
}

// One dialog serves several messages: every part that not all of them need is built here and
// hidden, and the dialog switches on what its message calls for. The dimmer is added before the
// box and so lies behind it, while it still covers the screen below the dialog.
void buildAlertDialog(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    auto alert = root.add<AlertDialogManager>();
    engine::dimmer(root, 0.6f);
    auto box = image(root, "AlertBoxBody", {0.5f, 0.5f}, {1100, 800}, "popup_panel");
    alert->alertBoxBody = box->objectHandle();
    auto& body = box->object();
    alert->descriptionLabel = label(body, "Description", {0.5f, 0.72f}, {1000, 240}, {}, 40);
    // The card picture and the belt share the description's centre at 0.72, and the video and coin
    // icons share 0.4 with the unlock panel. They are alternatives to each other, so they start
    // hidden and two on one spot should not be shown together.
    alert->cardimg = hidden(image(body, "CardImg", {0.5f, 0.72f}, {380, 220}, "mode_card")->objectHandle());
    alert->belt = hidden(image(body, "Belt", {0.5f, 0.72f}, {320, 180}));
    alert->videoIcon = hidden(image(body, "VideoIcon", {0.5f, 0.4f}, {110, 110}, "icon_video"));
    alert->coinIcon = hidden(image(body, "CoinIcon", {0.5f, 0.4f}, {110, 110}, "coin"));
    alertUnlockPanel(body, *alert, alert);
    engine::caption(engine::button(body, "OkButton", {0.5f, 0.1f}, kDialogButton, "button", alert, "okButtonClicked"), "OK");
    auto close = engine::button(body, "CloseButton", {0.95f, 0.92f}, {90, 90}, "button_close", alert, "closeButtonClicked");
    engine::caption(close, "X");
    // The handle is kept so that the dialog can take the close button away for a message that has
    // to be answered.
    alert->closeButton = close->objectHandle();
}

void buildCoinsAlertDialog(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    auto dialog = root.add<CoinsAlertDialog>();
    engine::dimmer(root, 0.6f);
    auto& box = image(root, "Panel", {0.5f, 0.5f}, {1000, 600}, "popup_panel")->object();
    label(box, "Title", {0.5f, 0.82f}, {900, 80}, "Not enough coins!", 48);
    label(box, "Needed", {0.5f, 0.62f}, {900, 60}, "Coins needed:", 36);
    // The amount has a label of its own below the caption, so the dialog replaces only the number.
    // "0" stands there until it does.
    dialog->requiredCoinsLabel = label(box, "RequiredCoins", {0.5f, 0.5f}, {400, 80}, "0", 52);
    engine::caption(engine::button(box, "WatchVideoButton", {0.28f, 0.2f}, kDialogButton, "button_video", dialog,
                                   "WatchVideoAdsClicked"),
                    "FREE COINS");
    engine::caption(engine::button(box, "ShopButton", {0.72f, 0.2f}, kDialogButton, "button_coins", dialog, "OnClickShop"),
                    "STORE");
    engine::caption(engine::button(box, "ExitButton", {0.95f, 0.92f}, {90, 90}, "button_close", dialog, "exitButton"), "X");
}

// One name per belt picture of the header, white to black, with the tips between.
const char* const kBeltNames[] = {"White",        "Yellow",       "Yellow Tip",  "Orange",      "Orange Tip",
                                  "Green",        "Green Tip",    "Blue",        "Blue Tip",    "Purple",
                                  "Purple Tip",   "Brown",        "Brown Tip",   "Red",         "Black"};

// The two ray pictures are added before the belt and lie behind it, the larger of 600 first and
// the softer one of 500 over it. Both are kept as handles, apart from the belt, so they can be
// moved without moving it.
void buildUnlockBeltMenu(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    auto popup = root.add<UnlockBeltMenuListener>();
    engine::dimmer(root, 0.7f);
    popup->baseImage = image(root, "BaseImage", {0.5f, 0.6f}, {600, 600}, "rays")->objectHandle();
    popup->baseImage2 = image(root, "BaseImage2", {0.5f, 0.6f}, {500, 500}, "rays_soft")->objectHandle();
    popup->belt = image(root, "Belt", {0.5f, 0.6f}, {420, 240});
    popup->description = label(root, "Description", {0.5f, 0.24f}, {1200, 90}, {}, 52);
    // The fifteen names match the header's fifteen belt pictures by index: name 2, "Yellow Tip",
    // belongs to "BeltRender2". A name added or dropped shifts all names after it against the
    // pictures.
    popup->beltNames.assign(std::begin(kBeltNames), std::end(kBeltNames));
    engine::caption(engine::button(root, "OKButton", {0.5f, 0.1f}, kDialogButton, "button", popup, "OKClick"), "OK");
}

// ---------------------------------------------------------------- the level map, its unlock dialog and its magic boxes

constexpr int kMapNodes = 12;  // ten levels, a spare node and the promotion node
// These are level numbers counted from 1, not indices, and the code below relies on there being
// two: the first gets masterImage and any other gets masterImage2.
constexpr int kBossLevels[] = {5, 10};
constexpr int kMagicBoxNearLevel[] = {2, 4};  // both on every belt, the short ones too

// Where node i lies on the map's path, in map units: the path winds up the map.
engine::Vec3 mapNodePoint(int i) {
    // The eight x values repeat, and each node is 0.75 higher than the last. Node index 0 lies at
    // {0, -3.2}; index 11 takes wind entry 3 and lies at {1.1, 5.05}. The index must not be
    // negative, as the remainder would then read before the table.
    constexpr float kWind[] = {0.f, 1.1f, 1.9f, 1.1f, 0.f, -1.1f, -1.9f, -1.1f};
    return {kWind[i % 8], -3.2f + 0.75f * static_cast<float>(i), 0.f};
}

// Where node i stands on the screen: the same winding path, wide enough that neighbours never
// overlap, climbing from the bottom and clear of the captions along the top.
engine::Vec2 mapNodeAnchor(int i) {
    // The x comes from the map point, so both paths wind alike. Index 2 gives 0.5 + 0.12 * 1.9 =
    // 0.728 and 0.22; index 11 gives 0.632 and 0.76. The smallest sideways step, from 1.1 to 1.9,
    // is about 184 units on a screen of 1920, more than the 110 of a node.
    return {0.5f + 0.12f * mapNodePoint(i).x, 0.1f + 0.06f * static_cast<float>(i)};
}

// Node "Level<n>": child 0 its number label, child 1 its lock with the lock icon as child 0.
Handle<engine::MapLevel> mapNode(Object& levels, int number, const Handle<LevelPathMap>& map) {
    // Level numbers count from 1 and places on the path from 0. The node's name has to stay
    // "Level" followed by the number, because the label reads its number back from that name.
    const int i = number - 1;
    auto button = engine::button(levels, "Level" + std::to_string(number), mapNodeAnchor(i), {110, 110}, "map_node");
    auto& node = button->object();
    // The node has two positions: the anchor, where the player sees and taps it, and this one in
    // map units, which the walking figure uses. Both come from the same index, so they tell the
    // same path.
    node.setLocalPosition(mapNodePoint(i));
    auto level = node.add<engine::MapLevel>();
    level->number = number;
    level->map = map;
    button->addClick(Handle<engine::Component>(level), "Click");

    auto numberLabel = label(node, "Number", {0.5f, 0.5f}, {100, 60}, std::to_string(number), 40);
    auto& numberObject = numberLabel->object();
    // The number component sits on the label's object and asks the parent for its name, so the
    // label has to be a direct child of the node. It sets the text on the first frame again; the
    // text given above is the same number.
    auto labelNumber = numberObject.add<MapLevelNumber>();
    labelNumber->label = numberLabel;
    // The renderer carries only the sorting order that the number component sets, which lifts
    // level 1's label above the tutorial's pictures.
    labelNumber->labelRenderer = numberObject.add<engine::Renderer>();
    // The lock has to be added after the label to become child 1. The whole lock is stored as the
    // level's locked look, so switching it takes the icon along.
    auto lock = node.addChild("Lock");
    lock->addChild("LockIcon")->add<engine::SpriteRenderer>("map_lock");
    level->lockedLook = lock;
    return level;
}

// Two components share the root: the listener for the screen and the path map for the nodes and
// the figure's way. They hold the same nodes and the same camera, and the listener also holds the
// map. The nodes have to be built before the boss pictures, the promotion icon and the figure,
// which all look a node up.
void buildMapMenu(Object& root) {
    engine::screenRoot(root, kMenuLayer);
    auto screen = root.add<BridgeMapListener>();
    auto map = root.add<LevelPathMap>();
    screen->map = map;
    image(root, "Background", {0.5f, 0.5f}, {1920, 1080}, "map_background");
    screen->bg2 = hidden(image(root, "Background2", {0.5f, 0.5f}, {1920, 1080}, "map_background2"))->objectHandle();
    auto camera = root.addChild("MapCamera");
    camera->add<engine::Camera>()->orthographic = true;
    map->mapCamera = camera;
    screen->mapCamera = camera;

    auto levels = stretched(root, "Levels");
    // Both lists are filled in the same pass and in the order of the levels, so level n is entry n
    // - 1 in each: the map keeps the level component, the screen keeps its object.
    for (int number = 1; number <= kMapNodes; ++number) {
        auto level = mapNode(*levels, number, map);
        map->levels.push_back(level);
        screen->levelBtns.push_back(level->objectHandle());
    }
    // Takes a level number from 1 to 12 and does not check it; 0 or 13 would read outside the
    // list.
    const auto nodeObject = [&](int number) { return screen->levelBtns[static_cast<std::size_t>(number - 1)]; };
    for (const int boss : kBossLevels) {
        // Each boss picture is a child of its node and follows it. Level 5's goes into masterImage
        // and level 10's into masterImage2, and only the first is switched off after the loop.
        auto picture = nodeObject(boss)->addChild("Boss");
        auto sprite = picture->add<engine::SpriteRenderer>();
        (boss == kBossLevels[0] ? screen->masterImage : screen->masterImage2) = sprite;
    }
    screen->masterImage->object().setActive(false);
    // The promotion node's number comes from the path map, so the icon stands on the node that the
    // map treats as the promotion. The number has to lie within the twelve nodes.
    screen->_cp_Icon = nodeObject(LevelPathMap::kPromotionNode)->addChild("PromoIcon")->add<engine::SpriteRenderer>("promo0");

    auto walker = root.addChild("Player");
    // The figure starts on level 1, in map units. The nodes must already have their positions
    // here, or it would start at the wrong spot.
    walker->setPosition(nodeObject(1)->position());
    // The screen and the figure's renderer hold the same material, so a texture that the screen
    // sets on playerBelt shows on the figure at once. It starts with the texture numbered 1.
    screen->playerBelt = engine::Material::make("PlayerBelt", std::string(BridgeMapListener::kBeltTexture) + "1");
    walker->add<engine::Renderer>()->material = screen->playerBelt;
    map->character = walker;

    auto marker = root.addChild("CurrentImage");
    marker->add<engine::SpriteRenderer>("map_current");
    screen->currentImage = marker;
    auto pointer = root.addChild("Pointer");
    pointer->add<engine::SpriteRenderer>("map_pointer");
    pointer->add<PointNextLevel>()->Levels = levels;

    auto boxes = root.addChild("MagicBoxes");
    for (std::size_t b = 0; b < std::size(kMagicBoxNearLevel); ++b) {
        // The boxes are named "1" and "2" from their index plus one. The first stands near level
        // 2: the node's anchor {0.632, 0.16} less 0.07 gives {0.562, 0.16}, about 134 units to the
        // left. Half a node and half a box take 100, so the two do not touch.
        auto box = engine::button(*boxes, std::to_string(b + 1), mapNodeAnchor(kMagicBoxNearLevel[b] - 1) - engine::Vec2{0.07f, 0.f},
                                  {90, 90}, "magic_box");
        box->object().setLocalPosition(mapNodePoint(kMagicBoxNearLevel[b] - 1) + engine::Vec3{0.6f, 0.f, 0.f});
        // The component that opens the box is added right in the call and becomes the click's
        // target, so each box answers for itself and the map screen keeps no handle to it.
        box->addClick(Handle<engine::Component>(box->object().add<LevelSpriteEditor>()), "unlockMagicBox");
    }

    screen->TutorialText = hidden(label(root, "TutorialText", {0.5f, 0.9f}, {1100, 80}, "Tap a level to fight for your belt!", 44))
                               ->objectHandle();
    // The hand and its backing are hidden one by one as children of the root, not gathered under
    // one object, so the screen has to switch each of them.
    screen->tutorialImage = hidden(image(root, "TutorialImage", {0.5f, 0.2f}, {300, 300}, "tutorial_hand_bg"))->objectHandle();
    screen->tutorialPointer = hidden(image(root, "TutorialPointer", {0.5f, 0.15f}, {120, 120}, "tutorial_hand"))->objectHandle();
    screen->Episodenumber = label(root, "EpisodeNumber", {0.9f, 0.9f}, {200, 80}, "1", 52);
    screen->backButton = engine::button(root, "BackButton", {0.06f, 0.9f}, {140, 140}, "button_back", screen, "Back")->objectHandle();
}

void buildLevelUnlock(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    auto dialog = root.add<WatchAddAlertDialog>();
    engine::dimmer(root, 0.7f);
    auto& box = image(root, "Box", {0.5f, 0.5f}, {1100, 700}, "dialog_panel")->object();
    label(box, "Title", {0.5f, 0.85f}, {900, 90}, "LEVEL LOCKED", 60);
    label(box, "Message", {0.5f, 0.62f}, {950, 160}, "Open the next level now!", 44);
    const auto target = Handle<engine::Component>(dialog);
    // The price on the button is the dialog's own kPrice, so a changed price needs no change here.
    engine::caption(engine::button(box, "CoinButton", {0.27f, 0.3f}, kDialogButton, "button_coins", target, "UnlockNextLevelCoins"),
                    std::to_string(WatchAddAlertDialog::kPrice));
    engine::caption(engine::button(box, "AdButton", {0.73f, 0.3f}, kDialogButton, "button_video", target, "UnlockNextLevelAdds"), "FREE");
    engine::button(box, "CloseButton", {0.95f, 0.92f}, {100, 100}, "button_close", target, "Closed");
}

void buildMagicMenu(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    // The dialog has one button and no fields to fill: its component is needed only as the target
    // of Close.
    auto menu = root.add<MagicMenuListener>();
    engine::dimmer(root, 0.7f);
    auto& box = image(root, "Box", {0.5f, 0.5f}, {900, 600}, "magic_box_open")->object();
    label(box, "Message", {0.5f, 0.6f}, {800, 160}, "The magic box is open!", 48);
    engine::caption(engine::button(box, "OKButton", {0.5f, 0.2f}, kDialogButton, "button", menu, "Close"), "OK");
}

// A switch row: the toggle, titled for what ticking it does (it silences its channel), and the
// pictures of the channel on and off.
Handle<engine::Toggle> settingSwitch(Object& panel, const std::string& name, const char* title, float y, const Handle<SettingMenuController>& menu,
                                     const char* operation, Handle<Object>& onPicture, Handle<Object>& offPicture) {
    // The name does three jobs: it names the row's objects, it picks the pictures ("Sound" asks
    // for "icon_Sound_on" and "icon_Sound_off") and it must therefore match the picture names. The
    // two picture handles go back through the reference parameters, the toggle as the result.
    auto row = widget(panel, name + "Row", {0.5f, y}, {900, 120});
    label(*row, "Title", {0.3f, 0.5f}, {480, 100}, title, 44);
    onPicture = image(*row, name + "On", {0.62f, 0.5f}, {100, 100}, "icon_" + name + "_on")->objectHandle();
    // Both pictures lie on one spot and both are active after building. The settings component has
    // to switch them to match the saved state when it starts.
    offPicture = image(*row, name + "Off", {0.62f, 0.5f}, {100, 100}, "icon_" + name + "_off")->objectHandle();
    auto toggleObject = widget(*row, name + "Toggle", {0.82f, 0.5f}, {110, 110});
    auto toggle = toggleObject->add<engine::Toggle>();
    toggle->onChange.push_back({Handle<engine::Component>(menu), {}, operation, {}});
    return toggle;
}

void buildSettingMenu(Object& root) {
    engine::screenRoot(root, kMenuLayer);
    auto menu = root.add<SettingMenuController>();
    engine::dimmer(root, 0.92f);
    auto& panel = image(root, "Panel", {0.5f, 0.5f}, {1300, 900}, "settings_panel")->object();
    label(panel, "Title", {0.5f, 0.92f}, {800, 90}, "SETTINGS", 60);
    menu->musicToggle = settingSwitch(panel, "Sound", "Mute sound", 0.74f, menu, "SoundOnOff", menu->soundImg, menu->soundOffImg);
    menu->vibrationToggle =
        settingSwitch(panel, "Vibration", "No vibration", 0.58f, menu, "VibrationOnOff", menu->vibrationImg, menu->vibrationOffImg);

    struct Link {
        const char* name;
        const char* operation;
        const char* caption;
        engine::Vec2 anchor;
    };
    // The columns are 0.3 of 1300 apart, 390 for buttons 360 wide, and the rows 0.14 of 900, 126
    // for a height of 110. The last row has only two entries and is centred, at 0.35 and 0.65. The
    // operations are plain text, so a typing error shows only when the button is used.
    const Link links[] = {
        {"CreditButton", "MusicCreditClicked", "MUSIC", {0.2f, 0.4f}},
        {"RestoreButton", "Restore", "RESTORE", {0.5f, 0.4f}},
        {"PrivacyButton", "PrivacyPolicy", "PRIVACY", {0.8f, 0.4f}},
        {"RateUsButton", "RateUsButtonClicked", "RATE US", {0.2f, 0.26f}},
        {"MoreGamesButton", "MoreGamesLink", "MORE GAMES", {0.5f, 0.26f}},
        {"VideoButton", "VideoChannelLink", "VIDEOS", {0.8f, 0.26f}},
        {"SocialButton", "SocialPageLink", "FOLLOW US", {0.35f, 0.12f}},
        {"BackButton", "GoBack", "BACK", {0.65f, 0.12f}},
    };
    for (const Link& l : links) engine::caption(engine::button(panel, l.name, l.anchor, kDialogButton, "button", menu, l.operation), l.caption);
    // The credit is a child of the root added after the panel, so it covers the panel's middle
    // while it is shown.
    menu->MusicText = image(root, "MusicText", {0.5f, 0.5f}, {1000, 200}, {}, engine::Color(0.f, 0.f, 0.f, 0.9f))->objectHandle();
    label(*menu->MusicText, "Credit", {0.5f, 0.5f}, {960, 180}, "Music: the dojo's own drums, free to use", 36);
}

// ---------------------------------------------------------------- the main menu

// A button of the main menu with its caption, at a font size that fits the button.
Handle<engine::Button> menuButton(Object& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                                  const Handle<MainMenuListener>& menu, const char* operation, const char* text,
                                  int fontSize = 40) {
    // The name is passed twice, as the object's name and as its picture, so renaming a button also
    // changes the picture it asks for. The caption is added at once and is therefore child 0 of
    // each button made this way.
    auto b = engine::button(parent, name, anchor, size, name, menu, operation);
    engine::caption(b, text)->fontSize = fontSize;
    return b;
}

// The lock takes the next free place among the button's children, so the moment of this call
// decides the index of whatever is added after it.
Handle<Object> lockIcon(Object& button) { return image(button, "Lock", {0.93f, 0.5f}, {48, 48}, "lock")->objectHandle(); }
// No handle is kept for the badge: the listener reaches it through the lock's button and the
// child's index, which is why the calls below keep a strict order.
void offerBadge(Object& button) { image(button, "OfferBadge", {0.1f, 0.88f}, {64, 32}, "AdBadge"); }

// The side modes: each lock sits on its button, and the button's offer badge at the place the
// listener looks for it (child 2, 0 and 5).
void sideModeButtons(Object& root, MainMenuListener& menu, const Handle<MainMenuListener>& target) {
    const engine::Vec2 size{420, 110};
    // The caption is child 0, the lock child 1, and so the badge becomes child 2.
    auto& selfDefence = menuButton(root, "SelfDefenceButton", {0.14f, 0.74f}, size, target, "HyperMode", "SELF DEFENCE", 34)->object();
    menu.selfDefLock = lockIcon(selfDefence);
    offerBadge(selfDefence);

    // This button does not go through menuButton, which would make the caption child 0. Here the
    // badge has to come first, then the caption as child 1 and the lock as child 2.
    auto& stack = engine::button(root, "StackBreakerButton", {0.14f, 0.61f}, size, "StackBreakerButton", target, "StackBreakerMode")->object();
    offerBadge(stack);
    engine::caption(stack.get<engine::Button>(), "STACK BREAKER")->fontSize = 34;
    menu.stackLock = lockIcon(stack);

    auto& practice = menuButton(root, "PracticeButton", {0.14f, 0.48f}, size, target, "PracticeLevelAnimatorController", "PRACTICE", 34)->object();
    menu.robotLock = lockIcon(practice);
    // How hard the machine hits, in stars along the bottom edge.
    for (int star = 0; star < 3; ++star)
        image(practice, "Star" + std::to_string(star + 1), {0.42f + 0.08f * static_cast<float>(star), 0.14f}, {26, 26}, "star");
    // The caption, the lock and three stars take the places 0 to 4, so the badge is child 5.
    // Another number of stars would move it, and the listener would switch a star or nothing at
    // all.
    offerBadge(practice);
}

// The row of small buttons along the bottom edge.
void bottomRow(Object& root, MainMenuListener& menu, const Handle<MainMenuListener>& target) {
    struct Small {
        const char* name;
        const char* operation;
        const char* text;
    };
    constexpr Small kRow[] = {
        {"StoreButton", "OnStoreButton", "STORE"},         {"OfferButton", "OfferMenu", "OFFERS"},
        {"RemoveAdsButton", "RemoveAds1", "NO ADS"},        {"FreeCoinsButton", "WatchVideoAdsClicked", "FREE COINS"},
        {"SettingsButton", "settingButtonClicked", "SETTINGS"}, {"RateUsButton", "RateUsButtonClicked", "RATE US"},
        {"MoreGamesButton", "moreGames", "MORE GAMES"},      {"VideoButton", "VideoChannelLink", "VIDEOS"},
        {"SocialButton", "SocialPageLink", "SOCIAL"},        {"MusicCreditButton", "MusicCreditClicked", "MUSIC"},
    };
    // Ten buttons start at 0.06 and step by 0.088, about 169 units for a width of 150. The last is
    // centred at about 0.852, and x then stands at about 0.94, where the promotion button goes. An
    // eleventh entry would push that button off the screen at about 1.03.
    float x = 0.06f;
    for (const Small& small : kRow) {
        auto b = menuButton(root, small.name, {x, 0.06f}, {150, 84}, target, small.operation, small.text, 24);
        // Only the button that removes ads is kept, since the listener hides it once there are no
        // ads. The comparison goes through a string_view so that the text is compared and not the
        // pointers; renaming the entry in the table has to be followed here.
        if (std::string_view(small.name) == "RemoveAdsButton") menu.adsBtn = b->objectHandle();
        x += 0.088f;
    }
    auto promo = engine::button(root, "CrossPromoButton", {x, 0.06f}, {96, 96}, {}, target, "CrossPromoClick");
    // The button's own image is the icon, so a new promotion only changes its picture. The names
    // in the list below are in promotion order, and an index into it picks the game.
    menu.cp_Icon = promo->object().get<engine::Image>();
    menu.cp_Images = {"promo0", "promo1", "promo2"};
}

void buildMainMenu(Object& root) {
    // Under the header's canvas: the coins and the name stay in sight, even behind the first
    // play's highlight, and the screens opened inside the header come above the menu.
    engine::screenRoot(root, -1);
    // The handle serves as the click target of the buttons, and the reference is for filling the
    // fields; both mean the one component on the root.
    auto target = root.add<MainMenuListener>();
    MainMenuListener& menu = *target;

    // The header bar stays visible above the menu.
    image(root, "Background", {0.5f, 0.455f}, {1920, 983}, "MainMenuBackground");
    // The stand is a plain object without a picture, added after the background. The fighter's
    // model is put there while the game runs, and the floor picture is a separate widget.
    menu.basePlayer = root.addChild("PlayerStand");
    // Kept on the menu's root: a stand that hid itself would never show again.
    root.add<MenuPlayerController>()->player = menu.basePlayer;
    image(root, "StandFloor", {0.5f, 0.2f}, {560, 64}, "FighterStand");
    menu.belt = image(root, "Belt", {0.5f, 0.84f}, {144, 64});

    // The handle is kept because the first play lifts this button above the dark highlight; the
    // buttons of the column below it need none.
    menu.playButton = menuButton(root, "PlayButton", {0.8f, 0.74f}, {440, 120}, target, "GotoModeSelectionMenu", "PLAY")->objectHandle();
    menuButton(root, "QuickStartButton", {0.8f, 0.61f}, {440, 110}, target, "quickStartButtonClicked", "QUICK START");
    menuButton(root, "KnockoutButton", {0.8f, 0.49f}, {440, 110}, target, "GoToCareerModeScreen", "KNOCKOUT");
    menuButton(root, "MultiEnemiesButton", {0.8f, 0.37f}, {440, 110}, target, "MultiEnemiesButtonClicked", "ENDLESS RUN");
    menuButton(root, "MultiplayerButton", {0.8f, 0.25f}, {440, 110}, target, "MultiplayerMode", "MULTIPLAYER");
    sideModeButtons(root, menu, target);
    menuButton(root, "GlovesButton", {0.08f, 0.33f}, {170, 100}, target, "GlovesMenu", "GLOVES", 32);
    menuButton(root, "ProfileButton", {0.2f, 0.33f}, {170, 100}, target, "editPlayerButtonClicked", "PROFILE", 32);
    menuButton(root, "SpinButton", {0.08f, 0.21f}, {170, 100}, target, "SpinningWheelClicked", "SPIN", 32);
    menuButton(root, "DailyRewardButton", {0.2f, 0.21f}, {170, 100}, target, "ShowDailyReward", "DAILY", 32);
    bottomRow(root, menu, target);
    // The button is built for every player; whether it is seen is up to the listener, through the
    // handle.
    menu.extracoins = menuButton(root, "ExtraCoinsButton", {0.5f, 0.9f}, {200, 64}, target, "GetExtraCoins", "+1000", 28)->objectHandle();

    menu.MusicText = label(root, "MusicText", {0.5f, 0.15f}, {900, 56}, "Music by the Dojo sound team")->objectHandle();
    menu.MusicText->setActive(false);
    // The daily-reward window: always active, it shows and hides its canvas, the first child.
    menu.dailyRewardCanvas = stretched(root, "RewardCalendarWindow");
    // The canvas is made before the window is built, so the window finds a first child and does
    // not add its own.
    stretched(*menu.dailyRewardCanvas, "Canvas");
    buildRewardCalendarWindow(*menu.dailyRewardCanvas, false);

    // The panel is added after the buttons and covers the middle of the menu while an opponent is
    // searched. It starts hidden and is switched as one piece.
    auto& search = image(root, "MultiplayerSearch", {0.5f, 0.5f}, {820, 360}, "SearchPanel")->object();
    label(search, "SearchText", {0.5f, 0.5f}, {760, 72}, "Searching for an opponent...");
    menu.multiPlayerPenalParent = search.handle();
    search.setActive(false);

    // Drawn over everything but its children: the finger and, on the first play, the play button.
    menu.tutorialImage = image(root, "TutorialHighlight", {0.5f, 0.5f}, {1920, 1080}, {}, engine::Color(0, 0, 0, 0.7f));
    // Three things are off at the start: the picture, the finger and the whole object. Showing the
    // highlight means switching on all three, as an active object with a disabled picture shows no
    // dark cover.
    menu.tutorialImage->setEnabled(false);
    menu.tutorialPointer = image(menu.tutorialImage->object(), "TutorialPointer", {0.72f, 0.66f}, {96, 96}, "finger")->objectHandle();
    menu.tutorialPointer->setActive(false);
    menu.tutorialImage->object().setActive(false);

    // The sixteen materials are added in order, so glove number g is entry g, with the material
    // "Glove3" and the texture "GloveTexture3" for 3. A gap in the numbers would give each later
    // glove the wrong look.
    for (int glove = 0; glove < 16; ++glove)
        menu.materials.push_back(engine::Material::make("Glove" + std::to_string(glove), "GloveTexture" + std::to_string(glove)));
}

// ---------------------------------------------------------------- the after-battle road

constexpr int kAfterBattleLayer = 10;  // under the header, whose coins the claim fills

// A zone of the reward slider between two pointer positions, with its multiple written on it.
void sliderZone(Object& slider, const char* name, float from, float to, float halfWidth, const char* text, engine::Color colour) {
    // Pointer positions run from -halfWidth to halfWidth, while a widget is placed by a fraction
    // of its parent, so the centre is shifted and scaled. For a half width of 300, a zone from
    // -300 to -100 is 200 wide, has its centre at -200 and is placed at 100 / 600, about 0.167.
    // The half width must be above 0 and to must be greater than from.
    const float width = to - from;
    const float centre = (from + to) / 2.f;
    auto zone = image(slider, name, {(centre + halfWidth) / (2.f * halfWidth), 0.5f}, {width, 60}, {}, colour);
    label(zone->object(), "Label", {0.5f, 0.5f}, {width, 60}, text, 34);
}

// A claim button whose children are, by place: 0 its caption, 1 its icon, 2 its amount, 3 the spot
// the coins fly from.
Handle<engine::Button> claimButton(Object& parent, const char* name, engine::Vec2 anchor, const char* sprite,
                                   const Handle<DefaultVersusModeAfterBattleScreen>& screen, const char* operation,
                                   const char* text, Handle<engine::Text>* amount) {
    auto b = engine::button(parent, name, anchor, {380, 120}, sprite, screen, operation);
    auto caption = engine::caption(b, text);
    // The caption moves up by 18 units to leave the lower part of the button to the amount.
    caption->object().setLocalPosition({0, 18, 0});
    // The sprite is a plain character pointer, so one side is made a std::string to compare the
    // text. The video button gets the video icon and any other the coin.
    image(b->object(), "Icon", {0.12f, 0.5f}, {56, 56}, sprite == std::string("button_video") ? "icon_video" : "coin");
    auto value = label(b->object(), "Amount", {0.55f, 0.25f}, {260, 44}, "", 30);
    // A caller that needs no amount passes null. The label is made all the same, empty, because
    // the coin spot after it has to stay child 3.
    if (amount) *amount = value;
    widget(b->object(), "CoinSpot", {0.12f, 0.5f}, {10, 10});
    return b;
}

// The screen covers several endings of a fight, so it holds more than is ever seen together: parts
// that replace each other are built on one spot, and the special ones start hidden. The screen
// component picks among them through the handles. The component is added early because the slider
// and the buttons below need it.
void buildAfterBattleScreen(Object& root) {
    using engine::Color;
    engine::screenRoot(root, kAfterBattleLayer);
    root.add<engine::SoundPlayer>()->clip = engine::SoundClip{"slider_tick", 0.5f};
    auto screen = root.add<DefaultVersusModeAfterBattleScreen>();
    engine::dimmer(root, 0.94f);
    screen->music = engine::SoundClip{"after_battle_music", 30.f};
    screen->onLoadSound = engine::SoundClip{"after_battle_open", 1.f};
    screen->selectSound = engine::SoundClip{"menu_select", 0.3f};
    screen->cancelSound = engine::SoundClip{"menu_cancel", 0.3f};
    screen->moveCursorSound = engine::SoundClip{"menu_cursor", 0.2f};

    screen->title = label(root, "Title", {0.5f, 0.84f}, {1200, 100}, "FIGHT OVER", 72);
    screen->instruction = label(root, "Instruction", {0.5f, 0.76f}, {1400, 70}, "", 44);

    // Makes one side's stand and fills two avatar handles through the reference parameters. The
    // second avatar is small, sits in the lower right corner and is hidden, as a fight usually has
    // one fighter on a side.
    const auto stand = [&](const char* name, float x, Handle<engine::Image>& first, Handle<engine::Image>& second) {
        auto base = image(root, name, {x, 0.53f}, {320, 340}, "avatar_stand", Color(0.15f, 0.15f, 0.2f, 0.9f));
        first = image(base->object(), "Avatar1", {0.5f, 0.56f}, {240, 240});
        second = hidden(image(base->object(), "Avatar2", {0.8f, 0.2f}, {120, 120}));
        return base->objectHandle();
    };
    screen->winnerBase = stand("WinnerBase", 0.2f, screen->winAva1, screen->winAva2);
    screen->loserBase = stand("LoserBase", 0.8f, screen->losAva1, screen->losAva2);
    for (int i = 1; i <= 4; ++i) {
        // The crosses stand in one row at 0.38, 0.46, 0.54 and 0.62. The four fields are not a
        // list, so the loop picks the field by its number.
        auto cross = hidden(image(root, "Cross" + std::to_string(i), {0.38f + 0.08f * static_cast<float>(i - 1), 0.66f}, {70, 70}, "loss_cross"));
        (i == 1 ? screen->cross1 : i == 2 ? screen->cross2 : i == 3 ? screen->cross3 : screen->cross4) = cross->objectHandle();
    }

    // Progress toward the next fighter, in place of the stands.
    auto filler = hidden(image(root, "PlayerFiller", {0.5f, 0.53f}, {760, 300}, "panel", Color(0.1f, 0.12f, 0.2f, 0.95f)));
    screen->playerFiller = filler;
    label(filler->object(), "Caption", {0.5f, 0.8f}, {700, 60}, "NEXT FIGHTER", 40);
    screen->playerImage = image(filler->object(), "PlayerImage", {0.5f, 0.5f}, {120, 120}, "fighter_silhouette");
    image(filler->object(), "BarFrame", {0.5f, 0.22f}, {640, 40}, {}, Color(0.2f, 0.2f, 0.25f, 1.f));
    // The bar is 624 by 26 in a frame of 640 by 40, which leaves a border of 8 at the sides and 7
    // above and below. It fills from the side and starts empty, so an old share is never seen.
    screen->playerFillers = image(filler->object(), "Bar", {0.5f, 0.22f}, {624, 26}, {}, Color(0.95f, 0.68f, 0.12f, 1.f));
    screen->playerFillers->fillMethod = engine::Image::Fill::Horizontal;
    screen->playerFillers->setFillAmount(0.f);
    screen->progressText = label(filler->object(), "ProgressText", {0.88f, 0.5f}, {140, 60}, "0%", 40);

    // This panel has the same place and size as the panel for the next fighter. Both start hidden,
    // and the later one would cover the other if both were shown.
    auto lose = hidden(image(root, "LoseMatch", {0.5f, 0.53f}, {760, 300}, "panel", Color(0.3f, 0.06f, 0.06f, 0.95f)));
    label(lose->object(), "Text", {0.5f, 0.6f}, {700, 90}, "YOU LOST", 64);
    label(lose->object(), "Hint", {0.5f, 0.3f}, {700, 50}, "Upgrade your fighter and try again", 30);
    screen->LoseMatch = lose->objectHandle();

    // The reward and the slider of its multiples.
    auto reward = widget(root, "Reward", {0.5f, 0.36f}, {600, 80});
    image(*reward, "Coin", {0.3f, 0.5f}, {64, 64}, "coin");
    screen->coinLabel = label(*reward, "CoinLabel", {0.55f, 0.5f}, {260, 80}, "0", 60);
    // These three labels lie on one spot under the reward and start hidden, so no more than one of
    // them can be read at a time.
    screen->firstLevelLabel = hidden(label(root, "FirstLevelLabel", {0.5f, 0.3f}, {200, 40}, "", 28));
    screen->coinLabel1x = hidden(label(root, "CoinLabel1x", {0.5f, 0.3f}, {200, 40}, "", 28));
    screen->coin3x = hidden(label(root, "Coin3x", {0.5f, 0.3f}, {200, 40}, "", 28));

    // The slider is exactly as wide as the pointer's sweep, twice the half width, so a pointer at
    // 0 stands in the middle and one at the half width stands on the right edge.
    const float half = screen->pointerSweepHalfWidth;
    auto slider = widget(root, "RewardMultiplierSlider", {0.5f, 0.25f}, {2.f * half, 60});
    slider->add<engine::Animator>();
    screen->RewardMultiplierSlider = slider;
    using S = DefaultVersusModeAfterBattleScreen;
    // The five zones use the bounds of the screen class and meet without a gap, from -half to
    // half. What is drawn therefore follows the same bounds by which the class can judge the
    // pointer; literal numbers here would let the two drift apart.
    sliderZone(*slider, "Zone2Left", -half, -S::kOuterBound, half, "x2", Color(0.3f, 0.45f, 0.8f, 1.f));
    sliderZone(*slider, "Zone3Left", -S::kOuterBound, S::kFourFrom, half, "x3", Color(0.2f, 0.65f, 0.3f, 1.f));
    sliderZone(*slider, "Zone4", S::kFourFrom, S::kFourTo, half, "x4", Color(0.9f, 0.6f, 0.1f, 1.f));
    sliderZone(*slider, "Zone3Right", S::kFourTo, S::kOuterBound, half, "x3", Color(0.2f, 0.65f, 0.3f, 1.f));
    sliderZone(*slider, "Zone2Right", S::kOuterBound, half, half, "x2", Color(0.3f, 0.45f, 0.8f, 1.f));
    // The pointer is added after the zones and lies over them. At a height of 90 against 60 it
    // stands out by 15 above and below.
    screen->rewardPointer = image(*slider, "RewardPointer", {0.5f, 0.5f}, {16, 90}, "slider_pointer", Color(1, 1, 1, 1))->objectHandle();
    // The coins of each multiple above the slider.
    screen->coinLabel2x = label(*slider, "CoinLabel2x", {0.05f, 1.5f}, {90, 40}, "", 28);
    screen->coinLabel3x = label(*slider, "CoinLabel3x", {0.25f, 1.5f}, {120, 40}, "", 28);
    screen->coinLabel4x = label(*slider, "CoinLabel4x", {0.52f, 1.5f}, {140, 40}, "", 28);

    // The ways on.
    screen->claim = claimButton(root, "Claim", {0.3f, 0.1f}, "button_green", screen, "Claim", "CLAIM", nullptr)->objectHandle();
    screen->claim2x =
        claimButton(root, "Claim2x", {0.58f, 0.1f}, "button_video", screen, "DoubleCoinsClicked", "WATCH AD", &screen->doubleCoinLabel)
            ->objectHandle();
    // This button and the one for the first level stand where the normal claim button stands, and
    // the x3 button stands on the one with the ad. They are replacements: the screen has to hide
    // the one before it shows the other.
    screen->claim2 = hidden(claimButton(root, "Claim2", {0.3f, 0.1f}, "button_green", screen, "DoubleCoinsClicked2", "CLAIM", &screen->claim2Text)->objectHandle());
    screen->firstLevelClaim = hidden(claimButton(root, "FirstLevelClaim", {0.3f, 0.1f}, "button_green", screen, "Claim", "CLAIM", nullptr)->objectHandle());
    screen->claim3x = hidden(claimButton(root, "Claim3x", {0.58f, 0.1f}, "button_video", screen, "GoToMenus", "x3", nullptr)->objectHandle());
    auto noThanks = engine::button(root, "NoThanks", {0.5f, 0.03f}, {300, 50}, {}, screen, "GoToMenus");
    engine::caption(noThanks, "more coins for an ad");
    screen->noThanks = noThanks->objectHandle();
    auto rematch = engine::button(root, "RematchBtn", {0.85f, 0.1f}, {300, 110}, "button_blue", screen, "OnRematchClicked");
    screen->rematchText = engine::caption(rematch, "REMATCH");
    screen->rematchBtn = rematch->objectHandle();
    // The cross is a child of the rematch button and lies on its upper right corner, so it
    // disappears when the button does.
    screen->crossImage = hidden(image(rematch->object(), "CrossImage", {0.9f, 0.9f}, {40, 40}, "cross")->objectHandle());
    auto home = engine::button(root, "HomeBtn", {0.05f, 0.84f}, {130, 100}, "button_home", screen, "Home");
    engine::caption(home, "HOME");
    screen->homeBtn = home->objectHandle();
    // This button takes the place of the rematch button, with the same anchor and size, and starts
    // hidden so that the two do not lie over each other.
    screen->repeatBattleButton = hidden(engine::button(root, "RepeatBattleButton", {0.85f, 0.1f}, {300, 110}, "button_blue", screen, "RepeatBattle")->objectHandle());
    screen->replayButton = hidden(engine::button(root, "ReplayButton", {0.85f, 0.24f}, {300, 110}, "button_blue")->objectHandle());
    screen->RestartButton = hidden(engine::button(root, "RestartButton", {0.85f, 0.24f}, {300, 110}, "button_blue")->objectHandle());
    for (int i = 0; i < 2; ++i) {
        // The two promotions have operations of their own, chosen by the index, and stand one
        // under the other at 0.6 and 0.44. They start hidden; entry 0 of the list belongs to the
        // first operation.
        auto promo = engine::button(root, "CrossPromo" + std::to_string(i + 1), {0.94f, 0.6f - 0.16f * static_cast<float>(i)}, {150, 150},
                                    "promo_game", screen, i == 0 ? "OnClickCrossPromo" : "OnClickCrossPromo2");
        promo->object().setActive(false);
        screen->CrossPromo.push_back(promo);
    }
    screen->logoImage = image(root, "Logo", {0.94f, 0.84f}, {160, 80}, "logo")->objectHandle();

    auto collecting = root.addChild("ItemCollecting");
    collecting->add<engine::SoundPlayer>()->clip = engine::SoundClip{"coin_collect", 0.4f};
    // The item is loaded while this screen is being built, so its template must be registered
    // before the screen is first opened.
    collecting->add<ItemCollectingController>()->itemPrefab =
        engine::Engine::current().loadTemplate(ItemCollectingController::kItemTemplatePath);
}


// The board: the belt part (bar, belt picture, heading) at the top, the ranking in a scroll view,
// and the two buttons. The row template's children by place: 0 the rank cell (its own running
// rank; 0 the highlight, 1 the rank), 1 the crowns, 2 the name.
void buildHighscoreBoard(Object& root, bool tripled) {
    using engine::Color;
    constexpr int kBoardLayer = 20;  // over the after-battle screen it follows
    engine::screenRoot(root, kBoardLayer);
    // Builds both boards. The flag changes two things: the heading's text, and whether the two
    // buttons start hidden. Everything else, the row template and its order of children included,
    // is shared, so a change here reaches both boards.
    auto board = root.add<HighscoreMenuListener>();
    engine::dimmer(root, 0.9f);
    board->slider = engine::SoundClip{"board_tick", 0.2f};
    board->end = engine::SoundClip{"board_arrive", 1.f};

    board->BaseBottom = image(root, "BaseBottom", {0.5f, 0.8f}, {900, 150}, "belt_base", Color(0.12f, 0.12f, 0.18f, 1.f))->objectHandle();
    auto& base = *board->BaseBottom;
    // The belt is an empty frame with two pictures of its own size: child 0 the shadow and child 1
    // the belt, so the shadow lies behind.
    auto beltImage = image(base, "BeltImage", {0.12f, 0.5f}, {150, 90});
    image(beltImage->object(), "Shadow", {0.5f, 0.5f}, {150, 90});
    image(beltImage->object(), "Belt", {0.5f, 0.5f}, {150, 90});
    board->BeltImage = beltImage->objectHandle();
    image(base, "BarFrame", {0.56f, 0.5f}, {560, 40}, {}, Color(0.2f, 0.2f, 0.25f, 1.f));
    board->fillImage = image(base, "Bar", {0.56f, 0.5f}, {544, 26}, {}, Color(0.95f, 0.68f, 0.12f, 1.f));
    board->fillImage->fillMethod = engine::Image::Fill::Horizontal;
    board->fillText = label(base, "FillText", {0.92f, 0.5f}, {120, 60}, "0", 40);
    // The heading stands on the same spot as the belt part and starts hidden; the board shows one
    // and then the other.
    board->Title = hidden(label(root, "Title", {0.5f, 0.8f}, {900, 100}, tripled ? "TRIPLE RANKING!" : "WORLD RANKING", 64)->objectHandle());

    auto view = widget(root, "ScrollView", {0.5f, 0.45f}, {1000, 500});
    board->scrollView = view->add<engine::ScrollView>();
    auto content = stretched(*view, "Content");
    board->scrollView->content = content;
    board->table = widget(*content, "Table", {0.5f, 0.5f}, {1000, 500});
    board->cover = hidden(image(*view, "Cover", {0.5f, 0.5f}, {1000, 500}, {}, Color(0.f, 0.f, 0.f, 0.15f)));

    constexpr engine::Vec2 kRow{960, 30};
    // This row is the pattern for the rows of the ranking. It hangs in the table itself, so the
    // board has to account for it when it counts the table's children.
    auto column = image(*board->table, "Column", {0.5f, 0.5f}, kRow, {}, Color(0.16f, 0.18f, 0.28f, 0.9f));
    auto& rowObject = column->object();
    // The animator is present but disabled, so a row rests until the board starts its animation.
    rowObject.add<engine::Animator>()->setEnabled(false);
    // The cell's own running rank is kept out of sight: the rank beside it is the one read.
    constexpr engine::Vec2 kCell{160, 30};
    auto rank = label(rowObject, "RankCell", {0.1f, 0.5f}, kCell, "", 24);
    rank->color = Color(1.f, 1.f, 1.f, 0.f);
    // The highlight is a child of the rank cell but has to cover the whole row, so its centre is
    // converted to fractions of the cell. The cell's centre is at 0.1 of 960 and the row's at 0.5,
    // 384 units further; divided by the cell's 160 that is 2.4, and with the cell's own middle the
    // result is 2.9.
    const float rowCentre = 0.5f + (0.5f - 0.1f) * kRow.x / kCell.x;
    hidden(image(rank->object(), "Highlight", {rowCentre, 0.5f}, kRow, {}, Color(0.95f, 0.68f, 0.12f, 0.45f)));
    label(rank->object(), "Rank", {0.5f, 0.5f}, kCell, "", 24);
    label(rowObject, "Crowns", {0.82f, 0.5f}, kCell, "", 24);
    label(rowObject, "Name", {0.45f, 0.5f}, {520, 30}, "", 24);
    board->column = column->objectHandle();
    board->sfx = hidden(image(*view, "Sparkle", {0.5f, 0.5f}, {1000, 60}, "sparkle", Color(1.f, 0.9f, 0.4f, 0.25f))->objectHandle());

    // Each button shows the rank it leads to under its caption.
    const auto rankButton = [&](const char* name, engine::Vec2 anchor, const char* sprite, const char* operation,
                                const char* text, Handle<engine::Text>& rankLabel) {
        // Makes a button and, through the reference, hands out the label for the rank. The caption
        // moves up by 20 so that the rank fits below it.
        auto b = engine::button(root, name, anchor, {380, 120}, sprite, board, operation);
        engine::caption(b, text)->object().setLocalPosition({0, 20, 0});
        rankLabel = label(b->object(), "Rank", {0.5f, 0.22f}, {360, 40}, "", 28);
        return b;
    };
    board->nextButton = rankButton("NextButton", {0.3f, 0.08f}, "button_green", "close", "CONTINUE", board->text);
    // Three fields stand for this one button: nextButton, closeBtn and backbtn, the last as its
    // object. Hiding it through one of them hides it for all.
    board->backbtn = board->nextButton->objectHandle();
    board->closeBtn = board->nextButton;
    board->nextButton3x = rankButton("NextButton3x", {0.7f, 0.08f}, "button_video", "claim3x", "x3 RANK", board->text3x);
    if (tripled) {
        // On the tripled board both ways out start hidden, so the player watches the ranking until
        // the board switches a button on through its handle.
        board->nextButton->object().setActive(false);
        board->nextButton3x->object().setActive(false);
    }
}

void buildHighscoreMenu(Object& root) { buildHighscoreBoard(root, false); }
void buildHighscoreMenuNew(Object& root) { buildHighscoreBoard(root, true); }

void buildKnockoutEndSummary(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    // The two buttons run different operations, so the component can tell a confirmed summary from
    // one that was closed. The description is the only part filled in at run time.
    auto summary = root.add<KnockoutSummaryManager>();
    engine::dimmer(root, 0.7f);
    auto& box = image(root, "Panel", {0.5f, 0.5f}, {1000, 560}, "popup_panel")->object();
    label(box, "Title", {0.5f, 0.85f}, {900, 80}, "KNOCKOUT", 56);
    summary->description = label(box, "Description", {0.5f, 0.55f}, {900, 200}, "", 40);
    engine::caption(engine::button(box, "OkButton", {0.5f, 0.15f}, kDialogButton, "button", summary, "okButtonClicked"), "OK");
    engine::caption(engine::button(box, "CloseButton", {0.95f, 0.92f}, {90, 90}, "button_close", summary, "closeButtonClicked"), "X");
}

// ---------------------------------------------------------------- the belt menu

// The nine championships side by side in a row that scrolls sideways; each button carries its lock
// and, on the current belt, the marker behind it.
void beltRow(Object& view, EpisodeMenuSelection& menu, const Handle<EpisodeMenuSelection>& target) {
    // The content is 360 wide per belt, so its width follows the number of belts: nine take 3240,
    // wider than the view of 1920, which is why the row scrolls. The buttons are 300 wide and
    // leave 60 between them. The list of colours has nine entries, so the number of belts must not
    // exceed nine.
    constexpr float kBeltSpacing = 360.f;
    constexpr const char* kColours[] = {"WHITE", "YELLOW", "ORANGE", "GREEN", "BLUE", "PURPLE", "BROWN", "RED", "BLACK"};
    constexpr int kBelts = EpisodeMenuSelection::kBelts;
    auto scroll = view.add<engine::ScrollView>();
    scroll->horizontal = true;
    scroll->vertical = false;
    menu.content = widget(view, "Content", {0.5f, 0.5f}, {kBeltSpacing * kBelts, 440});
    scroll->content = menu.content;
    for (int n = 1; n <= kBelts; ++n) {
        // The belts count from 1, and the result is used without a check, so each number up to
        // kBelts must have an entry.
        const EpisodeMenuSelection::Belt& belt = *EpisodeMenuSelection::belt(n);
        // The centre of belt n's share of the row: for nine belts the first lies at 0.5 / 9, about
        // 0.056 or 180 units, and the last at about 0.944 or 3060.
        const auto place = (static_cast<float>(n) - 0.5f) / static_cast<float>(kBelts);
        // The belt's handler is the operation of the click and also the button's name, so each
        // belt has an operation of its own and no argument is needed.
        auto b = engine::button(*menu.content, belt.handler, {place, 0.5f}, {300, 400}, "EpisodeBelt" + std::to_string(n), target,
                                belt.handler);
        const auto colour = static_cast<std::size_t>(n - 1);
        label(b->object(), "Colour", {0.5f, 0.2f}, {300, 56}, std::string(kColours[colour]) + " BELT", 34);
        label(b->object(), "Championship", {0.5f, 0.08f}, {300, 44}, GameConstants::beltNames[colour], 26);
        // The locks and the belts are filled in the same pass, so belt n is entry n - 1 in both
        // lists.
        menu.locks.push_back(image(b->object(), "Lock", {0.5f, 0.6f}, {120, 120}, "lock")->objectHandle());
        menu.belts.push_back(b->objectHandle());
    }
    auto marker = image(*menu.belts.front(), "CurrentBelt", {0.5f, 0.5f}, {330, 430}, "belt_current", engine::Color(1.f, 0.85f, 0.2f, 0.5f));
    menu.currentImage = marker->objectHandle();
    // The marker is made on the first belt after its labels and its lock, so it is moved to the
    // front of the children to lie behind them. At 330 by 430 it stands out by 15 on each side of
    // the button. The lock's index on that belt changes by this, which does no harm to the list of
    // handles.
    menu.currentImage->setSiblingIndex(0);
}

void buildEpisodeMenu(Object& root) {
    // Under the header's canvas, which shows the current belt and the count of belts open.
    engine::screenRoot(root, -1);
    auto target = root.add<EpisodeMenuSelection>();
    EpisodeMenuSelection& menu = *target;
    image(root, "Background", {0.5f, 0.455f}, {1920, 983}, "EpisodeMenuBackground");
    label(root, "Title", {0.5f, 0.8f}, {1200, 90}, "CHAMPIONSHIPS", 64);
    beltRow(*widget(root, "BeltView", {0.5f, 0.48f}, {1920, 440}), menu, target);

    engine::caption(engine::button(root, "BackButton", {0.06f, 0.8f}, {140, 100}, "button_back", target, "Back"), "BACK");
    auto unlock = engine::button(root, "UnlockAllBeltsButton", {0.78f, 0.12f}, {420, 110}, "button_coins", target, "UnlockAllBelts");
    engine::caption(unlock, "UNLOCK ALL BELTS");
    menu.unlockBtn = unlock->objectHandle();
    engine::caption(engine::button(root, "MoreGamesButton", {0.22f, 0.12f}, {300, 100}, "button", target, "MoreGamesLink"), "MORE GAMES");
    menu._cp_Icon = engine::button(root, "CrossPromoButton", {0.06f, 0.12f}, {110, 110}, {}, target, "CrossPromoClick")->object().get<engine::Image>();
    auto dummy = engine::button(root, "DummyUnlockButton", {0.5f, 0.12f}, {300, 90}, "button_test", target, "unlockAllBeltsDummy");
    engine::caption(dummy, "TEST: ALL BELTS");
    // The test button is built in every game but starts hidden, and only its handle can bring it
    // up.
    menu.dummyUnlockBtn = hidden(dummy->objectHandle());

    // Drawn over everything but its children: the finger and, on the very first run, the White belt.
    menu.tutorialImage = image(root, "TutorialHighlight", {0.5f, 0.5f}, {1920, 1080}, {}, engine::Color(0, 0, 0, 0.7f));
    // As in the main menu, the picture, the finger and the object are all off, and all three have
    // to be switched on to show the highlight.
    menu.tutorialImage->setEnabled(false);
    menu.tutorialPointer = hidden(image(menu.tutorialImage->object(), "TutorialPointer", {0.2f, 0.36f}, {96, 96}, "finger")->objectHandle());
    menu.tutorialImage->object().setActive(false);
}

// ---------------------------------------------------------------- the level list

constexpr int kLevelPages = GameConstants::lastMapLevel / Levels::kCardsPerPage;

// One level card: its own picture and button, the number (a boss picture on every fifth), and the
// lock with the next-level badge (child 0) and the watch-video badge with its text (child 1).
Handle<Object> levelCard(Object& row, int cardNo) {
    // The card number counts from 1 over all pages, the slot from 0 within one page. With five
    // cards on a page, card 7 has slot 1 and stands at 0.3. On a row 1700 wide the cards are 340
    // apart at a width of 300.
    const int slot = (cardNo - 1) % Levels::kCardsPerPage;
    auto background = image(row, "Level" + std::to_string(cardNo), {0.1f + 0.2f * static_cast<float>(slot), 0.5f}, {300, 420},
                            "level_card_locked");
    auto& card = background->object();
    // The button, the animator and the level component sit on the card's own object, beside its
    // picture, so the card can find them without searching its children.
    card.add<engine::Button>();
    card.add<engine::Animator>()->setEnabled(false);
    auto level = card.add<Levels>();
    // The number has to be set before the card is asked below whether it is a boss, which depends
    // on it.
    level->cardNo = cardNo;
    level->cardBackground = background;
    // Both fields mean the card's one picture, so a sprite set through either changes the same
    // image.
    level->Level2 = background;
    level->currentImage = "level_card_current";
    level->unlockedImage = "level_card_open";
    level->lockIcon = "level_card_lock";
    level->playerNumber = label(card, "Number", {0.5f, 0.55f}, {240, 160}, std::to_string(cardNo), 96);
    level->playerNumber->object().add<engine::TextOutline>();
    if (level->isBoss()) {
        // The boss pictures are numbered by page: card 5 uses picture 1 and card 10 picture 2. The
        // picture starts hidden, and cards without a boss leave the handle empty.
        level->enemyImage = image(card, "Enemy", {0.5f, 0.55f}, {260, 260}, "BossFighterAvatar/" + std::to_string(cardNo / Levels::kCardsPerPage));
        level->enemyImage->object().setActive(false);
    }
    // The cover is as large as the card and comes after the number and the boss picture, so it
    // lies over both. Its own children have to keep their order, the badge first and the video
    // second.
    level->lockImage = image(card, "Lock", {0.5f, 0.5f}, {300, 420}, "level_lock_cover");
    auto& cover = level->lockImage->object();
    auto badge = image(cover, "Badge", {0.5f, 0.6f}, {160, 160}, "level_badge");
    badge->object().add<engine::Animator>()->setEnabled(false);
    image(badge->object(), "Frame", {0.5f, 0.5f}, {120, 120}, "level_badge_frame");
    auto video = image(cover, "WatchVideo", {0.5f, 0.15f}, {220, 70}, "button_video")->objectHandle();
    // The text and the video badge around it are hidden separately, so showing the text takes
    // switching on both. The cover itself is off as well.
    label(*video, "Text", {0.5f, 0.5f}, {200, 60}, "FREE", 32)->object().setActive(false);
    video->setActive(false);
    cover.setActive(false);
    return card.handle();
}

// The episode card the index strip copies for each page.
void indexCardTemplate(Object& strip, SnapIndexTable& table) {
    // The pattern card carries the look component with handles to its own parts. Its button has no
    // operation here, as the page to open differs from copy to copy.
    auto background = image(strip, "IndexTemplate", {0.f, 0.5f}, {170, 140}, "index_bg0");
    auto& card = background->object();
    auto look = card.add<IndexTemplate>();
    look->indexBG = background;
    look->changePanel = card.add<engine::Button>();
    look->Belt = image(card, "Belt", {0.5f, 0.62f}, {120, 50}, "Bel/1");
    look->episodeNum = label(card, "EpisodeNum", {0.5f, 0.22f}, {160, 44}, "", 28);
    look->lockBase = image(card, "Lock", {0.85f, 0.8f}, {44, 44}, "lock")->objectHandle();
    card.setActive(false);
    table.cardTemplate = card.handle();
}

// The strip under the pages: its row (child 0's child 0), the two arrows (children 1 and 2).
Handle<engine::ScrollView> episodeIndexStrip(Object& root, const Handle<engine::SnapScrollView>& pages) {
    // The places of the strip's children are fixed: the viewport with the row inside it, then the
    // left and the right arrow. The pattern card is therefore added last, after the arrows, where
    // it moves none of them.
    auto& strip = *widget(root, "EpisodeStrip", {0.5f, 0.13f}, {1500, 170});
    auto slider = strip.add<engine::ScrollView>();
    slider->horizontal = true;
    slider->vertical = false;
    auto table = strip.add<SnapIndexTable>();
    table->pages = pages;
    table->backgrounds = {"index_bg0", "index_bg1", "index_bg2", "index_bg3"};
    auto& viewport = *widget(strip, "Viewport", {0.5f, 0.5f}, {1300, 170});
    // The row starts with a width of 0, anchored at the left edge, because it holds no cards until
    // the table copies them for the pages.
    slider->content = widget(viewport, "Content", {0.f, 0.5f}, {0, 170});
    table->cardParent = slider->content;
    const Handle<engine::Component> view(pages);
    // The arrows call the page view directly and not the menu. The menu hears of the new page
    // through the view's change event, the same way as after a swipe.
    engine::caption(engine::button(strip, "LeftArrow", {0.03f, 0.5f}, {80, 120}, "arrow_left", view, "PreviousPage"), "<");
    engine::caption(engine::button(strip, "RightArrow", {0.97f, 0.5f}, {80, 120}, "arrow_right", view, "NextPage"), ">");
    indexCardTemplate(strip, *table);
    return slider;
}

// The pages come first, since the strip below needs the view as the target of its arrows and for
// its table. Each page is a child of the content with three parts: the row of cards, the callback
// that holds the row, and the episode's lock.
void buildLevelsMenuScreen(Object& root) {
    engine::screenRoot(root, kMenuLayer);
    auto menu = root.add<DefaultLevelsMenu>();
    auto locks = root.add<EpisodeMenuIndex>();
    image(root, "Backdrop", {0.5f, 0.4556f}, {1920, 984}, "levels_backdrop", engine::Color(0.06f, 0.07f, 0.12f, 1.f));
    const Handle<engine::Component> target(menu);

    auto& view = *widget(root, "Pages", {0.5f, 0.55f}, {1700, 560});
    auto pages = view.add<engine::SnapScrollView>();
    pages->content = widget(view, "Content", {0.f, 0.5f}, {0, 560});
    // The menu is told of a page change by name; the empty last entry means that no fixed argument
    // is passed along.
    pages->onPageChanged.push_back({target, {}, "ChangeSelection", {}});
    // The number of pages comes from a whole-number division, so a remainder is dropped: the last
    // map level has to be a multiple of the cards per page, or the levels after the last full page
    // get no card.
    for (int page = 0; page < kLevelPages; ++page) {
        auto& pageObject = *stretched(*pages->content, "Page" + std::to_string(page));
        auto& row = *stretched(pageObject, "Levels");
        pageObject.add<SnapPageCallback>()->levels = row.handle();
        for (int slot = 1; slot <= Levels::kCardsPerPage; ++slot) {
            auto card = levelCard(row, page * Levels::kCardsPerPage + slot);
            // Only the very first card made gets here, card 1 on page 0, since the handle is set
            // from then on.
            if (!menu->Level1) menu->Level1 = card;
        }
        // Only the first page's cards start active. The row is switched and not the page, so the
        // page keeps its place and its lock stays in sight.
        row.setActive(page == 0);
        auto lock = image(pageObject, "EpisodeLock", {0.5f, 0.95f}, {64, 64}, "lock")->objectHandle();
        // The locks are added in page order, so the index of a lock is the index of its episode.
        locks->lockBase.push_back(lock);
        if (page == 0) menu->previousScreen = pageObject.handle();
    }
    auto blocker = stretched(view, "Blocker");
    // The blocker is added after the pages and stretches over the view, so it lies on top, and its
    // clear colour keeps it unseen. The view holds it and can switch it on to keep taps from the
    // cards.
    pages->blockingImage = blocker->add<engine::Image>();
    pages->blockingImage->color = engine::Color::clear();
    blocker->setActive(false);
    menu->snapScrollRect = pages;
    menu->episodeSlider = episodeIndexStrip(root, pages);

    menu->backBtn = engine::button(root, "BackBtn", {0.05f, 0.85f}, {120, 120}, "button_back", target, "Goback")->objectHandle();
    auto buy = engine::button(root, "InAppBtn", {0.9f, 0.85f}, {300, 110}, "button_buy", target, "UnlockAllLevels");
    menu->InAppBtn = buy->objectHandle();
    label(buy->object(), "Title", {0.5f, 0.7f}, {280, 40}, "UNLOCK ALL", 28);
    // The price label starts with the purchaser's text for something that is not on sale, which
    // stays there as long as no price is written.
    menu->InAppText = label(buy->object(), "Price", {0.5f, 0.3f}, {280, 40}, Purchaser::kNotForSale, 28);
    menu->tutorial = stretched(root, "Tutorial");
    menu->tutorial->setActive(false);
    menu->FingerPointer = image(root, "FingerPointer", {0.16f, 0.45f}, {120, 120}, "finger")->objectHandle();
    menu->FingerPointer->setActive(false);
}

// ---------------------------------------------------------------- the modes and the knockout ladder

// One mode of the mode selection: its button with the mode's picture and, when lockable, its lock.
struct ModeTile {
    Handle<engine::Button> button;
    Handle<engine::Image> picture;
    Handle<Object> lock;
};

// Makes one tile and returns its parts, which the caller spreads over the fields of the screen. A
// tile that is not lockable gets no lock, and its lock handle stays empty.
ModeTile modeTile(Object& root, const char* name, engine::Vec2 anchor, const char* picture, const char* text,
                  const Handle<ModeSelectionMenuListener>& screen, const char* operation, bool lockable) {
    ModeTile tile;
    tile.button = engine::button(root, name, anchor, {400, 460}, "mode_tile", screen, operation);
    auto& face = tile.button->object();
    tile.picture = image(face, "Picture", {0.5f, 0.6f}, {340, 260}, picture);
    label(face, "Title", {0.5f, 0.16f}, {380, 70}, text, 44);
    if (lockable) tile.lock = image(face, "Lock", {0.86f, 0.88f}, {72, 72}, "lock")->objectHandle();
    return tile;
}

void buildModeSelectionMenu(Object& root) {
    // Under the header's canvas, as the main menu: the coins stay in sight.
    engine::screenRoot(root, -1);
    auto target = root.add<ModeSelectionMenuListener>();
    ModeSelectionMenuListener& screen = *target;
    image(root, "Background", {0.5f, 0.455f}, {1920, 983}, "ModeSelectionBackground");
    label(root, "Title", {0.5f, 0.84f}, {900, 90}, "SELECT MODE", 64);

    auto map = modeTile(root, "MapButton", {0.14f, 0.5f}, "ModeMap", "MAP", target, "OnMapMenuClick", false);
    map.button->object().add<engine::Animator>();
    screen.mapModeBtton = map.button->objectHandle();
    // The two map fields mean different things despite their names: mapModeBtton is the tile with
    // its animator, mapbtn only the picture on it.
    screen.mapbtn = map.picture->objectHandle();
    auto knockout = modeTile(root, "KnockoutButton", {0.38f, 0.5f}, "ModeKnockout", "KNOCKOUT", target, "OnKnockoutModeClick", true);
    auto arcade = modeTile(root, "ArcadeButton", {0.62f, 0.5f}, "ModeArcade", "ARCADE", target, "OnArcadeModeClick", true);
    auto versus = modeTile(root, "MultiplayerButton", {0.86f, 0.5f}, "ModeMultiplayer", "MULTIPLAYER", target, "MultiplayerMode", true);
    screen.knockout = knockout.button;
    screen.arcadeMode = arcade.button;
    screen.multiplayer = versus.button;
    screen.Challengeimg = knockout.picture;
    screen.arcadeimg = arcade.picture;
    screen.versusimg = versus.picture;
    // The order is knockout, arcade, multiplayer, the order of the tiles without the map, which
    // has no lock. An index into this list is therefore one less than the tile's place on the
    // screen.
    screen.locks = {knockout.lock, arcade.lock, versus.lock};
    // The score is a child of the arcade tile and lies just below it, at -0.08 of its height. It
    // starts hidden.
    screen.highscore = hidden(label(arcade.button->object(), "Highscore", {0.5f, -0.08f}, {400, 50}, "Highest Score: 0", 30));

    auto inApp = engine::button(root, "InAppBtn", {0.5f, 0.17f}, {520, 110}, "button_buy", target, "UnlockAllModes");
    engine::caption(inApp, "UNLOCK ALL MODES")->fontSize = 34;
    screen.InAppBtn = inApp->objectHandle();
    screen.InAppPriceTxt = label(inApp->object(), "Price", {0.5f, -0.25f}, {300, 44}, "", 28);
    engine::caption(engine::button(root, "BackButton", {0.07f, 0.84f}, {170, 100}, "button_back", target, "BackClick"), "BACK");
    auto promo = engine::button(root, "CrossPromoButton", {0.92f, 0.14f}, {120, 120}, {}, target, "CrossPromoClick");
    screen._cp_Icon = promo->object().get<engine::Image>();
    screen._cp_text = label(promo->object(), "GameName", {0.5f, -0.2f}, {300, 40}, "", 24);

    auto& search = image(root, "MultiplayerSearch", {0.5f, 0.5f}, {820, 420}, "SearchPanel")->object();
    label(search, "SearchText", {0.5f, 0.62f}, {760, 72}, "Searching for an opponent...");
    engine::caption(engine::button(search, "CancelButton", {0.5f, 0.2f}, kDialogButton, "button", target, "CancelFight"), "CANCEL");
    // The panel covers the middle of the screen while an opponent is searched; its own cancel
    // button is the way out of the search.
    screen.multiPlayerPenalParent = hidden(search.handle());

    // Over everything but the finger pointing at the map.
    screen.tutorialImage = image(root, "TutorialHighlight", {0.5f, 0.5f}, {1920, 1080}, {}, engine::Color(0, 0, 0, 0.5f));
    screen.tutorialImage->setEnabled(false);
    screen.tutorialPointer = hidden(image(screen.tutorialImage->object(), "TutorialPointer", {0.2f, 0.4f}, {96, 96}, "finger")->objectHandle());
    screen.tutorialImage->object().setActive(false);
}

void buildSuddenDeathTournament(Object& root) {
    engine::screenRoot(root, kMenuLayer);
    auto ladder = root.add<SuddenDeathTournamentScript>();
    image(root, "Background", {0.5f, 0.455f}, {1920, 983}, "KnockoutBackground");
    label(root, "Title", {0.5f, 0.86f}, {900, 90}, "KNOCKOUT", 64);
    ladder->message = label(root, "Message", {0.5f, 0.74f}, {1200, 120}, "", 44);
    ladder->totalKOTeamsLabel = label(root, "TotalKOTeams", {0.88f, 0.86f}, {200, 90}, "0", 56);
    ladder->bloodyFonts = "BloodyFont";
    // The rungs climb from left to right, each locked until the ladder opens it.
    for (int rung = 0; rung < SuddenDeathTournamentScript::kRungs; ++rung) {
        // The rungs are 0.133 of the width apart, about 255 units for a width of 220. The seventh
        // would be centred at 0.898 and still fit, ending near 1834 of 1920; an eighth would lie
        // beyond the right edge.
        const float x = 0.1f + 0.133f * static_cast<float>(rung);
        auto b = engine::button(root, "Rung" + std::to_string(rung), {x, 0.42f}, {220, 300}, "rung");
        // The click passes the rung counted from 0, while the text below it counts from 1: rung 0
        // shows "MISSION 1". All rungs share one operation, so the argument alone tells them
        // apart.
        b->addClick(engine::Handle<engine::Component>(ladder), "nextButtonClicked", engine::Arg(rung));
        b->interactable = false;
        ladder->playerstatus.push_back(label(b->object(), "Status", {0.5f, 0.15f}, {200, 50}, "MISSION " + std::to_string(rung + 1), 28));
        ladder->lockedImages.push_back(image(b->object(), "Locked", {0.5f, 0.6f}, {96, 96}, "lock")->objectHandle());
        // The status labels, the locks and the buttons are added in the same pass, so index r
        // means the same rung in all three lists.
        ladder->Players.push_back(b->objectHandle());
    }
    ladder->nextBtn = hidden(root.addChild("NextBtn"));
    engine::caption(engine::button(root, "BackButton", {0.07f, 0.86f}, {170, 100}, "button_back", ladder, "backButtonClicked"), "BACK");
}

void buildKnockoutDialog(Object& root) {
    engine::screenRoot(root, kDialogLayer);
    auto dialog = root.add<KnockoutManager>();
    engine::dimmer(root, 0.7f);
    auto& box = image(root, "Panel", {0.5f, 0.5f}, {1000, 560}, "popup_panel")->object();
    label(box, "Title", {0.5f, 0.82f}, {900, 80}, "KNOCKOUT", 56);
    // The lambda returns the button's object, not the button, because the dialog switches these
    // parts on and off according to how the fight ended.
    const auto dialogButton = [&](const char* name, float x, const char* operation, const char* text) {
        auto b = engine::button(box, name, {x, 0.3f}, kDialogButton, "button", dialog, operation);
        engine::caption(b, text);
        return b->objectHandle();
    };
    // The field is called resumeBtn, but the button on it restarts the fight, as its operation and
    // caption say.
    dialog->resumeBtn = dialogButton("ResumeButton", 0.2f, "restartBtnClicked", "RESTART");
    dialog->quitBtn = dialogButton("QuitButton", 0.5f, "quitBtnClicked", "QUIT");
    dialog->nextLevelBtn = dialogButton("NextLevelButton", 0.8f, "playNextLevelBtnClicked", "NEXT");
}

} // namespace

// Connects each path with its builder. The paths are the constants of the screen classes where
// they have one, so the code that opens a screen and this list agree. A new screen has to be added
// here: without an entry its path has no template from this unit, and the openers that check for
// one stay where they are.
void registerMenusTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, HeaderMenuListener::kTemplatePath, buildHeader);
    engine::registerScreen(engine, kCoinPath, buildCoin);
    engine::registerScreen(engine, SpinningWheelController::kTemplatePath, buildSpinningWheel);
    engine::registerScreen(engine, TestingToolsListiner::kTemplatePath, buildTestingTools);
    engine::registerScreen(engine, kRewardCalendarTestingPath, buildRewardCalendarTesting);
    engine::registerScreen(engine, VersusMenuListener::kTemplatePath, buildVersusMenu);
    engine::registerScreen(engine, AlertDialogManager::kTemplatePath, buildAlertDialog);
    engine::registerScreen(engine, CoinsAlertDialog::kTemplatePath, buildCoinsAlertDialog);
    engine::registerScreen(engine, UnlockBeltMenuListener::kTemplatePath, buildUnlockBeltMenu);
    engine::registerScreen(engine, SettingMenuController::kTemplatePath, buildSettingMenu);
    // MenuManager opens the main menu through a constant of its own with the same text,
    // "Menus/MainMenu", so a new path has to be changed in both places.
    engine::registerScreen(engine, MainMenuListener::kTemplatePath, buildMainMenu);
    engine::registerScreen(engine, DefaultVersusModeAfterBattleScreen::kTemplatePath, buildAfterBattleScreen);
    engine::registerScreen(engine, KnockoutSummaryManager::kTemplatePath, buildKnockoutEndSummary);
    engine::registerScreen(engine, HighscoreMenuListener::kTemplatePath, buildHighscoreMenu);
    // The tripled board has a path and a builder of its own, since a builder takes only the root
    // and cannot be passed the flag.
    engine::registerScreen(engine, HighscoreMenuListener::kTripledTemplatePath, buildHighscoreMenuNew);
    engine::registerScreen(engine, EpisodeMenuSelection::kTemplatePath, buildEpisodeMenu);
    engine::registerScreen(engine, DefaultLevelsMenu::kTemplatePath, buildLevelsMenuScreen);
    engine::registerScreen(engine, ModeSelectionMenuListener::kTemplatePath, buildModeSelectionMenu);
    engine::registerScreen(engine, SuddenDeathTournamentScript::kTemplatePath, buildSuddenDeathTournament);
    engine::registerScreen(engine, KnockoutManager::kTemplatePath, buildKnockoutDialog);
    engine::registerScreen(engine, BridgeMapListener::kTemplatePath, buildMapMenu);
    engine::registerScreen(engine, WatchAddAlertDialog::kTemplatePath, buildLevelUnlock);
    engine::registerScreen(engine, MagicMenuListener::kTemplatePath, buildMagicMenu);
}

} // namespace game
