/*
 * Plays one-shot effects through the sound player on its own object, behind a local switch. onWake
 * copies the game-wide setting once, so a later change there does not reach this switch, and
 * SoundOnOff flips the copy without writing it back.
 */
#include "minigames/SoundManager.hpp"

#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "state/ControllerScript.hpp"

namespace game {

void SoundManager::onWake() {
    instance = selfAs<SoundManager>();
    _audioSource = object().get<engine::SoundPlayer>();
    _soundPlay = ControllerScript::isSoundOn();
}

void SoundManager::PlaySoundEffect(const engine::SoundClip& clip, float volume) {
    if (_soundPlay && _audioSource) _audioSource->playOneShot(clip, volume);
}

void SoundManager::SoundOnOff() { _soundPlay = !_soundPlay; }

void SoundManager::remapHandles(engine::HandleRemap& r) { r(_audioSource); }

std::string SoundManager::describe() const { return _soundPlay ? "sound on" : "sound off"; }

void SoundManager::declareOperations(engine::Operations<SoundManager>& ops) { ops.add("SoundOnOff", &SoundManager::SoundOnOff); }

} // namespace game
