/*
 * Turns taps on the settings screen into changes of sound, vibration, purchases and links, and
 * keeps the icons in step with them. onWake reads the current state once and sets the toggles and
 * icon pairs from it; after that each switch handler applies the new value and redraws its own
 * pair. The link buttons share one path that looks the address up in the settings. Handlers are
 * registered by name in declareOperations, and the music credit's timed call uses such a name too.
 */
#include "menus/SettingMenuController.hpp"

#include <string>

#include "menus/MainMenuListener.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/Purchaser.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Settings.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/ControllerScript.hpp"

namespace game {

namespace {

constexpr const char* kVibrationKey = "vibrationEnabled";

// An unset handle is skipped, so a template without one of the icons still works with the rest.
void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

} // namespace

void SettingMenuController::onWake() {
    setActive(MusicText, false);
    // The framework's switches last as long as the process; the stored switch says what the player
    // chose before a restart, so a muted game never opens this screen showing sound on.
    const bool soundOn = fightkit::FightFramework::musicEnabled() && ControllerScript::isSoundOn();
    // The value is negated because the toggle means "muted". The silent setter keeps opening the
    // screen from acting like a tap, which would click and write the state back.
    if (musicToggle) musicToggle->setOnSilently(!soundOn);
    // Absent until the opening fight or this switch writes it: vibration shows off.
    const bool vibrationOn = engine().store().getInt(kVibrationKey, 0) != 0;
    if (vibrationToggle) vibrationToggle->setOnSilently(!vibrationOn);
    showVibration(vibrationOn);
    showSound(!(musicToggle && musicToggle->isOn()));
}

void SettingMenuController::showSound(bool on) {
    setActive(soundImg, on);
    setActive(soundOffImg, !on);
}

void SettingMenuController::showVibration(bool on) {
    setActive(vibrationImg, on);
    setActive(vibrationOffImg, !on);
}

// A toggleState of 0 gives on = true and any other value gives false. The framework's sound and
// music switches and the stored switch must change together, since onWake combines music and
// stored state to decide what to show.
void SettingMenuController::SoundOnOff(int toggleState) {
    playClickSound();
    const bool on = toggleState == 0;
    fightkit::FightFramework::SetSoundEnabled(on);
    fightkit::FightFramework::SetMusicEnabled(on);
    ControllerScript::toggleSoundOnOff(on);
    showSound(on);
}

void SettingMenuController::VibrationOnOff(int toggleState) {
    playClickSound();
    const bool on = toggleState == 0;
    auto& store = engine().store();
    // The stored number is the plain meaning, 1 for vibration on, not the toggle's inverted one;
    // onWake negates it again for display. A failed flush is only logged, and the icons still
    // follow the tap.
    store.setInt(kVibrationKey, on ? 1 : 0);
    if (!store.flush()) engine::Log::warning("SettingMenuController.VibrationOnOff: the switch is not saved yet");
    showVibration(on);
    engine::Log::info(on ? "Vibarion On" : "Vibarion Off");
}

void SettingMenuController::MusicCreditClicked() {
    setActive(MusicText, true);
    // The second half is called by its registered name after three seconds, so this string must
    // match the one in declareOperations.
    callLater("MusicCreditClicked2", kMusicCreditSeconds);
}

void SettingMenuController::MusicCreditClicked2() { setActive(MusicText, false); }

void SettingMenuController::Restore() {
    playClickSound();
    if (const auto purchaser = Purchaser::Instance) purchaser->RestorePurchases();
    else engine::Log::warning("SettingMenuController.Restore: no purchaser; nothing restored");
}

// Takes the name of a setting, not an address. A missing or empty setting ends in an error log and
// opens nothing; who only labels that log line with the calling handler.
void SettingMenuController::openLink(const char* setting, const char* who) {
    const std::string link = engine().settings().textOr(setting, "");
    if (link.empty()) {
        engine::Log::error(std::string("SettingMenuController.") + who + ": the settings have no " + setting);
        return;
    }
    engine::Device::current().openUrl(link);
}

void SettingMenuController::PrivacyPolicy() {
    playClickSound();
    openLink(kPrivacyPolicyLink, "PrivacyPolicy");
}

void SettingMenuController::RateUsButtonClicked() { openLink(kRateUsLink, "RateUsButtonClicked"); }
void SettingMenuController::MoreGamesLink() { openLink(kMoreGamesLink, "MoreGamesLink"); }
void SettingMenuController::VideoChannelLink() { openLink(kVideoChannelLink, "VideoChannelLink"); }
void SettingMenuController::SocialPageLink() { openLink(kSocialPageLink, "SocialPageLink"); }

// Without a main menu to go back to, the player keeps this screen rather than none.
void SettingMenuController::GoBack() {
    playBackSound();
    // The menu is spawned before this screen is destroyed, so a failed spawn can return with the
    // screen intact. Destroying the root removes the whole screen, not just this component's
    // object.
    if (!engine().spawn(MainMenuListener::kTemplatePath)) {
        engine::Log::error(std::string("SettingMenuController.GoBack: no ") + MainMenuListener::kTemplatePath +
                           "; the settings stay open");
        return;
    }
    object().root()->destroy();
}

// All seven handle fields pass through r; a handle field added to the class needs a line here as
// well.
void SettingMenuController::remapHandles(engine::HandleRemap& r) {
    r(musicToggle);
    r(vibrationToggle);
    r(soundImg);
    r(soundOffImg);
    r(vibrationImg);
    r(vibrationOffImg);
    r(MusicText);
}

// The strings are separate from the C++ names, so renaming a method does not rename its operation.
// Callers that use the string, such as callLater, must be changed with it.
void SettingMenuController::declareOperations(engine::Operations<SettingMenuController>& ops) {
    ops.add("SoundOnOff", &SettingMenuController::SoundOnOff);
    ops.add("VibrationOnOff", &SettingMenuController::VibrationOnOff);
    ops.add("MusicCreditClicked", &SettingMenuController::MusicCreditClicked);
    ops.add("MusicCreditClicked2", &SettingMenuController::MusicCreditClicked2);
    ops.add("Restore", &SettingMenuController::Restore);
    ops.add("PrivacyPolicy", &SettingMenuController::PrivacyPolicy);
    ops.add("RateUsButtonClicked", &SettingMenuController::RateUsButtonClicked);
    ops.add("MoreGamesLink", &SettingMenuController::MoreGamesLink);
    ops.add("VideoChannelLink", &SettingMenuController::VideoChannelLink);
    ops.add("SocialPageLink", &SettingMenuController::SocialPageLink);
    ops.add("GoBack", &SettingMenuController::GoBack);
}

} // namespace game
