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

// The child side: reads commands from standard input and answers each. Returns the process exit
// code.
int serveCommands(const struct GameOptions& options);

// Between runner and child every answer line travels framed by its length, so no value, however
// odd its bytes, can end an answer early or start a false one:
//   "line <bytes>\n" followed by exactly that many bytes, once per line of the answer;
//   "fail <bytes>\n" and the error's text, when the command failed;
//   "end\n" after the last one; "ready\n" once, when the child can take commands.
inline constexpr const char* kFrameLine = "line ";
inline constexpr const char* kFrameFailure = "fail ";
inline constexpr const char* kFrameEnd = "end";
inline constexpr const char* kFrameReady = "ready";
// The command the runner sends to make the child quit cleanly. Its control byte keeps it apart
// from every script line: the runner refuses those that hold one.
inline constexpr const char* kQuitCommand = "\x1e" "quit";

} // namespace app
