#pragma once
// The driver: one API through which end-to-end tests and the script runner work the game.
// Each layer adds its own commands; a command answers with one line (dump with several) or
// throws DriverError, which the runner prints as "error: LINE: ...".
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Handle.hpp"

namespace engine {
class Engine;
class Object;
}

namespace app {

class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Driver;
using DriverArgs = std::vector<std::string>;
using DriverCommand = std::function<std::vector<std::string>(Driver&, const DriverArgs&)>;

class Driver {
public:
    explicit Driver(engine::Engine& engine);

    engine::Engine& engine() { return engine_; }

    // Runs one command line; returns its output lines. Throws DriverError.
    std::vector<std::string> run(const std::string& line);
    // Same, but returns "error: <message>" as the only line instead of throwing.
    std::vector<std::string> runCaught(const std::string& line);

    void addCommand(std::string name, DriverCommand command);
    bool hasCommand(const std::string& name) const { return commands_.count(name) != 0; }

    // The object at a "/"-separated path from a root, or the first active object of a bare name.
    engine::Handle<engine::Object> resolve(const std::string& path) const;
    engine::Handle<engine::Object> require(const std::string& path) const;

private:
    engine::Engine& engine_;
    std::map<std::string, DriverCommand> commands_;
};

// Commands of the engine core: advance, frames, call, exists, active, scene, load, screens, dump, get, set,
// save, timescale. restart and kill belong to the script runner.
void addCoreCommands(Driver& driver);

// Commands that run frames stop at these, so a typo in a script is an error and not a hang.
inline constexpr double kMaxRunSeconds = 3600;      // advance and press: an hour of frames
inline constexpr double kMaxWaitSeconds = 60;      // wait: longer than any start-up step may take
inline constexpr double kMaxFightWaitSeconds = 900;  // wait active: longer than a whole match
inline constexpr long long kMaxFrames = 1'000'000;  // frames
inline constexpr double kMaxTimeScale = 100;        // timescale

// Shared argument helpers for command implementations.
double parseNumber(const std::string& text, const char* what);
// A number from min to max; outside, a DriverError naming the range.
double parseNumberIn(const std::string& text, const char* what, double min, double max);
long long parseInteger(const std::string& text, const char* what);
void expectArgs(const DriverArgs& args, std::size_t min, std::size_t max, const char* usage);
// A float as `get float` prints it: the shortest text that reads back the same 32-bit value.
std::string formatFloat(double v);

} // namespace app
