#pragma once
// A reference between fight components that point at each other (the two fighters, a fighter and
// its match). Handles are strong, so two of them pointing both ways would keep each other alive
// after the engine lets go; this one only looks. It reads like a handle: tests false once the
// target is gone or destroyed, and -> reaches it.
#include <memory>

#include "platform/engine/Errors.hpp"
#include "platform/engine/Handle.hpp"

namespace fightkit {

template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(const engine::Handle<T>& handle) : target_(handle.shared()) {}

    explicit operator bool() const {
        const auto p = target_.lock();
        return p && p->isAlive();
    }
    // The target, while anyone else still keeps it.
    T* operator->() const {
        const auto p = target_.lock();
        if (!p) throw engine::NullHandleError("a fight reference whose target is gone was dereferenced");
        return p.get();
    }
    engine::Handle<T> lock() const { return engine::Handle<T>(target_.lock()); }
    operator engine::Handle<T>() const { return lock(); }
    void reset() { target_.reset(); }

    friend bool operator==(const WeakHandle& a, const engine::Handle<T>& b) { return a.target_.lock() == b.shared(); }

private:
    std::weak_ptr<T> target_;
};

} // namespace fightkit
