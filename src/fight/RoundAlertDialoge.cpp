/*
 * Holds the fight until a team's next fighter is brought in. onFirstFrame hides the pad and the
 * combo button and starts the routine that loops the sequence. NextRound waits out an advert,
 * ContinueAfterAd does not, and both then call SwitchOpponent and Close in that order.
 * SwitchOpponent raises the life count of the side chosen by playerSwitch and has the matching
 * manager bring the partner in. If a step throws, pad input is given back anyway and Close still
 * removes the dialog.
 */
#include "fight/RoundAlertDialoge.hpp"

#include <stdexcept>
#include <string>

#include "fight/AiSwitch.hpp"
#include "fight/ComboManager.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Material.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Renderer.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/ui/Text.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

// The winner picture of the first two rounds; later rounds keep the one the dialog has.
const char* winnerPicture(int roundCounter) {
    switch (roundCounter) {
    case 0: return "WinAvatar/72";
    case 1: return "WinAvatar/73";
    default: return nullptr;
    }
}

void showComboButton(bool on) {
    if (const auto& gui = DefaultBattleGUI::Share) hud::setShown(gui->ComboButton, on);
}

} // namespace

void RoundAlertDialoge::onWake() { Share = selfAs<RoundAlertDialoge>(); }

void RoundAlertDialoge::onFirstFrame() {
    engine().clock().setTimeScale(1.0);
    // The pad stays invisible until switchSteps puts its opacity back to 1.
    hud::setFirstChildOpacity(GameConstants::ControlPadButtons, 0.f);
    if (const char* picture = winnerPicture(GameConstants::RoundCounter); picture && roundUp) {
        // A material of its own: the template's and every other dialog's keep theirs.
        auto material = roundUp->material ? std::make_shared<engine::Material>(*roundUp->material)
                                          : engine::Material::make("RoundUp");
        material->mainTexture = picture;
        roundUp->material = std::move(material);
    }
    showComboButton(false);
    callLater("FightBtnActive", kFightButtonDelay);
    startRoutine(ResetTimeScale(), "RoundAlertDialoge.ResetTimeScale");
}

void RoundAlertDialoge::FightBtnActive() { hud::setShown(fightBtn, true); }

// Despite the name the clock is left alone: only the sequence's position moves. At normal speed
// each pass after the first jump runs from 10 s towards 30 s. The loop has no end of its own.
engine::Routine RoundAlertDialoge::ResetTimeScale() {
    for (;;) {
        co_await engine::realSeconds(kLoopEvery);
        if (sequencePlayer) sequencePlayer->setTime(kLoopBackTo);
    }
}

// The number is written before it is tested, so 0 is shown too: from 9 the text reads 9 after one
// second and 0 after ten, and then the routine ends without closing the dialog.
engine::Routine RoundAlertDialoge::CountDown() {
    for (;;) {
        co_await engine::seconds(1.0);
        if (text) text->text = std::to_string(count);
        if (count <= 0) co_return;
        --count;
    }
}

void RoundAlertDialoge::NextRound() {
    // A second press while the break runs would switch the team twice.
    if (breakRunning_) {
        engine::Log::info("RoundAlertDialoge.NextRound: the advert break is already on; the switch follows it");
        return;
    }
    breakRunning_ = true;
    const auto overlay = engine().spawn(kAdOverlayPath);
    startRoutine(WaitForAdToFinish(overlay), "RoundAlertDialoge.WaitForAdToFinish");
}

// The overlay's handle turning empty is the sign that the advert is over. At least one frame
// passes first, and a handle that is empty from the start ends the wait there, so the switch still
// happens.
engine::Routine RoundAlertDialoge::WaitForAdToFinish(engine::Handle<engine::Object> adObject) {
    do {
        co_await engine::nextFrame();
    } while (adObject);
    SwitchOpponent();
    Close();
}

void RoundAlertDialoge::ContinueAfterAd() {
    SwitchOpponent();
    Close();
}

void RoundAlertDialoge::ShowAD() { engine().spawn(kLoadingAdPath); }

void RoundAlertDialoge::Close() {
    if (hud::tagged(hud::kControlPadTag)) {
        const int stage = hud::firstPlay();
        // Any stage but 1 and 2, 0 included, switches children 3 and 8 of the button group on; in
        // those two stages they are left as they are.
        if (stage != 1 && stage != 2) {
            hud::setButtonGroupChild(3, true, "RoundAlertDialoge.Close");
            hud::setButtonGroupChild(8, true, "RoundAlertDialoge.Close");
        }
    }
    object().root()->destroy();
}

// A throwing step is caught here so that WaitForAdToFinish and ContinueAfterAd still get to Close,
// which removes the dialog; switchFailed does not.
void RoundAlertDialoge::SwitchOpponent() {
    try {
        switchSteps();
    } catch (const std::exception& e) {
        switchFailed(e);
    }
}

void RoundAlertDialoge::switchSteps() {
    const auto gui = DefaultBattleGUI::Share;
    // Tested before anything is changed: without a HUD, neither the pad nor a life count has been
    // touched when the failure is handled.
    if (!gui) throw std::runtime_error("there is no battle HUD");
    hud::setFirstChildOpacity(GameConstants::ControlPadButtons, 1.f);
    showComboButton(true);
    if (playerSwitch) {
        const auto combo = ComboManager::Share;
        if (!combo) throw std::runtime_error("there is no combo manager to switch the player");
        // Raised only once the manager is known to exist, so a missing one leaves the count as it
        // was.
        GameConstants::PlayerLife += 1;
        combo->switchPlayer();
    } else {
        const auto ai = AiSwitch::Share;
        if (!ai) throw std::runtime_error("there is no opponent switch");
        GameConstants::EnemyLife += 1;
        ai->EnemySwitch();
        engine::Log::debug("RoundAlertDialoge.SwitchOpponent: EnemyLife " + std::to_string(GameConstants::EnemyLife));
    }
    if (FightFramework::matchMode != MatchMode::MultiplayerMode)
        hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
    hud::setPadInput(GameConstants::ControlPadButtons, true);
    // On the opponent's path this is the first test for the combo manager. A throw here comes
    // after EnemyLife was raised and the switch made, and switchFailed undoes neither.
    const auto combo = ComboManager::Share;
    if (!combo) throw std::runtime_error("there is no combo manager for the tag avatar");
    hud::setShown(combo->tagAvatar, true);
    object().destroy();
}

// No empty HUD or combo manager is made up here: one would stand in as Share for the real screen
// and every later reader would act on a screen nobody sees. The missing one stays absent, and the
// player gets the controls back all the same, so the fight can go on.
void RoundAlertDialoge::switchFailed(const std::exception& failure) {
    engine::Log::error(std::string("Exception in SwitchOpponent(): ") + failure.what());
    // Counts below 2 are set to 1, so 0 becomes 1, while a 2 reached before the failure stays and
    // still marks the last fighter.
    if (GameConstants::PlayerLife < 2) GameConstants::PlayerLife = 1;
    if (GameConstants::EnemyLife < 2) GameConstants::EnemyLife = 1;
    if (!DefaultBattleGUI::Share) engine::Log::warning("RoundAlertDialoge.SwitchOpponent: there is no battle HUD; it stays absent");
    const auto pad = GameConstants::ControlPadButtons;
    if (!pad) engine::Log::warning("RoundAlertDialoge.SwitchOpponent: there is no control-pad button group");
    hud::setPadInput(pad, true);
    if (FightFramework::matchMode != MatchMode::MultiplayerMode)
        hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, true);
    if (const auto combo = ComboManager::Share) hud::setShown(combo->tagAvatar, true);
    else engine::Log::warning("RoundAlertDialoge.SwitchOpponent: there is no combo manager; it stays absent");
    engine::Log::info("Default values applied after exception.");
}

// The match is by prefix, so one type can bind several tracks to the same character, and an empty
// type binds them all.
void RoundAlertDialoge::SetCharacter(std::string_view characterType, const engine::Handle<engine::Object>& character) {
    if (!sequencePlayer || !sequencePlayer->asset) {
        engine::Log::warning("RoundAlertDialoge.SetCharacter: no sequence to bind \"" + std::string(characterType) + "\" on");
        return;
    }
    for (const auto& track : sequencePlayer->asset->tracks)
        if (track.name.starts_with(characterType)) sequencePlayer->bind(track.name, character);
}

void RoundAlertDialoge::remapHandles(engine::HandleRemap& remap) {
    ComponentOf<RoundAlertDialoge>::remapHandles(remap);
    remap(sequencePlayer);
    remap(fightBtn);
    remap(roundUp);
    remap(text);
}

// FightBtnActive must keep this name: onFirstFrame schedules it by the same string.
void RoundAlertDialoge::declareOperations(engine::Operations<RoundAlertDialoge>& ops) {
    ops.add("FightBtnActive", &RoundAlertDialoge::FightBtnActive);
    ops.add("NextRound", &RoundAlertDialoge::NextRound);
    ops.add("ContinueAfterAd", &RoundAlertDialoge::ContinueAfterAd);
    ops.add("ShowAD", &RoundAlertDialoge::ShowAD);
    ops.add("Close", &RoundAlertDialoge::Close);
    ops.add("SwitchOpponent", &RoundAlertDialoge::SwitchOpponent);
    ops.add("CountDown", &RoundAlertDialoge::CountDown);
    ops.add("ResetTimeScale", &RoundAlertDialoge::ResetTimeScale);
}

} // namespace game
