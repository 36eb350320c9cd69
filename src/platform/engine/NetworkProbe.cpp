/*
 * Asks over HTTP whether a configured address responds, without blocking the caller. Each real
 * check starts a worker thread that runs request and posts the result to the engine, where deliver
 * updates the state and calls the answer. Finished workers are joined once a frame, and the
 * destructor joins the rest. Workers use the abort flag inside this object, so they have to end
 * before it does.
 */
#include "platform/engine/NetworkProbe.hpp"

#include <curl/curl.h>

#include <mutex>

#include "platform/engine/Engine.hpp"
#include "platform/engine/Guarded.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"

namespace engine {

namespace {
std::once_flag curlInit;

// curl takes a smaller return value as a write error, so the full size is reported although the
// data is dropped.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

int progress(void* flag, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* abort = static_cast<const std::atomic<bool>*>(flag);
    // A non-zero value makes curl abort the transfer; without a flag it runs on to its own end.
    return abort && abort->load() ? 1 : 0;
}
} // namespace

NetworkProbe::NetworkProbe(Engine& engine) : EngineSystem(engine) {
    // Not thread-safe: done once on the main thread before any worker exists.
    std::call_once(curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    const Settings& s = engine.settings();
    address_ = s.textOr("probe.address", "");
    // The time-out becomes whole milliseconds for the transfer; five minutes is more than any probe needs.
    setTimeoutSeconds(s.numberOr("probe.timeoutSeconds", 10.0, {0.001, kMaxTimeoutSeconds}));
}

NetworkProbe::~NetworkProbe() {
    // The order matters: answers still queued will now skip this object, the abort flag cuts
    // running transfers short, and the join then waits for less.
    alive_->store(false);
    abort_ = true;
    reap(true);
}

NetworkProbe& NetworkProbe::current() { return Engine::current().system<NetworkProbe>(); }

bool NetworkProbe::request(const std::string& address, double timeoutSeconds, const std::atomic<bool>* abort) {
    if (address.empty()) return false;
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    // Clamped before the cast: a double beyond a long's range does not convert.
    const double seconds = timeoutSeconds > 0 ? std::min(timeoutSeconds, kMaxTimeoutSeconds) : 0.001;
    // At least 1, because curl reads a total time-out of 0 as no limit; 0.0004 seconds would
    // otherwise be cut to 0.
    const long ms = std::max(1L, static_cast<long>(seconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // worker threads must not get SIGALRM
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, discard);
    // Without this curl does not call the progress function, and the abort flag would go unread.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abort));
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "dojo-probe");
    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    if (rc == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Redirects are not followed, so a 302 counts as reachable itself, while 404 and 500 do not.
    return rc == CURLE_OK && status > 0 && status < 400;
}

void NetworkProbe::deliver(const Answer& answer, const std::string& name, bool reachable) {
    // Count and last answer are updated before the callback, so code called from it finds this
    // check already finished.
    --inFlight_;
    lastAnswer_ = reachable;
    Log::debug(name + ": " + (reachable ? "reachable" : "unreachable"));
    if (answer) guarded(name, [&] { answer(reachable); });
}

void NetworkProbe::check(Answer answer, std::string name) {
    ++inFlight_;
    if (script_ != Script::Real) {
        const bool up = script_ == Script::Up;
        // Posted rather than called directly, so a scripted answer also arrives through the
        // engine's queue, like a real one.
        engine().post(name, [this, answer = std::move(answer), name, up] { deliver(answer, name, up); });
        return;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    Engine* eng = &engine();
    auto alive = alive_;
    // The worker gets copies of address and time-out, so later changes to the fields do not reach
    // a running request.
    const std::string address = address_;
    const double timeout = timeoutSeconds_;
    const std::atomic<bool>* abort = &abort_;
    Worker w;
    w.done = done;
    w.thread = std::thread([=, this, answer = std::move(answer)]() mutable {
        const bool reachable = request(address, timeout, abort);
        // The engine outlives its systems, and so every worker: posting is safe until the join.
        eng->postFromAnyThread(name, [this, alive, answer = std::move(answer), name, reachable] {
            if (alive->load()) deliver(answer, name, reachable);
        });
        // Set last, so a worker that reap finds done has already posted its answer and the join is
        // short.
        done->store(true);
    });
    workers_.push_back(std::move(w));
}

void NetworkProbe::reap(bool all) {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (all || it->done->load()) {
            if (it->thread.joinable()) it->thread.join();
            // erase already returns the next entry, so the iterator advances by hand just for
            // workers that stay.
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void NetworkProbe::onFrame() { reap(false); }

} // namespace engine
