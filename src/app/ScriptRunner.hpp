#pragma once
// Runs a driver script. The game runs in a child process that answers one command at a time; on
// "restart" the runner lets the child quit as the application would (flushing) and on "kill" it
// kills it outright, then starts a fresh child on the same data, so every static starts anew.
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace app {

struct RunnerOptions {
    std::string executable;              // the dojo binary to start as the child
    std::vector<std::string> childArgs;  // passed through: --data-dir, --seed, --settings
};

// Returns the exit code: 0 when every command succeeded, 1 otherwise.
int runScript(std::istream& script, std::ostream& out, const RunnerOptions& options);

// The child side: reads commands from standard input and answers each, ending every answer with
// the end marker line. Returns the process exit code.
int serveCommands(const struct GameOptions& options);

// The line that ends each answer of the child.
inline constexpr const char* kAnswerEnd = "\x1e";
// The line the child prints once it is ready for commands.
inline constexpr const char* kChildReady = "\x1e" "ready";
// The command the runner sends to make the child quit cleanly.
inline constexpr const char* kQuitCommand = "\x1e" "quit";

} // namespace app
