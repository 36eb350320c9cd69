#pragma once
// Handle<T>: the one way to keep an object or component across calls.
//
// A handle keeps its target's memory alive, so the plain fields of a closed screen stay readable
// through a published static, but it tests false once the target is destroyed: a destroyed object
// counts as absent everywhere. Engine operations on a destroyed target throw DestroyedError.
// Rule: owning references and published statics are Handles; those pointing up or back are WeakHandles.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/Errors.hpp"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::shared_ptr<T> target) : target_(std::move(target)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : target_(other.shared()) {}

    // True while the target exists and has not been destroyed.
    explicit operator bool() const { return target_ && target_->isAlive(); }
    bool alive() const { return static_cast<bool>(*this); }
    // True when the handle was ever given a target, destroyed or not.
    bool assigned() const { return target_ != nullptr; }

    // Field access works on a destroyed target too; only an empty handle throws.
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    T* get() const { return target_.get(); }
    const std::shared_ptr<T>& shared() const { return target_; }

    void reset() { target_.reset(); }

    // A handle of another type to the same target, or an empty one when the target is not a U.
    template <class U>
    Handle<U> as() const {
        return Handle<U>(std::dynamic_pointer_cast<U>(target_));
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.target_ == b.target_; }
    friend bool operator==(const Handle& a, std::nullptr_t) { return !a; }

private:
    T& deref() const {
        if (!target_) throw NullHandleError("empty handle dereferenced");
        return *target_;
    }

    std::shared_ptr<T> target_;
};

template <class T>
Handle<T> handleOf(std::shared_ptr<T> p) {
    return Handle<T>(std::move(p));
}

} // namespace engine
