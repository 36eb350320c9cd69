#pragma once
// LevelsMap: the level-map package. Level nodes lie in order along a path; a walker figure stands on
// one of them. A tap on a node selects it (with confirmation on, a second tap on the same node goes)
// and goes there: by a walk along the path or by a teleport. Reaching a node raises LevelReached.
//
// Progress lives in a store of stars per level that the game provides (the key format is the
// game's). Stars run from 1 to 3; a level is locked while the level before it has none, and level 1
// is never locked. The teleport is virtual: a game changes what a tap on a locked node does.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Event.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/HeldRoutine.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {

class MapLevel;

class LevelProgress {
public:
    virtual ~LevelProgress() = default;
    virtual int LoadLevelStars(int level) const = 0;  // 0 for a level never completed
    virtual void SaveLevelStars(int level, int stars) = 0;
};

class LevelsMap : public ComponentOf<LevelsMap> {
public:
    static constexpr int kMinStars = 1;
    static constexpr int kMaxStars = 3;

    // The map that woke last.
    static inline Handle<LevelsMap> instance{};

    // Records the level as completed with that many stars, keeping a better count stored before.
    // A locked level or a count outside 1 to 3 is refused (logged, false).
    static bool CompleteLevel(LevelProgress& progress, int level, int stars);
    static bool IsLevelLocked(const LevelProgress& progress, int level);

    std::vector<Handle<MapLevel>> levels;  // the nodes in the order of the path
    Handle<Object> character;              // the walker
    Handle<Object> mapCamera;              // what a scroll moves
    LevelProgress* progress = nullptr;     // the game's stars; none reads as a map never played

    bool IsClickEnabled = true;
    bool ScrollingEnabled = true;
    bool IsConfirmationEnabled = false;
    bool walksOnTap = false;  // a tapped open node is walked to rather than teleported to
    float walkSpeed = 3.f;    // path units a second, scaled time
    int characterLevel = 1;   // the node the walker stands on (or walks from)
    int selectedLevel = 0;    // the node a confirming tap waits for; 0 for none

    Event<int> LevelSelected{"LevelsMap.LevelSelected"};
    Event<int> LevelReached{"LevelsMap.LevelReached"};

    void onWake() override;

    bool GetIsConfirmationEnabled() const { return IsConfirmationEnabled; }
    bool CompleteLevel(int level, int stars) { return CompleteLevel(stars_(), level, stars); }
    bool IsLevelLocked(int level) const { return IsLevelLocked(stars_(), level); }
    Handle<MapLevel> FindLevel(int number) const;

    // A tap on a node; ignored while clicks are off.
    void SelectLevel(int number);
    // Goes to the node the way taps go: walking or teleporting.
    void GoToLevel(int number);
    // Puts the walker on the node at once and, unless quietly, raises LevelReached. A locked node
    // is refused here; a game may give the tap on one a meaning of its own.
    virtual void TeleportToLevelInternal(int level, bool isQuietly);
    // Walks the walker node by node along the path and raises LevelReached on arrival.
    void WalkToLevelInternal(int level);
    bool isWalking() const;
    // Moves the map camera up or down the map while scrolling is on.
    void ScrollBy(float distance);

    void remapHandles(HandleRemap& r) override;
    static void declareOperations(Operations<LevelsMap>& ops);

protected:
    // The walker on that node at once, ending a walk, without an event.
    void PlaceCharacter(const MapLevel& node);

private:
    const LevelProgress& stars_() const;
    LevelProgress& stars_();
    Routine walk(int from, int to);
    void TeleportToLevel(int level) { TeleportToLevelInternal(level, false); }

    HeldRoutine walk_{};
};

} // namespace engine
