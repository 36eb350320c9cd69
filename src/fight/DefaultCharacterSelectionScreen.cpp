/*
 * Drives the fighter selection screen: a hover index per player decides the name, portrait or 3D
 * model shown and where the animated markers sit. Showing the screen sets the camera, canvas and
 * portrait buttons, then sends the default entries through SetHoverIndex, the same path that
 * cursor moves and allowed choices take. That method lets the base class handle the index, swaps
 * the model or portrait, then moves and updates the markers. The fighter lists are filled on the
 * first frame, and the chosen fighters are read from the shared fight configuration. Hiding the
 * screen destroys the models and background it cloned.
 */
#include "fight/DefaultCharacterSelectionScreen.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "fight/MenuFighterModel.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ui/Canvas.hpp"
#include "platform/engine/ui/RectBox.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

// The menu stands the models are put on.
const engine::Vec3 kPlayerStand{-7.98f, 1.5f, -2.19f};
const engine::Vec3 kPlayerTurn{0.f, 130.f, 0.f};
constexpr float kPlayerScale = 1.6f;
// World coordinates, applied with setPosition, while the player's stand is applied with
// setLocalPosition.
const engine::Vec3 kOpponentStand{3.45f, 1.13f, -0.9f};
const engine::Vec3 kOpponentTurn{0.f, -90.f, 0.f};

// Signed on purpose: for an empty list, size minus one gives -1 instead of wrapping to a huge
// unsigned value, and the range checks below rely on that.
int sizeOf(const auto& list) { return static_cast<int>(list.size()); }

// Within 0 .. last; 0 when there is nothing to hover.
int clampHover(int value, int last) { return std::max(0, std::min(value, last)); }

// Checked access that throws for an index outside the list and for an empty pointer inside it,
// with a text such as "opponents have no entry 4". The result refers into the list itself, so it
// holds only as long as that list is not changed.
const fightkit::FighterDefinitionPtr& entry(const std::vector<fightkit::FighterDefinitionPtr>& list, int index,
                                            const char* listName) {
    if (index < 0 || index >= sizeOf(list) || !list[static_cast<std::size_t>(index)])
        throw std::out_of_range(std::string(listName) + " have no entry " + std::to_string(index));
    return list[static_cast<std::size_t>(index)];
}

void showBigPortrait(const engine::Handle<engine::Image>& image, const fightkit::FighterDefinition& fighter) {
    if (image) image->sprite = fighter.profilePictureBig;
}

// Hiding goes through the animator's flags and leaves the object active, so a hidden marker can
// still be moved to its next button.
void setMarker(const engine::Handle<engine::Animator>& marker, bool hidden, bool selected) {
    if (!marker) return;
    marker->setBool("IsHidden", hidden);
    marker->setBool("IsSelected", selected);
}

// Interface markers take the button's anchored position, anything else its place in the world.
void moveMarkerTo(const engine::Handle<engine::Animator>& marker, const engine::Handle<engine::Image>& button) {
    if (!marker || !button) return;
    auto markerBox = marker->object().get<engine::RectBox>();
    auto buttonBox = button->object().get<engine::RectBox>();
    if (markerBox && buttonBox) markerBox->setAnchoredPosition(buttonBox->anchoredPosition());
    else marker->object().setPosition(button->object().position());
}

} // namespace

// A copy of a started screen is a new screen that has its own start to run.
void DefaultCharacterSelectionScreen::onWake() { started_ = false; }

void DefaultCharacterSelectionScreen::onFirstFrame() {
    // UpdateHud takes a non-null character as "chosen", so choices left from an earlier fight have
    // to go first.
    FightFramework::fightConfig.player1Character.reset();
    FightFramework::fightConfig.player2Character.reset();
    TrySelectCharacter(5);
    selectableOpponents = FightFramework::GetSelectableOpponents();
    selectableCharacters = FightFramework::GetSelectableFighters();
    started_ = true;
}

// Last index that has both a fighter and a portrait button: 8 fighters with 6 buttons give 5. It
// is -1 when either list is empty, which makes SetHoverIndex turn down every index. Any player
// number other than 2 counts as player 1.
int DefaultCharacterSelectionScreen::hoverLimit(int player) const {
    if (player == 2) return std::min(sizeOf(selectableOpponents), sizeOf(opponnents)) - 1;
    return std::min(sizeOf(selectableCharacters), sizeOf(characters)) - 1;
}

// An index outside the list, such as -1, skips the hover and goes straight to the base class. The
// markers are updated last because they depend on the chosen characters in the fight
// configuration.
void DefaultCharacterSelectionScreen::OnCharacterSelectionAllowed(int index, int player) {
    const auto& list = player == 2 ? selectableOpponents : selectableCharacters;
    // The choice moves that player's hover there first, which puts the model on its stand.
    if (!closing && index >= 0 && index < sizeOf(list)) SetHoverIndex(player, index);
    FighterSelectScreen::OnCharacterSelectionAllowed(index, player);
    UpdateHud();
}

// Does nothing once the screen is closing. Both stored hovers are first pulled back into range,
// since the lists and buttons they refer to may have become shorter; with an empty list they
// become 0.
void DefaultCharacterSelectionScreen::SetHoverIndex(int player, int index) {
    if (closing) return;
    p1HoverIndex = clampHover(p1HoverIndex, hoverLimit(1));
    p2HoverIndex = clampHover(p2HoverIndex, hoverLimit(2));
    FighterSelectScreen::SetHoverIndex(player, index);
    // The base class has seen the index by now, but without both a fighter and a button for it the
    // name, model and marker positions stay as they are.
    if (index < 0 || index > hoverLimit(player)) {
        UpdateHud();
        return;
    }
    // A missing entry or model is logged and goes no further, so the markers below still follow
    // the hover.
    try {
        if (player == 2) showOpponent(index);
        else showPlayer();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("DefaultCharacterSelectionScreen.SetHoverIndex: ") + e.what());
    }
    moveMarkers();
    UpdateHud();
}

// The name and portrait come from the selectable opponents, the model from the configuration's
// opponents, both at the same index, so the two lists must keep the same order. Throws when an
// entry or its model is missing.
void DefaultCharacterSelectionScreen::showOpponent(int index) {
    const auto& shown = entry(selectableOpponents, index, "selectable opponents");
    if (namePlayer2) namePlayer2->text = shown->characterName;
    if (displayMode == DisplayMode::CharacterPortrait) {
        showBigPortrait(portraitPlayer2, *shown);
        return;
    }
    // The old model goes before the checks that can throw, so a failure leaves the stand empty and
    // not showing the previous opponent. Emptying the handle keeps a later call from destroying it
    // again.
    if (modelPlayer2) modelPlayer2->destroy();
    modelPlayer2 = {};
    // Story mode shows no opponent model, though the name above has already been set.
    if (FightFramework::matchMode == MatchMode::StoryMode) return;
    const auto& fighter = entry(FightFramework::fightConfig.opponents, index, "opponents");
    if (!fighter->characterPrefab) throw std::runtime_error(fighter->characterName + " has no model");
    modelPlayer2 = engine().clone(fighter->characterPrefab, objectHandle());
    MenuFighterModel::animate(*modelPlayer2, *fighter, "State3", true);
    modelPlayer2->setLocalEulerAngles(kOpponentTurn);
    modelPlayer2->setPosition(kOpponentStand);
}

// Shows the current player from GameConstants, not the hovered entry, so moving player 1's hover
// rebuilds the same fighter until that value changes. The index is used in both the selectable
// list and the configuration's characters.
void DefaultCharacterSelectionScreen::showPlayer() {
    const int current = GameConstants::getCurrentPlayer();
    const auto& shown = entry(selectableCharacters, current, "selectable fighters");
    if (namePlayer1) namePlayer1->text = shown->characterName;
    if (displayMode == DisplayMode::CharacterPortrait) {
        showBigPortrait(portraitPlayer1, *shown);
        return;
    }
    if (modelPlayer1) modelPlayer1->destroy();
    modelPlayer1 = {};
    const auto& fighter = entry(FightFramework::fightConfig.characters, current, "fighters");
    if (!fighter->characterPrefab) throw std::runtime_error(fighter->characterName + " has no model");
    modelPlayer1 = engine().clone(fighter->characterPrefab);
    MenuFighterModel::animate(*modelPlayer1, *fighter, "State2", false);
    modelPlayer1->setTag("Player1");
    modelPlayer1->setLocalPosition(kPlayerStand);
    modelPlayer1->setLocalEulerAngles(kPlayerTurn);
    modelPlayer1->setLocalScale({kPlayerScale, kPlayerScale, kPlayerScale});
}

// An index without a button yields an empty handle, for which moveMarkerTo leaves the marker in
// place. The shared marker follows player 2's button.
void DefaultCharacterSelectionScreen::moveMarkers() {
    auto button = [](const std::vector<engine::Handle<engine::Image>>& list, int index) {
        return index >= 0 && index < sizeOf(list) ? list[static_cast<std::size_t>(index)] : engine::Handle<engine::Image>{};
    };
    moveMarkerTo(hudPlayer1, button(characters, p1HoverIndex));
    moveMarkerTo(hudPlayer2, button(opponnents, p2HoverIndex));
    moveMarkerTo(hudBothPlayers, button(opponnents, p2HoverIndex));
}

// Outside story mode either the two separate markers or the shared one is visible: hovers 2 and 2
// show the shared marker, hovers 2 and 3 the separate ones. The shared one counts as selected only
// when both players have chosen. Story mode keeps the separate markers even on equal indexes.
void DefaultCharacterSelectionScreen::UpdateHud() {
    const auto& config = FightFramework::fightConfig;
    const bool p1Chosen = config.player1Character != nullptr;
    const bool p2Chosen = config.player2Character != nullptr;
    if (FightFramework::matchMode == MatchMode::StoryMode) {
        setMarker(hudPlayer1, false, p1Chosen);
        setMarker(hudPlayer2, false, p2Chosen);
        setMarker(hudBothPlayers, true, p1Chosen && p2Chosen);
        return;
    }
    const bool sameEntry = p1HoverIndex == p2HoverIndex;
    setMarker(hudPlayer1, sameEntry, p1Chosen);
    setMarker(hudPlayer2, sameEntry, p2Chosen);
    setMarker(hudBothPlayers, !sameEntry, p1Chosen && p2Chosen);
}

// Compares the hover before and after, so a move that changes nothing, for example while closing,
// stays silent.
void DefaultCharacterSelectionScreen::MoveCursor(int player, int index) {
    const int before = GetHoverIndex(player);
    SetHoverIndex(player, index);
    if (GetHoverIndex(player) != before) FightFramework::PlayFightSound(moveCursorSound);
}

// ---------------------------------------------------------------- the full-screen mode

void DefaultCharacterSelectionScreen::rebuildPortraitButtons() {
    // Runs on every show, so the list is rebuilt from nothing. Missing images are skipped, so a
    // position in this list can differ from the fighter's index; the click argument carries the
    // real one. With 10 images and 8 fighters, images 0 to 7 get buttons, and 8 and 9 get the
    // placeholder or are switched off.
    characterButtonsWhiteList.clear();
    for (int i = 0; i < sizeOf(characters); ++i) {
        const auto& image = characters[static_cast<std::size_t>(i)];
        if (!image) continue;
        if (i < sizeOf(selectableCharacters) && selectableCharacters[static_cast<std::size_t>(i)]) {
            image->sprite = selectableCharacters[static_cast<std::size_t>(i)]->profilePictureSmall;
            auto button = image->object().get<engine::Button>();
            if (!button) button = image->object().add<engine::Button>();
            // An existing button is reused, so without this each new show would add another click
            // and one press would select several times.
            button->onClick.clear();
            // Aimed at the screen's object, not the screen: the screen keeps its buttons, and a
            // button holding the screen back would keep both alive for good.
            button->addClick(objectHandle(), "TrySelectCharacter", engine::Arg(i));
            characterButtonsWhiteList.push_back(button);
        } else if (!noCharacterSprite.empty()) {
            image->sprite = noCharacterSprite;
        } else {
            image->object().setActive(false);
        }
    }
}

void DefaultCharacterSelectionScreen::OnShow() {
    const auto& cameraOptions = FightFramework::fightConfig.cameraOptions;
    if (auto camera = engine::Camera::main()) {
        camera->object().setPosition(cameraOptions.initialDistance);
        camera->object().setEulerAngles(cameraOptions.initialRotation);
        camera->fieldOfView = cameraOptions.initialFieldOfView;
    }
    // Only model mode needs the 3D background and the camera-bound canvas; OnHide destroys the one
    // and sets the other back to overlay.
    if (displayMode == DisplayMode::CharacterModel) {
        if (background3dPrefab) background = engine().clone(background3dPrefab);
        if (auto ui = FightFramework::uiCanvas)
            if (auto canvas = ui->get<engine::Canvas>()) canvas->mode = engine::Canvas::Mode::ScreenCamera;
    }
    FighterSelectScreen::OnShow();
    if (auto canvas = object().get<engine::Canvas>()) canvas->setEnabled(true);
    rebuildPortraitButtons();
    // The clip is copied into the delayed action, which therefore does not touch this screen and
    // still works if the screen is gone by then.
    FightFramework::ScheduleLocalAction(delayBeforePlayingMusic, [clip = music] { FightFramework::PlayFightMusic(clip); });
    // Comes before the load sound is scheduled, so that sound cannot be among those stopped.
    if (stopPreviousSoundEffectsOnLoad) FightFramework::StopFightSounds();
    FightFramework::ScheduleLocalAction(delayBeforePlayingMusic, [clip = onLoadSound] { FightFramework::PlayFightSound(clip); });
    // A default beyond the list falls back to the last fighter: 9 with 8 fighters becomes 7. An
    // empty list gives 0, which SetHoverIndex then turns down.
    SetHoverIndex(1, clampHover(defaultCharacterPlayer1, sizeOf(selectableCharacters) - 1));
    // In story mode the opponent stays unknown: no hover is set for player 2 and the portrait is
    // hidden.
    if (FightFramework::matchMode == MatchMode::StoryMode) {
        if (namePlayer2) namePlayer2->text = "???";
        if (portraitPlayer2) portraitPlayer2->object().setActive(false);
        UpdateHud();
        return;
    }
    SetHoverIndex(2, clampHover(defaultCharacterPlayer2, sizeOf(selectableCharacters) - 1));
    if (portraitPlayer2) portraitPlayer2->object().setActive(true);
}

void DefaultCharacterSelectionScreen::OnHide() {
    // The handles are emptied along with the objects, so hiding twice does no harm and the next
    // show starts without leftovers.
    for (auto* model : {&modelPlayer1, &modelPlayer2, &background}) {
        if (*model) (*model)->destroy();
        *model = {};
    }
    if (auto ui = FightFramework::uiCanvas)
        if (auto canvas = ui->get<engine::Canvas>()) canvas->mode = engine::Canvas::Mode::ScreenOverlay;
    if (auto canvas = object().get<engine::Canvas>()) canvas->setEnabled(false);
    FighterSelectScreen::OnHide();
}

// ---------------------------------------------------------------- engine plumbing

void DefaultCharacterSelectionScreen::remapHandles(engine::HandleRemap& remap) {
    // The base class remaps its own handles first. A handle field added to this class needs its
    // own line here, or it is left out of the remapping.
    ComponentOf<DefaultCharacterSelectionScreen, fightkit::FighterSelectScreen>::remapHandles(remap);
    remap(namePlayer1);
    remap(namePlayer2);
    remap(portraitPlayer1);
    remap(portraitPlayer2);
    remap(background3dPrefab);
    remap(characters);
    remap(opponnents);
    remap(hudPlayer1);
    remap(hudPlayer2);
    remap(hudBothPlayers);
    remap(characterButtonsWhiteList);
    remap(background);
    remap(modelPlayer1);
    remap(modelPlayer2);
}

// Gives, for example, "hover 2/3 closing", with player 1's index first.
std::string DefaultCharacterSelectionScreen::describe() const {
    return "hover " + std::to_string(p1HoverIndex) + "/" + std::to_string(p2HoverIndex) + (closing ? " closing" : "");
}

} // namespace game
