#pragma once
// What the outro starters and the punch-bar finisher share: clearing the fight's own models out of
// the way, and filling a finisher's template with fresh actors before it is opened.
#include <string_view>

#include "platform/engine/Animator.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/SoundPlayer.hpp"

namespace game {

class CutsceneListenerBase;
class OutroCutscene;
class OutroCutscsne2;

inline constexpr const char* kTimedPunchPath = "SubMenus/OutroTimedPunch";
inline constexpr const char* kPunchBarPath = "SubMenus/OutroPunchBar";
inline constexpr const char* kPunchBarRoundGirlPath = "LagyRoundGirl1";

// Hides both live fighters' models and destroys both teams' benched partners: a scene replays the
// match with copies of its own.
void hideFightForOutro();

// A starter's button taking taps or not; a missing one is skipped.
void setButtonInteractable(const engine::Handle<engine::Object>& button, bool on);

// The actor's animator, given one when its model has none, so the finisher always has one to drive.
engine::Handle<engine::Animator> animatorOf(const engine::Handle<engine::Object>& actor);

// Fresh copies of both fighters of the match on the timed-punch template, bound and with their
// animators, then an instance of it. False (logged under `starter`) without a template.
bool openTimedPunch(CutsceneListenerBase& starter, const engine::Handle<OutroCutscene>& finisher);

// The same for the punch-bar template, with the round girl and copies of the heart and hit effects.
bool openPunchBar(CutsceneListenerBase& starter, const engine::Handle<OutroCutscsne2>& finisher,
                  const engine::Handle<engine::Object>& heartL, const engine::Handle<engine::Object>& hit);

// The loser's cry by player 2's gender (anything but male gets the female voice) and the punch.
void playPunchSounds(const engine::Handle<engine::SoundPlayer>& voice, const engine::Handle<engine::SoundPlayer>& punch,
                     const engine::SoundClip& maleVoice, const engine::SoundClip& femaleVoice,
                     const engine::SoundClip& punchAudio);

} // namespace game
