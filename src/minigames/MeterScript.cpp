#include "minigames/MeterScript.hpp"

#include <charconv>
#include <cmath>
#include <utility>

#include "minigames/PlayerM2Controller.hpp"
#include "platform/engine/Ease.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/ui/Button.hpp"
#include "platform/engine/ui/Text.hpp"

namespace game {

namespace {

constexpr float kTipRadius = 220.f;

// The shortest text that reads back the same float, as the meter's reading label shows it.
std::string shortest(float v) {
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

} // namespace

MeterScript::Outcome MeterScript::outcomeOf(float z) {
    if (z > -kPerfectBand && z < kPerfectBand) return Outcome::Perfect;
    if (z > -kGoodBand && z < kGoodBand) return Outcome::Good;
    return Outcome::Miss;
}

void MeterScript::onFirstFrame() {
    minValue = kSwingFrom;
    maxValue = kSwingTo;
    if (Handle) Handle->setLocalEulerAngles({0, 0, kSwingFrom});
    startSwing();
}

void MeterScript::startSwing() {
    HandMovement = {true, 0.f};
    placeNeedle();
}

void MeterScript::onFrame() {
    if (!HandMovement.running) return;
    HandMovement.elapsed += engine().clock().deltaTime();
    // A swing that has run its time turns round: the next one goes back the way it came.
    while (time > 0.f && HandMovement.elapsed >= time) {
        HandMovement.elapsed -= time;
        std::swap(minValue, maxValue);
    }
    placeNeedle();
}

void MeterScript::placeNeedle() {
    if (!Handle) return;
    const float t = time > 0.f ? HandMovement.elapsed / time : 1.f;
    const float eased = engine::applyEase(engine::Ease::InOutQuad, t);
    const float angle = minValue + (maxValue - minValue) * eased;
    Handle->setLocalEulerAngles({0, 0, angle});
    // The window draws no turned images: the needle's tip, its first child, goes round the arc.
    if (const auto tip = Handle->child(0))
        tip->setLocalPosition({-kTipRadius * std::sin(angle * engine::kDegToRad), kTipRadius * std::cos(angle * engine::kDegToRad), 0});
}

float MeterScript::needleAngle() const { return Handle ? Handle->localEulerAngles().z : 0.f; }

void MeterScript::GetValue() {
    const auto player = Player.lock();
    // A spent budget and a running lock both mean a locked button; a call reaches it all the same.
    if (locked_ || (player && player->Health <= 0)) {
        engine::Log::info("MeterScript.GetValue: the stop button is locked");
        return;
    }
    if (Stopped) {
        Stopped = false;
        startSwing();
        return;
    }
    startRoutine(buttonLock(), "buttonLock");
    HandMovement.running = false;
    const float z = Handle ? Handle->rotation().z : 0.f;
    if (RotationText) RotationText->setText("Current Rotation" + shortest(z));
    Stopped = true;
    if (!player) {
        engine::Log::warning("MeterScript.GetValue: no fighter to chop");
        return;
    }
    switch (outcomeOf(z)) {
    case Outcome::Perfect: player->AttackPrim(); break;
    case Outcome::Good: player->AttackSec(); break;
    case Outcome::Miss: player->GetHit(); break;
    }
}

// The length is the state playing when stop was pressed, before the chop's own state begins.
engine::Routine MeterScript::buttonLock() {
    locked_ = true;
    setStopInteractable(false);
    const auto player = Player.lock();
    const float length = player ? player->currentStateLength() : 0.f;
    co_await engine::seconds(length + kLockPastState);
    const auto now = Player.lock();
    if (!now || now->Health <= 0) co_return;
    locked_ = false;
    GetValue();
    setStopInteractable(true);
}

void MeterScript::setStopInteractable(bool on) {
    if (!stopBtn) return;
    if (const auto b = stopBtn->get<engine::Button>()) b->interactable = on;
}

void MeterScript::RestartGame() {
    // A restart from the pause panel would otherwise bring the game back frozen.
    engine().clock().setTimeScale(1);
    engine().loadScene(PlayerM2Controller::kSceneName);
}

void MeterScript::remapHandles(engine::HandleRemap& r) {
    r(Handle);
    r(stopBtn);
    r(RotationText);
    r(Player);
}

std::string MeterScript::describe() const {
    return "needle " + shortest(needleAngle()) + (HandMovement.running ? ", swinging" : ", stopped") +
           (locked_ ? ", locked" : "");
}

void MeterScript::declareOperations(engine::Operations<MeterScript>& ops) {
    ops.add("GetValue", &MeterScript::GetValue);
    ops.add("RestartGame", &MeterScript::RestartGame);
}

} // namespace game
