#pragma once
// NetworkProbe: the game's internet check, one plain HTTP GET of the configured address
// ("probe.address" in the settings) with a wall-clock time-out ("probe.timeoutSeconds", 10 s by
// default). Redirects are never followed: an answer is the address's own. The request runs on a
// worker thread, so the frame loop never waits; the answer arrives on the main thread on a later
// frame, as reachable (a reply with a status below 400) or not (no reply, an error status, a
// time-out).
//
// Scripts and end-to-end tests may fix the answer (`net up|down`) instead of asking the network.
#include <algorithm>
#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/EngineSystem.hpp"

namespace engine {

class NetworkProbe : public EngineSystem {
public:
    using Answer = std::function<void(bool reachable)>;
    enum class Script { Real, Up, Down };

    explicit NetworkProbe(Engine& engine);
    ~NetworkProbe() override;

    static NetworkProbe& current();

    // Starts one probe; the answer is called on the main thread, on a later frame, guarded and
    // logged under `name`.
    void check(Answer answer, std::string name = "network probe");

    void setScript(Script s) { script_ = s; }
    Script script() const { return script_; }
    const std::string& address() const { return address_; }
    void setAddress(std::string address) { address_ = std::move(address); }
    double timeoutSeconds() const { return timeoutSeconds_; }
    // Longer is a mistake in the settings, not a wait a player sits through; it also keeps the
    // time-out within what curl's milliseconds can hold.
    static constexpr double kMaxTimeoutSeconds = 300;
    // 10 s for no time-out or a non-number, the maximum for more.
    void setTimeoutSeconds(double s) { timeoutSeconds_ = s > 0 ? std::min(s, kMaxTimeoutSeconds) : 10.0; }

    // Probes whose answer has not reached the main thread yet.
    int inFlight() const { return inFlight_; }
    // The last answer that reached the main thread.
    std::optional<bool> lastAnswer() const { return lastAnswer_; }

    // The blocking request the workers run: true for a reply with a status below 400. `abort`
    // ends it early when set. Logs nothing (it runs off the main thread).
    static bool request(const std::string& address, double timeoutSeconds, const std::atomic<bool>* abort);

    void onFrame() override;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void deliver(const Answer& answer, const std::string& name, bool reachable);
    void reap(bool all);

    std::string address_;
    double timeoutSeconds_ = 10.0;
    Script script_ = Script::Real;
    int inFlight_ = 0;
    std::optional<bool> lastAnswer_;
    std::atomic<bool> abort_{false};
    std::list<Worker> workers_;
    // Set by the destructor; posted answers check it through this shared flag.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

} // namespace engine
