#pragma once
// SettingMenuController: the settings screen: the sound and vibration switches, the music credit,
// restoring purchases, the privacy policy and the store and social links, and the way back to the
// main menu. Both switches read "on" as "off": a switch that is on silences its channel.
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/ui/Toggle.hpp"

namespace game {

class SettingMenuController : public engine::ComponentOf<SettingMenuController> {
public:
    static constexpr const char* kTemplatePath = "SubMenus/SettingMenu";
    static constexpr float kMusicCreditSeconds = 3.f;
    // The settings holding the five addresses.
    static constexpr const char* kPrivacyPolicyLink = "links.privacyPolicy";
    static constexpr const char* kRateUsLink = "links.rateUs";
    static constexpr const char* kMoreGamesLink = "links.moreGames";
    static constexpr const char* kVideoChannelLink = "links.videoChannel";
    static constexpr const char* kSocialPageLink = "links.socialPage";

    engine::Handle<engine::Toggle> musicToggle;      // on: sound off
    engine::Handle<engine::Toggle> vibrationToggle;  // on: vibration off
    engine::Handle<engine::Object> soundImg, soundOffImg;
    engine::Handle<engine::Object> vibrationImg, vibrationOffImg;
    engine::Handle<engine::Object> MusicText;

    // Shows the switches as they stand without touching them: opening the screen writes nothing
    // and plays nothing.
    void onWake() override;

    void SoundOnOff(int toggleState);
    void VibrationOnOff(int toggleState);
    void MusicCreditClicked();
    void MusicCreditClicked2();
    void Restore();
    void PrivacyPolicy();
    void RateUsButtonClicked();
    void MoreGamesLink();
    void VideoChannelLink();
    void SocialPageLink();
    void GoBack();

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<SettingMenuController>& ops);

private:
    void showSound(bool on);
    void showVibration(bool on);
    void openLink(const char* setting, const char* who);
};

} // namespace game
