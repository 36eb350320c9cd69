#pragma once
// Engine: the world of one game process. It owns the scene roots, the persistent set, the template
// registry, the scene list, the clock, delayed calls and routines, the store, the settings and the
// random generator, and steps frames of virtual time.
//
// Frame order: posted tasks, the systems' begin-frame (input edges), first-frame calls, fixed steps,
// frame calls, the systems' frame (tweens), delayed calls, routines, late-frame calls, end-of-frame
// routines, destroys, then a queued scene load.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/Clock.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/EngineSystem.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {

class KeyValueStore;
class Settings;

struct SceneDefinition {
    std::string name;
    std::function<void(Engine&)> build;
};

// Progress of a scene load with progress: at most 0.9 until the new scene is activated.
struct SceneLoad {
    int sceneIndex = -1;
    float progress = 0.f;
    bool done = false;
    int framesLeft = 0;
};

using TemplateFactory = std::function<void(Object& root)>;

class Engine {
public:
    Engine(std::unique_ptr<KeyValueStore> store, std::unique_ptr<Settings> settings, std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process; throws when there is none.
    static Engine& current();
    static bool exists();

    // --- Services ---
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    KeyValueStore& store() { return *store_; }
    const Settings& settings() const { return *settings_; }
    Random& random() { return random_; }

    // --- Engine subsystems (input, tweens, sound, assets, device, probe) ---
    // The one system of that kind, made on first use; T is built from the engine.
    template <class T>
    T& system() {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        systems_.push_back(std::make_unique<T>(*this));
        return static_cast<T&>(*systems_.back());
    }

    // --- Application events (the device stand-in raises these) ---
    // A pause flushes the store first, then tells every live component; a resume only tells.
    void applicationPause(bool paused);
    void applicationFocus(bool focused);

    // --- Frames ---
    // One frame of the given real length (default: one frame at the configured rate).
    void step(double unscaledDt);
    void step() { step(frameLength_); }
    // Steps frames until that much unscaled time has passed.
    void advance(double unscaledSeconds);
    double frameLength() const { return frameLength_; }
    // Below one a frame is a stall; above the maximum a few seconds of advance would be
    // millions of frames. Outside, std::invalid_argument.
    static constexpr double kMinFramesPerSecond = 1;
    static constexpr double kMaxFramesPerSecond = 1000;
    void setFramesPerSecond(double fps);
    // The frame rate the game asks of the display (-1: the platform's own). Only recorded: frames
    // keep the engine's frame length (60 a second unless set above), in a window as headless.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool insideFrame() const { return insideFrame_; }
    // Flushes the store; the application quits and pauses through here.
    void flushStore();

    // --- Objects ---
    // A new empty object at the roots of the active scene.
    Handle<Object> createObject(std::string name);
    // First active object with that name, in scene then persistent roots, depth first.
    Handle<Object> find(std::string_view name) const;
    // "a/b/c" from a root (active or not), or a bare name as in find.
    Handle<Object> findPath(std::string_view path) const;
    Handle<Object> findWithTag(std::string_view tag) const;
    std::vector<Handle<Object>> findAllWithTag(std::string_view tag) const;
    // Roots of the active scene, then the persistent set.
    std::vector<Handle<Object>> roots() const;
    // First live component of type T on an active object.
    template <class T>
    Handle<T> findComponent() const {
        for (const auto& w : componentsOfType<T>())
            if (auto c = w.lock())
                if (c->isAlive() && c->hasObject() && c->object().activeInHierarchy())
                    if (auto t = std::dynamic_pointer_cast<T>(c)) return Handle<T>(t);
        return {};
    }
    template <class T>
    std::vector<Handle<T>> findComponents() const {
        std::vector<Handle<T>> out;
        for (const auto& w : componentsOfType<T>())
            if (auto c = w.lock())
                if (c->isAlive() && c->hasObject() && c->object().activeInHierarchy())
                    if (auto t = std::dynamic_pointer_cast<T>(c)) out.emplace_back(t);
        return out;
    }
    // Keeps the object's root across scene loads.
    void keepAcrossScenes(const Handle<Object>& object);

    // --- Templates ---
    void registerTemplate(std::string path, TemplateFactory factory);
    bool hasTemplate(std::string_view path) const;
    // Drops a registered template, so a path reads unknown again (a game built without that screen).
    void forgetTemplate(std::string_view path);
    // The template object itself (built on first load); null and a log line for an unknown path.
    Handle<Object> loadTemplate(std::string_view path);
    // Copies a tree as "<name>(Clone)" at the roots of the active scene or under a parent.
    Handle<Object> clone(const Handle<Object>& source, const Handle<Object>& parent = {});
    Handle<Object> clone(const Handle<Object>& source, const Vec3& position, const Quat& rotation,
                         const Handle<Object>& parent = {});
    // Load by path and clone in one go; null when the path is unknown.
    Handle<Object> spawn(std::string_view path, const Handle<Object>& parent = {});

    // --- Scenes ---
    void addScene(std::string name, std::function<void(Engine&)> build);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    int sceneIndex(std::string_view name) const;
    const std::string& activeSceneName() const { return activeSceneName_; }
    int activeSceneIndex() const { return activeScene_; }
    // Loads at the end of the current frame (at once when called between frames).
    void loadScene(std::string_view name);
    void loadScene(int index);
    // Loads over a few frames, reporting progress up to 0.9, then activates.
    std::shared_ptr<const SceneLoad> loadSceneWithProgress(int index);

    // --- Delayed calls and routines (components reach these through their own members) ---
    void schedule(Component& target, std::string op, double delay, double interval);
    void cancelCalls(const Component& target, std::string_view op = {});
    bool isCallPending(const Component& target, std::string_view op) const;
    RoutineId startRoutine(Component& owner, Routine routine, std::string_view name);
    // Stops the routine only when that owner started it.
    void stopRoutine(const Component& owner, RoutineId id);
    void stopAllRoutines(const Component& owner);
    bool isRoutineRunning(RoutineId id) const;
    std::size_t routineCount() const;
    RoutineId lastStartedRoutine() const { return RoutineId{nextRoutineId_ - 1}; }

    // --- Main-thread tasks (SDK callbacks, probe answers) ---
    // Runs the task on a later frame, once the unscaled delay has passed; never inside the call.
    // The task is guarded and logged under its name.
    void post(std::string name, std::function<void()> task, double unscaledDelay = 0);
    // Thread-safe form for work finished on another thread: runs on the next frame.
    void postFromAnyThread(std::string name, std::function<void()> task);
    std::size_t pendingTasks() const;

    // --- Used by objects and components ---
    void registerComponent(const std::shared_ptr<Component>& c);
    void reroot(const std::shared_ptr<Object>& o);
    void queueDestroy(const std::shared_ptr<Object>& o);
    void queueTimedDestroy(const std::shared_ptr<Object>& o, double scaledDelay);
    void queueDestroy(const std::shared_ptr<Component>& c);
    void wake(Component& c);
    void enable(Component& c);
    void disable(Component& c);

private:
    struct DelayedCall {
        std::weak_ptr<Component> target;
        const Component* key = nullptr;
        std::string op;
        double due = 0;
        double interval = -1;
        std::uint64_t order = 0;
        bool cancelled = false;
    };
    struct Task {
        std::string name;
        std::function<void()> run;
        double due = 0;
        std::uint64_t postedFrame = 0;
    };
    struct RoutineSlot {
        std::uint64_t id = 0;
        std::weak_ptr<Component> owner;
        const Component* key = nullptr;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
    };

    // Per component type searched for: the registry's components of that type, in registry order,
    // and how far into the registry the list has looked. Searches run every fight step; casting
    // every component of the scene each time was most of a frame. Compaction starts them afresh.
    struct TypeIndex {
        std::uint64_t generation = 0;
        std::size_t scanned = 0;
        std::vector<std::weak_ptr<Component>> matches;
    };
    template <class T>
    const std::vector<std::weak_ptr<Component>>& componentsOfType() const {
        TypeIndex& index = typeIndexes_[std::type_index(typeid(T))];
        if (index.generation != registryGeneration_) index = TypeIndex{registryGeneration_, 0, {}};
        for (; index.scanned < registry_.size(); ++index.scanned)
            if (auto c = registry_[index.scanned].lock(); c && dynamic_cast<T*>(c.get())) index.matches.push_back(c);
        return index.matches;
    }

    std::vector<std::shared_ptr<Object>>& rootsOf(Space space);
    void runFirstFrames();
    void runFixedStep();
    void forEachLive(const char* hook, Component::FrameHook which, void (Component::*fn)());
    void forEachSystem(const char* hook, void (EngineSystem::*fn)());
    void runDelayedCalls();
    void runTasks();
    void runRoutines(bool endOfFrame);
    // Resumes a routine; false when it has ended (finished, threw or was stopped).
    bool resume(RoutineSlot& slot);
    bool ready(RoutineSlot& slot, bool endOfFrame);
    void sweepRoutines();
    void processDestroys();
    void destroyNow(const std::shared_ptr<Object>& o);
    void destroyComponentNow(const std::shared_ptr<Component>& c);
    void performSceneLoad(int index);
    void tickSceneLoads();
    void compactRegistry();
    std::shared_ptr<Object> cloneTree(const Object& source, HandleRemap& remap, Space space,
                                      std::vector<std::shared_ptr<Component>>& made);

    static Engine* current_;

    std::vector<std::unique_ptr<EngineSystem>> systems_;

    Clock clock_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Settings> settings_;
    Random random_;
    double frameLength_ = 1.0 / 60.0;
    int targetFrameRate_ = -1;
    bool insideFrame_ = false;

    std::vector<std::shared_ptr<Object>> sceneRoots_;
    std::vector<std::shared_ptr<Object>> persistentRoots_;
    struct RegistryEntry {
        std::weak_ptr<Component> component;
        std::uint8_t frameHooks = 0;  // read once: frames skip what a class never overrides
        std::shared_ptr<Component> lock() const { return component.lock(); }
    };
    std::vector<RegistryEntry> registry_;
    std::size_t deadInRegistry_ = 0;  // destroyed since the last compaction
    std::vector<std::weak_ptr<Component>> notStarted_;  // registered, first frame still to come
    std::uint64_t registryGeneration_ = 1;  // bumped when compaction reorders the registry
    mutable std::unordered_map<std::type_index, TypeIndex> typeIndexes_;

    std::vector<DelayedCall> calls_;
    std::uint64_t callOrder_ = 0;
    std::vector<std::unique_ptr<RoutineSlot>> routines_;
    std::uint64_t nextRoutineId_ = 1;
    int routineDepth_ = 0;

    std::vector<Task> tasks_;
    mutable std::mutex foreignMutex_;
    std::vector<Task> foreignTasks_;

    std::vector<std::shared_ptr<Object>> pendingObjectDestroys_;
    std::vector<std::pair<std::weak_ptr<Object>, double>> timedDestroys_;  // object, scaled time due
    std::vector<std::shared_ptr<Component>> pendingComponentDestroys_;

    struct TemplateEntry {
        std::string path;
        TemplateFactory factory;
        std::shared_ptr<Object> built;
    };
    std::vector<TemplateEntry> templates_;

    std::vector<SceneDefinition> scenes_;
    std::string activeSceneName_;
    int activeScene_ = -1;
    int queuedScene_ = -1;
    std::vector<std::shared_ptr<SceneLoad>> sceneLoads_;
};

} // namespace engine
