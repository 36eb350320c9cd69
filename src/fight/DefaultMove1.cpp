/*
 * Stages a combo scene with copies of the two fighters and, for a power combo, switches between
 * slow and faster time. OnShow turns off the touch controls and stores what it was handed; Show
 * then plays the sequence, places the copies and stuns the caster for its length. TimeSlow and
 * TimeReset call each other by name after a delay, and counter, which they share, says which slow
 * phase is running. An exception on the way through OnShow ends in failed.
 */
#include "fight/DefaultMove1.hpp"

#include <array>
#include <exception>
#include <string>

#include "fight/BattleGUI.hpp"
#include "fight/DefaultBattleGUI.hpp"
#include "fight/HudLookup.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/SequencePlayer.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/fightkit/FightFramework.hpp"
#include "platform/fightkit/FighterController.hpp"
#include "state/GameConstants.hpp"

namespace game {

using fightkit::FightFramework;
using fightkit::MatchMode;

namespace {

// Seconds of the faster phase after slow phase 1 to 5 before the next slow one.
constexpr std::array<float, 5> kFastPhase = {0.41f, 0.82f, 0.5f, 3.014f, 1.18f};

// Gives an empty handle while there is no battle HUD, so callers must test it before using the
// button.
engine::Handle<engine::Object> hudComboButton() {
    const auto gui = DefaultBattleGUI::Share;
    return gui ? gui->ComboButton : engine::Handle<engine::Object>();
}

// The copy's scale from its marker, turned to the side the opponent faces.
void placeCopy(const engine::Handle<engine::Object>& copy, const engine::Handle<engine::Object>& marker, int mirror,
               const engine::Handle<engine::Object>& scene) {
    if (!copy) return;
    // The parent comes first because the scale set below is relative to it.
    copy->setParent(scene);
    const engine::Vec3 s = marker ? marker->localScale() : engine::Vec3{1.f, 1.f, 1.f};
    // Only x changes sign: a marker scale of (2, 2, 2) with a mirror of -1 gives (-2, 2, 2).
    // Without a marker the size is 1.
    copy->setLocalScale({s.x * static_cast<float>(mirror), s.y, s.z});
}

} // namespace

// The base's wake does not run: this one takes its place.
void DefaultMove1::onWake() {
    Share1 = selfAs<DefaultMove1>();
    const int firstPlay = hud::firstPlay();
    // Sound is on only when soundEnabled is 1 or in the tutorial. A missing setting reads as 0 and
    // mutes the scene.
    if (!audioSource) engine::Log::warning("DefaultMove1: the scene has no audio source");
    else if (engine().store().getInt("soundEnabled", 0) != 1 && firstPlay != 1) audioSource->volume = 0.f;
    if (firstPlay == 1) {
        hud::setShown(perfectTxt, true);
        hud::setShown(hudComboButton(), false);
    }
}

void DefaultMove1::onFirstFrame() {
    const auto comboButton = hudComboButton();
    if (hud::firstPlay() == 1) hud::setShown(comboButton, false);
    GameConstants::comboCheck = true;
    GameConstants::Isperfect = false;
    Share1 = selfAs<DefaultMove1>();
    // This comboCheck is the scene's own field, separate from the GameConstants flag set above.
    if (powerCombo && comboButton && comboButton->activeSelf()) comboCheck = true;
}

// The slow motion stretches the scene, not its sound.
void DefaultMove1::onFrame() {
    if (audioSource) audioSource->pitch = 1.f;
}

void DefaultMove1::OnShow(const Controller& caster, const ObjectRef& casterCopy, const ObjectRef& opponentCopy) {
    // Kept first, so a failure further on gives player 2's AI back as it was.
    aiOption = FightFramework::IsAiControlled(2);
    try {
        if (FightFramework::matchMode != MatchMode::MultiplayerMode)
            hud::setTouchInput(DefaultBattleGUI::ControlPadPauseButton, false);
        if (const auto pad = GameConstants::ControlPadButtons) {
            hud::setPadInput(pad, false);
            hud::setFirstChildOpacity(pad, 0.f);
        }
        // Show takes no arguments and reads these three fields, so they must be filled before it
        // runs.
        player1 = caster;
        pla3 = casterCopy;
        pla4 = opponentCopy;
        Show();
    } catch (const std::exception& e) {
        failed("OnShow", e.what());
    }
}

void DefaultMove1::Show() {
    if (!sequencePlayer) throw std::runtime_error("the scene has no sequence player");
    sequencePlayer->play();
    if (powerCombo) callLater("TimeSlow", kSlowMotionStart);
    SetCharacter("PlayerAnim", pla3);
    SetCharacter("OpponentAnim", pla4);
    // This class doesn't set opponent itself, so it is tested only after the base's OnShow has
    // run.
    CutsceneMove::OnShow(player1, pla3, pla4);

    if (!opponent) throw std::runtime_error("the caster has no opponent");
    const int m = opponent->mirror;
    const auto scene = objectHandle();
    placeCopy(pla4, opponentPos, m, scene);
    placeCopy(pla3, playerPos, m, scene);
    if (GameConstants::isTwoPlayersInCombo || isTag) placeCopy(BattleGUI::pla3, player2Pos, m, scene);
    // The scene is mirrored as well as the copies in it. With m at -1 and all scales 1, copy and
    // scene each get an x of -1; the two cancel in the copy's final scale, while its offset within
    // the scene is mirrored.
    engine::Vec3 own = object().localScale();
    own.x *= static_cast<float>(m);
    object().setLocalScale(own);

    player1->currentSubState = 1;
    // The stun lasts as long as the sequence, which keeps the caster held until the scene is over.
    player1->stunTime = sequenceSeconds();
    startRoutine(StartGame(), "StartGame");
}

// ------------------------------------------------------------------ the power combo's slow motion

void DefaultMove1::TimeSlow() {
    // counter is the number of the slow phase now starting. Phase 1 lasts 0.27, then TimeReset
    // waits 0.41 and calls back for phase 2. Phases 3 and 5 go to TimeReset within this same call.
    setTimeScale(kSlowScale);
    switch (counter) {
        case 1: callLater("TimeReset", 0.27f); break;
        case 2: callLater("TimeReset", 0.25f); break;
        case 3:
        case 5: TimeReset(); break;
        case 4: callLater("TimeReset", 0.2f); break;
        case 6: callLater("TimeReset", 0.13f); break;
        default: break;
    }
}

void DefaultMove1::TimeReset() {
    setTimeScale(kResetScale);
    // kFastPhase has five entries for counters 1 to 5. At 6 the scale is still reset, but nothing
    // more is queued, and so the chain ends.
    if (counter < 1 || counter > static_cast<int>(kFastPhase.size())) return;
    // The wait is looked up before counter moves on: at 3 it takes entry 2, which is 0.5, and
    // TimeSlow then finds 4.
    callLater("TimeSlow", kFastPhase[static_cast<std::size_t>(counter - 1)]);
    counter += 1;
}

// ------------------------------------------------------------------ engine

void DefaultMove1::remapHandles(engine::HandleRemap& remap) {
    CutsceneMove::remapHandles(remap);
    // These three share one type and can go through a loop; player1 is a Controller and is passed
    // separately.
    for (auto* h : {&perfectTxt, &pla3, &pla4}) remap(*h);
    remap(player1);
}

// The slow-motion chain calls both methods by these names, so a rename must be made in the
// callLater calls too.
void DefaultMove1::declareOperations(engine::Operations<DefaultMove1>& ops) {
    ops.add("TimeSlow", &DefaultMove1::TimeSlow);
    ops.add("TimeReset", &DefaultMove1::TimeReset);
}

} // namespace game
