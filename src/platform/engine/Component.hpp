#pragma once
// Component: the base of every behaviour attached to an object.
//
// The engine calls the lifecycle hooks below; a hook that throws is logged with the component's
// type and the hook's name and the loop carries on with the next component.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/Handle.hpp"
#include "platform/engine/Operations.hpp"

namespace engine {

class Object;
class Engine;
class HandleRemap;
class Routine;

// Identifies a started routine; stopping an ended one does nothing. A field keeps one in a HeldRoutine.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

// "game::FightBridgeScript" -> "FightBridgeScript".
std::string plainTypeName(const std::type_info& type);

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // Copies the component's own fields for cloning; engine state (owner, lifecycle) starts fresh.
    Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // --- Identity and state ---
    virtual std::string_view typeName() const = 0;
    // The owning object; throws DestroyedError once it is gone.
    Object& object() const;
    Handle<Object> objectHandle() const;
    bool hasObject() const { return !owner_.expired(); }
    bool isAlive() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    Handle<Component> self() { return Handle<Component>(shared_from_this()); }
    template <class T>
    Handle<T> selfAs() {
        return Handle<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }
    Engine& engine() const;
    // Removes this component from its object at the end of the frame.
    void destroy();

    // --- Named operations ---
    virtual const OperationEntry* findOperation(std::string_view name) const;
    bool hasOperation(std::string_view name) const { return findOperation(name) != nullptr; }
    // Calls the operation; unknown names and bad arguments throw OperationError. The caller's
    // dispatch point catches and logs.
    void callOperation(std::string_view name, const Arg& arg = {});

    // --- Delayed calls by operation name (scaled time; they fire on inactive objects too) ---
    void callLater(std::string op, float delaySeconds);
    void callRepeating(std::string op, float delaySeconds, float intervalSeconds);
    void cancelCalls();
    void cancelCalls(std::string_view op);
    bool isCallPending(std::string_view op) const;

    // --- Routines ---
    RoutineId startRoutine(Routine routine, std::string_view name = "routine");
    // Starts the routine-returning operation of that name.
    RoutineId startRoutine(std::string_view operationName);
    // Stops a routine this component started; another's id does nothing.
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // --- Cloning ---
    virtual std::shared_ptr<Component> cloneComponent() const = 0;
    // Lists every Handle field so a clone can point inside its own tree. Call the base first.
    virtual void remapHandles(HandleRemap&) {}

    // One line of state for the driver's dump (texts, interactable flags); empty for most.
    virtual std::string describe() const { return {}; }

    // The per-frame hooks a class overrides; the engine calls only those, as most components (every
    // widget) have none and a frame would otherwise visit each of them three times.
    enum FrameHook : std::uint8_t { kOnFrame = 1, kOnLateFrame = 2, kOnFixedStep = 4 };
    // ComponentOf works it out; a class without it gets every hook called.
    virtual std::uint8_t frameHooks() const { return kOnFrame | kOnLateFrame | kOnFixedStep; }

    // --- Lifecycle hooks ---
    virtual void onWake() {}        // inside creation or cloning, once the object is active
    virtual void onEnabled() {}     // after wake, and whenever it becomes active and enabled again
    virtual void onFirstFrame() {}  // before its first frame call
    virtual void onFrame() {}       // every frame
    virtual void onLateFrame() {}   // after every frame call of the frame
    virtual void onFixedStep() {}   // every fixed step of scaled time
    virtual void onDisabled() {}    // when it stops being active and enabled
    virtual void onDestroyed() {}   // when its destroy takes effect
    // The application went to the background (true) or came back (false); the store is flushed
    // before the first of these calls on a pause.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}

private:
    friend class Object;
    friend class Engine;

    std::weak_ptr<Object> owner_;
    bool enabled_ = true;
    bool woke_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool liveEnabled_ = false;  // onEnabled was called and onDisabled has not been yet
    bool registered_ = false;   // in the engine's update list
};

// True when D's hook is still Component's own (found by name: an override anywhere from D up to
// Component, or one D keeps private, reads as used).
template <class D>
constexpr bool keepsOnFrame = requires { requires std::is_same_v<decltype(&D::onFrame), void (Component::*)()>; };
template <class D>
constexpr bool keepsOnLateFrame = requires { requires std::is_same_v<decltype(&D::onLateFrame), void (Component::*)()>; };
template <class D>
constexpr bool keepsOnFixedStep = requires { requires std::is_same_v<decltype(&D::onFixedStep), void (Component::*)()>; };

// The base every concrete component class derives from, directly or through its own base:
//   class Header : public engine::ComponentOf<Header> { ... };
//   class BattleHud : public engine::ComponentOf<BattleHud, FightScreen> { ... };
template <class D, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;

    std::string_view typeName() const override {
        static const std::string name = plainTypeName(typeid(D));
        return name;
    }
    std::shared_ptr<Component> cloneComponent() const override {
        if constexpr (std::is_abstract_v<D>) {
            throw OperationError("an abstract component cannot be cloned");
        } else {
            return std::make_shared<D>(static_cast<const D&>(*this));
        }
    }
    const OperationEntry* findOperation(std::string_view name) const override {
        if (const OperationEntry* e = operationsOf<D>().find(name)) return e;
        return Base::findOperation(name);
    }
    std::uint8_t frameHooks() const override {
        return (keepsOnFrame<D> ? 0 : Component::kOnFrame) | (keepsOnLateFrame<D> ? 0 : Component::kOnLateFrame) |
               (keepsOnFixedStep<D> ? 0 : Component::kOnFixedStep);
    }
};

} // namespace engine
