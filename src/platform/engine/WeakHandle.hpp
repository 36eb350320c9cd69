#pragma once
// WeakHandle<T>: a reference that points up or back (a child to its screen, a peer to a peer, a
// sub-menu to its owner, the framework to its controllers). Handles keep their target alive, so two
// pointing both ways would keep each other for ever; this one only looks. It reads like a handle:
// tests false once the target is gone or destroyed, and -> reaches it.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/Errors.hpp"
#include "platform/engine/Handle.hpp"

namespace engine {

template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    WeakHandle(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    WeakHandle(const Handle<U>& handle) : target_(handle.shared()) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    WeakHandle(const WeakHandle<U>& other) : target_(other.lock().shared()) {}

    explicit operator bool() const {
        const auto p = target_.lock();
        return p && p->isAlive();
    }
    bool alive() const { return static_cast<bool>(*this); }
    // True when the handle was ever given a target, gone or not.
    bool assigned() const {
        const std::weak_ptr<T> empty;
        return target_.owner_before(empty) || empty.owner_before(target_);
    }

    // The target, while anyone else still keeps it.
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    Handle<T> lock() const { return Handle<T>(target_.lock()); }
    operator Handle<T>() const { return lock(); }
    template <class U>
    Handle<U> as() const {
        return lock().template as<U>();
    }
    void reset() { target_.reset(); }

    friend bool operator==(const WeakHandle& a, const WeakHandle& b) { return a.target_.lock() == b.target_.lock(); }
    friend bool operator==(const WeakHandle& a, const Handle<T>& b) { return a.target_.lock() == b.shared(); }
    friend bool operator==(const WeakHandle& a, std::nullptr_t) { return !a; }

private:
    T& deref() const {
        const auto p = target_.lock();
        if (!p) throw NullHandleError("a weak handle whose target is gone was dereferenced");
        return *p;
    }

    std::weak_ptr<T> target_;
};

} // namespace engine
