#pragma once
// Resumable routines: C++20 coroutines started on a component and resumed by the engine each frame.
//
//   engine::Routine Fader::fadeOut() {
//       co_await engine::seconds(1.f);          // scaled time
//       co_await engine::realSeconds(0.5f);     // unscaled time, runs while the game is paused
//       co_await engine::nextFrame();
//       co_await engine::until([this] { return done; });
//   }
//
// A routine runs synchronously up to its first wait when started, dies with its component, and a
// routine that throws is logged with its name and ends.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <variant>

namespace engine {

struct WaitNextFrame {};
struct WaitEndOfFrame {};
struct WaitScaled {
    double duration = 0;
    double elapsed = 0;
};
struct WaitUnscaled {
    double duration = 0;
    double until = 0;  // filled in when the wait starts
};
struct WaitUntil {
    std::function<bool()> condition;
};
using Wait = std::variant<std::monostate, WaitNextFrame, WaitEndOfFrame, WaitScaled, WaitUnscaled, WaitUntil>;

class Routine {
public:
    struct promise_type {
        Wait wait;
        std::uint64_t waitFrame = 0;  // frame number when the current wait began
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine frame to the scheduler.
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

// Stamps the frame a wait began in; the scheduler never resumes a wait in the frame it began.
std::uint64_t currentFrameNumber();
double currentUnscaledTime();

template <class W>
struct WaitAwaiter {
    W wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        if constexpr (std::is_same_v<W, WaitUnscaled>) wait.until = currentUnscaledTime() + wait.duration;
        h.promise().wait = std::move(wait);
        h.promise().waitFrame = currentFrameNumber();
    }
    void await_resume() const noexcept {}
};

inline WaitAwaiter<WaitNextFrame> nextFrame() { return {{}}; }
inline WaitAwaiter<WaitEndOfFrame> endOfFrame() { return {{}}; }
// Scaled seconds, summed from each frame's scaled time so tiny waits at tiny time scales are exact.
inline WaitAwaiter<WaitScaled> seconds(double s) { return {{s, 0}}; }
// Unscaled seconds: unaffected by the time scale.
inline WaitAwaiter<WaitUnscaled> realSeconds(double s) { return {{s, 0}}; }
// Checked once a frame, from the next frame on.
inline WaitAwaiter<WaitUntil> until(std::function<bool()> condition) { return {{std::move(condition)}}; }
inline WaitAwaiter<WaitUntil> whileTrue(std::function<bool()> condition) {
    return {{[c = std::move(condition)] { return !c(); }}};
}

} // namespace engine
