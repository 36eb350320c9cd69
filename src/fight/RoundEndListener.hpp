#pragma once
// RoundEndListener: the knock-down scene after the player's last fighter went down. It replays the
// knock-down with copies of both fighters, counts 5 to 1 and offers one stand-up for a rewarded ad
// (granted by the hub's PinupClicked); the cross, or the time-out 9 s after its start, loses the
// match at once.
//
// The time-out stands still while the stand-up's ad request is open: a paid ad that came after it
// would find the match already lost. An ad that does not pay gives the offer back with the time it
// had left.
#include <string_view>

#include "fight/StandUpRequest.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {
class SequencePlayer;
class SoundPlayer;
class Text;
}

namespace game {

class RoundEndListener : public engine::ComponentOf<RoundEndListener> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/RoundEndCutscene";
    static constexpr float kTimeOutSeconds = 9.f;
    static constexpr float kReviveDelay = 1.f;
    static constexpr float kCountStep = 1.f;
    static constexpr int kCountFrom = 5;

    engine::Handle<engine::SequencePlayer> sequencePlayer;
    // Which team SwitchOpponent brings the partner in for: true the player's.
    bool playerSwitch = false;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Object> continueBtn;
    engine::Handle<engine::Object> crossButton;
    engine::Handle<engine::SoundPlayer> audioSource;
    int count = kCountFrom;
    // The scene most recently woken.
    static inline engine::Handle<RoundEndListener> Share{};

    void onWake() override;
    void onFirstFrame() override;
    void onFrame() override;

    void ReviveTimer();
    engine::Routine CountDown();
    void StandUp();
    void Close();
    void GlobalClose();
    void SwitchOpponent();
    // Binds every track of the scene's sequence whose name begins with `characterType`.
    virtual void SetCharacter(std::string_view characterType, const engine::Handle<engine::Object>& character);

    void setContinueInteractable(bool on);
    void setButtonsInteractable(bool on);
    // Seconds left before the time-out; while the ad request is open, what it will have again.
    double timeOutLeft() const;

    void remapHandles(engine::HandleRemap& remap) override;
    static void declareOperations(engine::Operations<RoundEndListener>& ops);

private:
    double now() const;
    StandUpRequest request_;
    double timeOutAt_ = 0;    // scaled time of the time-out while it runs
    double heldLeft_ = -1;    // seconds it had left when the ad request held it; -1: not held
};

} // namespace game
