/*
 * Runs the prize wheel from the free-spin clock to the payout. onLateFrame compares the time with
 * nextTime and either shows the count-down or the spin count, or calls AfterTimeOver to make a
 * free spin available. Spin takes one from the stored count, restarts the clock if the spin was
 * free, locks the buttons, draws the prize and starts the turn. When the turn ends,
 * DistributeReward is called by name, pays the drawn prize and unlocks the buttons. The prize kind
 * and coins stay in members between those two calls, so only one spin may be running at a time.
 */
#include "menus/SpinningWheelController.hpp"

#include <cmath>
#include <cstdio>

#include "fight/FightBridgeScript.hpp"
#include "menus/HeaderMenuListener.hpp"
#include "menus/MenuSounds.hpp"
#include "monetisation/PluginCallBacksManager.hpp"
#include "platform/engine/CalendarTime.hpp"
#include "platform/engine/Culture.hpp"
#include "platform/engine/Device.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Operations.hpp"
#include "platform/engine/Tweens.hpp"
#include "state/ControllerScript.hpp"
#include "state/GameConstants.hpp"

namespace game {

namespace {

constexpr const char* kFreeSpinCheckKey = "FreeSpinCheck";
constexpr const char* kFirstSpinKey = "FirstSpin";
constexpr const char* kStorePath = "SubMenus/StoreMenu";
constexpr float kTickPitch = 1.5f;
constexpr float kSlowTickPitch = 0.7f;

engine::KeyValueStore& store() { return engine::Engine::current().store(); }

void setActive(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->setActive(on);
}

// Children are addressed by position, and an index past the end is ignored.
void setActiveChild(const engine::Handle<engine::Object>& parent, std::size_t index, bool on) {
    if (parent && index < parent->childCount()) parent->child(index)->setActive(on);
}

// Two overloads are needed because some button fields hold the whole object and others the Button
// itself. An object without a Button is left alone.
void setInteractable(const engine::Handle<engine::Object>& o, bool on) {
    if (!o) return;
    if (auto b = o->get<engine::Button>()) b->interactable = on;
}

void setInteractable(const engine::Handle<engine::Button>& b, bool on) {
    if (b) b->interactable = on;
}

void tintWhite(const engine::Handle<engine::Object>& o) {
    if (!o) return;
    if (auto i = o->get<engine::Image>()) i->color = engine::Color::white();
}

// The wheel keeps its times in one invariant form, in UTC.
std::string timeText(std::int64_t utcSeconds) {
    return engine::Culture::invariant().formatDateTime(engine::CalendarTime::fromSeconds(utcSeconds));
}

} // namespace

std::int64_t SpinningWheelController::utcNow() const {
    return engine::Engine::current().system<engine::Device>().wallClock().utcSeconds();
}

void SpinningWheelController::onWake() {
    instance = selfAs<SpinningWheelController>();
    audioSource = object().get<engine::SoundPlayer>();
}

void SpinningWheelController::onFirstFrame() {
    // newTime is refreshed here and in every late frame. Spin and ResetTimer use this kept value
    // instead of reading the clock themselves.
    newTime = utcNow();
    setActive(dialogueBox, false);
    dayCheck();
    showSpinCount();
}

void SpinningWheelController::showSpinCount() {
    if (totalNoOfSpin) totalNoOfSpin->text = std::to_string(GameConstants::getTotalSpin());
}

// ---------------------------------------------------------------- the free-spin clock

void SpinningWheelController::dayCheck() {
    // With nothing stored, the default date in 2000 puts the due time far in the past, so a new
    // player's first free spin is ready at once.
    stringTime = store().getString(kPlayTimeKey, kDefaultPlayTime);
    const auto parsed = engine::Culture::invariant().parseDateTime(stringTime);
    if (!parsed) {
        // Only this wheel writes the value; text it cannot read means the free spin is simply due.
        engine::Log::warning("SpinningWheelController.dayCheck: \"PlayTime\" holds '" + stringTime +
                             "', no date-time; the free spin counts as due");
    }
    oldTime = parsed ? parsed->toSeconds() : 0;
    // WAITINGTIME is in minutes and the times in seconds: 120 * 60 = 7200, so a free spin taken at
    // 10:00:00 makes the next due at 12:00:00. Unreadable text gives oldTime 0, which is due as
    // well.
    nextTime = oldTime + static_cast<std::int64_t>(WAITINGTIME) * 60;
    stringNextTime = timeText(nextTime);
}

void SpinningWheelController::onLateFrame() {
    newTime = utcNow();
    // Once the time has passed, this branch runs every frame until a free spin moves nextTime
    // forward, so AfterTimeOver has to bear repeated calls.
    if (newTime >= nextTime) {
        AfterTimeOver();
        return;
    }
    if (GameConstants::getTotalSpin() <= 0) {
        freeAvailable = false;
        setActiveChild(spinBtn, 0, true);
        setActiveChild(spinBtn, 2, false);
        showCountDown(nextTime - newTime);
        setActive(totalNoOfSpin ? totalNoOfSpin->objectHandle() : engine::Handle<engine::Object>{}, false);
    } else {
        setActive(spinBtnChild1, false);
        setActive(spinBtnChild2, true);
        setActive(totalNoOfSpin ? totalNoOfSpin->objectHandle() : engine::Handle<engine::Object>{}, true);
    }
}

// Called only while nextTime is still ahead, so secondsLeft is at least 1. For 3909 the parts are
// 3909 / 3600 = 1, 65 % 60 = 5 and 3909 % 60 = 9. The text is the second child of the count-down
// face, hence the check for two children.
void SpinningWheelController::showCountDown(std::int64_t secondsLeft) {
    if (!spinBtnChild1 || spinBtnChild1->childCount() < 2) return;
    auto text = spinBtnChild1->child(1)->get<engine::Text>();
    if (!text) return;
    // Plain integers joined by ":", as the wheel has always shown them ("1:5:9").
    text->text = std::to_string(secondsLeft / 3600) + ":" + std::to_string(secondsLeft / 60 % 60) + ":" +
                 std::to_string(secondsLeft % 60);
}

void SpinningWheelController::AfterTimeOver() {
    const int check = store().getInt(kFreeSpinCheckKey, 0);
    if (check != 0 && check != 1) return;
    // The stored flag is 0 until this due period has been handled and 1 afterwards; Spin sets it
    // back to 0 when the free spin is used. It limits the flush to the first pass, as this method
    // runs each frame.
    const bool firstPass = check == 0;
    store().setInt(kFreeSpinCheckKey, 1);
    // A spin is added only when the count is empty. A player who still has 3 keeps 3, and repeated
    // calls do not raise the count above 1 from here.
    if (GameConstants::getTotalSpin() <= 0) GameConstants::setTotalSpin(GameConstants::getTotalSpin() + 1);
    // The free spin is granted once; keep it through a kill.
    if (firstPass) engine::Engine::current().flushStore();
    showSpinCount();
    tintWhite(spinBtn);
    setActive(totalNoOfSpin ? totalNoOfSpin->objectHandle() : engine::Handle<engine::Object>{}, true);
    setActive(spinBtnChild1, false);
    setActive(spinBtnChild2, true);
    freeAvailable = true;
    setInteractable(spinViaCoinBtn, false);
    setInteractable(spinViaBuyBtn, false);
}

// Dates the last free spin one full waiting time back. If newTime is 12:00, 10:00 is stored, and
// dayCheck then works out 12:00 as the due time.
void SpinningWheelController::ResetTimer() {
    const std::int64_t due = newTime - static_cast<std::int64_t>(WAITINGTIME) * 60;
    store().setString(kPlayTimeKey, timeText(due));
    oldTime = due;
}

void SpinningWheelController::FirstReset() {
    store().setInt(kFirstSpinKey, 1);
    engine::Engine::current().flushStore();
    ResetTimer();
}

// ---------------------------------------------------------------- spinning

int SpinningWheelController::DecideReward() {
    // One draw picks the prize and a second picks where in its sector the wheel stops. There are
    // 110 possible draws: 20 give 100 coins, 25 give 150, 10 give 200, 20 give a retry and 35 give
    // nothing. For example, r = 65 falls in 60..69, sets 200 coins and returns an angle from 245
    // to 294. The draw ranges must stay gapless and each angle range must match the picture on the
    // wheel.
    auto& random = engine::Engine::current().random();
    const int r = random.range(10, 119);
    struct Sector {
        int from, to;  // draws r in from..to
        const char* kind;
        int coins;
        int angleFrom, angleTo;
    };
    static constexpr Sector kSectors[] = {
        {10, 29, kCoinsKind, 100, 5, 54},     {30, 34, kNothingKind, 0, 65, 114},
        {35, 59, kCoinsKind, 150, 125, 174},  {60, 69, kCoinsKind, 200, 245, 294},
        {70, 99, kNothingKind, 0, 65, 114},   {100, 119, kRetryKind, 0, 185, 234},
    };
    for (const Sector& s : kSectors) {
        if (r < s.from || r > s.to) continue;
        rewardType = s.kind;
        reward = s.coins;
        return random.range(s.angleFrom, s.angleTo);
    }
    rewardType = kNothingKind;  // unreachable: the sectors cover 10..119
    reward = 0;
    return 90;
}

void SpinningWheelController::Spin() {
    playClickSound();
    // Without a spin to use, the tap becomes a purchase. SpinVia100Coins raises a count of 0 to 1
    // and calls Spin again, which then passes this check.
    if (!freeAvailable && GameConstants::getTotalSpin() <= 0) {
        SpinVia100Coins();
        return;
    }
    GameConstants::setTotalSpin(GameConstants::getTotalSpin() - 1);
    showSpinCount();
    if (freeAvailable) {
        store().setInt(kFreeSpinCheckKey, 0);
        setActiveChild(spinBtn, 1, true);
        // The new time must be stored before dayCheck, which reads it back to set nextTime.
        // Otherwise nextTime would stay in the past and the next late frame would offer another
        // free spin.
        store().setString(kPlayTimeKey, timeText(newTime));
        dayCheck();
        freeAvailable = false;
    }
    // The buttons stay locked for the whole turn, so a second tap cannot overwrite the prize
    // already drawn. DistributeReward unlocks them.
    DisableButtons();

    auto& random = engine::Engine::current().random();
    const int seconds = random.range(5, 7);
    if (audioSource && ControllerScript::isSoundOn()) {
        audioSource->clip = audioClips[0];
        audioSource->pitch = kTickPitch;
        audioSource->play();
    }
    const int turns = random.range(10, 39);
    // Full turns do not change the resting position: angle 250 with 12 turns gives 250 + 4320 =
    // 4570, which is again 250 after removing whole turns.
    zValue = static_cast<float>(DecideReward() + turns * 360);
    callLater("pitchCOntrol", 4.f);

    auto& tweens = engine::Tweens::current();
    if (spinningWheel) {
        // Start from the wheel's resting angle, so every spin turns forward by its full count.
        const engine::Vec3 e = spinningWheel->localEulerAngles();
        spinningWheel->setLocalEulerAngles({e.x, e.y, std::fmod(e.z, 360.f)});
        tweens.turn(spinningWheel, {0.f, 0.f, zValue}, static_cast<float>(seconds))
            .ease(engine::Ease::OutCirc)
            .onCompleteCall(objectHandle(), "DistributeReward");
    } else {
        engine::Log::error("SpinningWheelController.Spin: the template has no wheel; paying at once");
        callLater("DistributeReward", static_cast<float>(seconds));
    }
    auto source = audioSource;
    // The lambda holds its own copy of the sound handle and tests it on each step, so it does not
    // need this object to reach the player.
    tweens.value(1.f, 0.8f, static_cast<float>(seconds), [source](float pitch) {
        if (source) source->pitch = pitch;
    }, objectHandle()).ease(engine::Ease::InOutQuad);

    if (GameConstants::getTotalSpin() > 0) {
        setActive(spinBtnChild1, false);
        setActive(spinBtnChild2, true);
        setActive(totalNoOfSpin ? totalNoOfSpin->objectHandle() : engine::Handle<engine::Object>{}, true);
    }
    store().setInt(kFirstSpinKey, 2);
    // The spent spin and the restarted free-spin clock stay spent through a kill.
    engine::Engine::current().flushStore();
}

void SpinningWheelController::pitchCOntrol() {
    if (audioSource) audioSource->pitch = kSlowTickPitch;
}

// Too few coins open the store and change nothing. Otherwise the spin is added before updateCoins,
// because that call saves both, and Spin then uses it up straight away.
void SpinningWheelController::SpinVia100Coins() {
    const int coins = GameConstants::getCoins();
    if (coins < kSpinPrice) {
        engine().spawn(kStorePath);
        return;
    }
    GameConstants::setTotalSpin(GameConstants::getTotalSpin() + 1);
    GameConstants::updateCoins(coins - kSpinPrice);  // saves the spin with the coins
    HeaderMenuListener::refreshCoins();
    Spin();
}

// Buys five spins without starting one. With 450 coins, 50 remain and the count rises by 5; below
// 400 the store opens instead.
void SpinningWheelController::SpinWheelViaCoins() {
    const int coins = GameConstants::getCoins();
    if (coins < kFiveSpinsPrice) {
        engine().spawn(kStorePath);
        return;
    }
    GameConstants::setTotalSpin(GameConstants::getTotalSpin() + 5);
    GameConstants::updateCoins(coins - kFiveSpinsPrice);  // saves the spins with the coins
    HeaderMenuListener::refreshCoins();
    showSpinCount();
    if (audioSource) audioSource->clip = audioClips[1];
}

void SpinningWheelController::WatchVideoAdsClicked() {
    playClickSound();
    // No spin is added here; FreeSpin is handed over as the reward to give for the ad.
    PluginCallBacksManager::RequestReward(&PluginCallBacksManager::FreeSpin);
}

void SpinningWheelController::onSuccessPurchaseSpinWheelChance() {
    GameConstants::setTotalSpin(GameConstants::getTotalSpin() + 10);
    engine::Engine::current().flushStore();
    showSpinCount();
}

void SpinningWheelController::setButtonsInteractable(bool on) {
    setInteractable(backBtn, on);
    setInteractable(watchAdbtn, on);
    setInteractable(spinBtn, on);
    setInteractable(spinViaCoinBtn, on);
    setInteractable(spinViaBuyBtn, on);
}

void SpinningWheelController::DisableButtons() { setButtonsInteractable(false); }

void SpinningWheelController::DistributeReward() {
    const auto header = HeaderMenuListener::find();
    // Everything the payout needs is checked before anything is paid or shown, and the first gap
    // found is named in the log. The size checks cover the fixed indices used below: picture 3
    // needs four entries and clip 2 needs three.
    const char* missing = !audioSource            ? "sound source"
                          : rewardType.empty()    ? "prize"
                          : !rewardImage          ? "reward image"
                          : !rewardText           ? "reward text"
                          : rewardImages.size() < 4 ? "reward pictures"
                          : audioClips.size() < 3 ? "sound clips"
                          : !header               ? "header"
                                                  : nullptr;
    if (missing) {
        engine::Log::error(std::string("SpinningWheelController.DistributeReward: no ") + missing +
                           "; the wheel stays locked");
        return;
    }
    audioSource->stop();
    setButtonsInteractable(true);
    tintWhite(spinViaCoinBtn);
    tintWhite(spinViaBuyBtn);
    setActive(dialogueBox, true);

    engine::SoundClip clip;
    if (rewardType == kCoinsKind) {
        rewardImage->sprite = rewardImages[0];
        rewardText->text = "You won " + std::to_string(reward) + " coins!";
        // The coins are added to the current balance, not to one remembered from the start of the
        // spin, and the header is redrawn after the change.
        GameConstants::updateCoins(GameConstants::getCoins() + reward);
        header->updateCoins();
        clip = audioClips[1];
    } else if (rewardType == kRetryKind) {
        rewardImage->sprite = rewardImages[1];
        rewardText->text = "You won one more spin!";
        // Gives back the spin that was just spent: a count of 1 fell to 0 in Spin and is 1 again
        // here.
        GameConstants::setTotalSpin(GameConstants::getTotalSpin() + 1);
        engine::Engine::current().flushStore();
        showSpinCount();
        clip = audioClips[1];
    } else {
        rewardImage->sprite = rewardImages[3];
        rewardText->text = "Better luck next time!";
        clip = audioClips[2];
    }
    audioSource->clip = clip;
    // The spin left the pitch altered, so it goes back to 1 before the result sound plays.
    audioSource->pitch = 1.f;
    if (ControllerScript::isSoundOn()) audioSource->play();
}

void SpinningWheelController::CloseDialogueBox() {
    playClickSound();
    setActive(dialogueBox, false);
}

void SpinningWheelController::BackBtn() {
    playBackSound();
    if (store().getInt("FirstPlay", 0) == 0)
        if (auto header = HeaderMenuListener::find()) setInteractable(header->plusBtn, true);
    // The main menu is spawned only when the wheel was opened in the MAIN_MENU state; in other
    // states closing the wheel is enough. The template is checked first because the wheel is
    // destroyed right after.
    if (FightBridgeScript::state == FightBridgeScript::MenuState::MAIN_MENU) {
        if (!engine().hasTemplate("Menus/MainMenu")) {
            engine::Log::error("SpinningWheelController.BackBtn: no \"Menus/MainMenu\" template; the wheel stays open");
            return;
        }
        engine().spawn("Menus/MainMenu");
    }
    object().destroy();
}

// Covers the handle fields, including the private audioSource. The static instance is not listed;
// onWake sets it.
void SpinningWheelController::remapHandles(engine::HandleRemap& r) {
    r(spinningWheel);
    r(spinBtn);
    r(spinBtnChild1);
    r(spinBtnChild2);
    r(spinViaCoinBtn);
    r(spinViaBuyBtn);
    r(dialogueBox);
    r(rewardImage);
    r(rewardText);
    r(freeSpinText);
    r(backBtn);
    r(watchAdbtn);
    r(totalNoOfSpin);
    r(audioSource);
}

// DistributeReward and pitchCOntrol are registered because Spin schedules them by string, so their
// spelling here and there must stay the same.
void SpinningWheelController::declareOperations(engine::Operations<SpinningWheelController>& ops) {
    ops.add("Spin", &SpinningWheelController::Spin);
    ops.add("SpinVia100Coins", &SpinningWheelController::SpinVia100Coins);
    ops.add("SpinWheelViaCoins", &SpinningWheelController::SpinWheelViaCoins);
    ops.add("WatchVideoAdsClicked", &SpinningWheelController::WatchVideoAdsClicked);
    ops.add("SpinWheelViaInApp", &SpinningWheelController::SpinWheelViaInApp);
    ops.add("onSuccessPurchaseSpinWheelChance", &SpinningWheelController::onSuccessPurchaseSpinWheelChance);
    ops.add("CloseDialogueBox", &SpinningWheelController::CloseDialogueBox);
    ops.add("BackBtn", &SpinningWheelController::BackBtn);
    ops.add("DistributeReward", &SpinningWheelController::DistributeReward);
    ops.add("pitchCOntrol", &SpinningWheelController::pitchCOntrol);
    ops.add("ResetTimer", &SpinningWheelController::ResetTimer);
    ops.add("FirstReset", &SpinningWheelController::FirstReset);
}

} // namespace game
