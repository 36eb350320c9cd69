#pragma once
// CutSceneCamera: a camera a cut-scene can carry that follows a target from behind. After each
// frame's movement it stands `timeSpan` behind the target, eased towards `distance`, at a damped
// height above it, turns the short way round to the target's yaw less 90 degrees and looks at it.
// Its state is shared by every camera of its kind: the first one to run switches it from PLAYING
// to OWN_FOCUS, and only OWN_FOCUS follows.
#include <cstdint>

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"

namespace game {

class CutSceneCamera : public engine::ComponentOf<CutSceneCamera> {
public:
    enum class GameCameraState : std::int32_t {
        PLAYING = 0,
        OPPONENT_RECIEVING_UPPER_CUT_RIGHT = 1,
        OPPONENT_RECIEVING_UPPER_CUT_LEFT = 2,
        ENEMY_DEATH = 3,
        OWN_DEATH = 4,
        ENEMY_FOCUS = 5,
        OWN_FOCUS = 6,
        ROUND_BREAK = 7,
        FAR_FOCUS = 8,
        NEAR_FOCUS = 9,
    };
    static constexpr float kYawOffset = 90.f;
    static constexpr float kApproachSpeed = 5.f;  // per second while nearer than `distance`
    static constexpr float kRetreatSpeed = 2.f;   // per second while farther than the slack
    static constexpr float kDistanceSlack = 0.5f;

    static inline GameCameraState cameraState = GameCameraState::PLAYING;

    engine::Handle<engine::Object> target;
    float distance = 10.f;
    float height = 5.f;
    float heightDamping = 2.f;
    float rotationDamping = 3.f;
    float timeSpan = 0.f;
    // Set in the templates; the camera itself does not read them.
    bool shouldTrack = false;
    engine::Handle<engine::Object> enemyPlayer, ownPlayer, centralPath;

    void onLateFrame() override;
    // One follow step over the frame's scaled time.
    void smoothFollow(const engine::Handle<engine::Object>& followed, float wantedDistance, float wantedHeight,
                      float heightDamp, float rotationDamp);

    void remapHandles(engine::HandleRemap& remap) override;
};

} // namespace game
