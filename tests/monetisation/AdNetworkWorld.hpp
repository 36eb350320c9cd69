#pragma once
// The second ad network's controller in a small game process: the network started, the controller
// placed as the scene would have it, and a few ways to drive and read it.
#include <functional>
#include <string>
#include <vector>

#include "monetisation/AdNetworkController.hpp"
#include "monetisation/MonetisationWorld.hpp"
#include "platform/engine/Log.hpp"

namespace monetisation_test {

// Starts the second network as its start-up manager would, without the manager.
inline void startAdNetwork(World& w) {
    w.sdks().adNetwork().initialise([](std::optional<sdk::NetworkStartStatus>) {});
    w.eng().advance(0.5);
}

template <class Configure>
engine::Handle<game::AdNetworkController> placeAdNetwork(World& w, Configure configure) {
    auto holder = w.eng().createObject("AdNetworkController");
    holder->setActive(false);
    auto controller = holder->add<game::AdNetworkController>();
    configure(*controller);
    holder->setActive(true);
    return controller;
}

inline engine::Handle<game::AdNetworkController> placeAdNetwork(World& w) {
    return placeAdNetwork(w, [](game::AdNetworkController&) {});
}

// Steps until the condition holds or the time is up.
inline bool stepUntil(World& w, const std::function<bool()>& done, double maxSeconds) {
    for (double t = 0; t < maxSeconds && !done(); t += w.eng().frameLength()) w.eng().step();
    return done();
}

// The log lines that hold `text`, from now until the listener goes.
class LogLines {
public:
    explicit LogLines(std::string text) : text_(std::move(text)) {
        id_ = engine::Log::subscribe([this](engine::LogLevel, const std::string& line) {
            if (line.find(text_) != std::string::npos) lines.push_back(line);
        });
    }
    ~LogLines() { engine::Log::unsubscribe(id_); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    std::vector<std::string> lines;

private:
    std::string text_;
    int id_ = 0;
};

} // namespace monetisation_test
