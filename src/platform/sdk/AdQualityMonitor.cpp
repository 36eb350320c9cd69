/*
 * Takes the monitor from Stopped through Starting to Started, and answers the caller from a task
 * posted to the context.
 */
#include "platform/sdk/AdQualityMonitor.hpp"

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

void AdQualityMonitor::start(const std::string& appKey, std::function<void(bool)> done) {
    // A repeated start returns here without ever calling its done.
    if (state_ != State::Stopped) {
        engine::Log::debug("ad quality: start asked again; ignored");
        return;
    }
    if (appKey.empty()) {
        engine::Log::error("ad quality: start: no app key");
        // state_ stays Stopped, so a later start with a key still goes through.
        context_.post("ad quality start", [done = std::move(done)] { notify("ad quality start", done, false); });
        return;
    }
    state_ = State::Starting;
    context_.post("ad quality start", [this, done = std::move(done)] {
        state_ = State::Started;
        engine::Log::info("ad quality: monitoring");
        notify("ad quality start", done, true);
    }, context_.timing().initSeconds);
}

} // namespace sdk
