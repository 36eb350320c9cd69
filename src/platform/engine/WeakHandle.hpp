#pragma once
// WeakHandle<T>: a reference that points up or back (a child to its screen, a peer to a peer, a
// sub-menu to its owner, the framework to its controllers). Handles keep their target alive, so two
// pointing both ways would keep each other for ever; this one only looks. It reads like a handle:
// tests false once the target is gone or destroyed, and -> reaches it.
#include <memory>

#include "platform/engine/Errors.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {

template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(const Handle<T>& handle) : target_(handle.shared()) {}

    explicit operator bool() const {
        const auto p = target_.lock();
        return p && p->isAlive();
    }
    // The target, while anyone else still keeps it.
    T* operator->() const {
        const auto p = target_.lock();
        if (!p) throw NullHandleError("a weak handle whose target is gone was dereferenced");
        return p.get();
    }
    Handle<T> lock() const { return Handle<T>(target_.lock()); }
    operator Handle<T>() const { return lock(); }
    void reset() { target_.reset(); }

    friend bool operator==(const WeakHandle& a, const Handle<T>& b) { return a.target_.lock() == b.shared(); }

private:
    std::weak_ptr<T> target_;
};

} // namespace engine
