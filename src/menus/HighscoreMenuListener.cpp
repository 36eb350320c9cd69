/*
 * Invents a ranking around the player's stored rank and plays the player's rise through it.
 * onFirstFrame sets the belt bar, has tablemenu build the rows, then calls claim, which starts
 * setRank; that routine hands over to setOnRank, and finishArrival closes the sequence by saving
 * rank, crowns and progress. tablemenu must run before those routines, because they read and move
 * playerCol, which it creates. Labels double as state: the player's rank and the bar's percentage
 * are read back with asInt for the next step. Normal and tripled boards share this path and branch
 * on isTripled.
 */
#include "menus/HighscoreMenuListener.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "fight/BattleGUI.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/FightBridgeScript.hpp"
#include "menus/DefaultVersusModeAfterBattleScreen.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/UnlockBeltMenuListener.hpp"
#include "monetisation/AdController.hpp"
#include "monetisation/AnalyticsEvents.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Animator.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/MathUtil.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/BackgroundMusicController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;
using Board = HighscoreMenuListener;

// Entries ending in a space keep the epithet a separate word: "Aiko " with "Fist" gives "Aiko
// Fist", while "Kenji" gives "KenjiFist".
const std::array<const char*, 23> Board::kGivenNames{
    "Kenji", "Aiko ", "Ryo", "Mika ", "Taro", "Yuna", "Sora ", "Hana", "Daiki", "Emi ", "Kaito", "Rin",
    "Leo", "Mara ", "Ivo", "Nadia", "Omar ", "Sven", "Tess", "Ugo", "Vera ", "Wes", "Zara"};
const std::array<const char*, 13> Board::kEpithets{"Storm", "Fist", "Blade", "Iron", "Swift", "Tiger", "Crane",
                                                   "Stone", "Wolf", "Flash", "Thunder", "Cobra", "Dragon"};
const std::array<const char*, 19> Board::kNicknames{"Kickz", "Punchy", "Dojo", "Ninjaa", "Sensei", "Chop", "Bam",
                                                    "Smash", "Jabber", "Roundy", "Grip", "Flip", "Sweep", "Bolt",
                                                    "Ace", "Zen", "Kata", "Obi", "Uppercut"};

namespace {

constexpr int kLastBeltLevel = 71;
constexpr int kLastBeltImage = 14;
constexpr int kMaxEpisodeImage = 15;
constexpr int kLevelsPerBelt = 5;
constexpr int kPlayerRowFromEnd = 4;   // the player's row is arrSize - 4
constexpr int kArrivalRowFromEnd = 5;  // the first row the arrival rewrites is arrSize - 5
constexpr int kClimbSteps = 10;
constexpr int kArrivalStepsNormal = 5;
constexpr int kArrivalStepsTripled = 8;
constexpr float kStepSeconds = 0.1f;
// Later than the bar's default three seconds, because BeltPopup reads the bar's percentage and
// must find its final value.
constexpr float kOffersAfter = 5.5f;
constexpr float kOffersAfterAd = 0.4f;
constexpr float kAnimatorOffAfter = 2.3f;
constexpr float kTripledCloseAfter = 3.f;
constexpr int kBeltPopupPercent = 98;
constexpr int kNormalExtraRanks = 10;
// Makes the preview on the normal board agree with a tripled board that follows it. From rank 3200
// the preview is 3200 - 20 - 25 = 3155. The normal board takes off 15 in steps and 10 extra,
// storing 3175, and the tripled board ends 20 below that, again at 3155. Changing the normal step
// counts or kNormalExtraRanks means changing this too.
constexpr int kPreviewOffset = 25;
constexpr std::size_t kPlayerRowIndex = 3;  // where the player's row comes back in the table
constexpr float kRowHeight = 32.f;  // reference pixels from one row to the next

constexpr const char* kPracticePath = "PracticeWithMachine";

engine::KeyValueStore& store() { return engine::Engine::current().store(); }
engine::Random& random() { return engine::Engine::current().random(); }

bool isMap() { return FightFramework::matchMode == MatchMode::MapMode; }

void setText(const engine::Handle<engine::Text>& t, const std::string& value) {
    if (t) t->text = value;
}

// Text that does not start with a number, or holds one too large for an int, counts as 0, so an
// empty label cannot end a routine with an exception.
int asInt(const engine::Handle<engine::Text>& t) {
    if (!t) return 0;
    try {
        return std::stoi(t->text);
    } catch (const std::exception&) {
        return 0;
    }
}

// A row of the table: child 0 the rank cell (its own running rank; children: highlight, rank
// text), child 1 the crowns, child 2 the name.
engine::Handle<engine::Text> runningRank(const engine::Handle<engine::Object>& r) { return r ? r->child(0)->get<engine::Text>() : engine::Handle<engine::Text>{}; }
engine::Handle<engine::Text> rankText(const engine::Handle<engine::Object>& r) { return r ? r->child(0)->child(1)->get<engine::Text>() : engine::Handle<engine::Text>{}; }
engine::Handle<engine::Object> highlight(const engine::Handle<engine::Object>& r) { return r ? r->child(0)->child(0) : engine::Handle<engine::Object>{}; }
engine::Handle<engine::Text> crownsText(const engine::Handle<engine::Object>& r) { return r ? r->child(1)->get<engine::Text>() : engine::Handle<engine::Text>{}; }
engine::Handle<engine::Text> nameText(const engine::Handle<engine::Object>& r) { return r ? r->child(2)->get<engine::Text>() : engine::Handle<engine::Text>{}; }

void setInteractable(const engine::Handle<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

void setInteractable(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (auto b = o->get<engine::Button>()) b->interactable = on;
}

// A stored rank never reaches 0, which would read as "not seeded" and wipe the crowns.
void storeRank(int rank) { store().setInt("PlayerRankPoints", std::max(1, rank)); }

engine::Handle<engine::SoundPlayer> buttonSound() {
    const auto music = BackgroundMusicController::mInstance;
    return music ? music->ButtonAudioSource : engine::Handle<engine::SoundPlayer>{};
}

} // namespace

// ---------------------------------------------------------------- creation

void Board::onWake() {
    AdController::TryHideBannerAd(AdController::BannerAdTypes::BANNER);
    if (const auto screen = DefaultVersusModeAfterBattleScreen::share; screen && screen->audioSource) screen->audioSource->stop();
    Share = selfAs<Board>();
    placeBelt();
}

// Both templates use this class, so the root's template path tells them apart; without an object
// the answer is false.
bool Board::isTripled() const {
    return hasObject() && object().root()->templatePath() == kTripledTemplatePath;
}

void Board::placeBelt() {
    const auto header = HeaderMenuListener::Share;
    if (!header || GameConstants::getMaximumLevelPlayed() > kLastBeltLevel || !isMap()) return;
    int episode = GameConstants::getMaximumEpisodePlayed();
    if (episode > kMaxEpisodeImage) episode = kLastBeltImage;
    // A level that is a multiple of five still belongs to the belt before: with episode 3, level
    // 10 gives index 2 and level 11 gives 3. The clamp keeps episode 0 from becoming -1.
    const int index = std::clamp(GameConstants::MapLevelNo % kLevelsPerBelt == 0 ? episode - 1 : episode, 0, kLastBeltImage);
    if (static_cast<std::size_t>(index) >= header->BeltRenders.size() || !BeltImage) return;
    const std::string& sprite = header->BeltRenders[static_cast<std::size_t>(index)];
    if (auto image = BeltImage->get<engine::Image>()) image->sprite = sprite;
    if (auto second = BeltImage->child(1)) {
        if (auto image = second->get<engine::Image>()) image->sprite = sprite;
    }
}

// ---------------------------------------------------------------- first activation

void Board::onFirstFrame() {
    levelOfBelt();
    const int maxLevel = GameConstants::getMaximumLevelPlayed();
    const auto show = [](const engine::Handle<engine::Object>& o, bool on) {
        if (o) o->setActive(on);
    };
    // This hides only the objects; the bar's values are still set and its routine still runs
    // below.
    if (maxLevel >= kLastBeltLevel + 1 || !isMap()) {
        show(BaseBottom, false);
        show(BeltImage, false);
        show(Title, true);
    }
    SetValuesForLevel(currentLevel);
    animationComplete = false;
    AdController::TryHideBannerAd(AdController::BannerAdTypes::MREC_ADNETWORK);
    if (isTripled()) {
        // No timers here: this board closes itself at the end of setOnRank, so nextButton3x and
        // backbtn stay as claim leaves them, disabled.
        x3 = true;
    } else {
        callLater("BeltPopup", kOffersAfter);
        callLater("ClaimbtnActive", kOffersAfter);
    }
    startRoutine(AnimateBar(), "AnimateBar");
    tablemenu();
    claim();
}

// Turns the highest level played into a place from 1 to 5 in the belt. 7 gives 7 % 5 - 1 = 1. 6
// gives 0, which in map mode becomes 5, the belt just finished. 5 gives -1, which becomes 4 % 5 =
// 4. Outside map mode the 0 stays, and SetValuesForLevel takes it as 1.
void Board::levelOfBelt() {
    const int m = GameConstants::getMaximumLevelPlayed();
    currentLevel = m % kLevelsPerBelt - 1;
    if (currentLevel % kLevelsPerBelt == 0 && isMap()) currentLevel = kLevelsPerBelt;
    else if (currentLevel < 0) currentLevel = (m - 1) % kLevelsPerBelt;
    // A fight on an older level moves no bar: with 7 as the highest level played, level 6 keeps
    // the value above, while level 5 gives -1 and so an empty bar.
    if (GameConstants::MapLevelNo < m - 1) currentLevel = -1;
}

// Level n fills the bar from n - 1 fifths to n fifths: level 3 runs from 0.4 and "40" to 0.6 and
// 60. Once 0 has been taken as 1, a level outside 1 to 5 leaves the bar at zero.
void Board::SetValuesForLevel(int level) {
    if (level == 0) level = 1;
    if (level >= 1 && level <= kLevelsPerBelt) {
        const float step = 1.f / kLevelsPerBelt;
        const int percent = 100 / kLevelsPerBelt;
        SetLevelValues(step * static_cast<float>(level - 1), std::to_string(percent * (level - 1)), step * static_cast<float>(level),
                       percent * level);
        return;
    }
    SetLevelValues(0.f, "0", 0.f, 0);
}

// Clock and flag are reset with the values: AnimateBar loops only while animationComplete is
// false, and a leftover elapsedTime would start the blend partway through.
void Board::SetLevelValues(float startFill, const std::string& startText, float targetFill, int targetText) {
    if (fillImage) fillImage->setFillAmount(startFill);
    setText(fillText, startText);
    targetFillAmount = targetFill;
    targetTextValue = targetText;
    elapsedTime = 0.f;
    animationComplete = false;
}

// Each frame blends from where the bar stands, so it reaches its target exactly at the end.
engine::Routine Board::AnimateBar() {
    while (!animationComplete) {
        elapsedTime += engine().clock().deltaTime();
        const float t = engine::math::clamp01(elapsedTime / duration);
        const float s = t * t * (3.f - 2.f * t);
        if (fillImage) fillImage->setFillAmount((1.f - s) * fillImage->fillAmount() + s * targetFillAmount);
        // The label holds the current number, rounded on each pass, so it stands still while the
        // change is too small: from 80 towards 100, s has to pass 0.025 before 81 appears. When t
        // reaches 1, s is 1 as well and the label gets the target whatever it showed before.
        const float shown = static_cast<float>(asInt(fillText));
        setText(fillText, std::to_string(engine::math::roundHalfToEven((1.f - s) * shown + s * static_cast<float>(targetTextValue))));
        if (engine::math::approximately(t, 1.f)) animationComplete = true;
        else co_await engine::nextFrame();
    }
}

void Board::tablemenu() {
    if (store().getInt("PlayerRankPoints", 0) == 0) {
        store().setInt("PlayerRankPoints", random().range(3000, 3499));
        GameConstants::SaveCrown(0);
    }
    float life = 0.f;
    if (const auto gui = DefaultBattleGUI::Share; gui.assigned()) life = gui->player1.targetLife;
    life += GameConstants::PLayer1Back ? GameConstants::Player2Health : GameConstants::Player1Health;
    // Kept in memory until finishArrival writes it, so a board destroyed earlier leaves the stored
    // progress unchanged.
    progress = static_cast<int>(life) + store().getInt("PlayerProgressPoints", 1);

    const int rank = store().getInt("PlayerRankPoints", 0);
    Rank2x = rank - 20;
    const bool normal = hasObject() && object().root()->templatePath() == kTemplatePath;
    setText(text3x, std::to_string(normal ? Rank2x - kPreviewOffset : Rank2x));
    Rank1x = rank - 10;
    setText(text, std::to_string(Rank1x));

    int crowns = GameConstants::getCrown();
    int below = rank;
    const std::string player = GameConstants::getPlayerName();
    // With 15 rows the player stands at index 11, with three rows below. setRank works out the
    // same index, so the two must stay in step.
    const int playerRow = arrSize - kPlayerRowFromEnd;
    for (int i = 0; i < arrSize; ++i) {
        auto r = engine().clone(column, table);
        r->setName("Row" + std::to_string(i));
        r->setActive(true);
        if (i == playerRow) {
            // Kept as a handle because setOnRank takes this row out of the table, where row() no
            // longer finds it.
            playerCol = r;
            setText(rankText(r), std::to_string(rank));
            setText(crownsText(r), std::to_string(crowns));
            setText(nameText(r), player);
            for (const auto& t : {rankText(r), crownsText(r), nameText(r)})
                if (t) t->color = engine::Color::white();
            if (auto h = highlight(r)) h->setActive(true);
            continue;
        }
        // Ranks above the player count up to theirs: with 3200, row 0 gets 3200 - 15 + 4 = 3189
        // and row 10 gets 3199.
        setText(rankText(r), std::to_string(rank - arrSize + kPlayerRowFromEnd + i));
        setText(runningRank(r), std::to_string(rank - arrSize + kPlayerRowFromEnd + i));
        setText(crownsText(r), std::to_string(random().range(1, 299)));
        setText(nameText(r), NameGenerator());
        if (i > playerRow) {
            crowns = std::max(crowns - 1, 1);
            --below;
            setText(rankText(r), std::to_string(below));
            setText(crownsText(r), std::to_string(crowns));
            setText(nameText(r), NameGenerator());
        }
    }
    if (column) column->destroy();
    stackRows();
}

// The table has no layout of its own: its rows stand in sibling order, the first at the top.
void Board::stackRows() {
    if (!table) return;
    // Centres the rows on the table's origin: 15 rows give 32 * 14 / 2 = 224, so the first stands
    // at 224 and the last at -224.
    const float top = kRowHeight * static_cast<float>(arrSize - 1) / 2.f;
    float place = 0.f;
    for (const auto& r : table->children()) {
        if (r->isDestroyPending()) continue;  // the row template, going at the end of the frame
        r->setLocalPosition({0, top - kRowHeight * place, 0});
        place += 1.f;
    }
}

void Board::claim() {
    if (cover) cover->object().setActive(true);
    if (!isTripled()) AnalyticsEvents::send(AnalyticsEvents::ScoreBoard, {{AnalyticsEvents::Score, std::int64_t{1}}});
    startRoutine(setRank(), "setRank");
    // Both stay disabled during the climb; on the normal board the ClaimbtnActive timer from
    // onFirstFrame turns them on again.
    setInteractable(nextButton3x, false);
    setInteractable(backbtn, false);
}

// An index past the end gives an empty handle, which the row's text helpers pass on and setText
// ignores, so callers can write without a check.
engine::Handle<engine::Object> Board::row(std::size_t index) const {
    return table && index < table->childCount() ? table->child(index) : engine::Handle<engine::Object>{};
}

engine::Routine Board::setRank() {
    if (const auto sound = buttonSound()) {
        // The sound loops through both routines until finishArrival stops it.
        sound->loop = true;
        if (const auto music = BackgroundMusicController::mInstance) music->playSound(slider);
    }
    const std::string player = GameConstants::getPlayerName();
    const int playerRow = arrSize - kPlayerRowFromEnd;
    for (int step = 0; step < kClimbSteps; ++step) {
        // Waiting first lets the destroyed row template leave the table, so that row() indexes
        // count the clones alone.
        co_await engine::seconds(kStepSeconds);
        const int b = asInt(rankText(playerCol)) - 1;
        // Names sink one row per step: a new one enters at row 0, the others take the name from
        // the row above, and the last drops out. The player's row is skipped with passedOn
        // untouched, so the name from row 10 arrives in row 12. The player seems to climb while
        // standing still.
        std::string passedOn = NameGenerator();
        for (int i = 0; i < arrSize; ++i) {
            const auto r = row(static_cast<std::size_t>(i));
            if (!r) continue;
            if (i == playerRow) {
                setText(rankText(r), std::to_string(b));
                setText(nameText(r), player);
                continue;
            }
            // Keeps the running ranks tied to the player's: on the first step from 3200, b is 3199
            // and row 0 gets 3199 + 0 - 11 = 3188.
            setText(runningRank(r), std::to_string(b + i - playerRow));
            const auto name = nameText(r);
            const std::string before = name ? name->text : std::string();
            setText(name, passedOn);
            passedOn = before;
        }
    }
    startRoutine(setOnRank(), "setOnRank");
}

engine::Routine Board::setOnRank() {
    // The player's row now stays put when the table moves. Taking it out leaves the indexes above
    // it unchanged, so row 10 is still the one it passes first.
    if (playerCol && table && table->parent()) playerCol->setParent(table->parent());
    int i = arrSize - kArrivalRowFromEnd;
    const int steps = isTripled() ? kArrivalStepsTripled : kArrivalStepsNormal;
    const std::string player = GameConstants::getPlayerName();
    co_await engine::seconds(kStepSeconds);
    int a = 0;
    for (int step = 0; step < steps; ++step) {
        // Each step trades places with the next row up. After the climb from 3200 the player shows
        // 3190 and row 10 shows 3189; the first step turns these into 3189 and 3190. Row 9 is
        // next, and five steps end at 3185.
        a = asInt(rankText(playerCol));
        if (scrollView) {
            const auto p = scrollView->normalizedPosition();
            const float t = engine::math::clamp01(3.f * engine().clock().deltaTime());
            scrollView->setNormalizedPosition({p.x, p.y + 2.f * t});
        }
        setText(rankText(playerCol), std::to_string(a - 1));
        setText(nameText(playerCol), player);
        // The floor of 0 matters for a table shorter than the default: with 15 rows, eight steps
        // go from index 10 down to 3.
        setText(runningRank(row(static_cast<std::size_t>(std::max(i, 0)))), std::to_string(a));
        --i;
        co_await engine::seconds(kStepSeconds);
    }
    finishArrival(a);
    if (isTripled()) {
        co_await engine::seconds(kTripledCloseAfter);
        // Has to stay the last step, since it destroys the root that this routine's own object
        // belongs to.
        close1();
    }
}

void Board::finishArrival(int) {
    int c = GameConstants::getCrown();
    // Still the rank this board started from, as nothing has been saved since tablemenu; playerCol
    // already shows the lowered one.
    const int stored = store().getInt("PlayerRankPoints", 0);
    const int q = stored - random().range(1, 8);
    if (const auto sound = buttonSound()) {
        sound->stop();
        sound->loop = false;
    }
    if (playerCol && table) {
        // Must happen before stackRows, which places rows by sibling order, and before the calls
        // to set, whose indexes count the player's row as 3.
        playerCol->setParent(table);
        playerCol->setSiblingIndex(kPlayerRowIndex);
    }
    if (isTripled()) {
        // The tripled board's 18 steps stop short of the promised 20, so the label is set
        // outright: from 3175 it stands at 3157 and jumps to 3155.
        setText(rankText(playerCol), std::to_string(Rank2x));
        c += 2;
    } else {
        c += 1;
    }
    setText(crownsText(playerCol), std::to_string(c));
    setText(nameText(playerCol), GameConstants::getPlayerName());
    if (playerCol) {
        if (auto animator = playerCol->get<engine::Animator>()) animator->setEnabled(true);
    }
    callLater("AnimatorFalse", kAnimatorOffAfter);
    if (const auto music = BackgroundMusicController::mInstance) music->playSound(end);
    stackRows();
    if (sfx && scrollView) {
        auto fx = engine().clone(sfx, scrollView->objectHandle());
        fx->setActive(true);
        fx->setSiblingIndex(0);
    }

    // The rows around the player's new place.
    const auto set = [&](std::size_t index, int rank, int crowns) {
        const auto r = row(index);
        setText(rankText(r), std::to_string(rank));
        setText(crownsText(r), std::to_string(crowns));
    };
    const int top = stored - 30;
    set(0, top, c + 2);
    set(1, top - random().range(7, 9), c + 1);
    set(2, top - random().range(2, 6), c);
    // Keeps the rows under the player at worse ranks: q is at most 8 below the stored rank and at
    // least 10 is added, so from 3200 row 4 gets 3202 or more. Rows 5 to 7 each add at least 14 to
    // the one before.
    int rank = q + random().range(10, 13);
    int crowns = std::max(c - 1, 1);
    set(4, rank, crowns);
    for (std::size_t index = 5; index <= 7; ++index) {
        rank += random().range(index == 5 ? 15 : 14, 19);
        crowns = std::max(crowns - 1, 1);
        set(index, rank, crowns);
    }

    GameConstants::SaveCrown(c);
    storeRank(asInt(rankText(playerCol)));
    store().setInt("PlayerProgressPoints", progress);
    // The extra ranks come off the stored value alone: the label keeps 3185 while 3175 is saved
    // and becomes the next board's start.
    if (!isTripled()) storeRank(store().getInt("PlayerRankPoints", 0) - kNormalExtraRanks);
    store().flush();
}

// ---------------------------------------------------------------- buttons and timers

void Board::claim3x() {
    setInteractable(nextButton, false);
    setInteractable(backbtn, false);
    setInteractable(nextButton3x, false);
    // Started before the request, so nextButton3x and backbtn come back whether or not an ad is
    // available. nextButton is not among them and stays disabled.
    callLater("ClaimbtnActive", kOffersAfterAd);
    if (!PluginCallBacksManager::RequestReward(&PluginCallBacksManager::ScoreBoard3x))
        engine::Log::info("HighscoreMenuListener.claim3x: no rewarded ad this time");
}

void Board::close() {
    if (isMap()) {
        GameConstants::testingVar = 0;
        // Level 11 goes straight on to the next battle; level 10, a multiple of five, tries the
        // practice game first.
        if (GameConstants::MapLevelNo % kLevelsPerBelt != 0) {
            NextBattle();
        } else if (engine().spawn(kPracticePath)) {
            if (const auto b = FightBridgeScript::bInstance; b && b->HeaderMenu) b->HeaderMenu->setActive(false);
            NextBattle();
        } else {
            // The next-battle route opens nothing after a boss level: without the practice game
            // the map menu opens here, so the road never ends on an empty screen.
            engine::Log::warning(std::string("HighscoreMenuListener.close: \"") + kPracticePath +
                                 "\" is not there; back to the map menu");
            NextBattle();
            if (const auto b = FightBridgeScript::bInstance) b->GoToMapModeScreen();
        }
    } else {
        NextBattle();
    }
    object().root()->destroy();
}

void Board::close1() { close(); }

void Board::BeltPopup() {
    // Bar targets are multiples of 20, so among finished bars 98 lets through just the one that
    // ends at 100, the fifth level of a belt.
    if (asInt(fillText) < kBeltPopupPercent || GameConstants::getMaximumLevelPlayed() > kLastBeltLevel || !isMap() || isTripled()) return;
    if (!engine().spawn(UnlockBeltMenuListener::kTemplatePath))
        engine::Log::warning("HighscoreMenuListener.BeltPopup: no belt pop-up");
}

void Board::ClaimbtnActive() {
    setInteractable(nextButton3x, true);
    setInteractable(backbtn, true);
}

void Board::AnimatorFalse() {
    if (!playerCol) return;
    if (auto animator = playerCol->get<engine::Animator>()) animator->setEnabled(false);
}

void Board::DestroyMe() {
    try {
        if (!hasObject() || !object().root()) {
            engine::Log::warning("DestroyMe() was called, but transform or root is null.");
            return;
        }
        object().root()->destroy();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("Exception in DestroyMe(): ") + e.what());
    }
}

// A draw above 84 gives a nickname. Otherwise a given name is taken, with an epithet when the next
// draw is at most 69. Either kind gets a number from 1 to 98 about half the time, as in "Taro",
// "TaroWolf" or "Zen42".
std::string Board::NameGenerator() {
    auto& r = random();
    const auto suffix = [&r] { return r.range(0, 99) < 50 ? std::to_string(r.range(1, 98)) : std::string(); };
    if (r.range(0, 99) > 84) return kNicknames[static_cast<std::size_t>(r.range(0, kNicknames.size() - 1))] + suffix();
    std::string name = kGivenNames[static_cast<std::size_t>(r.range(0, kGivenNames.size() - 1))];
    if (r.range(0, 99) <= 69) name += kEpithets[static_cast<std::size_t>(r.range(0, kEpithets.size() - 1))];
    return name + suffix();
}

// ---------------------------------------------------------------- engine

void Board::remapHandles(engine::HandleRemap& r) {
    ComponentOf<Board, fightkit::AfterBattleScreen>::remapHandles(r);
    r(table);
    r(column);
    r(scrollView);
    r(nextButton3x);
    r(closeBtn);
    r(nextButton);
    r(text);
    r(text3x);
    r(playerCol);
    r(backbtn);
    r(sfx);
    r(cover);
    r(fillImage);
    r(fillText);
    r(Title);
    r(BaseBottom);
    r(BeltImage);
}

std::string Board::describe() const { return std::string(x3 ? "tripled" : "normal") + ", level " + std::to_string(currentLevel); }

void Board::declareOperations(engine::Operations<Board>& ops) {
    // callLater names BeltPopup, ClaimbtnActive and AnimatorFalse by string, so a rename here has
    // to be made there as well.
    ops.add("claim", &Board::claim);
    ops.add("claim3x", &Board::claim3x);
    ops.add("close", &Board::close);
    ops.add("close1", &Board::close1);
    ops.add("BeltPopup", &Board::BeltPopup);
    ops.add("ClaimbtnActive", &Board::ClaimbtnActive);
    ops.add("AnimatorFalse", &Board::AnimatorFalse);
    ops.add("DestroyMe", &Board::DestroyMe);
}

} // namespace game
