/*
 * Builds the fight layer's screens, dialogs and animation graphs in code and registers them with
 * the engine. Each build function receives an empty root, adds the controlling component and its
 * widgets, and stores the widget handles in that component's fields. Buttons reach their component
 * through operation names given as strings. registerFightTemplates ties each builder to its path,
 * then completes the graphs: states are added to the fighters' graph first and the run flags
 * after, because the flags attach to those states.
 */
#include "fight/FightTemplates.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "fight/AiSwitch.hpp"
#include "fight/BattleHudLayout.hpp"
#include "fight/ComboLoadingScript.hpp"
#include "fight/ComboSceneLoader.hpp"
#include "fight/DefaultCharacterSelectionScreen.hpp"
#include "fight/DefaultLoadingBattleScreen.hpp"
#include "fight/DefaultPauseScreen.hpp"
#include "fight/FightBridgeScript.hpp"
#include "fight/FightSetup.hpp"
#include "fight/FighterModelRig.hpp"
#include "fight/InfiniteEndDialog.hpp"
#include "fight/LoadingAdOverlay.hpp"
#include "fight/MenuFighterModel.hpp"
#include "fight/PauseMenuListener.hpp"
#include "fight/PinUpDialogListener.hpp"
#include "fight/RemoveBreakTimeVideoDialogListener.hpp"
#include "fight/RoundAlertDialoge.hpp"
#include "fight/RoundEndListener.hpp"
#include "fight/RoundImageHandler.hpp"
#include "fight/SpecialMovesDialog.hpp"
#include "fight/StopSMB.hpp"
#include "fight/Starting_GamePlay_CutsceneListener.hpp"
#include "fight/SwitchDialog.hpp"
#include "fight/WalkSMB.hpp"
#include "fight/midroundinterstitalpause.hpp"
#include "platform/engine/AnimationGraph.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Assets.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SequenceAsset.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScreenKit.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/StageSelectScreen.hpp"

namespace game {

using engine::Handle;
using engine::image;
using engine::label;
using engine::Object;
using engine::stretched;
using engine::Vec2;
using engine::widget;
using fightkit::FightFramework;

namespace {

// One portrait per roster place, in rows of ten.
std::vector<Handle<engine::Image>> portraitRow(Object& parent, const std::string& name, int count, float top) {
    // The images come back in index order, so an image's place in the vector is its roster place;
    // a count of 0 gives an empty vector.
    auto row = parent.addChild(name);
    std::vector<Handle<engine::Image>> images;
    for (int i = 0; i < count; ++i) {
        // The remainder picks the column and the quotient the row. With a top of 0.4, image 3 sits
        // at 0.32, 0.4 and image 13 right below it at 0.32, 0.3.
        const Vec2 at{0.05f + 0.09f * static_cast<float>(i % 10), top - 0.1f * static_cast<float>(i / 10)};
        images.push_back(image(*row, name + std::to_string(i), at, {96, 96}));
    }
    return images;
}

void buildFightBridge(Object& root) {
    // Has to come before the configuration is read, since the roster sizes below depend on the
    // fight data being there.
    FightFramework::EnsureFightData();
    const auto& config = FightFramework::fightConfig;
    // Both rows get the longer list's length, so 12 characters and 31 opponents give 31 images in
    // each row.
    const int places = static_cast<int>(std::max(config.characters.size(), config.opponents.size()));

    // The game never shows this screen: its canvas stays off unless the framework shows it.
    root.add<engine::Canvas>()->setEnabled(false);
    auto screen = root.add<DefaultCharacterSelectionScreen>();
    // Both screens sit on the root itself, because the bridge asks its copy's root object for
    // them.
    root.add<fightkit::StageSelectScreen>();
    // The game shows the fighters as models on the menu stands.
    screen->displayMode = DefaultCharacterSelectionScreen::DisplayMode::CharacterModel;
    screen->namePlayer1 = label(root, "NamePlayer1", {0.2f, 0.9f}, {480, 64});
    screen->namePlayer2 = label(root, "NamePlayer2", {0.8f, 0.9f}, {480, 64});
    screen->portraitPlayer1 = image(root, "PortraitPlayer1", {0.2f, 0.6f}, {400, 400});
    screen->portraitPlayer2 = image(root, "PortraitPlayer2", {0.8f, 0.6f}, {400, 400});
    screen->characters = portraitRow(root, "Characters", places, 0.4f);
    screen->opponnents = portraitRow(root, "Opponents", places, 0.4f);
    // Gives back the marker's Animator rather than its widget. At 104 a marker is slightly larger
    // than the 96 portraits, leaving 4 on each side when centred on one.
    const auto marker = [&root](const char* name) {
        return widget(root, name, {0.5f, 0.5f}, {104, 104})->add<engine::Animator>();
    };
    // All three start at the centre of the screen; no portrait is marked by the layout itself.
    screen->hudPlayer1 = marker("HudPlayer1");
    screen->hudPlayer2 = marker("HudPlayer2");
    screen->hudBothPlayers = marker("HudBothPlayers");
    screen->noCharacterSprite = "Portrait_Empty";
}

void buildBattleLoadingScreen(Object& root) {
    engine::screenRoot(root, 50);
    auto screen = root.add<DefaultLoadingBattleScreen>();

    // Both backgrounds fill the screen and are left active here, unlike the two captions further
    // down.
    screen->bgOrig = stretched(root, "BgOrig");
    screen->bgOrig->add<engine::Image>("LoadingBackground_Ad");
    screen->bg2 = stretched(root, "Bg2");
    screen->bg2->add<engine::Image>("LoadingBackground");

    screen->portraitPlayer1 = image(root, "PortraitPlayer1", {0.2f, 0.55f}, {520, 620});
    screen->portraitPlayer2 = image(root, "PortraitPlayer2", {0.8f, 0.55f}, {520, 620});
    screen->namePlayer1 = label(root, "NamePlayer1", {0.2f, 0.15f}, {520, 72});
    screen->namePlayer2 = label(root, "NamePlayer2", {0.8f, 0.15f}, {520, 72});
    screen->screenshotStage = image(root, "ScreenshotStage", {0.5f, 0.6f}, {480, 270});
    // The two captions share one spot, so showing both would print them over each other.
    screen->text1 = label(root, "Text1", {0.5f, 0.3f}, {900, 64}, "Getting your fight ready...")->objectHandle();
    screen->text2 = label(root, "Text2", {0.5f, 0.3f}, {900, 64}, "Get ready to fight!")->objectHandle();
    // Neither caption shows until the screen picks its look.
    screen->text1->setActive(false);
    screen->text2->setActive(false);
    screen->loading = image(root, "Loading", {0.5f, 0.2f}, {64, 64}, "LoadingSpinner")->objectHandle();
    auto& bar = image(root, "Bar", {0.5f, 0.12f}, {900, 32}, "LoadingBarFrame")->object();
    // A child of the frame with the same size and centre, so a full bar covers the frame exactly.
    screen->filler = image(bar, "Filler", {0.5f, 0.5f}, {900, 32}, "LoadingBarFill");
    screen->filler->fillMethod = engine::Image::Fill::Horizontal;
    // Starts empty to agree with the "0 %" label below.
    screen->filler->setFillAmount(0.f);
    screen->loadingText = label(root, "LoadingCount", {0.5f, 0.06f}, {240, 56}, "0 %");

    // Shares the bar's centre at 0.5, 0.12, so it has to stay hidden while the bar is in use. A
    // press runs the operation named "next" on the screen component.
    screen->button = engine::button(root, "FightButton", {0.5f, 0.12f}, {360, 120}, "FightButton", screen, "next")->objectHandle();
    screen->button->setActive(false);
}

// Two round marks a side, under each side's name; both start empty.
void buildRoundImage(Object& root) {
    engine::screenRoot(root, 25);
    auto handler = root.add<RoundImageHandler>();
    for (int slot = 0; slot < 2; ++slot) {
        // The marks grow from the edges towards the middle: slot 0 lies at 0.08 and 0.92, slot 1
        // at 0.12 and 0.88. Index 0 is therefore the outer mark on both sides.
        const float dx = 0.04f * static_cast<float>(slot);
        handler->Player1Images.push_back(
            image(root, "Player1Mark" + std::to_string(slot), {0.08f + dx, 0.84f}, {56, 56}, "NotFinishedRounds"));
        handler->Player2Images.push_back(
            image(root, "Player2Mark" + std::to_string(slot), {0.92f - dx, 0.84f}, {56, 56}, "NotFinishedRounds"));
    }
}

// The banner of a tag switch, across the middle of the screen.
void buildSwitchDialog(Object& root) {
    engine::screenRoot(root, 30);
    // The layout gives the component no handles; it shares the root with the caption added next.
    root.add<SwitchDialog>();
    label(root, "SwitchText", {0.5f, 0.55f}, {900, 160}, "TAG IN!", 110);
}

// The menu models' controller: the player's side stands in "State2", the opponent's in "State3"
// ("Stat" on the versus screen); the main menu's stand idles in "Idle 1", taunts and strikes its
// poses "St1" to "St6"; the new-fighter popup presents in "PopUp1" and cheers in "Victori".
engine::AnimationGraph menuModelController() {
    engine::AnimationGraph graph;
    // The graph carries the same name as the path it is registered under.
    graph.name = MenuFighterModel::kControllerPath;
    // A looping state lasts until another one is asked for, while a state with a next one plays
    // once and leads on by itself, as "taunt" does to "Idle 1".
    graph.states = {{.name = "State2", .clip = {"Idle", 1.f, true}, .loop = true},
                    {.name = "State3", .clip = {"Idle", 1.f, true}, .loop = true},
                    {.name = "Stat", .clip = {"Idle", 1.f, true}, .loop = true},
                    {.name = "Idle 1", .clip = {"Idle 1", 1.f, true}, .loop = true},
                    {.name = "taunt", .clip = {"taunt", 2.f, false}, .next = "Idle 1"},
                    {.name = "PopUp1", .clip = {"PopUp1", 1.f, true}, .loop = true},
                    {.name = "Victori", .clip = {"Victori", 2.f, true}, .loop = true}};
    // The six poses differ only in their number, and state and clip share the name; each falls
    // back to "Idle 1", so a stand does not freeze at the end of a strike.
    for (int pose = 1; pose <= 6; ++pose) {
        const std::string name = "St" + std::to_string(pose);
        graph.states.push_back({.name = name, .clip = {name, 1.5f, false}, .next = "Idle 1"});
    }
    return graph;
}

// The power combo's loader: a card over the fight while it stands still.
void buildComboLoading(Object& root) {
    engine::screenRoot(root, 40);
    root.add<ComboLoadingScript>();
    // The panel is added before its caption and is larger on both axes, 900 by 240 against 860 by
    // 160, which leaves a margin around the text.
    image(root, "LoadingPanel", {0.5f, 0.5f}, {900, 240}, "ComboLoadingPanel");
    label(root, "LoadingText", {0.5f, 0.5f}, {860, 160}, "POWER COMBO!", 100);
}

// The knock-down scene: its sequence replays the knock-down with the two copies, the count stands
// over it, the continue button in the middle and the cross beside it.
void buildRoundEndCutscene(Object& root) {
    engine::screenRoot(root, 45);
    auto player = root.add<engine::SequencePlayer>();
    auto& assets = engine::Engine::current().system<engine::Assets>();
    // Asked for first, so that a missing sequence is logged and the scene still gets its count and
    // buttons.
    if (assets.has<engine::SequenceAsset>(RoundEndListener::kTemplatePath))
        player->asset = assets.find<engine::SequenceAsset>(RoundEndListener::kTemplatePath);
    else
        engine::Log::error(std::string("the knock-down scene has no sequence ") + RoundEndListener::kTemplatePath);
    auto scene = root.add<RoundEndListener>();
    // The listener works through these handles, so a widget that is renamed here keeps working but
    // one that is not assigned stays unknown to it.
    scene->sequencePlayer = player;
    scene->audioSource = root.add<engine::SoundPlayer>();
    // Starts with no text, so nothing is shown until a count is written into it.
    scene->text = label(root, "text", {0.5f, 0.5f}, {300, 160}, {}, 150);
    // "StandUp" and "Close" are looked up on the listener by name, so a change to either has to be
    // made on both sides.
    const auto standUp = engine::button(root, "continueBtn", {0.5f, 0.35f}, {420, 140}, "ContinueButton", scene, "StandUp");
    engine::caption(standUp, "CONTINUE");
    scene->continueBtn = standUp->objectHandle();
    scene->crossButton =
        engine::button(root, "crossButton", {0.72f, 0.35f}, {110, 110}, "CrossButton", scene, "Close")->objectHandle();
}

// The plain stand-up offer: a count over a fill, the continue button, and the cross that comes
// a moment later.
void buildPinUpDialog(Object& root) {
    engine::screenRoot(root, 45);
    auto dialog = root.add<PinUpDialogListener>();
    // The fill and the counter share the centre at 0.5, 0.62; the counter is the smaller of the
    // two, so the number stands inside the fill.
    dialog->fillImage = image(root, "fillImage", {0.5f, 0.62f}, {260, 260}, "PinUpFill");
    // Radial fill makes the picture empty or fill around its centre, where the loading bar uses a
    // horizontal one.
    dialog->fillImage->fillMethod = engine::Image::Fill::Radial360;
    dialog->CounterText = label(root, "CounterText", {0.5f, 0.62f}, {240, 200}, {}, 140);
    const auto standUp = engine::button(root, "continueBtn", {0.5f, 0.35f}, {420, 140}, "ContinueButton", dialog, "StandUp");
    engine::caption(standUp, "CONTINUE");
    dialog->continueBtn = standUp->objectHandle();
    dialog->crossBtn = engine::button(root, "crossBtn", {0.72f, 0.35f}, {110, 110}, "CrossButton", dialog, "Close")->objectHandle();
    dialog->crossBtn->setActive(false);
}

// The fighters' own graph, for the models that act outside the fight loop (the waiting partners,
// the scenes' copies, the versus screen's models). One graph holds every state they play; states
// another part of the game has put in it already stay as they are.
void addFighterStates(engine::Assets& assets) {
    engine::AnimationGraph graph;
    // Works on a copy of the registered graph if there is one, or on an empty graph otherwise, and
    // stores the result at the end.
    if (assets.has<engine::AnimationGraph>(AiSwitch::kWaitingControllerPath))
        graph = *assets.find<engine::AnimationGraph>(AiSwitch::kWaitingControllerPath);
    graph.name = AiSwitch::kWaitingControllerPath;
    // "PlayAction" and "Entry" play once and lead to "Wait"; the other three loop until told
    // otherwise.
    const engine::AnimationState states[] = {
        {.name = "PlayAction", .clip = {"PlayAction", 1.5f, false}, .next = "Wait"},
        {.name = "Blend", .clip = {"Idle", 1.f, true}, .loop = true},
        {.name = "Wait", .clip = {"Wait", 1.2f, true}, .loop = true},
        {.name = "WaitingDeath", .clip = {"WaitingDeath", 1.2f, true}, .loop = true},
        {.name = "Entry", .clip = {"Entry", 1.5f, false}, .next = "Wait"},
    };
    // States are matched by name, so running this again adds no duplicates and a state of the same
    // name defined elsewhere keeps its clip.
    for (const auto& state : states)
        if (!graph.findState(state.name)) graph.states.push_back(state);
    // The profile's unlock dialog picks a fighter's pose by its card number.
    if (!graph.findParameter("Blend")) graph.parameters.push_back({"Blend", engine::AnimationParameter::Float});
    // Stored under the path it was read from, where addRunFlags picks it up next.
    assets.add(AiSwitch::kWaitingControllerPath, std::move(graph));
}


// The run flags of the fighters' graph: a fighter runs once its walk-in has played, and player 2
// stops running as its action plays out.
void addRunFlags(engine::Assets& assets) {
    // Reads the graph without testing that it exists, so addFighterStates has to run first.
    auto graph = *assets.find<engine::AnimationGraph>(AiSwitch::kWaitingControllerPath);
    // Attaches a behaviour to the state of that name and leaves the graph alone when no state
    // matches.
    const auto flag = [&graph](const char* stateName, std::shared_ptr<const engine::StateBehaviour> behaviour) {
        for (auto& state : graph.states) {
            if (state.name != stateName) continue;
            // Compares the dynamic types behind the pointers, so one behaviour of a kind is enough
            // however often this runs. Empty entries are skipped before they are dereferenced.
            const bool there = std::any_of(state.behaviours.begin(), state.behaviours.end(),
                                           [&](const auto& b) { return b && typeid(*b) == typeid(*behaviour); });
            if (!there) state.behaviours.push_back(behaviour);
        }
    };
    // The behaviours hang on the state names set up in addFighterStates; renaming a state there
    // would drop its flag without a message.
    flag("Entry", std::make_shared<WalkSMB>());
    flag("PlayAction", std::make_shared<StopSMB>());
    assets.add(AiSwitch::kWaitingControllerPath, std::move(graph));
}

// ------------------------------------------------------------------ round dialog and breaks

// The round dialog over the stopped fight: the winner picture, the count and the fight button
// that starts the advert break before the switch. Its sequence counts down and loops its idle part.
void buildRoundDialog(Object& root) {
    engine::screenRoot(root, 45);
    engine::dimmer(root, 0.5f);
    auto player = root.add<engine::SequencePlayer>();
    player->wrap = engine::SequencePlayer::Wrap::Hold;
    // The result may be empty here; the dialog is then built all the same, without its sequence,
    // and a warning is logged.
    player->asset = engine::Engine::current().system<engine::Assets>().find<engine::SequenceAsset>(
        RoundAlertDialoge::kSequencePath);
    if (!player->asset) engine::Log::warning("RoundDialog: no sequence \"" + std::string(RoundAlertDialoge::kSequencePath) + "\"");
    auto dialog = root.add<RoundAlertDialoge>();
    dialog->sequencePlayer = player;
    auto picture = widget(root, "RoundUp", {0.5f, 0.62f}, {520, 520});
    // The winner picture is a Renderer with a material of its own, not an Image like the portraits
    // on the other screens, so its picture is changed through the material.
    dialog->roundUp = picture->add<engine::Renderer>();
    dialog->roundUp->material = engine::Material::make("RoundUp", "WinAvatar/72");
    dialog->text = label(root, "CountText", {0.5f, 0.3f}, {240, 160}, "", 120);
    auto fight = engine::button(root, "FightBtn", {0.5f, 0.14f}, {360, 120}, "FightButton", dialog, "NextRound");
    engine::caption(fight, "FIGHT");
    dialog->fightBtn = fight->objectHandle();
    // Hidden at first; "NextRound" cannot be pressed before the dialog shows the button.
    dialog->fightBtn->setActive(false);
}

// The advert break's loading overlay.
void buildLoadingAd3(Object& root) {
    engine::screenRoot(root, 70);
    engine::dimmer(root, 0.85f);
    // The overlay has a dimmer, a text and no button, so the player has no way to close it from
    // here.
    root.add<LoadingAdOverlay>();
    label(root, "LoadingText", {0.5f, 0.5f}, {900, 120}, "Loading...", 80);
}

// The break screen: a portrait, a round result and two round marks a side; the round-1 marks
// start hidden.
void buildRoundUpScoringMenu(Object& root) {
    engine::screenRoot(root, 48);
    engine::dimmer(root, 0.7f);
    auto screen = root.add<midroundinterstitalpause>();
    // One name serves as both object name and sprite name, so renaming a mark here also changes
    // the picture it asks for.
    const auto hidden = [&root](const std::string& name, Vec2 at) {
        auto mark = image(root, name, at, {120, 60}, name)->objectHandle();
        mark->setActive(false);
        return mark;
    };
    screen->playerAvatarImage = image(root, "PlayerAvatar", {0.25f, 0.6f}, {228, 180});
    screen->playerWinImage = hidden("PlayerWin", {0.25f, 0.4f});
    // Lies exactly on the win mark, as the round-1 pair does further down. At most one of each
    // pair should be shown, which is why all of them start inactive.
    screen->playerLoseImage = hidden("PlayerLose", {0.25f, 0.4f});
    screen->playerRound1WinImage = hidden("PlayerRound1Win", {0.25f, 0.3f});
    screen->playerRound1LoseImage = hidden("PlayerRound1Lose", {0.25f, 0.3f});
    // The enemy's side mirrors the player's around the middle, 0.75 against 0.25, at the same
    // heights.
    screen->enemyAvatarImage = image(root, "EnemyAvatar", {0.75f, 0.6f}, {228, 180});
    screen->enemyWinImage = hidden("EnemyWin", {0.75f, 0.4f});
    screen->enemyLoseImage = hidden("EnemyLose", {0.75f, 0.4f});
    screen->enemyRound1WinImage = hidden("EnemyRound1Win", {0.75f, 0.3f});
    screen->enemyRound1LoseImage = hidden("EnemyRound1Lose", {0.75f, 0.3f});
    // The two buttons run different operations on the same component: "starts" to go on and
    // "DestroyGO" for the cross.
    engine::caption(engine::button(root, "ContinueBtn", {0.5f, 0.12f}, {360, 120}, "GreenButton", screen, "starts"), "CONTINUE");
    engine::button(root, "CloseBtn", {0.92f, 0.9f}, {96, 96}, "CloseButton", screen, "DestroyGO");
}

// The break-advert dialog sits one level below its root: closing it takes the root away.
void buildRemoveBreakTimeVideoDialog(Object& root) {
    engine::screenRoot(root, 50);
    engine::dimmer(root, 0.6f);
    auto dialogObject = stretched(root, "Dialog");
    auto dialog = dialogObject->add<RemoveBreakTimeVideoDialogListener>();
    auto box = image(*dialogObject, "AlertBoxBody", {0.5f, 0.5f}, {900, 600}, "DialogBox");
    // The message and the close button are children of this box, so whatever moves or scales the
    // box takes them along.
    dialog->alertBoxBody = box->objectHandle();
    label(box->object(), "Message", {0.5f, 0.6f}, {800, 200}, "Break time!", 72);
    engine::button(box->object(), "CloseBtn", {0.92f, 0.9f}, {96, 96}, "CloseButton", dialog, "closeDialogButtonClicked");
}

// The end of an endless run: the victories, both portraits, the reward with its slider of
// multiples, and the two claims. Under the header, whose coins the claims fill.
void buildInfiniteEndMenu(Object& root) {
    engine::screenRoot(root, 10);
    // The sound player sits on the root with its clip already set, so a tick needs no lookup
    // later.
    root.add<engine::SoundPlayer>()->clip = engine::SoundClip{"slider_tick", 0.5f};
    auto dialog = root.add<InfiniteEndDialog>();
    engine::dimmer(root, 0.94f);
    label(root, "Title", {0.5f, 0.86f}, {1200, 100}, "RUN OVER", 72);
    auto victoryBase = image(root, "VictoryBase", {0.5f, 0.72f}, {320, 90}, "VictoryBase");
    // Kept as an object handle, where the reward labels below are kept as text components.
    dialog->victories = label(victoryBase->object(), "Victories", {0.5f, 0.5f}, {300, 80}, "0", 56)->objectHandle();
    dialog->winAva = image(root, "WinAva", {0.2f, 0.55f}, {260, 260});
    dialog->losAva = image(root, "LosAva", {0.8f, 0.55f}, {260, 260});
    dialog->logoImage = image(root, "Logo", {0.94f, 0.86f}, {160, 80}, "logo")->objectHandle();

    auto rewardRow = widget(root, "Reward", {0.5f, 0.45f}, {600, 80});
    image(*rewardRow, "Coin", {0.3f, 0.5f}, {64, 64}, "coin");
    dialog->reward = label(*rewardRow, "RewardLabel", {0.55f, 0.5f}, {260, 80}, "0", 60);
    // Starts blank, as do the multiplier labels: their values depend on the reward, which is not
    // known while the layout is built.
    dialog->reward2x = label(*rewardRow, "Reward2x", {0.85f, 0.5f}, {160, 60}, "", 30);

    // Read from the dialog so that bar and pointer agree: the pointer starts at the centre, and a
    // bar twice the half width lets it swing that far to either side. A half width of 300 would
    // make a bar of 600.
    const float half = dialog->pointerSweepHalfWidth;
    auto slider = widget(root, "RewardMultiplierSlider", {0.5f, 0.3f}, {2.f * half, 60});
    slider->add<engine::Animator>();
    dialog->RewardMultiplierSlider = slider;
    dialog->rewardPointer = image(*slider, "RewardPointer", {0.5f, 0.5f}, {16, 90}, "slider_pointer")->objectHandle();
    // The four labels stand at uneven steps along the bar, 0.02, 0.1, 0.28 and 0.52. A height of
    // 1.5 in the bar's own measure puts them above it, clear of the pointer's centre line.
    dialog->coinLabel1x = label(*slider, "CoinLabel1x", {0.02f, 1.5f}, {90, 40}, "", 28);
    dialog->coinLabel2x = label(*slider, "CoinLabel2x", {0.1f, 1.5f}, {90, 40}, "", 28);
    dialog->coinLabel3x = label(*slider, "CoinLabel3x", {0.28f, 1.5f}, {120, 40}, "", 28);
    dialog->coinLabel4x = label(*slider, "CoinLabel4x", {0.52f, 1.5f}, {140, 40}, "", 28);

    // Child 3 of each claim is the spot its coins fly from.
    const auto claim = [&](const char* name, float x, const char* sprite, const char* op, const char* text) {
        auto b = engine::button(root, name, {x, 0.12f}, {360, 120}, sprite, dialog, op);
        // The order of these calls fixes the child numbers: caption 0, icon 1, amount 2, coin spot
        // 3. A new child has to go after them, or the coins would start from the wrong place.
        engine::caption(b, text);
        image(b->object(), "Icon", {0.12f, 0.5f}, {56, 56}, "coin");
        label(b->object(), "Amount", {0.55f, 0.25f}, {260, 44}, "", 30);
        // An empty widget on the icon's position, so the coins seem to leave the icon.
        widget(b->object(), "CoinSpot", {0.12f, 0.5f}, {10, 10});
        return b->objectHandle();
    };
    // Both claims share one layout and differ in place, sprite, operation and caption; the dialog
    // keeps their handles to tell them apart.
    dialog->claimBtn = claim("ClaimBtn", 0.35f, "button_green", "OnClaim", "CLAIM");
    dialog->claim2xBtn = claim("Claim2xBtn", 0.65f, "button_video", "OnClaim2x", "WATCH AD");
}

// ------------------------------------------------------------------ pause screen

// A box over the paused fight with a title, its text and a close cross; it starts hidden.
Handle<Object> pauseDialog(Object& root, const std::string& name, const std::string& title, const std::string& text) {
    auto dialog = stretched(root, name);
    engine::dimmer(*dialog, 0.5f);
    // The callers find this child again by the name "Box" to add their buttons, so the name has to
    // stay.
    auto& box = image(*dialog, "Box", {0.5f, 0.5f}, {1100, 720}, "DialogBox")->object();
    label(box, "Title", {0.5f, 0.88f}, {1000, 90}, title, 64);
    label(box, "Text", {0.5f, 0.5f}, {980, 480}, text, 36);
    // Switched off after its children are made; buttons the callers add to the box later are
    // hidden along with it.
    dialog->setActive(false);
    return dialog;
}

// The pause screen: the menu in the middle (its one sub-screen), the rewarded offers beside it,
// and the three dialogs over it: leaving to the menu, the controls and the special moves.
void buildPauseScreen(Object& root) {
    engine::screenRoot(root, 60);
    engine::dimmer(root, 0.6f);
    auto screen = root.add<DefaultPauseScreen>();
    root.add<PauseMenuListener>();

    auto menu = stretched(root, "PauseMenu");
    // The menu carries a plain FightScreen so that it can stand in the pause screen's list of
    // sub-screens.
    screen->screens.push_back(menu->add<fightkit::FightScreen>());
    auto& box = image(*menu, "Box", {0.5f, 0.5f}, {640, 860}, "DialogBox")->object();
    label(box, "Title", {0.5f, 0.91f}, {560, 100}, "PAUSED", 80);
    // The first string is both the button's object name and the operation it runs on the pause
    // screen; the second is just its caption.
    const std::pair<const char*, const char*> choices[] = {
        {"ResumeGame", "RESUME"},           {"ShowBackToMenuConfirmationDialog", "MAIN MENU"},
        {"openControlDialog", "CONTROLS"},  {"openSMDialog", "SPECIAL MOVES"},
        {"MoreGamesLink", "MORE GAMES"},
    };
    // The five buttons land at 0.75, 0.605, 0.46, 0.315 and 0.17. In a box 860 high the step of
    // 0.145 is about 125, which leaves some 13 between buttons of 112. A sixth would sit at 0.025,
    // about 21 from the bottom edge, and stick out of the box.
    float y = 0.75f;
    for (const auto& [op, text] : choices) {
        engine::caption(engine::button(box, op, {0.5f, y}, {480, 112}, "GreenButton", screen, op), text);
        y -= 0.145f;
    }

    auto offers = image(root, "Offers", {0.84f, 0.5f}, {400, 560}, "DialogBox");
    // Kept by the pause screen as a handle of its own, so the offers can be switched apart from
    // the menu beside them.
    screen->Offers = offers->objectHandle();
    label(offers->object(), "Title", {0.5f, 0.88f}, {360, 70}, "FREE GIFTS", 44);
    label(offers->object(), "Hint", {0.5f, 0.74f}, {360, 60}, "Watch a video for", 30);
    // Each offer's operation string has to match one declared by the pause screen; the caption is
    // free text and can be changed alone.
    engine::caption(engine::button(offers->object(), "WatchVideoAdsClicked", {0.5f, 0.5f}, {340, 120}, "button_video",
                                   screen, "WatchVideoAdsClicked"),
                    "+50 COINS");
    engine::caption(engine::button(offers->object(), "WatchVideoAdsForLevelClicked", {0.5f, 0.24f}, {340, 120},
                                   "button_video", screen, "WatchVideoAdsForLevelClicked"),
                    "NEXT LEVEL");

    auto confirm = pauseDialog(root, "ConfirmDialog", "LEAVE THE FIGHT?", "The fight ends here, and an endless run with it.");
    // Relies on pauseDialog having named its box "Box"; the result is dereferenced without a test.
    auto& confirmBox = *confirm->findChild("Box");
    engine::caption(engine::button(confirmBox, "GoToMainMenu", {0.3f, 0.16f}, {360, 120}, "GreenButton", screen,
                                   "GoToMainMenu"),
                    "LEAVE");
    // The two choices sit level at 0.3 and 0.7. In a box 1100 wide their centres are 440 apart, so
    // buttons of 360 leave 80 between them.
    engine::caption(engine::button(confirmBox, "HideBackToMenuConfirmationDialogMenu", {0.7f, 0.16f}, {360, 120},
                                   "GreenButton", screen, "HideBackToMenuConfirmationDialogMenu"),
                    "STAY");
    screen->confirmDialog = confirm;

    // The keys are written out as plain text, so a change of bindings has to be repeated here by
    // hand.
    auto controls = pauseDialog(root, "ControlDialog", "CONTROLS",
                                "Joystick (A D W S): walk, jump and crouch.\n"
                                "Punch J, kick K, heavy punch U, heavy kick I.\n"
                                "Block: hold away from your opponent, or Space.\n"
                                "Escape pauses and resumes.");
    // The dialog's only button: the cross sends its operation to the pause screen, which holds the
    // dialog's handle.
    engine::button(*controls->findChild("Box"), "closeControlDialog", {0.94f, 0.9f}, {96, 96}, "CloseButton", screen,
                   "closeControlDialog");
    screen->controlDialog = controls;

    auto specials = pauseDialog(root, "SpecialMovesDialog", "SPECIAL MOVES",
                                "Special and Special 2 (L, O) cost gauge.\n"
                                "The power combo (P) needs a full gauge.\n"
                                "The combo buttons (N, M) play your combos.");
    // This dialog has a component of its own for the "GOT IT" button, while its cross goes to the
    // pause screen, so its two buttons end in different classes.
    auto helper = specials->add<SpecialMovesDialog>();
    auto& specialsBox = *specials->findChild("Box");
    engine::button(specialsBox, "closeSMDialog", {0.94f, 0.9f}, {96, 96}, "CloseButton", screen, "closeSMDialog");
    engine::caption(engine::button(specialsBox, "OnExite", {0.5f, 0.14f}, {360, 120}, "GreenButton", helper, "OnExite"),
                    "GOT IT");
    screen->specialMovesDialog = specials;
}

// The opening scene of a fresh install: it sets the tutorial fight up as it starts and goes.
void buildStartingGamePlayCutscene(Object& root) {
    engine::screenRoot(root, 40);
    // The layout adds no picture or button; the listener on the root does the scene's work.
    root.add<Starting_GamePlay_CutsceneListener>();
}

} // namespace

// Expects an engine whose asset system is there already, since the graphs below are stored in it.
// A screen that is built above but not listed here cannot be opened by its path.
void registerFightTemplates(engine::Engine& engine) {
    engine::registerScreen(engine, FightBridgeScript::kTemplatePath, buildFightBridge);
    engine::registerScreen(engine, kBattleLoadingScreenPath, buildBattleLoadingScreen);
    engine::registerScreen(engine, kBattleGUIScreenPath, buildBattleHud);
    engine::registerScreen(engine, RoundImageHandler::kTemplatePath, buildRoundImage);
    engine::registerScreen(engine, SwitchDialog::kTemplatePath, buildSwitchDialog);
    engine::registerScreen(engine, ComboLoadingScript::kTemplatePath, buildComboLoading);
    engine::registerScreen(engine, RoundAlertDialoge::kTemplatePath, buildRoundDialog);
    engine::registerScreen(engine, LoadingAdOverlay::kTemplatePath, buildLoadingAd3);
    engine::registerScreen(engine, midroundinterstitalpause::kTemplatePath, buildRoundUpScoringMenu);
    engine::registerScreen(engine, RemoveBreakTimeVideoDialogListener::kTemplatePath, buildRemoveBreakTimeVideoDialog);
    engine::registerScreen(engine, RoundEndListener::kTemplatePath, buildRoundEndCutscene);
    engine::registerScreen(engine, PinUpDialogListener::kTemplatePath, buildPinUpDialog);
    engine::registerScreen(engine, InfiniteEndDialog::kTemplatePath, buildInfiniteEndMenu);
    engine::registerScreen(engine, DefaultPauseScreen::kTemplatePath, buildPauseScreen);
    engine::registerScreen(engine, Starting_GamePlay_CutsceneListener::kTemplatePath, buildStartingGamePlayCutscene);
    ComboSceneLoader::registerScenes(engine, ComboSceneLoader::defaultFile());
    auto& battleScreen = FightFramework::fightConfig.screenOptions.battleGUI;
    // Names the battle screen only if the configuration has none; installFightHooks does the same
    // for the main menu, loading and after-battle screens.
    if (battleScreen.empty()) battleScreen = kBattleGUIScreenPath;
    auto& assets = engine.system<engine::Assets>();
    // A controller that is already registered under this path is kept as it is. The fighters'
    // graph below is treated differently: it is extended in place.
    if (!assets.has<engine::AnimationGraph>(MenuFighterModel::kControllerPath))
        assets.add(MenuFighterModel::kControllerPath, menuModelController());
    // The order matters: addRunFlags needs the graph this call stores, along with its "Entry" and
    // "PlayAction" states.
    addFighterStates(assets);
    addRunFlags(assets);
    FighterModelRig::registerModels(engine);
}

} // namespace game
