#pragma once
// SequencePlayer: plays a SequenceAsset on its object in scaled time (the game's sequencer).
//
// Each track has a binding to an object, copied on cloning (bindings inside the cloned tree point
// at the copies). While playing, crossing a clip's start plays it on the bound object (its Animator
// state or ClipPlayer clip; its SoundPlayer or, unbound, a recorded sound), activation clips show
// the bound object, and markers call their operations. A marker fires once when play crosses it;
// setting the position past it does not fire it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SequenceAsset.hpp"

namespace engine {

class SequencePlayer : public ComponentOf<SequencePlayer> {
public:
    enum class Wrap { None, Hold, Loop };  // at the end: stop, hold the last frame, start over

    SequencePlayer() = default;
    // A copy takes the sequence, the settings and the bindings; it starts at the beginning, stopped.
    SequencePlayer(const SequencePlayer& o)
        : ComponentOf<SequencePlayer>(o), asset(o.asset), wrap(o.wrap), playOnWake(o.playOnWake),
          unscaledTime(o.unscaledTime), bindings_(o.bindings_) {}

    std::shared_ptr<const SequenceAsset> asset;
    Wrap wrap = Wrap::None;
    bool playOnWake = true;
    bool unscaledTime = false;
    // Raised when play reaches the end without Hold or Loop, or on stop (not copied on cloning).
    Event<> stopped{"SequencePlayer.stopped"};

    // Loads the asset registered under that path; logs and keeps the old one when unknown.
    bool setAsset(std::string_view resourcePath);

    // --- Bindings ---
    void bind(std::string_view trackName, const Handle<Object>& object);
    Handle<Object> binding(std::string_view trackName) const;
    void clearBindings() { bindings_.clear(); }
    const std::map<std::string, Handle<Object>, std::less<>>& bindings() const { return bindings_; }

    // --- Playing ---
    void play();          // from the current position (from the start after a stop)
    void pause();
    void resume();
    void stop();          // back to the start, not playing
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    double time() const { return time_; }
    // Moves the position without firing the markers or clip starts in between.
    void setTime(double seconds);
    double duration() const { return asset ? asset->duration : 0.0; }
    // Steps the position while playing (the frame call does this on the engine clock).
    void advance(double seconds);

    void onWake() override;
    void onFrame() override;
    void remapHandles(HandleRemap& remap) override;
    std::string describe() const override;
    static void declareOperations(Operations<SequencePlayer>& ops);

private:
    // Fires everything whose time lies in (from, to], or [from, to] right after a start.
    void cross(double from, double to);
    void applyActivation();
    void startClip(const SequenceTrack& track, const SequenceClip& clip);

    std::map<std::string, Handle<Object>, std::less<>> bindings_;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool fromStart_ = false;  // the next step also takes what lies exactly at its start time
};

} // namespace engine
