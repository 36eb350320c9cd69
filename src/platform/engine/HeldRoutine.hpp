#pragma once
// HeldRoutine: a routine id a component keeps in a field to stop its routine later.
//
// Cloning copies every field, and a copy holding its original's id would see that routine as its
// own (running, stoppable). So a copy starts empty; only a started routine's id or a move fills it.
#include "platform/engine/Component.hpp"

namespace engine {

class HeldRoutine {
public:
    HeldRoutine() = default;
    HeldRoutine(RoutineId id) : id_(id) {}
    HeldRoutine(const HeldRoutine&) {}
    HeldRoutine(HeldRoutine&& other) noexcept : id_(other.id_) { other.id_ = {}; }
    HeldRoutine& operator=(const HeldRoutine&) = delete;
    HeldRoutine& operator=(HeldRoutine&& other) noexcept {
        id_ = other.id_;
        if (&other != this) other.id_ = {};
        return *this;
    }

    operator RoutineId() const { return id_; }
    explicit operator bool() const { return static_cast<bool>(id_); }
    void reset() { id_ = {}; }

private:
    RoutineId id_{};
};

} // namespace engine
