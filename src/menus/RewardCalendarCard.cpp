/*
 * Fills in and lays out one day's card. The owner sets the day and reward, then calls Initialize
 * once for texts, picture and layout; after that it sets the state and calls Refresh as often as
 * the marks change. Parts that are not wired up are skipped.
 */
#include "menus/RewardCalendarCard.hpp"

#include <string>

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/RectBox.hpp"

namespace game {

namespace {

void place(const engine::Handle<engine::Object>& o, engine::Vec3 position) {
    if (o) o->setLocalPosition(position);
}

void resize(const engine::Handle<engine::Object>& o, engine::Vec2 size) {
    if (!o) return;
    if (auto rect = o->get<engine::RectBox>()) rect->sizeDelta = size;
}

template <class W>
engine::Handle<engine::Object> objectOf(const engine::Handle<W>& widget) {
    return widget ? widget->objectHandle() : engine::Handle<engine::Object>{};
}

} // namespace

void RewardCalendarCard::onWake() {
    if (imageReward) colorUnclaimed = imageReward->color;
}

void RewardCalendarCard::Initialize() {
    if (textDay) textDay->text = "Day " + std::to_string(day);
    // An amount of 250 with unit "Coins" reads "250 Coins", or "250" when names are off; an amount
    // below 1 shows the unit alone.
    if (textReward)
        textReward->text = reward.reward >= 1 ? std::to_string(reward.reward) + (showRewardName ? " " + reward.unit : "")
                                              : reward.unit;
    if (imageReward) imageReward->sprite = reward.sprite;
    const auto picture = objectOf(imageReward);
    // Only ordinary days shrink the picture to 0.7; the spin day and the large day change its size
    // and leave its scale alone.
    if (day == kSpinDay) {
        resize(picture, {100, 112});
    } else if (day == kLargeDay) {
        place(picture, {0, -40, 0});
        resize(picture, {310, 420});
        place(picture, {-1, 23, 0});
        place(claimBtnPosition, {-1, -132, 0});
        object().setLocalScale({1, 1, 1});
        // The large card positions itself, which is why the window gives it no grid cell.
        object().setLocalPosition({517.4f, 19, 0});
        const auto rewardLabel = objectOf(textReward);
        place(rewardLabel, {0, -183.6f, 0});
        resize(rewardLabel, {293.4f, 61.4f});
        const auto dayLabel = objectOf(textDay);
        if (dayLabel) {
            // When the label hangs directly from the card, its parent is the card itself, and
            // moving that would undo the placement made above.
            if (auto frame = dayLabel->parent(); frame && frame.get() != &object()) {
                frame->setLocalScale({0.75f, 0.76f, 0.65f});
                frame->setLocalPosition({-109.7f, -26.4f, 0});
            }
            // Inside a frame the scales multiply: 0.75 times 0.8 draws the label at 0.6 of its
            // width.
            dayLabel->setLocalScale({0.8f, 0.8f, 0.8f});
            dayLabel->setLocalPosition({-88, 200, 0});
        }
    } else if (picture) {
        picture->setLocalScale({0.7f, 0.7f, 0.7f});
    }
}

void RewardCalendarCard::Refresh() {
    const bool claimed = state == CardState::CLAIMED;
    if (TickImage) {
        TickImage->setActive(claimed);
        if (claimed && day == kLargeDay) resize(TickImage, {357.22f, 536.2f});
    }
    // Switches the image component, not its object, unlike the tick.
    if (starImage) starImage->setEnabled(state == CardState::UNCLAIMED_AVAILABLE);
}

void RewardCalendarCard::remapHandles(engine::HandleRemap& r) {
    r(textDay);
    r(textReward);
    r(imageRewardBackground);
    r(imageReward);
    r(TickImage);
    r(starImage);
    r(claimBtnPosition);
}

} // namespace game
