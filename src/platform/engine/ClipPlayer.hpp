#pragma once
// ClipPlayer: the plain clip player (the framework's legacy animation): named clips added at run
// time, one playing at a time, looping or not, on scaled time.
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/AnimationClip.hpp"
#include "platform/engine/Component.hpp"

namespace engine {

class ClipPlayer : public ComponentOf<ClipPlayer> {
public:
    // Adds or replaces a clip under a name (the name may differ from the clip's own).
    void addClip(std::string name, AnimationClip clip);
    bool hasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    void setLoop(std::string_view name, bool loop);
    // Plays the named clip from its start; unknown names are logged and change nothing.
    bool play(std::string_view name);
    // Plays the first clip added when none is named.
    bool play();
    void stop();
    bool isPlaying() const { return !playing_.empty(); }
    bool isPlaying(std::string_view name) const { return playing_ == name; }
    const std::string& playingName() const { return playing_; }
    float time() const { return time_; }
    float speed = 1.f;

    void onFrame() override;
    std::string describe() const override;

private:
    std::map<std::string, AnimationClip, std::less<>> clips_;
    std::string first_;
    std::string playing_;
    float time_ = 0.f;
};

} // namespace engine
