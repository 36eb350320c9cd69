#include "fight/BattleHudLayout.hpp"

#include <iterator>
#include <string>

#include "fight/AiSwitch.hpp"
#include "fight/ComboManager.hpp"
#include "fight/CommentoryController.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/DefaultPauseScreen.hpp"
#include "fight/ImageChanges.hpp"
#include "fight/InGameEffectsMenuManager.hpp"
#include "fight/RoundEndListener.hpp"
#include "fight/TutorialHudLayout.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/TouchButton.hpp"
#include "platform/engine/TouchPad.hpp"
#include "platform/engine/ui/AlphaGroup.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

using engine::Color;
using engine::Image;
using engine::image;
using engine::label;
using engine::Object;
using engine::stretched;
using engine::Vec2;

namespace {

constexpr Color kLifeColour{0.98f, 0.82f, 0.1f};
constexpr Color kDamageColour{0.85f, 0.1f, 0.1f};
constexpr Color kGaugeColour{0.15f, 0.55f, 1.f};
constexpr Color kBarBackColour{0.1f, 0.1f, 0.1f, 0.8f};

// One side's corner of the HUD; player 2 mirrors player 1 across the centre.
DefaultBattleGUI::PlayerGUI playerCorner(Object& hud, int side) {
    const bool left = side == 1;
    const auto x = [left](float fromLeft) { return left ? fromLeft : 1.f - fromLeft; };
    const std::string p = "Player" + std::to_string(side);
    auto corner = stretched(hud, p + "GUI");

    DefaultBattleGUI::PlayerGUI gui;
    gui.portrait = image(*corner, p + "Portrait", {x(0.045f), 0.9f}, {140, 140});
    image(*corner, p + "LifeBack", {x(0.25f), 0.93f}, {640, 44}, {}, kBarBackColour);
    gui.damagebarAfter = image(*corner, p + "DamageBar", {x(0.25f), 0.93f}, {640, 44}, {}, kDamageColour);
    gui.lifeBar = image(*corner, p + "LifeBar", {x(0.25f), 0.93f}, {640, 44}, {}, kLifeColour);
    gui.name = label(*corner, p + "Name", {x(0.2f), 0.88f}, {420, 48}, {}, 34);
    // Under the name rather than along the floor, where the control pad lies; its track shows
    // where the gauge is while it is still empty.
    image(*corner, p + "GaugeBack", {x(0.21f), 0.83f}, {480, 28}, {}, kBarBackColour);
    gui.gaugeMeter = image(*corner, p + "Gauge", {x(0.21f), 0.83f}, {480, 28}, {}, kGaugeColour);
    // Each side's bars empty toward its own portrait, so player 2's drain from the middle outward.
    for (const auto& bar : {gui.damagebarAfter, gui.lifeBar, gui.gaugeMeter}) {
        bar->fillMethod = Image::Fill::Horizontal;
        bar->fillOrigin = left ? Image::FillOrigin::Left : Image::FillOrigin::Right;
    }
    gui.gaugeMeter->setFillAmount(0.f);
    for (int i = 0; i < 3; ++i) {
        auto mark = image(*corner, p + "Round" + std::to_string(i + 1),
                          {x(0.42f - 0.025f * static_cast<float>(i)), 0.87f}, {36, 36}, "RoundMark_Empty");
        mark->object().setActive(false);
        gui.wonRoundsImages.push_back(mark);
    }
    gui.alert.text = label(*corner, p + "Alert", {x(0.22f), 0.7f}, {560, 80}, {}, 48);
    gui.alert.initialPosition = {left ? -120.f : 120.f, 0.f, 0.f};
    gui.alert.finalPosition = {0.f, 0.f, 0.f};
    return gui;
}

// The children of the button group, by index; the HUD and the mission panel switch them by
// these indexes, and the tutorial teaches 0, 2 and 1 in that order (buttons 3, 4 and 1). 3 is the
// power combo, 8 the combo slot; 10 to 13 are the mission buttons, off until a mission asks.
struct PadButton {
    const char* name;
    const char* button;
    Vec2 centre;  // reference pixels
    bool shown;
    const char* tag = nullptr;  // the tutorial finds the guard by its tag
};

// The pad keeps to the floor under the fighters (the ground line is 230 pixels up) and to the
// corners, so no button covers a fighter where a round starts; see-through, so the fight shows
// where a fighter walks over it.
constexpr float kPadButtonSize = 100.f;
constexpr float kPadLowRow = 62.f, kPadHighRow = 172.f;
constexpr float kPadColumns[] = {1370.f, 1480.f, 1590.f, 1700.f, 1810.f};
constexpr float kPadOpacity = 0.45f;

const PadButton kPadButtons[] = {
    {"HeavyPunch", "P1Button3", {kPadColumns[2], kPadLowRow}, true},
    {"Punch", "P1Button1", {kPadColumns[3], kPadLowRow}, true},
    {"Kick", "P1Button4", {kPadColumns[4], kPadLowRow}, true},
    {"PowerCombo", "P1Button8", {kPadColumns[0], kPadHighRow}, true},
    {"HeavyKick", "P1Button2", {kPadColumns[2], kPadHighRow}, true},
    {"Special", "P1Button6", {kPadColumns[3], kPadHighRow}, true},
    {"Special2", "P1Button7", {kPadColumns[4], kPadHighRow}, true},
    {"Block", "P1Button5", {kPadColumns[1], kPadLowRow}, true, "BlockButton"},
    // Child 8 is the combo slot: the "ComboButton" group, made by comboSlot below.
    {"ComboButton", nullptr, {1786.f, 648.f}, true},
    {"Combo3", "P1Button11", {kPadColumns[1], kPadHighRow}, true},
    {"MissionPunch", "P1Button1", {kPadColumns[2], kPadLowRow}, false},
    {"MissionKick", "P1Button2", {kPadColumns[3], kPadLowRow}, false},
    {"MissionBlock", "P1Button5", {kPadColumns[4], kPadLowRow}, false},
    {"MissionSpecial", "P1Button6", {kPadColumns[0], kPadLowRow}, false},
};

Vec2 anchorAt(Vec2 centre) {
    return {centre.x / engine::Canvas::kReferenceSize.x, centre.y / engine::Canvas::kReferenceSize.y};
}

// The combo slot shows the offered combo's picture; over it lie the combo buttons, one per combo
// card id, of which the combo manager shows the one on offer. Card i casts the move on pad button
// 9 + i, so a hidden button (or the hidden slot) casts nothing.
void comboSlot(Object& buttons, Vec2 anchor) {
    auto slot = image(buttons, "ComboButton", anchor, {170, 170}, "ComboAvatars/1");
    slot->object().setTag("ComboButton");
    for (int card = 0; card < ComboManager::kComboSlots; ++card) {
        auto button = image(slot->object(), "ComboButton" + std::to_string(card), {0.5f, 0.5f}, {170, 170});
        button->object().add<engine::TouchButton>("P1Button" + std::to_string(9 + card));
        button->object().setActive(false);
    }
}

void controlPad(Object& root) {
    auto pad = stretched(root, "ControlPad");
    pad->setTag("GameController");
    pad->add<engine::TouchPad>();
    pad->add<engine::AlphaGroup>()->alpha = kPadOpacity;
    // The first child's canvas group dims the pad while a cut-scene holds it.
    auto buttons = stretched(*pad, "Buttons");
    buttons->setTag("6Button");
    buttons->add<engine::AlphaGroup>();
    for (const PadButton& b : kPadButtons) {
        if (!b.button) {
            comboSlot(*buttons, anchorAt(b.centre));
            continue;
        }
        auto button = image(*buttons, b.name, anchorAt(b.centre), {kPadButtonSize, kPadButtonSize}, std::string("Button_") + b.name);
        button->object().add<engine::TouchButton>(b.button);
        button->object().setActive(b.shown);
        if (b.tag) button->object().setTag(b.tag);
    }
    auto joystick = image(*pad, "JoyStick", anchorAt({140.f, 116.f}), {200, 200}, "Joystick");
    joystick->object().setTag("JoyStick");
    auto pauseButton = image(*pad, "PauseBtn", {0.5f, 0.94f}, {90, 90}, "Button_Pause");
    pauseButton->object().setTag("PauseBtn");
    pauseButton->object().add<engine::TouchButton>("P1Start");
}

engine::Handle<engine::Slider> slider(Object& parent, std::string name, Vec2 anchor, Vec2 size, Color colour) {
    auto fill = image(parent, std::move(name), anchor, size, {}, colour);
    auto s = fill->object().add<engine::Slider>();
    s->interactable = false;
    return s;
}

// The bench of the player's side under player 1's portrait: the partner's avatar, whose button
// tags the partner in, under its cool-down cover, with the bench member's life beside it.
void partnerPanel(Object& root, Object& hud) {
    auto manager = root.add<ComboManager>();
    constexpr Vec2 kBench{0.045f, 0.72f};
    manager->BaseImage = image(hud, "BaseImage", kBench, {150, 150}, "PartnerPanel", kBarBackColour);
    manager->PlayerAvatar = image(hud, "PlayerAvatar", kBench, {120, 120}, "PartnerAvatar");
    auto tag = engine::button(hud, "tagAvatar", kBench, {120, 120}, "TagAvatar", manager, "TagButtonClick");
    manager->tagAvatar = tag->objectHandle();
    manager->SwitchPlayerAvatarGlow = image(hud, "SwitchPlayerAvatarGlow", kBench, {150, 150}, "AvatarGlow");
    manager->WaitingPlayerHide = image(hud, "WaitingPlayerHide", kBench, {120, 120}, {}, Color{0, 0, 0, 0.5f});
    manager->CoverAvatar = slider(hud, "CoverAvatar", kBench, {120, 120}, Color{0, 0, 0, 0.7f});
    manager->CoverAvatar->setValueSilently(1.f);
    manager->WaitingPlayerPower = slider(hud, "WaitingPlayerPower", {0.045f, 0.64f}, {140, 16}, kLifeColour);
    manager->ComboSlider = slider(hud, "ComboSlider", {0.93f, 0.5f}, {170, 16}, kGaugeColour);
    manager->levelno = label(hud, "levelno", {0.5f, 0.76f}, {300, 40}, {}, 28);
    auto fps = label(hud, "fpsText", {0.96f, 0.98f}, {140, 30}, {}, 22);
    fps->object().setActive(false);
    manager->fpsText = fps->objectHandle();
    auto commentary = engine::widget(hud, "commentoryObj", {0.5f, 0.66f}, {600, 80});
    commentary->setActive(false);
    manager->commentoryObj = commentary;
    // The waiting partner as the template shows it; the screen's start removes it.
    manager->Player2 = engine::widget(hud, "WaitingPartner", kBench, {10, 10});
    // The knock-down scene the player's last knock-down copies, when the game has it.
    auto& engine = engine::Engine::current();
    if (engine.hasTemplate(RoundEndListener::kTemplatePath))
        if (const auto scene = engine.loadTemplate(RoundEndListener::kTemplatePath))
            manager->roundEnd = scene->get<RoundEndListener>();
}

// The opponent's bench, mirroring the player's under player 2's portrait.
void opponentPanel(Object& root, Object& hud) {
    auto aiSwitch = root.add<AiSwitch>();
    constexpr Vec2 kBench{0.955f, 0.72f};
    aiSwitch->BaseImage = image(hud, "EnemyBaseImage", kBench, {150, 150}, "PartnerPanel", kBarBackColour);
    aiSwitch->EnemyAvatar = image(hud, "EnemyAvatar", kBench, {120, 120}, "EnemyAvatar");
    aiSwitch->WaitingEnemyPower = slider(hud, "WaitingEnemyPower", {0.955f, 0.64f}, {140, 16}, kLifeColour);
}

// ------------------------------------------------------------------ pause and in-fight effects

// The commentator's lines, the first only at the start of a fight.
const engine::SoundClip kCommentaryClips[] = {
    {"commentary_lets_fight", 2.4f},
    {"commentary_what_a_hit", 1.8f},
    {"commentary_keep_it_up", 2.f},
    {"commentary_into_the_ropes", 2.2f},
};

// The pause screen the pause key opens, the hurt and low-power overlays, the commentator on the
// combo manager's commentary object and the referee's two frames.
void pauseAndEffects(Object& root, Object& hud, DefaultBattleGUI& gui) {
    gui.pauseScreen = DefaultPauseScreen::kTemplatePath;

    auto effects = root.add<InGameEffectsMenuManager>();
    const auto overlay = [&hud](const char* name, Color colour) {
        auto o = stretched(hud, name);
        auto picture = o->add<Image>(std::string(name));
        picture->color = colour;
        picture->raycastTarget = false;  // the fight's buttons stay under the finger
        o->setActive(false);
        return o;
    };
    effects->ownPlayerBlood = overlay("OwnPlayerBlood", Color{0.8f, 0.f, 0.f, 0.f});
    effects->opponentPlayerBlood = overlay("OpponentPlayerBlood", Color{0.8f, 0.f, 0.f, 0.f});
    effects->ownPlayerLowPowerBlood = overlay("OwnPlayerLowPowerBlood", Color{0.6f, 0.f, 0.f, 0.35f});

    if (const auto combos = root.get<ComboManager>(); combos && combos->commentoryObj) {
        auto commentator = combos->commentoryObj->add<CommentoryController>();
        commentator->CommentoryAudioSource = combos->commentoryObj->add<engine::SoundPlayer>();
        commentator->commentorySounds.assign(std::begin(kCommentaryClips), std::end(kCommentaryClips));
    }

    if (gui.Rafree) {
        auto referee = gui.Rafree->add<ImageChanges>();
        referee->Rafree = gui.Rafree->get<Image>();
        referee->Empire = {"Referee", "Referee_Count"};
    }
}

} // namespace

void buildBattleHud(Object& root) {
    engine::screenRoot(root, 20);
    auto gui = root.add<DefaultBattleGUI>();

    auto hud = stretched(root, "HUD");
    hud->setTag("HUD");
    gui->player1GUI = playerCorner(*hud, 1);
    gui->player2GUI = playerCorner(*hud, 2);
    gui->wonRounds = {"RoundMark_Empty", "RoundMark_Won", "RoundMark_Lost",
                      DefaultBattleGUI::VisibleImages::WonRounds};

    gui->timer = label(*hud, "Timer", {0.5f, 0.92f}, {160, 100}, "99", 72);
    gui->info = label(*hud, "Info", {0.5f, 0.8f}, {800, 48}, {}, 30);
    gui->mainAlert.text = label(*hud, "MainAlert", {0.5f, 0.62f}, {1000, 120}, {}, 80);
    gui->mainAlert.initialPosition = {0.f, 40.f, 0.f};
    gui->mainAlert.finalPosition = {0.f, 0.f, 0.f};

    auto round = label(*hud, "RoundText", {0.5f, 0.5f}, {1100, 200}, {}, 120);
    // Not "Round": that tag names the round dialog's banner, which the menu returns remove.
    round->object().setTag("HudRoundText");
    round->object().setActive(false);
    gui->roundText = round->objectHandle();
    auto fight = label(*hud, "FightText", {0.5f, 0.5f}, {1100, 200}, "FIGHT!", 140);
    fight->object().setActive(false);
    gui->fightText = fight->objectHandle();

    gui->Rafree = image(*hud, "Rafree", {0.5f, 0.35f}, {260, 520}, "Referee")->objectHandle();
    gui->cross = image(*hud, "Cross", {0.045f, 0.76f}, {100, 100}, "Cross", Color{1, 0.1f, 0.1f})->objectHandle();
    gui->crossEnemy = image(*hud, "CrossEnemy", {0.955f, 0.76f}, {100, 100}, "Cross", Color{1, 0.1f, 0.1f})->objectHandle();
    auto victoryBase = image(*hud, "VictoryBase", {0.5f, 0.8f}, {240, 70}, "VictoryBase");
    gui->victoryBase = victoryBase->objectHandle();
    gui->victories = label(victoryBase->object(), "Victories", {0.5f, 0.5f}, {220, 60}, "0", 40)->objectHandle();
    gui->victories->setTag("totalNOofWins");  // the endless break hides the count while it runs

    // Clear of player 2's name and life where a round starts.
    auto comboPanel = image(*hud, "ComboProgressPanel", {0.93f, 0.6f}, {180, 180}, "ComboFrame");
    gui->comboProgress = image(comboPanel->object(), "ComboProgress", {0.5f, 0.5f}, {170, 170}, "ComboAvatars/1",
                               Color{0, 0, 0, 0.6f});
    gui->comboProgress->fillMethod = Image::Fill::Radial360;

    auto counterPanel = image(*hud, "CounterPanel", {0.5f, 0.72f}, {260, 90}, "MissionPanel");
    gui->icon = image(counterPanel->object(), "Icon", {0.2f, 0.5f}, {72, 72}, "MissionIcon");
    gui->counter = label(counterPanel->object(), "Counter", {0.65f, 0.5f}, {150, 70}, {}, 44);
    gui->tick = image(counterPanel->object(), "Tick", {0.65f, 0.5f}, {64, 64}, "Tick", Color{0.2f, 0.9f, 0.2f});
    gui->tick->setEnabled(false);
    auto failedPanel = image(counterPanel->object(), "FailedPanel", {0.9f, 0.5f}, {64, 64}, "Failed");
    failedPanel->setEnabled(false);
    gui->failedBase = image(failedPanel->object(), "FailedBase", {0.5f, 0.5f}, {64, 64}, "FailedBase");
    auto timerPanel = image(*hud, "TimerPanel", {0.5f, 0.84f}, {420, 36}, {}, kBarBackColour);
    gui->timerImg = image(timerPanel->object(), "TimerFill", {0.5f, 0.5f}, {420, 36}, {}, Color{1, 0.5f, 0.1f});
    gui->timerImg->fillMethod = Image::Fill::Horizontal;

    gui->CountDownTexture = label(*hud, "CountDown", {0.5f, 0.5f}, {300, 200}, {}, 150);
    gui->CountDownTexture->object().setActive(false);
    gui->TutorialMsg = label(*hud, "TutorialMsg", {0.5f, 0.3f}, {1200, 80}, {}, 40);
    gui->SwitchPlayerArrow = image(*hud, "SwitchPlayerArrow", {0.06f, 0.8f}, {80, 80}, "Arrow");
    gui->SwitchPlayerArrow->object().setActive(false);

    controlPad(root);
    gui->ComboButton = root.findDescendant("ComboButton");
    partnerPanel(root, *hud);
    opponentPanel(root, *hud);
    pauseAndEffects(root, *hud, *gui);
    buildTutorialHud(root);
}

} // namespace game
