/*
 * Draws the calendar's state and turns button taps into calendar calls. The calendar sits on the
 * same object and reports back through two events, subscribed while this component is enabled.
 * UpdateUI is the hub: it has the calendar check the date, then sets every card and button from
 * the result. Each frame a countdown runs until the next day is due and then calls UpdateUI;
 * readyToClaim is the switch that stops the countdown.
 */
#include "menus/RewardCalendarWindow.hpp"

#include <algorithm>
#include <cstdio>

#include "menus/MenuSounds.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Operations.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr int kGridColumns = 3;
constexpr float kCellWidth = 330.f, kCellHeight = 360.f;
constexpr int kLastOfferDay = 6;  // the offer is made while at most six days are claimed

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

void show(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

template <class W>
void show(const engine::Handle<W>& widget, bool on) {
    if (widget) widget->object().setActive(on);
}

// The key reads 1 from a watched ad until Claim spends it and writes 0.
bool offerWatched() { return store().getInt(RewardCalendar::kOfferKey, 0) == 1; }

} // namespace

void RewardCalendarWindow::onWake() {
    share = selfAs<RewardCalendarWindow>();
    show(canvas, false);
    // onEnabled subscribes through this handle, so it has to be found before that; without a
    // calendar nothing is subscribed.
    calendar = object().get<RewardCalendar>();
}

void RewardCalendarWindow::onFirstFrame() {
    // The cards must exist before UpdateUI can mark them. If the calendar's event came earlier, it
    // found an empty list, and the UpdateUI below catches up.
    buildCards();
    show(buttonClose, false);
    UpdateUI();
}

void RewardCalendarWindow::onEnabled() {
    if (!calendar) return;
    calendar->onClaimPrize.subscribe(*this, &RewardCalendarWindow::OnClaimPrize);
    calendar->onInitialize.subscribe(*this, &RewardCalendarWindow::OnInitialize);
}

void RewardCalendarWindow::onDisabled() {
    if (!calendar) return;
    calendar->onClaimPrize.unsubscribe(*this);
    calendar->onInitialize.unsubscribe(*this);
}

void RewardCalendarWindow::onFrame() {
    // Until the calendar has initialised, its stored hour offset is not loaded and a countdown
    // would be wrong. For a new player it does not start, so the countdown stays idle.
    if (calendar && calendar->initialised) CheckTimeDifference();
}

void RewardCalendarWindow::buildCards() {
    if (!calendar || !cardPrefab) {
        engine::Log::error("RewardCalendarWindow: no calendar or card template; the window shows no days");
        return;
    }
    auto& eng = engine();
    const int count = static_cast<int>(calendar->rewards.size());
    for (int n = 1; n <= count; ++n) {
        const bool large = n == RewardCalendarCard::kLargeDay;
        // The large day goes beside the grid, directly under the scroll view; without one it falls
        // back to the group.
        const auto parent = large && scrollRect ? scrollRect->objectHandle() : dailyRewardsGroup;
        auto copy = eng.clone(cardPrefab, parent);
        copy->setActive(true);
        auto card = copy->get<RewardCalendarCard>();
        if (!card) continue;
        if (large) {
            if (card->imageRewardBackground) card->imageRewardBackground->sprite = CharacterRewardBG;
        } else {
            const int cell = n - 1;
            copy->setLocalScale({1, 1, 1});
            // Three columns centred on 0, with the first two rows either side of it: day 1 lands
            // at (-330, 180), day 6 at (330, -180).
            copy->setLocalPosition({(static_cast<float>(cell % kGridColumns) - 1.f) * kCellWidth,
                                    (0.5f - static_cast<float>(cell / kGridColumns)) * kCellHeight, 0});
        }
        // Day and reward must be set before Initialize, which builds the texts and layout from
        // them.
        card->day = n;
        card->reward = calendar->rewards[static_cast<std::size_t>(n - 1)];
        card->Initialize();
        cards.push_back(card);
    }
}

void RewardCalendarWindow::UpdateUI() {
    if (!calendar) return;
    calendar->CheckRewards();
    const bool available = rewardAvailable();
    for (auto& card : cards) {
        if (!card) continue;
        using State = RewardCalendarCard::CardState;
        // The due day is tested first. With lastReward 3 and day 4 due, cards 1 to 3 are ticked, 4
        // gets the star and the rest stay plain. When nothing is due availableReward is 0, which
        // matches no card because days start at 1.
        card->state = card->day == calendar->availableReward ? State::UNCLAIMED_AVAILABLE
                      : card->day <= calendar->lastReward     ? State::CLAIMED
                                                               : State::UNCLAIMED_UNAVAILABLE;
        card->Refresh();
    }
    show(buttonClaim, available);
    show(buttonCloseReward, true);
    show(buttonClose, !available);
    if (available) {
        SnapToReward();
        if (textTimeDue) textTimeDue->text = "00:00:00";
        show(buttonAdvanceDay, false);
    } else if (calendar->lastReward <= kLastOfferDay) {
        show(buttonAdvanceDay, true);
    }
    // Comes after the normal choice to override it: a watched ad keeps the claim button up though
    // nothing is due, since Claim will move the calendar on, and hides the offer so that no second
    // ad is asked for.
    if (offerWatched()) {
        show(buttonClaim, true);
        show(buttonAdvanceDay, false);
    }
    // Holds the true state of the calendar, not of the claim button, so the countdown goes on
    // while a watched offer waits.
    readyToClaim = available;
    show(buttonCloseReward, true);
}

void RewardCalendarWindow::SnapToReward() {
    if (!calendar || cards.empty() || !scrollRect || !scrollRect->content) return;
    // lastReward counts claimed days, so used as a zero-based index it names the next one: 3 gives
    // the card of day 4. After the last day it is held at the final card.
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(std::max(calendar->lastReward, 0)),
                                                    cards.size() - 1);
    const auto& card = cards[index];
    const std::size_t children = scrollRect->content->childCount();
    if (!card || children == 0) return;
    const float position = static_cast<float>(card->object().siblingIndex()) / static_cast<float>(children);
    scrollRect->setNormalizedPosition({scrollRect->normalizedPosition().x, position});
}

void RewardCalendarWindow::OnInitialize(bool error, const std::string& /*errorText*/) {
    if (error) return;
    // Runs first because the test below reads availableReward, which this refreshes.
    UpdateUI();
    const bool open = (calendar && calendar->keepOpen) || (rewardAvailable() && !GameConstants::isfirstTime);
    show(canvas, open);
    // Overrides the decision above: while FirstPlay is 1 the window stays closed, even with
    // keepOpen set.
    if (store().getInt("FirstPlay", 0) == 1) show(canvas, false);
    SnapToReward();
    CheckTimeDifference();
}

// Called every frame but returns at once while a reward is due.
void RewardCalendarWindow::CheckTimeDifference() {
    if (readyToClaim || !calendar) return;
    const std::int64_t remaining = calendar->secondsToNextReward();
    if (remaining > 0) {
        char text[16];
        // 5,400 seconds show as 01:30:00. Hours wrap at 24, so the text fits the buffer, and a
        // full day left reads 00:00:00.
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(remaining / 3600 % 24),
                      static_cast<int>(remaining / 60 % 60), static_cast<int>(remaining % 60));
        if (textTimeDue) textTimeDue->text = text;
        return;
    }
    // UpdateUI sets this again from the calendar, so it stays true only if a day is really due;
    // that keeps the refresh from repeating each frame.
    readyToClaim = true;
    UpdateUI();
    SnapToReward();
}

void RewardCalendarWindow::OnClaimPrize(int day) {
    // Raised from inside ClaimPrize, also for a day beyond the list, which has no reward to show.
    if (!calendar || day < 1 || day > static_cast<int>(calendar->rewards.size())) return;
    const CalendarReward& claimed = calendar->rewards[static_cast<std::size_t>(day - 1)];
    if (textReward)
        textReward->text = claimed.reward >= 1
                               ? "You got " + std::to_string(claimed.reward) + " " + claimed.unit + " !"
                               : "You got a " + claimed.unit + "!";
    if (imageReward) imageReward->sprite = claimed.sprite;
    show(panelReward, true);
    playUnlockSound();
}

void RewardCalendarWindow::Claim() {
    if (!calendar) return;
    if (offerWatched()) {
        // A day already due is claimed first; the offer's day waits for the next claim.
        if (!rewardAvailable()) {
            // Moves the calendar a day ahead: with day 3 claimed today, the UpdateUI below finds
            // one day passed and makes day 4 due. Without that refresh availableReward would still
            // be 0 and ClaimPrize would refuse.
            calendar->debugTime += 24;
            UpdateUI();
            store().setInt(RewardCalendar::kOfferKey, 0);
            engine::Engine::current().flushStore();
        }
    }
    // Saves the moved offset along with the claim, then checks again, so the UpdateUI after it
    // shows the day as claimed and restarts the countdown.
    calendar->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
}

void RewardCalendarWindow::Close() {
    show(canvas, false);
    playBackSound();
}

// Only asks for the ad; the calendar moves later, in Claim, once the offer key reads 1.
void RewardCalendarWindow::AdvanceDay() {
    playClickSound();
    PluginCallBacksManager::RequestReward(&PluginCallBacksManager::DailyRewardAD);
}

void RewardCalendarWindow::AdvanceHour() {
    if (!calendar) return;
    // Held in memory until the next claim stores it.
    calendar->debugTime += 1;
    UpdateUI();
}

void RewardCalendarWindow::ResetCalendar() {
    for (const char* key : {RewardCalendar::kLastRewardKey, RewardCalendar::kLastRewardTimeKey, RewardCalendar::kDebugTimeKey})
        store().remove(key);
    if (calendar) {
        calendar->debugTime = 0;
        calendar->lastRewardTime.reset();
    }
    // With the last claim cleared, secondsToNextReward returns 0, so the next frame's countdown
    // check refreshes the window with day 1 due.
    readyToClaim = false;
}

void RewardCalendarWindow::ReloadScene() {
    auto& eng = engine();
    eng.loadScene(eng.activeSceneIndex());
}

void RewardCalendarWindow::remapHandles(engine::HandleRemap& r) {
    r(canvas);
    r(cardPrefab);
    r(panelDebug);
    r(buttonAdvanceDay);
    r(buttonAdvanceHour);
    r(buttonReset);
    r(buttonReloadScene);
    r(panelReward);
    r(textReward);
    r(buttonCloseReward);
    r(imageReward);
    r(buttonClaim);
    r(buttonClose);
    r(buttonCloseWindow);
    r(textTimeDue);
    r(dailyRewardsGroup);
    r(scrollRect);
    r(cards);
    r(calendar);
}

void RewardCalendarWindow::declareOperations(engine::Operations<RewardCalendarWindow>& ops) {
    ops.add("buttonClaim", &RewardCalendarWindow::Claim);
    ops.add("buttonClose", &RewardCalendarWindow::Close);
    // The three close buttons share one handler, so this one hides the whole canvas and not just
    // the reward panel.
    ops.add("buttonCloseReward", &RewardCalendarWindow::Close);
    ops.add("buttonCloseWindow", &RewardCalendarWindow::Close);
    ops.add("buttonAdvanceDay", &RewardCalendarWindow::AdvanceDay);
    ops.add("buttonAdvanceHour", &RewardCalendarWindow::AdvanceHour);
    ops.add("buttonReset", &RewardCalendarWindow::ResetCalendar);
    ops.add("buttonReloadScene", &RewardCalendarWindow::ReloadScene);
    ops.add("UpdateUI", &RewardCalendarWindow::UpdateUI);
}

} // namespace game
