#pragma once
// RewardCalendarCard: one day on the daily-reward calendar, with its claimed tick and its
// claim-now star. Day 4 (a spin) has a picture of its own size; day 7 is the large card.
#include "menus/CalendarReward.hpp"
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class RewardCalendarCard : public engine::ComponentOf<RewardCalendarCard> {
public:
    enum class CardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };
    static constexpr int kSpinDay = 4;
    static constexpr int kLargeDay = 7;

    bool showRewardName = true;
    engine::Handle<engine::Text> textDay;
    engine::Handle<engine::Text> textReward;
    engine::Handle<engine::Image> imageRewardBackground;
    engine::Handle<engine::Image> imageReward;
    engine::Handle<engine::Object> TickImage;
    engine::Handle<engine::Image> starImage;
    engine::Handle<engine::Object> claimBtnPosition;
    engine::Color colorClaim = engine::Color::white();
    engine::Color colorUnclaimed = engine::Color::white();
    int day = 1;
    CalendarReward reward;
    CardState state = CardState::UNCLAIMED_UNAVAILABLE;

    void onWake() override;
    // Texts, picture and the day's own layout.
    void Initialize();
    // The marks of the current state.
    void Refresh();

    void remapHandles(engine::HandleRemap& r) override;
};

} // namespace game
