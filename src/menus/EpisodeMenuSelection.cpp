/*
 * Runs the belt menu from its first frame to its closing. The start steps store episode 1 as open,
 * read the episode keys to take off locks, place the marker and fill the header, then apply the
 * purchase, the tutorial, the row position and a promoted game. Each belt button passes its number
 * to chooseBelt(), which either writes the fight and episode state and opens the map, or hands a
 * text to the shared alert. What is open is kept by GameConstants, not here. On both ways out,
 * openBelt() and Back(), close() comes last.
 */
#include "menus/EpisodeMenuSelection.hpp"

#include <array>
#include <string>
#include <utility>

#include "menus/AlertDialogManager.hpp"
#include "menus/CrossPromotion.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuManager.hpp"
#include "menus/MenuSounds.hpp"
#include "menus/ModeSelectionMenuListener.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

namespace {

using engine::Handle;
using engine::Object;
using fightkit::AiDifficulty;

constexpr const char* kCrossPromoSource = "CPFromBeltEpisodeMenu";
constexpr int kPromotedGames = 3;
constexpr int kRowStartsUpTo = 3;  // highest episodes that show the row from its start
constexpr int kRowEndsAbove = 7;   // and above which it shows its end

// Entry i describes belt i + 1, and the same i picks its lock, its button and the header's belt
// picture, so the order must match those lists. The first text is also the name the button's
// operation is registered under. The closed text of Green, belt 4, asks for the Bantamweight
// title.
constexpr std::array<EpisodeMenuSelection::Belt, EpisodeMenuSelection::kBelts> kBeltTable{{
    {"WhiteBeltButton", AiDifficulty::VeryEasy, ""},
    {"YellowBeltButton", AiDifficulty::Easy, "Complete Strawweight Championship"},
    {"OrangeBeltButton", AiDifficulty::Normal, "Complete Flyweight Championship"},
    {"GreenBeltButton", AiDifficulty::Normal, "Complete Bantamweight Championship"},
    {"BlueBeltButton", AiDifficulty::Hard, "Complete Featherweight Championship"},
    {"PurpleBeltButton", AiDifficulty::Hard, "Complete Lightweight Championship"},
    {"BrownBeltButton", AiDifficulty::VeryHard, "Complete Welterweight Championship"},
    {"RedBeltButton", AiDifficulty::VeryHard, "Complete Middleweight Championship"},
    // The players know this text as it is.
    {"BlackBeltButton", AiDifficulty::VeryHard, "Complet Cruiserweight Championship"},
}};

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

void setActive(const Handle<Object>& o, bool on) {
    if (o) o->setActive(on);
}

template <class T>
const T* entry(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? &list[index] : nullptr;
}

} // namespace

// ---------------------------------------------------------------- rules

const EpisodeMenuSelection::Belt* EpisodeMenuSelection::belt(int number) {
    if (number < 1 || number > kBelts) return nullptr;
    return &kBeltTable[static_cast<std::size_t>(number - 1)];
}

// Episodes up to 3 give 1035, 4 to 7 give -400 and 8 upwards gives -1130. The upper limit is
// tested with >, so episode 7 still shows the middle.
float EpisodeMenuSelection::beltRowX(int maximumEpisode) {
    if (maximumEpisode <= kRowStartsUpTo) return kRowAtStart;
    if (maximumEpisode > kRowEndsAbove) return kRowAtEnd;
    return kRowInMiddle;
}

bool EpisodeMenuSelection::isBeltOpen(int number) {
    return GameConstants::isItemUnlocked(MapProgressManager::EpisodeKey(number));
}

// ---------------------------------------------------------------- lifecycle

void EpisodeMenuSelection::onWake() {
    share = selfAs<EpisodeMenuSelection>();
    // Both numbers must be set before onFirstFrame() builds the first episode key, or the steps
    // would look under other keys.
    MapProgressManager::PlayerNumber = kPlayerNumber;
    MapProgressManager::PlayerNumber2 = kPlayerNumber2;
    GameConstants::EpisodeMenu = true;
}

// Runs the steps in table order, and the order counts. openFirstEpisode comes before
// showOpenBelts, or a new player would see no belt open; startTutorial comes after it, so the
// marker is already on its button when that button is moved.
void EpisodeMenuSelection::onFirstFrame() {
    using Step = void (EpisodeMenuSelection::*)();
    static constexpr std::pair<const char*, Step> kStartSteps[] = {
        {"showTestingButton", &EpisodeMenuSelection::showTestingButton},
        {"fillHeaderName", &EpisodeMenuSelection::fillHeaderName},
        {"openFirstEpisode", &EpisodeMenuSelection::openFirstEpisode},
        {"showOpenBelts", &EpisodeMenuSelection::showOpenBelts},
        {"openBeltsOfPurchase", &EpisodeMenuSelection::openBeltsOfPurchase},
        {"startTutorial", &EpisodeMenuSelection::startTutorial},
        {"scrollBeltRow", &EpisodeMenuSelection::scrollBeltRow},
        {"drawCrossPromotion", &EpisodeMenuSelection::drawCrossPromotion},
    };
    for (const auto& [name, step] : kStartSteps)
        engine::guarded(std::string("EpisodeMenuSelection.start ") + name, [&] { (this->*step)(); });
}

void EpisodeMenuSelection::showTestingButton() {
    const std::string tester = engine().settings().textOr("game.testingName", "");
    // An unset testing name must not match: without the empty test, a player with an empty name
    // would get the button.
    setActive(dummyUnlockBtn, !tester.empty() && GameConstants::getPlayerName() == tester);
}

void EpisodeMenuSelection::fillHeaderName() {
    const auto header = HeaderMenuListener::find();
    // Only an empty label is filled; a name the header already shows stays. The input field on the
    // label's parent gets the same text, so both agree.
    if (!header || !header->playerName || !header->playerName->text.empty()) return;
    const std::string name = GameConstants::getPlayerName();
    if (const auto field = header->playerName->object().parent())
        if (const auto input = field->get<engine::InputField>()) input->setText(name);
    header->playerName->text = name;
}

void EpisodeMenuSelection::openFirstEpisode() { GameConstants::unlockItem(MapProgressManager::EpisodeKey(1)); }

// The last open belt wins the marker and the header.
void EpisodeMenuSelection::showOpenBelts() {
    const auto header = HeaderMenuListener::find();
    for (std::size_t i = 0; i < locks.size(); ++i) {
        // A closed belt is skipped and does not end the loop, so a gap cannot hide a later open
        // belt. With 1, 2 and 4 open, the marker ends on belt 4 and the counter reads " 4 / 9".
        if (!isBeltOpen(static_cast<int>(i) + 1)) continue;
        removeLock(i);
        markBelt(i);
        if (!header) continue;
        if (header->belt) {
            if (const std::string* sprite = entry(header->belts, i)) header->belt->sprite = *sprite;
            else engine::Log::warning("EpisodeMenuSelection: the header has no belt picture " + std::to_string(i));
        }
        if (header->levelCounter) header->levelCounter->text = " " + std::to_string(i + 1) + " / " + std::to_string(kBelts);
    }
}

void EpisodeMenuSelection::openBeltsOfPurchase() {
    // Only a stored value of 1 counts as bought. The keys are then written again on each opening,
    // not just after the purchase.
    if (GameConstants::getBeltInapp() != 1) return;
    setActive(unlockBtn, false);
    unlockEveryEpisode();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBelts); ++i) removeLock(i);
}

void EpisodeMenuSelection::startTutorial() {
    if (store().getInt("FirstPlay", 0) != 0) return;
    if (tutorialImage) {
        tutorialImage->setEnabled(true);
        tutorialImage->object().setActive(true);
    }
    setActive(tutorialPointer, true);
    // The first belt's button moves under the tutorial image, and a marker placed on it goes along
    // as its child. Without an image the button keeps its place in the row.
    if (const auto first = belts.empty() ? Handle<Object>() : belts.front(); first && tutorialImage)
        first->setParent(tutorialImage->objectHandle());
}

void EpisodeMenuSelection::scrollBeltRow() {
    if (!content) return;
    content->setLocalPosition({beltRowX(GameConstants::getMaximumEpisodePlayed()), 0, 0});
}

void EpisodeMenuSelection::drawCrossPromotion() {
    const auto music = BackgroundMusicController::mInstance;
    if (!music) return;
    music->promOrder = engine().random().range(0, kPromotedGames - 1);
    music->PromoOrdering();
    // promOrder is read again after PromoOrdering(), so the icon follows whatever that call leaves
    // there. A negative number, or one past the icon list, keeps the picture already shown.
    const std::string* icon = music->promOrder < 0 ? nullptr : entry(music->gameIcons, static_cast<std::size_t>(music->promOrder));
    if (_cp_Icon && icon) _cp_Icon->sprite = *icon;
}

// ---------------------------------------------------------------- the belts

void EpisodeMenuSelection::chooseBelt(int number) {
    const Belt* chosen = belt(number);
    if (!chosen) {
        engine::Log::error("EpisodeMenuSelection: there is no belt " + std::to_string(number));
        return;
    }
    playClickSound();
    // Belt 1 does not depend on its stored key, so it opens even if the openFirstEpisode step
    // failed.
    if (number == 1 || isBeltOpen(number)) openBelt(number, *chosen);
    else refuseBelt(number, *chosen);
}

// The difficulty and both episode numbers are written before openMap(), so they are in place when
// the map is created. If no map can be opened, EpisodeMenu keeps its value and the menu stays for
// another choice.
void EpisodeMenuSelection::openBelt(int number, const Belt& chosen) {
    fightkit::FightFramework::fightConfig.aiOptions.selectedDifficultyLevel = chosen.difficulty;
    GameConstants::EpisodeNumber = number;
    MapProgressManager::Episode = number;
    if (number == 2) GameConstants::SetModeSelectionKnockout(1);
    if (number == 3) GameConstants::SetModeSelectionMultiplayer(1);
    if (!openMap(std::string("EpisodeMenuSelection.") + chosen.handler)) return;
    GameConstants::EpisodeMenu = false;
    close();
}

// A map held by the music player (kept from an earlier visit) comes back before a new one is built.
bool EpisodeMenuSelection::openMap(const std::string& who) {
    const auto music = BackgroundMusicController::mInstance;
    // The template is tried only when no map is held; a held map that fails to clone goes straight
    // to the warning. hasTemplate() is asked first, so a missing template is not spawned.
    if (const auto held = music ? music->MapMenus.lock() : Handle<Object>()) {
        if (engine().clone(held)) return true;
    } else if (engine().hasTemplate(kMapPath) && engine().spawn(kMapPath)) {
        return true;
    }
    engine::Log::warning(who + ": \"" + kMapPath + "\" is not there yet; the belt menu stays");
    return false;
}

// The text and the belt are set before the alert opens, so they are there from its start.
// CurrentBelt gets one less than the number: a refused Blue belt, 5, stores 4.
void EpisodeMenuSelection::refuseBelt(int number, const Belt& chosen) {
    AlertDialogManager::descriptionText = chosen.closedText;
    GameConstants::CurrentBelt = number - 1;
    GameConstants::EpisodeMenu = true;
    AlertDialogManager::open(std::string("EpisodeMenuSelection.") + chosen.handler);
}

void EpisodeMenuSelection::WhiteBeltButton() { chooseBelt(1); }
void EpisodeMenuSelection::YellowBeltButton() { chooseBelt(2); }
void EpisodeMenuSelection::OrangeBeltButton() { chooseBelt(3); }
void EpisodeMenuSelection::GreenBeltButton() { chooseBelt(4); }
void EpisodeMenuSelection::BlueBeltButton() { chooseBelt(5); }
void EpisodeMenuSelection::PurpleBeltButton() { chooseBelt(6); }
void EpisodeMenuSelection::BrownBeltButton() { chooseBelt(7); }
void EpisodeMenuSelection::RedBeltButton() { chooseBelt(8); }
void EpisodeMenuSelection::BlackBeltButton() { chooseBelt(9); }

// ---------------------------------------------------------------- all belts

void EpisodeMenuSelection::unlockEveryEpisode() {
    for (int episode = 1; episode <= kBelts; ++episode) GameConstants::unlockItem(MapProgressManager::EpisodeKey(episode));
}

// An index past the list or an empty handle does nothing, so callers can run over all nine belts
// even with fewer locks.
void EpisodeMenuSelection::removeLock(std::size_t index) {
    if (const auto* lock = entry(locks, index); lock && *lock) (*lock)->destroy();
}

void EpisodeMenuSelection::markBelt(std::size_t index) {
    const auto* button = entry(belts, index);
    if (!currentImage || !button || !*button) return;
    // The new parent comes first because the child order and the local position are both relative
    // to it; the zeros put the marker at the button's own origin.
    currentImage->setParent(*button);
    currentImage->setSiblingIndex(0);
    currentImage->setLocalPosition({0, 0, 0});
}

// The purchase's own grant stores the belts; the open menu only shows them.
void EpisodeMenuSelection::onSuccessPurchaseBelts() {
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBelts); ++i) removeLock(i);
    markBelt(static_cast<std::size_t>(kBelts) - 1);
    setActive(unlockBtn, false);
}

// Stores all nine keys and the purchase value 1, so the next opening of the menu also goes through
// openBeltsOfPurchase() and hides the unlock button there.
void EpisodeMenuSelection::unlockAllBeltsDummy() {
    unlockEveryEpisode();
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBelts); ++i) removeLock(i);
    GameConstants::saveBeltInapp(1);
    markBelt(static_cast<std::size_t>(kBelts) - 1);
}

void EpisodeMenuSelection::UnlockAllBelts() {
    engine::Log::info("EpisodeMenuSelection.UnlockAllBelts: the belts are sold on the store and offer screens");
}

// ---------------------------------------------------------------- leaving

void EpisodeMenuSelection::Back() {
    playBackSound();
    // Tested before any state changes, so without the mode menu this menu stays and its state is
    // untouched.
    if (!engine().hasTemplate(ModeSelectionMenuListener::kTemplatePath)) {
        engine::Log::warning(std::string("EpisodeMenuSelection.Back: \"") + ModeSelectionMenuListener::kTemplatePath +
                             "\" is not there yet; the belt menu stays");
        return;
    }
    GameConstants::trialPlayer1 = 0;
    GameConstants::trialPlayer2 = 0;
    GameConstants::EpisodeMenu = false;
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    engine().spawn(ModeSelectionMenuListener::kTemplatePath);
    close();
}

// Destroys the top object of the menu's tree, not just the one holding this component, so callers
// make it their last step.
void EpisodeMenuSelection::close() { object().root()->destroy(); }

void EpisodeMenuSelection::MoreGamesLink() {
    const std::string link = engine().settings().textOr("links.moreGames", "");
    if (link.empty()) engine::Log::error("EpisodeMenuSelection.MoreGamesLink: the settings have no links.moreGames");
    else engine::Device::current().openUrl(link);
}

void EpisodeMenuSelection::CrossPromoClick() { openPromotedGame("EpisodeMenuSelection.CrossPromoClick", kCrossPromoSource); }

// ---------------------------------------------------------------- engine plumbing

void EpisodeMenuSelection::remapHandles(engine::HandleRemap& r) {
    r(locks);
    r(belts);
    r(unlockBtn);
    r(currentImage);
    r(tutorialPointer);
    r(tutorialImage);
    r(content);
    r(dummyUnlockBtn);
    r(_cp_Icon);
}

void EpisodeMenuSelection::declareOperations(engine::Operations<EpisodeMenuSelection>& ops) {
    using M = EpisodeMenuSelection;
    using Handler = void (M::*)();
    // Position n - 1 must hold the handler of belt n, because the loop pairs it with the name from
    // belt(n): n = 4 joins "GreenBeltButton" to position 3. A handler left out would still compile
    // and leave a null pointer at the end.
    static constexpr Handler kBeltHandlers[kBelts] = {
        &M::WhiteBeltButton, &M::YellowBeltButton, &M::OrangeBeltButton, &M::GreenBeltButton, &M::BlueBeltButton,
        &M::PurpleBeltButton, &M::BrownBeltButton, &M::RedBeltButton, &M::BlackBeltButton,
    };
    for (int n = 1; n <= kBelts; ++n) ops.add(belt(n)->handler, kBeltHandlers[n - 1]);
    ops.add("Back", &M::Back);
    ops.add("MoreGamesLink", &M::MoreGamesLink);
    ops.add("CrossPromoClick", &M::CrossPromoClick);
    ops.add("UnlockAllBelts", &M::UnlockAllBelts);
    ops.add("onSuccessPurchaseBelts", &M::onSuccessPurchaseBelts);
    ops.add("unlockAllBeltsDummy", &M::unlockAllBeltsDummy);
}

} // namespace game
