/*
 * Runs the screen before a fight, from choosing the opponents to starting the match. Waking picks
 * the pair for the match mode, has the bridge make the fighters and sets life and difficulty; the
 * first frame places the models and schedules the opponent's appearance. The upgrade panel then
 * spends coins or requests ads, and the fight button, or a count-down in multiplayer mode, fixes
 * the round rules and closes the screen. The steps share the bridge's enemy indices,
 * FightFramework::fightConfig and GameConstants, so the pair has to be chosen before anything
 * reads those indices.
 */
#include "menus/VersusMenuListener.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "fight/FightBridgeScript.hpp"
#include "fight/MenuFighterModel.hpp"
#include "menus/CoinCollectFx.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MainMenuListener.hpp"
#include "menus/VersusUpgrades.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsManager.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/InputField.hpp"
#include "platform/engine/ui/Slider.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"
#include "state/MapProgressManager.hpp"

namespace game {

using fightkit::AiDifficulty;
using fightkit::FightFramework;
using fightkit::MatchMode;

// A multiplier row of the panel: its stored values, its group and icon, its labels and bar.
struct VersusUpgradeRow {
    // Held by reference, so the stored row must outlive this one.
    const VersusUpgrades::PowerRow& stored;
    int group;
    int icon;
    // The labels and the bar are pointers to members, not handles. One constant row can thus serve
    // any instance of the screen through this->*, and the handles it leads to are read at the
    // moment of use.
    engine::Handle<engine::Text> VersusMenuListener::*priceLabel;
    engine::Handle<engine::Text> VersusMenuListener::*levelLabel;
    engine::Handle<engine::Image> VersusMenuListener::*bar;
};

namespace {

using V = VersusMenuListener;

// The first number is the row's place in updateBtns and the second its place in icons. The two
// lists are ordered differently: power is group 0 with icon 2, stamina group 1 with icon 3, and
// health group 2 with icon 1.
const VersusUpgradeRow kPowerRow{VersusUpgrades::power, 0, 2, &V::powerPrice, &V::powerTitle, &V::ownPower};
const VersusUpgradeRow kStaminaRow{VersusUpgrades::stamina, 1, 3, &V::powerPrice2, &V::powerTitle2, &V::ownPower2};
constexpr int kHealthGroup = 2;
constexpr int kHealthIcon = 1;
// Positions of the two buttons under every upgrade group. They are found by child index, so
// reordering the children in the template would swap or disable the wrong object.
constexpr int kCoinButtonChild = 1;
constexpr int kWatchAdButtonChild = 2;

constexpr const char* kComboCardPath = "SubMenus/ComboCard";
constexpr const char* kModeSelectionPath = "Menus/ModeSelectionMenu";
constexpr const char* kProfileMenuPath = "Menus/PlayerProfileMenuDublicate";
constexpr const char* kKnockoutLadderPath = "Menus/SuddenDeathTournament";
constexpr const char* kGlovesPath = "PlayersGloves/";

constexpr int kRerollPrice = 50;
constexpr int kCountFrom = 10;
constexpr float kEnemyShowDelay = 2.f;
constexpr float kFightAfterCount = 3.f;
constexpr float kAutoStartDelay = 2.f;
constexpr float kFightButtonBack = 2.f;
// Divisors that turn life and gauge points into slider values: 450 life points show as 0.09.
constexpr float kLifeScale = 5000.f;
constexpr float kGaugeScale = 2000.f;

// Where the menu models stand on their stands.
const engine::Vec3 kPlayerStand{46.85f, 24.8f, -83.54f};
constexpr float kPlayerScale = 67.f;
constexpr float kPlayerYaw = 113.5f;
const engine::Vec3 kEnemyStand{-55.4f, 32.f, -100.4f};
constexpr float kEnemyScale = 60.f;
constexpr float kEnemyYaw = 250.f;
const engine::Vec3 kGloveStand{-7.88f, 1.5f, -1.68f};
constexpr float kGloveYaw = 130.f;

// Map episodes 1 to 15; the furthest episode counts again from 1 beyond them.
constexpr int kMapEpisodes = 15;
constexpr int kBossEvery = 5;

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// An object without a Button is passed over just like an empty handle, so callers can hand in any
// part of the template.
void setInteractable(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (auto b = o->get<engine::Button>()) b->interactable = on;
}

void setText(const engine::Handle<engine::Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}

void setFill(const engine::Handle<engine::Image>& bar, float amount) {
    if (bar) bar->setFillAmount(amount);
}

void setDifficulty(AiDifficulty level) { FightFramework::fightConfig.aiOptions.selectedDifficultyLevel = level; }

// Returns null, after a warning, for a negative index, one past the end or an empty slot. Callers
// pass -1 when there is no bridge and rely on that. The pointer is borrowed from the config's
// list, so it should not be kept beyond the call that asked for it.
fightkit::FighterDefinition* opponentAt(int index) {
    auto& list = FightFramework::fightConfig.opponents;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[static_cast<std::size_t>(index)]) {
        engine::Log::warning("VersusMenuListener: there is no opponent " + std::to_string(index));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}

void setOpponentLife(int index, int life) {
    if (auto* fighter = opponentAt(index)) fighter->lifePoints = life;
}

// For steps that cannot go on without a bridge. Where a missing bridge can be tolerated, the code
// tests bInstance itself and skips the step instead of throwing.
FightBridgeScript& bridge() {
    auto b = FightBridgeScript::bInstance;
    if (!b) throw std::runtime_error("there is no fight bridge");
    return *b;
}

// ---------------------------------------------------------------- the map tables

// AI difficulty and the coin factors of bands A (levels 1-3), B (4-6), C (7-9), D (10-11).
struct EpisodeRow {
    AiDifficulty difficulty;
    std::array<int, 4> factors;
};

// Episodes 10 to 14 share the rows of 4 to 8, while 9 and 15 have their own. The two zeros in the
// default row are not stored, because SelectFighters skips bands 2 and 3 in episode 1.
EpisodeRow episodeRow(int episode) {
    using enum AiDifficulty;
    switch (episode) {
        case 2: return {Normal, {3, 4, 5, 6}};
        case 3: return {Normal, {7, 8, 9, 10}};
        case 4: case 10: return {Hard, {11, 12, 13, 14}};
        case 5: case 11: return {Hard, {15, 16, 17, 18}};
        case 6: case 12: return {VeryHard, {19, 20, 21, 22}};
        case 7: case 13: return {VeryHard, {23, 24, 25, 26}};
        case 8: case 14: return {Impossible, {27, 28, 29, 60}};
        case 9: return {Impossible, {31, 32, 33, 34}};
        case 15: return {Impossible, {1, 3, 4, 5}};
        default: return {Normal, {1, 2, 0, 0}};  // episode 1
    }
}

// Levels outside 1 to 11 have no band, and SelectFighters then leaves the stored factor as it was.
std::optional<int> bandOf(int level) {
    if (level >= 1 && level <= 3) return 0;
    if (level >= 4 && level <= 6) return 1;
    if (level >= 7 && level <= 9) return 2;
    if (level >= 10 && level <= 11) return 3;
    return std::nullopt;
}

// One row for each fifth map level, matched by the exact level number. Enemy and partner are
// indices into the configured opponents.
struct BossRow {
    int level;
    int enemy;
    int partner;  // -1: column 1 of the opponent pairs' row 9
    AiDifficulty difficulty;
    int factor;
};

constexpr std::array<BossRow, 15> kBossRows{{
    {5, 24, 16, AiDifficulty::Easy, 2},        {10, 25, -1, AiDifficulty::Hard, 6},
    {15, 26, 17, AiDifficulty::VeryHard, 10},  {20, 27, 18, AiDifficulty::VeryHard, 14},
    {25, 28, 19, AiDifficulty::VeryHard, 18},  {30, 29, 17, AiDifficulty::VeryHard, 22},
    {35, 24, 17, AiDifficulty::VeryHard, 26},  {40, 25, 18, AiDifficulty::Impossible, 30},
    {45, 26, 16, AiDifficulty::Impossible, 34}, {50, 27, 16, AiDifficulty::Easy, 2},
    {55, 28, 16, AiDifficulty::Easy, 2},       {60, 29, 18, AiDifficulty::Hard, 6},
    {65, 24, 17, AiDifficulty::VeryHard, 10},  {70, 25, 18, AiDifficulty::VeryHard, 14},
    {75, 26, 18, AiDifficulty::Hard, 6},
}};

// Knockout difficulty follows the map episode, not the mission: in episode 4 every mission is
// Easy, and from episode 7 on every one is Normal.
AiDifficulty knockoutDifficulty() {
    const int episode = MapProgressManager::Episode;
    if (episode <= 2) return AiDifficulty::VeryEasy;
    if (episode <= 6) return AiDifficulty::Easy;
    return AiDifficulty::Normal;
}

} // namespace

// ---------------------------------------------------------------- set-up

void VersusMenuListener::onWake() { setUp(); }

// Builds the whole screen in a fixed order: map level, header, upgrade values, opponent pair,
// fighters, then life and difficulty. The later steps read what the earlier ones wrote into
// GameConstants, the bridge and the fight config, so moving one means checking what it reads.
void VersusMenuListener::setUp() {
    using GC = GameConstants;
    IsVersusMenu = false;
    auto header = HeaderMenuListener::Share;
    if (auto b = FightBridgeScript::bInstance; b && b->HeaderMenu) b->HeaderMenu->setActive(true);
    if (header) header->CheckActivation();

    // Coming from the main menu plays the furthest level. Coming from the levels menu counts the
    // visit instead: a counter that goes from 0 to 1 keeps the chosen level, and from 2 on the
    // furthest level replaces it.
    if (MainMenuListener::Share && MainMenuListener::Share->mainmenu) {
        GC::MapLevelNo = GC::getMaximumLevelPlayed();
    } else if (GC::levelsMenu) {
        GC::counterlevel += 1;
    }
    if (GC::counterlevel > 1) GC::MapLevelNo = GC::getMaximumLevelPlayed();

    GC::RoundCounter = -1;
    share = selfAs<VersusMenuListener>();
    GC::pin = false;
    GC::lose = false;
    GC::whoWin = 1;

    if (header) {
        for (auto& stage : header->stages) setActive(stage, false);
        header->ChooseEnv();
    }
    if (player1Name) player1Name->text = GC::getTempPlayerName();

    if (auto b = FightBridgeScript::bInstance) {
        b->setCameraToInitialPosition();
        FightBridgeScript::state = FightBridgeScript::MenuState::VERSUS_MENU;
    } else {
        engine::Log::error("VersusMenuListener: there is no fight bridge to set the fight up on");
    }
    SetPowerAndHeathValues();
    // Has to run before InstantiateEnmy and lifeAndDifficultyByMode, as both work with the pair
    // chosen here. In knockout mode the bridge's enemyIndex still holds a mission number until
    // this call.
    opponentPairByMode();

    // Clears the fighters of an earlier fight. If InstantiatePlayer fails below, player 1 stays
    // empty and myInfo with it, so no old fighter receives this screen's life points.
    FightFramework::fightConfig.player1Character.reset();
    FightFramework::fightConfig.player2Character.reset();
    // The delay in seconds before the first StartCount call and before ShowPlayers goes on. It
    // must be set before lifeAndDifficultyByMode schedules the count.
    rand = 1.f;
    InstantiatePlayer();
    InstantiateEnmy();

    if (header && header->playerName) {
        // An empty header name is filled from the store, in the input field as well as in the
        // label. When the name is already there, a multiplayer fight hides the re-roll button and
        // queues its start at once.
        if (header->playerName->text.empty()) {
            const std::string name = store().getString("playerName", "");
            if (auto field = header->playerName->object().parent())
                if (auto input = field->get<engine::InputField>()) input->setText(name);
            header->playerName->text = name;
        } else if (FightFramework::matchMode == MatchMode::MultiplayerMode) {
            setActive(refreshBtn, false);
            ShowPlayers2();
        }
    }
    // Remembered so that nextMatchButtonClicked can write the life points again after any health
    // bought on this screen.
    myInfo = FightFramework::fightConfig.player1Character;
    lifeAndDifficultyByMode();
    // Runs after lifeAndDifficultyByMode so that the slider shows the life set for this fight.
    // Without a bridge the index is -1, no opponent is found and both sliders stay as they are.
    if (auto* opponent = opponentAt(FightBridgeScript::bInstance ? FightBridgeScript::bInstance->enemyIndex : -1)) {
        if (enemyHealth) enemyHealth->setValue(static_cast<float>(opponent->lifePoints) / kLifeScale);
        if (enemyGauge) enemyGauge->setValue(static_cast<float>(opponent->maxGaugePoints) / kGaugeScale);
    }
    firstFightState();
    afterDefeatHint();
    GC::pauseAdCount = 0;
    // Outside map mode the fight button waits for both models on their stands.
    if (FightFramework::matchMode != MatchMode::MapMode) setInteractable(fightBtn, false);
}

// Leaves the chosen pair in the bridge's enemyIndex and enemy2Index. Knockout looks it up by
// mission, map mode by level, and multiplayer draws it at random; other modes keep the indices
// they came with.
void VersusMenuListener::opponentPairByMode() {
    using GC = GameConstants;
    auto b = FightBridgeScript::bInstance;
    switch (FightFramework::matchMode) {
        case MatchMode::KnockoutMode: {
            if (!b) return;
            // enemyIndex arrives as a mission number from 1, so mission 4 reads row 3. The lines
            // below replace it with a fighter index, so running this again without resetting the
            // mission would look up a different row.
            const auto pair = GC::knockoutPair(b->enemyIndex - 1);
            if (!pair) return;
            b->enemy2Index = (*pair)[1];
            b->enemyIndex = (*pair)[0];
            return;
        }
        case MatchMode::MapMode:
            // Past the last level the frontier plays a random boss level, whatever its remainder.
            if (GC::MapLevelNo > GC::lastMapLevel) {
                auto& random = engine().random();
                do {
                    // Rounds a random number to a multiple of five. A draw of 73 gives 14.6,
                    // rounds to 15 and becomes level 75; a draw of 2 rounds to 0, which is no
                    // level, and is drawn again. MapLevelNo itself is overwritten, so the life
                    // formula and the level event use the drawn boss level too.
                    GC::MapLevelNo = kBossEvery * engine::math::roundHalfToEven(static_cast<float>(random.range(2, 74)) / kBossEvery);
                } while (GC::MapLevelNo == 0);
                SelectBossFighter();
            } else if (GC::MapLevelNo % kBossEvery != 0) {
                SelectFighters();
            } else {
                SelectBossFighter();
            }
            return;
        case MatchMode::MultiplayerMode:
            if (b) {
                b->enemyIndex = engine().random().range(1, 19);
                b->enemy2Index = engine().random().range(9, 17);
            }
            // The button is hidden because the count-down starts this fight, not a press.
            setActive(fightBtn, false);
            setActive(vsImage, false);
            // The simulated search: its count-down, its re-roll and the opponent's stats veiled.
            setActive(quesMark, true);
            for (auto& spinner : pow_health_Spinner) setActive(spinner, true);
            setActive(refreshBtn, true);
            if (countingText) countingText->object().setActive(true);
            // The header's plus button is locked during the search; backButtonClicked unlocks it
            // again.
            if (auto header = HeaderMenuListener::Share) setInteractable(header->plusBtn, false);
            return;
        default: return;
    }
}

// Chooses the pair, difficulty and coin factor for a map level that is not a boss level. The
// opponent comes from a remainder of the level, the partner from the pair table, and the
// difficulty and factor from the episode's row.
void VersusMenuListener::SelectFighters() {
    using GC = GameConstants;
    int episode = GC::getMaximumEpisodePlayed();
    // Episode 16 becomes 2, 29 becomes 15 and 30 becomes 1.
    if (episode > kMapEpisodes) episode = episode % kMapEpisodes + 1;
    // Written before the range check, because the life formula and knockoutDifficulty read this
    // value as well.
    MapProgressManager::Episode = episode;
    if (episode < 1 || episode > kMapEpisodes) return;

    const int level = GC::MapLevelNo;
    GC::Player1index = level;
    // Folds high levels back into the pair table. Level 46 gives 46 % 43 = 3, and level 71 in
    // episode 15 gives 71 % 20 = 11; levels up to 44 are used directly. The table counts from 0,
    // hence the - 1 at the lookup below.
    if (level >= 45) GC::Player1index = level % (episode == 15 ? 20 : 43);

    auto b = FightBridgeScript::bInstance;
    if (b) {
        // The result runs from 1 to 23: level 24 gives 24 % 23 + 1 = 2. Episode 14 uses the plain
        // remainder by 25 instead, so level 66 gives 16. The very first level would come out as 2
        // and is set to 1.
        b->enemyIndex = level % 23 + 1;
        if (episode == 14) b->enemyIndex = level % 25;
        if (episode == 1 && level == 1) b->enemyIndex = 1;
        // Without a pair the partner index keeps its earlier value.
        if (const auto pair = GC::opponentPair(GC::Player1index - 1)) b->enemy2Index = (*pair)[1];
    }

    const EpisodeRow row = episodeRow(episode);
    AiDifficulty difficulty = row.difficulty;
    if (episode == 1 && level <= 2) difficulty = AiDifficulty::VeryEasy;
    setDifficulty(difficulty);
    if (const auto band = bandOf(level); band && (episode != 1 || *band < 2))
        store().setInt("EndLevelMultiplexer", row.factors[static_cast<std::size_t>(*band)]);
    // Kept apart from MapLevelNo for the level-started analytics and for describe.
    mapModeLevel = level;
}

// Takes the whole set-up from one table row. A level with no row returns before anything is
// written, so pair, difficulty and factor stay as they were. Level 10 is the row with partner -1,
// and its partner is read from OpponentsPairs.
void VersusMenuListener::SelectBossFighter() {
    using GC = GameConstants;
    const int level = GC::MapLevelNo;
    const auto row = std::find_if(kBossRows.begin(), kBossRows.end(), [level](const BossRow& r) { return r.level == level; });
    if (row == kBossRows.end()) return;
    GC::Player1index = level;
    GC::Player2index = level;
    if (auto b = FightBridgeScript::bInstance) {
        b->enemyIndex = row->enemy;
        b->enemy2Index = row->partner >= 0 ? row->partner : GC::OpponentsPairs[9][1];
    }
    setDifficulty(row->difficulty);
    store().setInt("EndLevelMultiplexer", row->factor);
    mapModeLevel = level;
}

// Writes the life points into the opponents' definitions in the fight config, so it has to follow
// the choice of the pair. A missing bridge gives index -1 for both, which setOpponentLife turns
// into a warning.
void VersusMenuListener::lifeAndDifficultyByMode() {
    using GC = GameConstants;
    auto b = FightBridgeScript::bInstance;
    const int enemy = b ? b->enemyIndex : -1;
    const int partner = b ? b->enemy2Index : -1;
    switch (FightFramework::matchMode) {
        case MatchMode::MapMode:
            if (GC::EpisodeNumber == 1 && GC::MapLevelNo >= 1 && GC::MapLevelNo <= 3) {
                setOpponentLife(enemy, 450);
                setOpponentLife(partner, 350);
            } else {
                // Life grows with both episode and level: episode 3 at level 12 gives 600 + 1080 +
                // 100 = 1780. SelectFighters sets the episode, while SelectBossFighter leaves it
                // as it stands.
                const int life = MapProgressManager::Episode * 200 + GC::MapLevelNo * 90 + 100;
                setOpponentLife(enemy, life);
                setOpponentLife(partner, life);
            }
            return;
        case MatchMode::KnockoutMode: {
            // Mission 3 gives 800 life points and mission 7 gives 1200, the same for both
            // opponents.
            const int mission = GC::KOMissionNo;
            // Mission 6 has always been fought at 506.
            const int life = mission == 6 ? mission + 500 : mission * 100 + 500;
            setOpponentLife(enemy, life);
            setOpponentLife(partner, life);
            setDifficulty(knockoutDifficulty());
            return;
        }
        case MatchMode::MultiplayerMode: {
            // The multiplier drives both life and difficulty: 2 gives 700 points at Normal, 3
            // gives 1000 at Hard.
            const int k = engine().random().range(2, 4);
            GC::multiplexerForMP = k;
            setOpponentLife(enemy, k * 300 + 100);
            setDifficulty(k == 2 ? AiDifficulty::Normal : AiDifficulty::Hard);
            GC::randomCounter = static_cast<float>(engine().random().range(1, 3));
            // Counts once a second until StartCount cancels itself by the same name. The string
            // has to match the one in declareOperations.
            callRepeating("StartCount", rand, 1.f);
            return;
        }
        default: return;
    }
}

// FirstPlay drives the first-fight tutorial. At 1 the fight button and the search text move onto
// the tutorial overlay, and the value stays until the fight button sets it to 2. Any other value
// is rewritten here: 2 for the opening level with fighters 1 and 9, otherwise 4.
void VersusMenuListener::firstFightState() {
    using GC = GameConstants;
    if (store().getInt("FirstPlay", 0) == 1) {
        if (tutorialImage) {
            tutorialImage->setEnabled(true);
            auto overlay = tutorialImage->objectHandle();
            if (fightBtn) fightBtn->setParent(overlay);
            if (SearchingforOppTxt) SearchingforOppTxt->setParent(overlay);
        }
        return;
    }
    const bool firstTagFight = MapProgressManager::Episode == 1 && GC::MapLevelNo == 1 && GC::getCurrentPlayer() == 1 &&
                               GC::getCurrentPlayer2() == 9;
    store().setInt("FirstPlay", firstTagFight ? 2 : 4);
}

// Points the player to the upgrades after a lost map fight. isMapLose stays set while the hint
// shows, because addDamage uses it to close the hint. In other modes the flag is dropped at once,
// so an old defeat cannot bring the hint up later.
void VersusMenuListener::afterDefeatHint() {
    if (!GameConstants::isMapLose || FightFramework::matchMode != MatchMode::MapMode) {
        GameConstants::isMapLose = false;
        return;
    }
    if (!tutorialImage) return;
    tutorialImage->setEnabled(true);
    if (auto button = tutorialImage->object().get<engine::Button>()) button->setEnabled(true);
    setActive(losingTutorialPointer, true);
    if (losingText) losingText->object().setActive(true);
    // Moves the panel onto the overlay; CloseLosingTutorial moves it back to the canvas.
    if (playerMeta) playerMeta->setParent(tutorialImage->objectHandle());
}

// Takes the current fighter from the config and writes the stored life and gauge into that
// definition. The fighter is checked before player1Character is assigned, so a bad index ends in
// the log and leaves player 1 as it was. Life is read from the shared fighter slot, the gauge from
// the fighter's own index.
void VersusMenuListener::InstantiatePlayer() {
    try {
        bridge().selectMyPlayer();
        auto& config = FightFramework::fightConfig;
        const int current = GameConstants::getCurrentPlayer();
        if (current < 0 || static_cast<std::size_t>(current) >= config.characters.size() ||
            !config.characters[static_cast<std::size_t>(current)])
            throw std::out_of_range("there is no fighter " + std::to_string(current));
        config.player1Character = config.characters[static_cast<std::size_t>(current)];
        config.player1Character->lifePoints = GameConstants::getHealth(VersusUpgrades::kFighterSlot);
        config.player1Character->maxGaugePoints = GameConstants::getStamina(current);
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in InstantiatePlayer: ") + e.what());
    }
}

void VersusMenuListener::InstantiateEnmy() {
    try {
        auto& b = bridge();
        b.InstantiateEnemy();
        if (player2Name) player2Name->text = b.enemyName;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in InstantiateEnmy: ") + e.what());
    }
    // Outside the try block, so the flag is cleared even when no opponent could be made.
    GameConstants::checkTag = false;
}

// ---------------------------------------------------------------- the models

void VersusMenuListener::onFirstFrame() {
    ChangeText();
    placeModels();
    // Multiplayer mode shows the opponent without the two-second wait. ActiveEnemy is also the
    // step that unlocks the fight button outside map mode, so it has to be scheduled in every
    // mode.
    callLater("ActiveEnemy", FightFramework::matchMode == MatchMode::MultiplayerMode ? 0.f : kEnemyShowDelay);
}

// Finds the models by tag and puts player 1 on its stand at once, while the opponent stays hidden
// until ActiveEnemy. An empty object replaces a missing model, so that the later steps have
// something to move and the fight can still start.
void VersusMenuListener::placeModels() {
    auto player = engine().findWithTag("Player1");
    if (!player) {
        engine::Log::warning("VersusMenuListener: no model of player 1; an empty one stands in");
        player = engine().createObject("Player1");
    }
    Player1 = player;
    player->setParent(BasePlayer);
    // Position, scale and angles are local to the stand, so they are set after the parent.
    player->setLocalPosition(kPlayerStand);
    player->setLocalScale({kPlayerScale, kPlayerScale, kPlayerScale});
    player->setLocalEulerAngles({0.f, kPlayerYaw, 0.f});
    if (auto animator = player->get<engine::Animator>()) {
        animator->setGraph(MenuFighterModel::kControllerPath);
        animator->play("State2");
    }

    auto opponent = engine().findWithTag("Player2");
    if (!opponent) {
        engine::Log::warning("VersusMenuListener: no model of the opponent; an empty one stands in");
        opponent = engine().createObject("Player2");
        // Parented here so that modelsPlaced can count it. It does not carry the Player2 tag, and
        // placeOpponent uses that to tell it from a real model.
        opponent->setParent(BaseEnemy);
        opponent->setLocalPosition(kEnemyStand);
    }
    Player2 = opponent;
    opponent->setActive(false);
}

// Brings the opponent on stage: sound, model, name and the end of the search text. It runs once
// from the first frame and again after a re-roll, when a new model has to take the stand. The
// button is updated after the try block, so a failure in here still leaves it matching what
// modelsPlaced reports.
void VersusMenuListener::ActiveEnemy() {
    try {
        if (auto music = BackgroundMusicController::instance()) music->playSound(music->vs);
        if (store().getInt("FirstPlay", 0) == 1) setActive(tutorialPointer, true);
        placeOpponent();
        setActive(SearchingforOppTxt, false);
        setActive(EnemyBase, true);
        if (auto b = FightBridgeScript::bInstance; b && player2Name) player2Name->text = b->enemyName;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in ActiveEnemy: ") + e.what());
    }
    if (FightFramework::matchMode != MatchMode::MapMode) setInteractable(fightBtn, modelsPlaced());
}

// The opponent model the bridge made last: a set-up step the bridge put off, or a re-roll, makes
// a new one after the first frame.
void VersusMenuListener::placeOpponent() {
    // A tagged model other than the one held is newer and takes its place. The old object is
    // destroyed here just when it lacks the tag.
    if (auto made = engine().findWithTag("Player2"); made && made != Player2) {
        if (Player2 && !Player2->compareTag("Player2")) Player2->destroy();  // the empty stand-in
        Player2 = made;
    }
    if (!Player2) {
        Player2 = engine().createObject("Player2");
        engine::Log::warning("VersusMenuListener.ActiveEnemy: no model of the opponent; an empty one stands in");
    }
    Player2->setActive(true);
    Player2->setParent(BaseEnemy);
    Player2->setLocalPosition(kEnemyStand);
    Player2->setLocalScale({kEnemyScale, kEnemyScale, kEnemyScale});
    Player2->setLocalEulerAngles({0.f, kEnemyYaw, 0.f});
    auto b = FightBridgeScript::bInstance;
    // The definition is needed for its animation type: a model of any other type is placed but not
    // animated here.
    const auto* opponent = b ? opponentAt(b->enemyIndex) : nullptr;
    if (opponent && opponent->animationType == fightkit::FighterAnimationType::Animator)
        MenuFighterModel::animate(*Player2, *opponent, "Stat", false);
}

// Existing is not enough: both models must also have a parent. nextMatchButtonClicked detaches
// them, so this turns false once the fight has been started.
bool VersusMenuListener::modelsPlaced() const {
    return Player1 && Player2 && Player1->parent() && Player2->parent();
}

// Destroys the models by handle, because nextMatchButtonClicked may have taken them out of this
// hierarchy, where destroying the root no longer reaches them. Each handle is tested, as
// backButtonClicked may have destroyed them already.
void VersusMenuListener::onDestroyed() {
    AdController::TryHideBannerAd(AdController::BannerAdTypes::BANNER);
    if (Player1) Player1->destroy();
    if (Player2) Player2->destroy();
}

// ---------------------------------------------------------------- the upgrade panel

void VersusMenuListener::showRow(const VersusUpgradeRow& row, bool withBar) {
    const float p = VersusUpgrades::multiplier(row.stored);
    setText(this->*row.levelLabel, VersusUpgrades::level(p, DAMAGE_CONSTANT));
    setText(this->*row.priceLabel, VersusUpgrades::price(p, DAMAGE_CONSTANT));
    if (withBar) setFill(this->*row.bar, p * 0.5f);
}

// Redraws the whole upgrade panel from stored values. It is safe to repeat and is used after
// set-up, search and reward alike, since it stores nothing. The order matters, because later steps
// overwrite labels that earlier ones wrote.
void VersusMenuListener::SetPowerAndHeathValues() {
    showRow(kPowerRow, true);
    const float ownHealthLevel = GameConstants::GetHealthMultiplyer(VersusUpgrades::kFighterSlot);
    setText(healthPrice, VersusUpgrades::healthPrice(ownHealthLevel));
    setText(healthTitle, static_cast<int>(ownHealthLevel));
    setFill(ownhealth, ownHealthLevel / VersusUpgrades::kHealthBarLevels);
    showRow(kStaminaRow, true);
    // This second health reading replaces the price and title written above, so of the first one
    // just the ownhealth bar remains visible.
    const float h = VersusUpgrades::healthLevel();
    setText(healthPrice, VersusUpgrades::healthPrice(h));
    setText(healthTitle, static_cast<int>(h));
    setFill(ownhealth2, h / VersusUpgrades::kHealthBarLevels);
    // Replaces the computed numbers with stored ones for upgrades in counter mode. It has to come
    // before the opponent's figures, which are read from these labels.
    UpgradePlayerTrack();

    // Reads a number back from a label. std::stoi throws on text that is not a number or does not
    // fit, and both count as 0, as does a missing label.
    const auto shown = [](const engine::Handle<engine::Text>& label) {
        try {
            return label ? std::stoi(label->text) : 0;
        } catch (const std::exception&) {
            return 0;
        }
    };
    // The opponent's figures are made up from the player's own: power level 7 shows as 8, stamina
    // 7 as 6, and health is shown unchanged. Stamina does not fall below 1.
    setText(opPowerCounter, shown(powerTitle) + 1);
    setText(opPowerCounter2, shown(powerTitle) + 1);
    setText(opHealtCounter, shown(healthTitle));
    setText(opStamina, std::max(shown(powerTitle2) - 1, 1));
}

// In counter mode an upgrade's price and level come from their own stored values instead of the
// multiplier. Rows outside that mode keep what showRow wrote. It ends by checking whether those
// prices can still be paid.
void VersusMenuListener::UpgradePlayerTrack() {
    for (const VersusUpgradeRow* row : {&kPowerRow, &kStaminaRow}) {
        if (!VersusUpgrades::inCounterMode(row->stored, DAMAGE_CONSTANT)) continue;
        setText(this->*row->priceLabel, row->stored.price());
        setText(this->*row->levelLabel, row->stored.counter());
    }
    if (VersusUpgrades::healthInCounterMode()) {
        setText(healthPrice, GameConstants::getHealthPrice());
        setText(healthTitle, GameConstants::getHealthCounter());
    }
    UpgradePlayerText();
}

// Covers upgrades in counter mode; ChangeText does the same check for prices that come from the
// multiplier or the health level.
void VersusMenuListener::UpgradePlayerText() {
    const int coins = GameConstants::getCoins();
    for (const VersusUpgradeRow* row : {&kPowerRow, &kStaminaRow})
        if (VersusUpgrades::inCounterMode(row->stored, DAMAGE_CONSTANT) && row->stored.price() > coins) swapToWatchAd(row->group);
    if (VersusUpgrades::healthInCounterMode() && GameConstants::getHealthPrice() > coins) swapToWatchAd(kHealthGroup);
}

void VersusMenuListener::ChangeText() {
    const int coins = GameConstants::getCoins();
    if (VersusUpgrades::healthPrice(VersusUpgrades::healthLevel()) > coins) swapToWatchAd(kHealthGroup);
    for (const VersusUpgradeRow* row : {&kPowerRow, &kStaminaRow}) {
        const float p = VersusUpgrades::multiplier(row->stored);
        const float steps = p / DAMAGE_CONSTANT;
        // The price is 30 times the rounded step count less 540: 20 steps cost 60 coins, so a
        // player with 59 gets the ad button. The test on the rounded-down count leaves rows below
        // 18 steps alone, where the price would be negative, and a multiplier of 2 or more is not
        // handled here.
        if (coins < 30 * engine::math::roundHalfToEven(steps) - 540 && p < 2.f && 30 * static_cast<int>(std::floor(steps)) - 540 >= 0)
            swapToWatchAd(row->group);
    }
}

// Hides the coin button and shows the ad button in its place. The change goes one way: nothing in
// this class brings the coin button back, even when coins are added later. A group missing from
// the template is passed over.
void VersusMenuListener::swapToWatchAd(int group) {
    if (group < 0 || static_cast<std::size_t>(group) >= updateBtns.size() || !updateBtns[static_cast<std::size_t>(group)]) return;
    const auto& buttons = updateBtns[static_cast<std::size_t>(group)];
    setActive(buttons->child(kCoinButtonChild), false);
    setActive(buttons->child(kWatchAdButtonChild), true);
}

void VersusMenuListener::playClick() const {
    if (FightFramework::matchMode == MatchMode::MultiplayerMode) return;
    if (auto music = BackgroundMusicController::instance()) music->playSound(music->buttonClickSound);
}

// One bought multiplier level: the multiplier first, then the coins, which save both.
bool VersusMenuListener::buyPower(const VersusUpgradeRow& row, bool withBar) {
    const float p = GameConstants::GetPower_P(row.stored.slot);
    const int price = VersusUpgrades::price(p, DAMAGE_CONSTANT);
    // Refused before anything is written, since subtracting a negative price would add coins.
    if (price <= 0) {
        engine::Log::error("VersusMenuListener.addDamage: a price of " + std::to_string(price) + " is never charged");
        return false;
    }
    GameConstants::SetPower_P(row.stored.slot, p + DAMAGE_CONSTANT);
    GameConstants::updateCoins(GameConstants::getCoins() - price);
    store().flush();
    showRow(row, withBar);
    HeaderMenuListener::refreshCoins();
    return true;
}

// Buys one level of power for 1 or stamina for 2. The path depends on how far the row has come:
// stored counter and price in counter mode, the multiplier while its bar is below 0.95, and a
// second multiplier after that. A press that cannot be paid refreshes the buttons or swaps in the
// ad button instead.
void VersusMenuListener::addDamage(int n) {
    if (FightFramework::matchMode == MatchMode::MultiplayerMode) {
        UpgradePlayerInteractcableFalse();
        return;
    }
    if (n != 1 && n != 2) {
        engine::Log::warning("VersusMenuListener.addDamage: no upgrade " + std::to_string(n));
        return;
    }
    playClick();
    const VersusUpgradeRow& row = n == 1 ? kPowerRow : kStaminaRow;
    const int coins = GameConstants::getCoins();
    const float p = VersusUpgrades::multiplier(row.stored);
    const float steps = p / DAMAGE_CONSTANT;
    if (VersusUpgrades::inCounterMode(row.stored, DAMAGE_CONSTANT)) {
        // The price is read once, before setPrice raises it, so the player pays the amount that
        // was on the label.
        const int price = row.stored.price();
        if (price > 0 && coins >= price) {
            row.stored.setCounter(row.stored.counter() + 1);
            row.stored.setPrice(price + VersusUpgrades::kCounterPriceStep);
            GameConstants::updateCoins(coins - price);
            HeaderMenuListener::refreshCoins();
            UpgradePlayerTrack();
            showIcon(row.icon);
        } else {
            UpgradePlayerText();
        }
    } else if (p * 0.5f < 0.95f) {
        const bool affordable = coins >= 30 * engine::math::roundHalfToEven(steps) - 540 && p < 2.f &&
                                30 * static_cast<int>(std::floor(steps)) - 540 >= 0;
        if (affordable && buyPower(row, true)) {
            showIcon(row.icon);
        } else {
            ChangeText();
        }
    } else if (GameConstants::GetPower_P2(row.stored.slot) < 2.9f) {
        const float p2 = GameConstants::GetPower_P2(row.stored.slot);
        if (coins >= 30 * engine::math::roundHalfToEven(p2 / DAMAGE_CONSTANT) - 540 && buyPower(row, false)) {
            showIcon(row.icon);
        } else {
            swapToWatchAd(row.group);
        }
    }
    // Reached after a refused purchase too, so any press on an upgrade outside multiplayer mode
    // ends the defeat hint.
    if (GameConstants::isMapLose) CloseLosingTutorial();
}

// Follows addDamage, with health counted in whole levels. Counter mode raises the counter and its
// price; otherwise the level goes up by one, and below a full bar the stored health points grow
// with it.
void VersusMenuListener::addHealth() {
    playClick();
    if (FightFramework::matchMode == MatchMode::MultiplayerMode) {
        UpgradePlayerInteractcableFalse();
        return;
    }
    const int coins = GameConstants::getCoins();
    if (VersusUpgrades::healthInCounterMode()) {
        const int price = GameConstants::getHealthPrice();
        if (price <= 0 || coins < price) {
            UpgradePlayerText();
            return;
        }
        GameConstants::setHealthCounter(GameConstants::getHealthCounter() + 1);
        GameConstants::setHealthPrice(price + VersusUpgrades::kCounterPriceStep);
        GameConstants::updateCoins(coins - price);
        HeaderMenuListener::refreshCoins();
        UpgradePlayerTrack();
        showIcon(kHealthIcon);
        return;
    }
    const float h = VersusUpgrades::healthLevel();
    const int price = VersusUpgrades::healthPrice(h);
    // Once the bar is full, a purchase still raises the level and the price, but the stored health
    // points and the bar no longer change.
    const bool barFull = h >= VersusUpgrades::kHealthBarLevels;
    if (price > coins) {
        swapToWatchAd(kHealthGroup);
        if (!barFull) ChangeText();
        return;
    }
    if (!barFull) {
        const int slot = VersusUpgrades::kFighterSlot;
        GameConstants::setHealth(slot, GameConstants::getHealth(slot) + VersusUpgrades::kHealthPerLevel);
    }
    GameConstants::SetHealthMultiplyer(VersusUpgrades::kTeamSlot, h + 1.f);
    GameConstants::updateCoins(coins - price);
    store().flush();
    // The labels are written from h + 1 directly, which matches the level stored just above
    // without redrawing the panel.
    setText(healthPrice, VersusUpgrades::healthPrice(h + 1.f));
    setText(healthTitle, static_cast<int>(h + 1.f));
    HeaderMenuListener::refreshCoins();
    if (!barFull) setFill(ownhealth2, (h + 1.f) / VersusUpgrades::kHealthBarLevels);
    showIcon(kHealthIcon);
}

// Locks both ways out of the screen while the ad is requested. They come back after a fixed two
// seconds, whatever became of the ad. The reward is a plain function pointer, so it cannot carry a
// reference to this screen, which may be closed by the time it runs.
void VersusMenuListener::watchAd(void (*reward)()) {
    if (FightFramework::matchMode == MatchMode::MultiplayerMode) {
        UpgradePlayerInteractcableFalse();
        return;
    }
    setInteractable(backbtn, false);
    setInteractable(fightBtn, false);
    playClick();
    PluginCallBacksManager::RequestReward(reward);
    callLater("FightbtnActivation", kFightButtonBack);
}

void VersusMenuListener::Power() { watchAd(&PluginCallBacksManager::PowerVersus); }
void VersusMenuListener::Stamina() { watchAd(&PluginCallBacksManager::StaminaVersus); }
void VersusMenuListener::Health() { watchAd(&PluginCallBacksManager::HealthVersus); }

// Redraws the panel from the stored values and shows the icon. Health has a second pair of labels
// that SetPowerAndHeathValues does not write, so they are filled here, from the counter or from
// the level depending on the mode.
void VersusMenuListener::ShowRewardedUpgrade(int icon) {
    SetPowerAndHeathValues();
    if (icon == kHealthIcon) {
        const float h = VersusUpgrades::healthLevel();
        const bool counter = VersusUpgrades::healthInCounterMode();
        setText(healthPrice2, counter ? GameConstants::getHealthPrice() : VersusUpgrades::healthPrice(h));
        setText(healthTitle2, counter ? GameConstants::getHealthCounter() : static_cast<int>(h));
    }
    showIcon(icon);
}

// Upgrades are closed in multiplayer mode, and the first press on one locks both buttons of every
// group.
void VersusMenuListener::UpgradePlayerInteractcableFalse() {
    for (const auto& group : updateBtns) {
        if (!group) continue;
        setInteractable(group->child(kCoinButtonChild), false);
        setInteractable(group->child(kWatchAdButtonChild), false);
    }
}

void VersusMenuListener::showIcon(int n) {
    if (n >= 0 && static_cast<std::size_t>(n) < icons.size()) setActive(icons[static_cast<std::size_t>(n)], true);
    StopAnimation(n);
}

// Starts a one-second timer that hides the icon again; showIcon calls it on every use. The cast in
// the routine is guarded by n >= 0, because a negative index would turn into a huge one.
void VersusMenuListener::StopAnimation(int n) { startRoutine(hideIconLater(n), "StopAnimation"); }

// n is taken by value, so the coroutine keeps its own copy while it waits. The icon list is looked
// at after the wait, not before.
engine::Routine VersusMenuListener::hideIconLater(int n) {
    co_await engine::seconds(1.0);
    if (n >= 0 && static_cast<std::size_t>(n) < icons.size()) setActive(icons[static_cast<std::size_t>(n)], false);
}

void VersusMenuListener::FightbtnActivation() {
    setInteractable(backbtn, true);
    // Outside map mode the fight button stays locked until both models stand.
    setInteractable(fightBtn, FightFramework::matchMode == MatchMode::MapMode || modelsPlaced());
}

// Undoes afterDefeatHint: the panel returns to the canvas and the overlay and pointers are
// switched off. Clearing isMapLose keeps addDamage from calling this again.
void VersusMenuListener::CloseLosingTutorial() {
    if (playerMeta && canvas) playerMeta->setParent(canvas);
    if (tutorialImage) {
        if (auto button = tutorialImage->object().get<engine::Button>()) button->setEnabled(false);
        tutorialImage->setEnabled(false);
    }
    setActive(losingTutorialPointer, false);
    if (losingArrow) losingArrow->object().setActive(false);
    if (losingText) losingText->object().setActive(false);
    GameConstants::isMapLose = false;
}

// ---------------------------------------------------------------- the fight button

void VersusMenuListener::nextMatchButtonClicked() {
    try {
        const MatchMode mode = FightFramework::matchMode;
        // Tested before anything is stored, so a press that comes too early changes nothing and
        // can be repeated.
        if (mode != MatchMode::MapMode && !modelsPlaced()) {
            engine::Log::info("VersusMenuListener.nextMatchButtonClicked: the opponent is not on its stand yet");
            return;
        }
        // FirstPlay is read before the line below overwrites it, so the tutorial press is reported
        // while the value is still 1.
        if (store().getInt("FirstPlay", 0) == 1)
            if (auto analytics = AnalyticsManager::Instance()) analytics->Menu_Button_Clicked("Fight_Btn", "6_Btn_Clicked");
        store().setInt("FirstPlay", 2);
        if (auto music = BackgroundMusicController::instance()) music->playSound(music->buttonClickSound);
        store().setInt("AppOpenCheck_", 1);
        store().flush();
        if (GameConstants::isfirstTime)
            if (auto header = HeaderMenuListener::Share) setInteractable(header->plusBtn, true);
        GameConstants::isfirstTime = false;

        if (modelsPlaced()) {
            Player1->setParent({});
            Player2->setParent({});
        }
        // Looked up once, because two steps depend on it: either the combo-card screen opens here,
        // or the fight has to be started directly further down.
        const bool comboCards = engine().hasTemplate(kComboCardPath);
        if (comboCards) engine().spawn(kComboCardPath);

        if (mode == MatchMode::MapMode) {
            if (auto analytics = AnalyticsManager::Instance()) {
                analytics->liveOps_Level_Event(AnalyticsManager::liveOps_Level_State::Started, GameConstants::MapLevelNo);
                analytics->LevelsAnalytics(mapModeLevel, AnalyticsManager::LevelStates::LEVEL_STARTED);
            }
        }
        // The round rules and life points must be in the config before startFightWithoutComboCards
        // hands over to the bridge.
        knockoutMissionRules();
        // Health bought on this screen fights in this fight, not only in the next one.
        if (myInfo) myInfo->lifePoints = GameConstants::getHealth(VersusUpgrades::kFighterSlot);
        if (!comboCards) startFightWithoutComboCards();
        object().root()->destroy();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in nextMatchButtonClicked: ") + e.what());
    }
}

// Every fight gets its round clock here: missions 4 and 7 their own, every other fight the
// configured one, so a mission's clock never carries into the next fight.
void VersusMenuListener::knockoutMissionRules() {
    using GC = GameConstants;
    // A reference into the shared config, so every write here changes the next fight.
    auto& round = FightFramework::fightConfig.roundOptions;
    round.hasTimer = FightFramework::configuredRoundOptions.hasTimer;
    round.timer = FightFramework::configuredRoundOptions.timer;
    if (FightFramework::matchMode != MatchMode::KnockoutMode) return;
    // Sets how many the mission requires and starts its count at 0: two for mission 1, three for
    // mission 2, five for mission 8.
    const auto quota = [](int required) {
        GC::reqNo = required;
        GC::usedNo = 0;
    };
    // The time goes into the round options and into KOcurrentTime alike, so both start from the
    // same number.
    const auto clock = [&round](float seconds) {
        round.hasTimer = true;
        round.timer = seconds;
        GC::KOcurrentTime = seconds;
    };
    switch (GC::KOMissionNo) {
        case 1: quota(2); break;
        case 2: quota(3); break;
        case 4: clock(110.f); break;
        case 7: clock(100.f); break;
        case 8: quota(5); break;
        // Missions 3, 5 and 6 add no rule and run on the configured clock.
        default: break;
    }
}

// What the combo-card screen does when closed without cards, then the fight start its pre-fight
// scene would make.
void VersusMenuListener::startFightWithoutComboCards() {
    using GC = GameConstants;
    engine::Log::info(std::string("VersusMenuListener: no \"") + kComboCardPath + "\"; the fight starts without combo cards");
    store().setInt("ActiveAd", 1);
    GC::isfirstAd = false;
    const MatchMode mode = FightFramework::matchMode;
    // Combo state is reset for modes other than map and multiplayer, with the same values the
    // knockout ladder sets on a rung press.
    if (mode != MatchMode::MapMode && mode != MatchMode::MultiplayerMode) {
        GC::comboGet = true;
        GC::CardIndex = 0;
    }
    auto& b = bridge();
    // The enemy is selected before the fight menu is called. A missing bridge throws above and is
    // caught in nextMatchButtonClicked, which then keeps the screen open.
    b.selectEnemy();
    b.fightMenuCalled();
}

// ---------------------------------------------------------------- the back button

void VersusMenuListener::leaveTo(const char* operation, const char* templatePath, void (*open)()) {
    if (templatePath && !engine().hasTemplate(templatePath)) {
        engine::Log::warning(std::string("VersusMenuListener.backButtonClicked: \"") + templatePath + "\" for " + operation +
                             " is not there; back to the main menu");
        bridge().MainMenu();
        return;
    }
    open();
}

// Leaves for the screen the match mode came from, then removes the fighters and this screen. A
// failure to open the target is logged, and the clean-up below still runs.
void VersusMenuListener::backButtonClicked() {
    if (auto music = BackgroundMusicController::instance()) music->playSound(music->backButtonSound);
    if (auto header = HeaderMenuListener::Share)
        for (auto& stage : header->stages) setActive(stage, false);
    try {
        switch (FightFramework::matchMode) {
            case MatchMode::VersusMode: bridge().mainMenuCalled(); break;
            case MatchMode::KnockoutMode:
                leaveTo("GoToKnockoutModeScreen", kKnockoutLadderPath, [] { bridge().GoToKnockoutModeScreen(); });
                break;
            case MatchMode::MapMode:
                if (GameConstants::levelsMenu) leaveTo("GoToEpisodeMenu", kProfileMenuPath, [] { bridge().GoToEpisodeMenu(); });
                else bridge().MainMenu();
                // Set whichever of the two screens was opened.
                backFromVersusMenu = true;
                break;
            case MatchMode::MultiplayerMode:
                leaveTo("the mode selection", kModeSelectionPath, [] { engine::Engine::current().spawn(kModeSelectionPath); });
                if (auto header = HeaderMenuListener::Share) setInteractable(header->plusBtn, true);
                break;
            // An unlisted mode just closes the screen and returns, so the sweep over the tagged
            // models is skipped.
            default: object().root()->destroy(); return;
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in backButtonClicked: ") + e.what());
    }
    // Sweeps by tag rather than by handle, since models can stand outside this hierarchy and
    // several may share a tag.
    for (const char* tag : {"Player1", "Player2", "Player3", "Player4"})
        for (auto& tagged : engine().findAllWithTag(tag)) tagged->destroy();
    object().root()->destroy();
}

// ---------------------------------------------------------------- the simulated online fight

void VersusMenuListener::StartCount() {
    setText(countingText, counting);
    if (counting > 0) {
        --counting;
        return;
    }
    setActive(vsImage, true);
    if (countingText) countingText->object().setActive(false);
    cancelCalls("StartCount");
    callLater("nextMatchButtonClicked", kFightAfterCount);
}

// Ends the search without a count: the veil is lifted and the fight starts after two seconds.
// ShowPlayers is the counterpart that restarts the count after a re-roll.
void VersusMenuListener::ShowPlayers2() {
    setActive(quesMark, false);
    SetPowerAndHeathValues();
    for (auto& spinner : pow_health_Spinner) setActive(spinner, false);
    callLater("nextMatchButtonClicked", kAutoStartDelay);
}

// Buys one new opponent for 50 coins. It is refused after a first re-roll, with too few coins, or
// once the count has reached 0 and the fight is about to start; each refusal also locks the
// button.
void VersusMenuListener::RefreshPlayer() {
    using GC = GameConstants;
    if (rerolled_ || GC::getCoins() < kRerollPrice || counting <= 0) {
        setInteractable(refreshBtn, false);
        return;
    }
    rerolled_ = true;
    auto header = HeaderMenuListener::find();
    // The coin effect is decoration: when any of its parts is missing, the re-roll goes on without
    // it.
    if (auto fx = CoinCollectFx::share; fx && header && header->CoinsImage && refreshBtn) {
        fx->origin = header->CoinsImage->objectHandle();
        fx->destination = refreshBtn->child(3);
        fx->ButtonPressed();
    }
    // Cancels every pending call, including a queued fight start, so the old count cannot begin
    // the match while the opponent is being replaced. ShowPlayers sets up a new count.
    cancelCalls();
    counting = kCountFrom;
    setText(countingText, counting);

    // The old models go before InstantiateEnmy makes the next one further down.
    if (Player3) Player3->destroy();
    auto& b = bridge();
    if (b.enemyPrefab) b.enemyPrefab->destroy();
    setActive(quesMark, true);
    setInteractable(refreshBtn, false);
    if (refreshBtn) setActive(refreshBtn->child(2), false);

    // Drawn from a higher range than the first opponent's: a 5 gives VeryHard with 1600 and 1900
    // life points, and 6 or more gives Impossible.
    const int k = engine().random().range(3, 8);
    GC::multiplexerForMP = k;
    setDifficulty(k < 6 ? AiDifficulty::VeryHard : AiDifficulty::Impossible);
    b.enemyIndex = engine().random().range(1, 8);
    b.enemy2Index = engine().random().range(9, 17);
    // Life is written after both indices are drawn, as it goes to the definitions they point to.
    setOpponentLife(b.enemyIndex, k * 300 + 100);
    setOpponentLife(b.enemy2Index, k * 300 + 400);

    GC::updateCoins(GC::getCoins() - kRerollPrice);
    if (engine().findWithTag("Header")) HeaderMenuListener::refreshCoins();
    InstantiateEnmy();
    // Stops any earlier ShowPlayers, so that one count runs at a time. Icon timers started by
    // showIcon end here as well.
    stopAllRoutines();
    startRoutine(ShowPlayers(), "ShowPlayers");
}

// Waits before revealing the new opponent, then starts the count half a second later. Calls are
// cancelled again after the wait, so nothing scheduled in the meantime runs beside the new count.
engine::Routine VersusMenuListener::ShowPlayers() {
    co_await engine::seconds(rand);
    cancelCalls();
    callRepeating("StartCount", 0.5f, 1.f);
    setActive(quesMark, false);
    SetPowerAndHeathValues();
    for (auto& spinner : pow_health_Spinner) setActive(spinner, false);
    // The new opponent takes the stand of the one it replaced.
    ActiveEnemy();
}

// ---------------------------------------------------------------- controls of the template

void VersusMenuListener::changeEnemyIndexUp() { browseOpponent("changeEnemyIndexUp", &FightBridgeScript::enemyChangeIndexUp); }
void VersusMenuListener::changeEnemyIndexDown() { browseOpponent("changeEnemyIndexDown", &FightBridgeScript::enemyChangeIndexDown); }

// Shared body of the two browse buttons. The step is a pointer to a bridge method, and the name is
// read after it has run, so the label shows the new opponent. The model on the stand is not
// replaced here.
void VersusMenuListener::browseOpponent(const char* operation, void (FightBridgeScript::*step)()) {
    try {
        auto& b = bridge();
        (b.*step)();
        if (player2Name) player2Name->text = b.enemyName;
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in ") + operation + ": " + e.what());
    }
}

void VersusMenuListener::VersusSound() {
    if (FightFramework::matchMode == MatchMode::MultiplayerMode) return;
    if (auto music = BackgroundMusicController::instance()) music->playSound(music->vs);
}

void VersusMenuListener::DisableLoadingImgs() {
    for (auto& img : loadingimgs) setActive(img, false);
}

// Removes one object for each tag, unlike the sweep in backButtonClicked, which takes all of them.
void VersusMenuListener::PrefabDestroy() {
    for (const char* tag : {"Player3", "Player4"})
        if (auto tagged = engine().findWithTag(tag)) tagged->destroy();
}

// Loads the model for the second fighter by number and stores it as Player2. Its tag is Player3,
// so placeOpponent destroys it as soon as a model tagged Player2 exists.
void VersusMenuListener::InstantiatePlayer1() {
    try {
        const std::string path = kGlovesPath + std::to_string(GameConstants::getCurrentPlayer2());
        auto glove = engine().spawn(path);
        if (!glove) throw std::runtime_error("no model \"" + path + "\"");
        glove->setTag("Player3");
        // A scale of zero keeps the model invisible until something scales it up.
        glove->setLocalScale({0.f, 0.f, 0.f});
        auto animator = glove->get<engine::Animator>();
        // Adds an animator when the model has none, so the graph below has something to run on.
        if (!animator) animator = glove->add<engine::Animator>();
        animator->setGraph("Players/Karatte");
        glove->setLocalEulerAngles({0.f, kGloveYaw, 0.f});
        glove->setLocalPosition(kGloveStand);
        Player2 = glove;
        // Refreshes life and gauge from the store, as InstantiatePlayer does, if a player fighter
        // has been set.
        if (auto& mine = FightFramework::fightConfig.player1Character) {
            mine->lifePoints = GameConstants::getHealth(VersusUpgrades::kFighterSlot);
            mine->maxGaugePoints = GameConstants::getStamina(GameConstants::getCurrentPlayer());
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in InstantiatePlayer1: ") + e.what());
    }
}

// ---------------------------------------------------------------- engine plumbing

void VersusMenuListener::remapHandles(engine::HandleRemap& r) {
    // The base class remaps its own handles first. A handle or list of handles added to this class
    // needs its own line here; the pointers to members in the upgrade rows do not.
    ComponentOf<VersusMenuListener>::remapHandles(r);
    r(player1Name);
    r(EnemyBase);
    r(SearchingforOppTxt);
    r(backbtn);
    r(loadingimgs);
    r(player2Name);
    r(powerPrice);
    r(powerPrice2);
    r(opPowerCounter);
    r(opStamina);
    r(powerTitle);
    r(powerTitle2);
    r(opPowerCounter2);
    r(ownPower);
    r(ownPower2);
    r(healthPrice);
    r(healthPrice2);
    r(opHealtCounter);
    r(healthTitle);
    r(healthTitle2);
    r(opHealtCounter2);
    r(ownhealth);
    r(ownhealth2);
    r(BasePlayer);
    r(BaseEnemy);
    r(playerMeta);
    r(canvas);
    r(losingText);
    r(enemyHealth);
    r(ownGauge);
    r(enemyGauge);
    r(tutorialImage);
    r(arrowImage);
    r(losingArrow);
    r(tutorialPointer);
    r(losingTutorialPointer);
    r(fightBtn);
    r(quesMark);
    r(refreshBtn);
    r(vsImage);
    r(pow_health_Spinner);
    r(icons);
    r(updateBtns);
    r(countingText);
    r(Player1);
    r(Player2);
    r(Player3);
}

std::string VersusMenuListener::describe() const {
    return "map level " + std::to_string(mapModeLevel) + " count " + std::to_string(counting);
}

// The names are used as strings elsewhere in this class: callLater, callRepeating and cancelCalls
// refer to ActiveEnemy, StartCount, FightbtnActivation and nextMatchButtonClicked. Renaming one
// here means changing those calls too, and the compiler does not notice a mismatch.
void VersusMenuListener::declareOperations(engine::Operations<VersusMenuListener>& ops) {
    ops.add("SelectFighters", &V::SelectFighters);
    ops.add("SelectBossFighter", &V::SelectBossFighter);
    ops.add("InstantiatePlayer", &V::InstantiatePlayer);
    ops.add("InstantiateEnmy", &V::InstantiateEnmy);
    ops.add("ActiveEnemy", &V::ActiveEnemy);
    ops.add("SetPowerAndHeathValues", &V::SetPowerAndHeathValues);
    ops.add("ChangeText", &V::ChangeText);
    ops.add("UpgradePlayerTrack", &V::UpgradePlayerTrack);
    ops.add("UpgradePlayerText", &V::UpgradePlayerText);
    ops.add("addDamage", &V::addDamage);
    ops.add("addHealth", &V::addHealth);
    ops.add("Power", &V::Power);
    ops.add("Stamina", &V::Stamina);
    ops.add("Health", &V::Health);
    ops.add("UpgradePlayerInteractcableFalse", &V::UpgradePlayerInteractcableFalse);
    ops.add("StopAnimation", &V::StopAnimation);
    ops.add("FightbtnActivation", &V::FightbtnActivation);
    ops.add("CloseLosingTutorial", &V::CloseLosingTutorial);
    ops.add("nextMatchButtonClicked", &V::nextMatchButtonClicked);
    ops.add("backButtonClicked", &V::backButtonClicked);
    ops.add("StartCount", &V::StartCount);
    ops.add("RefreshPlayer", &V::RefreshPlayer);
    ops.add("ShowPlayers", &V::ShowPlayers);
    ops.add("ShowPlayers2", &V::ShowPlayers2);
    ops.add("changeEnemyIndexUp", &V::changeEnemyIndexUp);
    ops.add("changeEnemyIndexDown", &V::changeEnemyIndexDown);
    ops.add("VersusSound", &V::VersusSound);
    ops.add("DisableLoadingImgs", &V::DisableLoadingImgs);
    ops.add("PrefabDestroy", &V::PrefabDestroy);
    ops.add("InstantiatePlayer1", &V::InstantiatePlayer1);
}

} // namespace game
