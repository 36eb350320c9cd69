/*
 * Carries out the parts of a component that involve its object or the engine. The owner is held
 * weakly, so code that needs it locks it first and handles its absence. Delayed calls, routines
 * and queued destruction are handed to the current Engine, while calls by name go through
 * findOperation, whose base version ends the search with null.
 */
#include "platform/engine/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace engine {

std::string plainTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates with malloc, hence free; a null result from a failed call is fine
    // here too.
    std::free(demangled);
    // Drop namespaces but keep template arguments readable: take what follows the last "::" that
    // stands outside angle brackets.
    int depth = 0;
    // "game::Box<ui::Label>" gives "Box<ui::Label>": the inner "::" is at depth 1 and does not
    // move start.
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

Object& Component::object() const {
    auto o = owner_.lock();
    if (!o || o->destroyed_) throw DestroyedError(std::string(typeName()) + ": its object has been destroyed");
    // The lock ends on return, so the reference does not keep the object alive.
    return *o;
}

Handle<Object> Component::objectHandle() const { return Handle<Object>(owner_.lock()); }

bool Component::isAlive() const {
    // A component whose destroy is only pending still counts as alive.
    if (destroyed_) return false;
    auto o = owner_.lock();
    return o && !o->destroyed_;
}

Engine& Component::engine() const { return Engine::current(); }

void Component::setEnabled(bool on) {
    if (destroyed_) throw DestroyedError(std::string(typeName()) + ".setEnabled: component destroyed");
    if (enabled_ == on) return;
    enabled_ = on;
    auto o = owner_.lock();
    // The flag is already stored by now; on an object that is not live or not active, the change
    // is only remembered and no engine call is made.
    if (!o || !o->isLive() || !o->activeInHierarchy() || !Engine::exists()) return;
    if (on) {
        // A component that was never woken has to wake before it is enabled, the order the hooks
        // promise.
        if (!woke_) Engine::current().wake(*this);
        Engine::current().enable(*this);
    } else {
        Engine::current().disable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    if (!isAlive() || !enabled_) return false;
    return object().activeInHierarchy();
}

void Component::destroy() {
    if (destroyed_ || destroyPending_) return;
    // Without an engine there is no end of frame to wait for, so it is marked destroyed at once.
    if (!Engine::exists()) {
        destroyed_ = true;
        return;
    }
    engine().queueDestroy(shared_from_this());
}

const OperationEntry* Component::findOperation(std::string_view) const { return nullptr; }

void Component::callOperation(std::string_view name, const Arg& arg) {
    const OperationEntry* e = findOperation(name);
    if (!e) throw OperationError(std::string(typeName()) + " has no operation '" + std::string(name) + "'");
    e->invoke(*this, arg);
}

void Component::callLater(std::string op, float delaySeconds) {
    engine().schedule(*this, std::move(op), delaySeconds, -1);
}

void Component::callRepeating(std::string op, float delaySeconds, float intervalSeconds) {
    engine().schedule(*this, std::move(op), delaySeconds, intervalSeconds);
}

void Component::cancelCalls() { engine().cancelCalls(*this); }
void Component::cancelCalls(std::string_view op) { engine().cancelCalls(*this, op); }
bool Component::isCallPending(std::string_view op) const { return engine().isCallPending(*this, op); }

RoutineId Component::startRoutine(Routine routine, std::string_view name) {
    return engine().startRoutine(*this, std::move(routine), name);
}

RoutineId Component::startRoutine(std::string_view operationName) {
    const OperationEntry* e = findOperation(operationName);
    if (!e) throw OperationError(std::string(typeName()) + " has no routine '" + std::string(operationName) + "'");
    // invoke hands back no id, so a started routine is recognised by the engine's last id
    // changing. If the operation starts several, the last one is returned; if none, the empty id.
    const RoutineId before = engine().lastStartedRoutine();
    e->invoke(*this, {});
    const RoutineId after = engine().lastStartedRoutine();
    return after == before ? RoutineId{} : after;
}

void Component::stopRoutine(RoutineId id) { engine().stopRoutine(*this, id); }
void Component::stopAllRoutines() { engine().stopAllRoutines(*this); }

void startRoutineOn(Component& c, Routine r, std::string_view name) { c.startRoutine(std::move(r), name); }

} // namespace engine
