/*
 * Keeps a single music object alive across scenes and plays music, effects and crowd noise through
 * the sound player on that object and two linked ones. The first instance to wake claims
 * mInstance, and a later one destroys its own object. Starting a sound first reads the saved sound
 * switch through ControllerScript, while stopping does not, so a channel can still be silenced
 * once the switch is off.
 */
#include "state/BackgroundMusicController.hpp"

#include "monetisation/AdConstants.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/HandleRemap.hpp"
#include "platform/engine/Log.hpp"
#include "platform/sdk/Sdks.hpp"
#include "state/ControllerScript.hpp"

namespace game {

void BackgroundMusicController::onWake() {
    auto self = selfAs<BackgroundMusicController>();
    // The second test lets an instance that already holds mInstance wake again without destroying
    // itself.
    if (mInstance && mInstance != self) {
        object().destroy();
        return;
    }
    mInstance = self;
    engine().keepAcrossScenes(objectHandle());
}

void BackgroundMusicController::onFirstFrame() {
    // Hit vibration needs the plug-in ready before the first fight.
    if (sdk::Sdks::exists()) sdk::Sdks::current().haptics().initialise();
    else engine::Log::warning("BackgroundMusicController: no haptics service");
    play();
}

engine::Handle<engine::SoundPlayer> BackgroundMusicController::musicSource() const {
    return object().get<engine::SoundPlayer>();
}

void BackgroundMusicController::play() {
    auto music = musicSource();
    if (!music) {
        engine::Log::warning("BackgroundMusicController.play: no music channel");
        return;
    }
    // A track that is already playing is left alone, so a repeated call does not restart it.
    if (ControllerScript::isSoundOn() && !music->isPlaying()) music->play();
}

void BackgroundMusicController::stop() {
    if (auto music = musicSource()) music->stop();
}

void BackgroundMusicController::playBgsound(const engine::SoundClip& clip) {
    if (!ControllerScript::isSoundOn()) return;
    auto music = musicSource();
    if (!music) {
        engine::Log::warning("BackgroundMusicController.playBgsound: no music channel");
        return;
    }
    // Unlike play(), this replaces a running track. With sound off the return above leaves the old
    // clip in place, and a later play() starts that one.
    music->clip = clip;
    music->play();
}

void BackgroundMusicController::playSound(const engine::SoundClip& clip) {
    if (!ButtonAudioSource) {
        engine::Log::warning("BackgroundMusicController.playSound: no effects channel");
        return;
    }
    ButtonAudioSource->clip = clip;
    if (ControllerScript::isSoundOn() && !ButtonAudioSource->isPlaying()) ButtonAudioSource->play();
}

void BackgroundMusicController::playCrowdSound() {
    if (ControllerScript::isSoundOn() && crowdAudioSource) crowdAudioSource->play();
}

void BackgroundMusicController::StopCrowdSound() {
    if (crowdAudioSource) crowdAudioSource->stop();
}

void BackgroundMusicController::PromoOrdering() {
    const int count = static_cast<int>(packageIds.size());
    if (count == 0) return;
    // promOrder is a public field, so a value outside the list goes back to 0 before it is used as
    // an index.
    if (promOrder < 0 || promOrder >= count) promOrder = 0;
    // Steps past one installed game; a step past the end wraps and tests the first game too. When
    // every game is installed there is nowhere to go, so give up after one round.
    for (int guard = 0; guard <= count; ++guard) {
        // With three games, promOrder 1 and game 1 installed, the step gives 2 and returns without
        // testing game 2. From promOrder 2 with game 2 installed it wraps to 0, and game 0 is
        // tested next.
        if (!AdConstants::checkPackageAppIsPresent(packageIds[static_cast<std::size_t>(promOrder)])) return;
        ++promOrder;
        if (promOrder < count) return;
        promOrder = 0;
    }
}

void BackgroundMusicController::remapHandles(engine::HandleRemap& r) {
    r(MapMenus);
    r(PlayerProfileMenu);
    r(ButtonAudioSource);
    r(crowdAudioSource);
}

void BackgroundMusicController::declareOperations(engine::Operations<BackgroundMusicController>& ops) {
    ops.add("play", &BackgroundMusicController::play);
    ops.add("stop", &BackgroundMusicController::stop);
    ops.add("playCrowdSound", &BackgroundMusicController::playCrowdSound);
    ops.add("StopCrowdSound", &BackgroundMusicController::StopCrowdSound);
    ops.add("PromoOrdering", &BackgroundMusicController::PromoOrdering);
}

} // namespace game
