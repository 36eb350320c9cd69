#pragma once
// BackgroundMusicController: the one music and sound player of the game. It owns the music channel
// (the sound player on its own object), the effects channel and the crowd channel, the named clips
// screens ask it to play, two screen templates and the cross-promotion list.
//
// Callers reach it through mInstance and skip their sound when it is absent.
#include <string>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/SoundClip.hpp"
#include "platform/engine/SoundPlayer.hpp"
#include "platform/engine/WeakHandle.hpp"

namespace game {

class BackgroundMusicController : public engine::ComponentOf<BackgroundMusicController> {
public:
    static inline engine::Handle<BackgroundMusicController> mInstance{};
    static engine::Handle<BackgroundMusicController> instance() { return mInstance; }

    engine::WeakHandle<engine::Object> MapMenus;
    engine::WeakHandle<engine::Object> PlayerProfileMenu;
    std::vector<engine::SoundClip> counting;
    engine::SoundClip characterSelection, spinWheel, amazingSound, excellentSound, fantasticSound, finishit, coins,
        buttonClickSound, backButtonSound, unlockSound, gameSound, bgSound, crowdSound, vs, swoosh_sound, pointerSound;
    engine::Handle<engine::SoundPlayer> ButtonAudioSource;
    engine::Handle<engine::SoundPlayer> crowdAudioSource;
    std::vector<std::string> gameIcons;   // sprite names
    std::vector<std::string> packageIds;  // store package ids of the promoted games
    std::vector<std::string> gameNames;
    int promOrder = 0;

    void onWake() override;
    void onFirstFrame() override;

    void play();
    void stop();
    void playBgsound(const engine::SoundClip& clip);
    // An effect asked for while another plays is not heard; its clip is left on the channel.
    void playSound(const engine::SoundClip& clip);
    void playCrowdSound();
    void StopCrowdSound();
    // Steps the promoted game past one that is already installed.
    void PromoOrdering();

    // The music channel: the sound player on this component's own object.
    engine::Handle<engine::SoundPlayer> musicSource() const;

    void remapHandles(engine::HandleRemap& r) override;
    static void declareOperations(engine::Operations<BackgroundMusicController>& ops);
};

} // namespace game
