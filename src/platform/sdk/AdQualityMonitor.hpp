#pragma once
// The ad-quality monitor: started once with the mediation app key, then it watches the ads by
// itself. The key is kept to itself and never written to the log.
#include <functional>
#include <string>

namespace sdk {

class SdkContext;

class AdQualityMonitor {
public:
    explicit AdQualityMonitor(SdkContext& context) : context_(context) {}

    // Asynchronous; done (if given) hears whether the monitor runs. A second start is ignored.
    void start(const std::string& appKey, std::function<void(bool started)> done = {});
    bool isStarted() const { return state_ == State::Started; }

private:
    enum class State { Stopped, Starting, Started };

    SdkContext& context_;
    State state_ = State::Stopped;
};

} // namespace sdk
