#pragma once
// RewardCalendarWindow: the daily-reward window of the main menu. It shows one card a day with its
// marks, the claim and close buttons, the time to the next reward and, while nothing is due, an offer
// to unlock the next day at once with a rewarded ad. It sits on the main menu's daily-reward object,
// always active; its canvas (that object's first child) is what shows and hides.
#include <string>
#include <vector>

#include "menus/RewardCalendar.hpp"
#include "menus/RewardCalendarCard.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Image.hpp"
#include "platform/engine/ui/ScrollView.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

class RewardCalendarWindow : public engine::ComponentOf<RewardCalendarWindow> {
public:
    // The open window; the reward hub's offer reward refreshes it through here.
    static inline engine::Handle<RewardCalendarWindow> share{};

    engine::Handle<engine::Object> canvas;
    engine::Handle<engine::Object> cardPrefab;  // the card every day is cloned from
    std::string CharacterRewardBG;
    bool isDebug = false;
    engine::Handle<engine::Object> panelDebug;
    engine::Handle<engine::Button> buttonAdvanceDay;  // the offer
    engine::Handle<engine::Button> buttonAdvanceHour, buttonReset, buttonReloadScene;  // test templates only
    bool reward = false;
    engine::Handle<engine::Object> panelReward;
    engine::Handle<engine::Text> textReward;
    engine::Handle<engine::Button> buttonCloseReward;
    engine::Handle<engine::Image> imageReward;
    engine::Handle<engine::Button> buttonClaim, buttonClose, buttonCloseWindow;
    engine::Handle<engine::Text> textTimeDue;
    engine::Handle<engine::Object> dailyRewardsGroup;  // the card grid
    engine::Handle<engine::ScrollView> scrollRect;
    bool readyToClaim = false;
    std::vector<engine::Handle<RewardCalendarCard>> cards;
    engine::Handle<RewardCalendar> calendar;

    void onWake() override;
    void onFirstFrame() override;
    void onEnabled() override;
    void onDisabled() override;
    void onFrame() override;

    void UpdateUI();
    void SnapToReward();
    void OnInitialize(bool error, const std::string& errorText);
    void OnClaimPrize(int day);
    void CheckTimeDifference();

    // Button handlers, named after their buttons.
    void Claim();
    void Close();
    void AdvanceDay();
    void AdvanceHour();
    void ResetCalendar();
    void ReloadScene();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<RewardCalendarWindow>& ops);

private:
    void buildCards();
    bool rewardAvailable() const { return calendar && calendar->availableReward > 0; }
};

} // namespace game
