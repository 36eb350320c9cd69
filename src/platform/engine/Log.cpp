/*
 * Sends each log line to standard error, if its level is high enough, and to every subscriber. One
 * process-wide state, guarded by a mutex, holds the echo level and the listeners; LogCapture is
 * itself a subscriber from construction to destruction.
 */
#include "platform/engine/Log.hpp"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel echo = LogLevel::Warning;
    int nextId = 1;
    std::vector<std::pair<int, Log::Listener>> listeners;
};

LogState& state() {
    // Built on first use, so logging also works from the initialisers of other static objects.
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void Log::write(LogLevel level, std::string_view line) {
    auto& s = state();
    // Listeners are copied under the lock and called after it is released. The mutex is not
    // recursive, so a listener that logs or unsubscribes would otherwise deadlock.
    std::vector<Listener> copy;
    LogLevel echo;
    {
        std::lock_guard lock(s.mutex);
        echo = s.echo;
        for (auto& [id, l] : s.listeners) copy.push_back(l);
    }
    const std::string text(line);
    if (level >= echo) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
    for (auto& l : copy) l(level, text);
}

void Log::setEchoLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().echo = level;
}

LogLevel Log::echoLevel() {
    std::lock_guard lock(state().mutex);
    return state().echo;
}

int Log::subscribe(Listener listener) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not handed out again after an unsubscribe.
    const int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::unsubscribe(int id) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

LogCapture::LogCapture()
    : id_(Log::subscribe([this](LogLevel level, const std::string& line) { lines_.emplace_back(level, line); })) {}

LogCapture::~LogCapture() { Log::unsubscribe(id_); }

bool LogCapture::contains(std::string_view text) const {
    for (const auto& [level, line] : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

} // namespace engine
