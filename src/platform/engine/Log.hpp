#pragma once
// Process-wide log: levelled lines, written to standard error and handed to subscribers.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void debug(std::string_view line) { write(LogLevel::Debug, line); }
    static void info(std::string_view line) { write(LogLevel::Info, line); }
    static void warning(std::string_view line) { write(LogLevel::Warning, line); }
    static void error(std::string_view line) { write(LogLevel::Error, line); }
    static void write(LogLevel level, std::string_view line);

    // Lines at or above this level go to standard error; subscribers see every line.
    static void setEchoLevel(LogLevel level);
    static LogLevel echoLevel();

    // Returns an id for unsubscribe. Listeners run on the calling thread, in subscription order.
    static int subscribe(Listener listener);
    static void unsubscribe(int id);
};

// Collects log lines while alive; used by tests to check what was reported.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when any captured line contains the text.
    bool contains(std::string_view text) const;
    const std::vector<std::pair<LogLevel, std::string>>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    int id_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

} // namespace engine
