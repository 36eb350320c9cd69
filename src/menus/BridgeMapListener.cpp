/*
 * Runs the screen of one belt's level map. On the first frame it finds the furthest open level,
 * and the header, the boss picture, the saved progress and the marker on the map are set up from
 * that and the current episode. While enabled it listens to the level map, and reaching a level
 * replaces this screen with the versus menu; going back replaces it with the episode menu. Both
 * spawn the new screen before destroying this one, so a missing template leaves the player on the
 * map.
 */
#include "menus/BridgeMapListener.hpp"

#include <algorithm>
#include <string>

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/LevelPathMap.hpp"
#include "menus/MenuManager.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/RewardLoadingMenuListiner.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/ui/Button.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"
#include "state/GameModeManager.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

namespace {

constexpr int kSmallBelts = 2;          // belts 1 and 2 have five levels, the others ten
constexpr int kSmallBeltLevels = 5;
constexpr int kLargeBeltLevels = 10;
constexpr std::size_t kFirstHiddenNode = 5;   // levels 6 to 11 are not on a small belt's map
constexpr std::size_t kLastHiddenNode = 10;
constexpr std::size_t kBossNode = 4;          // level 5
constexpr int kLastEpisodeWithOwnBoss = 8;    // belt 9's boss picture is belt 3's
constexpr int kSharedBossPicture = 3;
constexpr int kPromotedGames = 3;
constexpr int kScanLimit = 999;               // more levels than any belt has; ends a scan of a broken store
const engine::Vec3 kSmallBeltCamera{1.73f, -2.5f, -10.f};
const engine::Vec3 kLargeBeltBossLabel{0.f, 0.41f, 0.f};

// A belt's name and the frontier it needs for its texture, in the order the rules are tried.
struct BeltRule {
    int frontier;
    const char* name;
    int texture;
};
// The list runs from the highest frontier down, and both the name and the frontier have to fit for
// a rule to apply.
constexpr BeltRule kBeltRules[] = {{20, "Black", 2}, {16, "Red", 6}, {12, "Orange", 5},
                                   {8, "Blue", 3},   {4, "Green", 4}, {1, "White", 1}};

int firstPlay() { return engine::Engine::current().store().getInt("FirstPlay", 0); }

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

// Counts up until the first locked level: with 1 to 3 open and 4 locked the result is 3. A locked
// level 1 gives 0, and open levels beyond a gap are not seen.
int BridgeMapListener::frontier() {
    int last = 0;
    for (int n = 1; n <= kScanLimit && !IsLevelLocked(n); ++n) last = n;
    return last;
}

// Works without an open map screen too; the cached number is refreshed only when one exists.
int BridgeMapListener::CheckUnlockedLevel() {
    const int found = frontier();
    if (share) share->currentLevelNumber = found;
    return found;
}

bool BridgeMapListener::IsLevelLocked(int level) {
    return engine::LevelsMap::IsLevelLocked(MapProgressManager::progress(), level);
}

// ---------------------------------------------------------------- lifecycle

void BridgeMapListener::onWake() {
    MapProgressManager::PlayerNumber = 17;
    share = selfAs<BridgeMapListener>();
}

// Subscriptions follow the enabled state, paired with the removal in onDisabled, so a disabled
// screen gets no level events.
void BridgeMapListener::onEnabled() {
    const auto levels = map.lock();
    if (!levels) {
        engine::Log::warning("BridgeMapListener: no level map to listen to");
        return;
    }
    levels->LevelSelected.subscribe(*this, &BridgeMapListener::OnLevelSelected);
    levels->LevelReached.subscribe(*this, &BridgeMapListener::OnLevelReached);
}

void BridgeMapListener::onDisabled() {
    if (const auto levels = map.lock()) {
        levels->LevelSelected.unsubscribe(*this);
        levels->LevelReached.unsubscribe(*this);
    }
}

void BridgeMapListener::onFirstFrame() {
    // The pointer and the boxes scan when they start; the steps below need the frontier before them.
    CheckUnlockedLevel();
    const int episode = MapProgressManager::Episode;
    const auto levels = map.lock();

    FightBridgeScript::state = FightBridgeScript::MenuState::MAP_MENU;
    if (const auto bridge = FightBridgeScript::bInstance) bridge->setCameraToInitialPosition();
    const auto header = HeaderMenuListener::find();
    if (header) header->object().setActive(true);

    // While the reward loading screen is there, taps on the map are off; RewardNotAvailable turns
    // them on again.
    if (RewardLoadingMenuListiner::share && levels) levels->IsClickEnabled = false;
    if (GameConstants::EpisodeNumber <= kSmallBelts) setUpSmallBelt();
    if (firstPlay() == 0 && backButton)
        if (const auto button = backButton->get<engine::Button>()) button->interactable = false;
    // Written before the tutorial pointer is decided below, which reads the key again: a player
    // with level 2 open, or on episode 2, no longer gets the pointer.
    if (currentLevelNumber > 1 || episode > 1) engine().store().setInt("FirstPlay", 4);

    showBeltOnHeader();
    // The map knows its own belt only: it raises the global frontier, never lowers it, or an earlier
    // belt's map would lock level cards the player has opened.
    if (currentLevelNumber > GameConstants::getMaximumLevelPlayed()) GameConstants::saveMaximumLevelPlayed(currentLevelNumber);
    if (header && header->levelCounter)
        header->levelCounter->text = " " + std::to_string(GameConstants::getMaximumEpisodePlayed()) + " / 9";

    setActive(GameConstants::ControlPad, false);
    setActive(TutorialText, episode == 1);
    if (episode > kSmallBelts) setUpLargeBelt();
    if (firstPlay() == 0) {
        setActive(tutorialImage, true);
        setActive(tutorialPointer, true);
    }
    if (header) header->updateCoins();
    // Needs the frontier found at the top of this method, as the marker's place comes from the
    // cached number.
    placeFrontierMarker();
    if (Episodenumber) Episodenumber->text = std::to_string(episode);
    drawPromotion();
}

// Belts 1 and 2 fit the screen: the map stands still and shows five levels.
void BridgeMapListener::setUpSmallBelt() {
    if (const auto levels = map.lock()) levels->ScrollingEnabled = false;
    if (const auto camera = mapCamera.lock()) {
        // Only the camera component is switched off; its object is still moved to the fixed spot
        // for the small map.
        if (const auto lens = camera->get<engine::Camera>()) lens->setEnabled(false);
        camera->setLocalPosition(kSmallBeltCamera);
    }
    // Entry 5 is level 6, since the list starts at 0. The size test lets a map with fewer nodes
    // pass.
    for (std::size_t i = kFirstHiddenNode; i <= kLastHiddenNode && i < levelBtns.size(); ++i) setActive(levelBtns[i], false);
    if (masterImage) {
        masterImage->object().setActive(true);
        masterImage->sprite = kBossAvatar + std::to_string(MapProgressManager::Episode);
    }
}

void BridgeMapListener::setUpLargeBelt() {
    setActive(bg2, true);
    const int episode = MapProgressManager::Episode;
    // Episode 8 uses picture 8, while episode 9 falls back to picture 3.
    if (masterImage2)
        masterImage2->sprite = kBossAvatar + std::to_string(episode > kLastEpisodeWithOwnBoss ? kSharedBossPicture : episode);
    // The label hangs two levels down, as child 0 of the node's child 1, so each link is tested
    // before the move.
    if (kBossNode < levelBtns.size() && levelBtns[kBossNode]) {
        const auto badge = levelBtns[kBossNode]->child(1);
        const auto label = badge ? badge->child(0) : engine::Handle<engine::Object>{};
        if (label) label->setLocalPosition(kLargeBeltBossLabel);
        else engine::Log::warning("BridgeMapListener: the boss node has no badge to move");
    }
}

void BridgeMapListener::showBeltOnHeader() const {
    const auto header = HeaderMenuListener::find();
    if (!header || header->belts.empty()) return;
    // After the levels purchase the furthest belt reads 15, past the header's nine belts.
    const int last = static_cast<int>(header->belts.size()) - 1;
    // The furthest belt counts from 1 and the list from 0: belt 4 picks entry 3, and 15 is held at
    // entry 8 of nine. A value of 0 is held at entry 0.
    const int index = std::clamp(GameConstants::getMaximumEpisodePlayed() - 1, 0, last);
    engine::Log::info("BridgeMapListener: header belt " + std::to_string(index));
    if (header->belt) header->belt->sprite = header->belts[static_cast<std::size_t>(index)];
}

// Level n sits on node n - 1, so level 3 takes entry 2. The marker is hidden when no level is
// open, when the node is missing, or when the frontier lies past the belt, such as level 6 on a
// five-level map.
void BridgeMapListener::placeFrontierMarker() {
    if (!currentImage) return;
    const int episode = MapProgressManager::Episode;
    const int cur = currentLevelNumber;
    const bool onMap = (episode <= kSmallBelts && cur <= kSmallBeltLevels) || (episode > kSmallBelts && cur <= kLargeBeltLevels);
    const auto node = cur >= 1 && static_cast<std::size_t>(cur) <= levelBtns.size() ? levelBtns[static_cast<std::size_t>(cur - 1)]
                                                                                     : engine::Handle<engine::Object>{};
    if (!onMap || !node) {
        currentImage->setActive(false);
        return;
    }
    // The parent must be set first, because the sibling index and the local position both refer to
    // it. A zero position puts the marker on the node's own origin, and index 0 puts it ahead of
    // the node's other children.
    currentImage->setParent(node);
    currentImage->setSiblingIndex(0);
    currentImage->setLocalPosition({});
}

// The drawn number is shared: the music controller orders its promotion by it, the path map gets
// the same value, and the icon is taken from the entry it names. An icon list too short for it
// leaves the old icon.
void BridgeMapListener::drawPromotion() {
    const auto music = BackgroundMusicController::instance();
    if (!music) {
        engine::Log::info("BridgeMapListener: no music controller; the promotion node keeps its icon");
        return;
    }
    music->promOrder = engine().random().range(0, kPromotedGames - 1);
    music->PromoOrdering();
    LevelPathMap::randomPromo = music->promOrder;
    const auto entry = static_cast<std::size_t>(music->promOrder);
    if (_cp_Icon && entry < music->gameIcons.size()) _cp_Icon->sprite = music->gameIcons[entry];
}

// ---------------------------------------------------------------- handlers

void BridgeMapListener::OnLevelSelected(int level) {
    // Selecting is only logged, and only when the map asks for confirmation; the actual move to a
    // fight happens in OnLevelReached.
    const auto levels = map.lock();
    if (levels && levels->GetIsConfirmationEnabled()) engine::Log::info("BridgeMapListener: level " + std::to_string(level) + " selected");
}

void BridgeMapListener::OnLevelReached(int level) {
    // Mode and level number are stored before the versus menu is spawned, so they are in place
    // when it starts.
    GameModeManager::mode = GameModeManager::GameMode::MAP;
    GameConstants::MapLevelNo = level;
    if (level <= kLastRecordedFirstLevel && level > GameConstants::initialMaximumLevelPlayed) {
        ++GameConstants::initialMaximumLevelPlayed;
        GameConstants::saveinitialMaximumLevelPlayed(GameConstants::initialMaximumLevelPlayed);
        GameConstants::initialMaximumLevelPlayed = level;
    }
    playClickSound();
    MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
    if (!engine().spawn(kVersusMenuPath)) {
        engine::Log::warning(std::string("BridgeMapListener.OnLevelReached: \"") + kVersusMenuPath + "\" is not there; the map stays");
        return;
    }
    object().root()->destroy();
}

void BridgeMapListener::Back() {
    playBackSound();
    if (!engine().spawn(kEpisodeMenuPath)) {
        engine::Log::warning(std::string("BridgeMapListener.Back: \"") + kEpisodeMenuPath + "\" is not there yet; the map stays");
        return;
    }
    object().root()->destroy();
}

// Chooses the walker's belt texture from the name of the given object. With level 13 reached,
// "Orange" needs 12 and gives texture 5, whereas "Red" needs 16 and fits no rule. The number then
// keeps its earlier value, and that texture is applied again; a null belt has an empty name and
// ends the same way.
void BridgeMapListener::changeBelt(engine::Handle<engine::Object> belt) {
    const int reached = CheckUnlockedLevel();
    const std::string name = belt ? belt->name() : std::string();
    for (const BeltRule& rule : kBeltRules) {
        if (reached >= rule.frontier && name == rule.name) {
            number = rule.texture;
            break;
        }
    }
    if (playerBelt) playerBelt->mainTexture = kBeltTexture + std::to_string(number);
    else engine::Log::warning("BridgeMapListener.changeBelt: the walker has no belt material");
}

// Called by name through the declared operations; it lifts the tap lock set on the first frame.
void BridgeMapListener::RewardNotAvailable() {
    engine::Log::info("Here");
    if (const auto levels = map.lock()) levels->IsClickEnabled = true;
}

void BridgeMapListener::remapHandles(engine::HandleRemap& r) {
    r(TutorialText);
    r(Episodenumber);
    r(currentImage);
    r(bg2);
    r(levelBtns);
    r(masterImage);
    r(masterImage2);
    r(tutorialImage);
    r(tutorialPointer);
    r(backButton);
    r(_cp_Icon);
    r(map);
    r(mapCamera);
}

void BridgeMapListener::declareOperations(engine::Operations<BridgeMapListener>& ops) {
    ops.add("Back", &BridgeMapListener::Back);
    ops.add("changeBelt", &BridgeMapListener::changeBelt);
    ops.add("RewardNotAvailable", &BridgeMapListener::RewardNotAvailable);
}

} // namespace game
