#pragma once
// Runs the dojo binary on a script and collects what it prints, for tests that need whole processes.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.hpp"

namespace testing_support {

struct DojoRun {
    int exitCode = -1;
    std::vector<std::string> lines;
};

// shellPrefix runs in the shell first, for limits the game should meet ("ulimit -f 100; ").
// stderrFile keeps what the game logs (with --verbose) for the test to read. A returning player
// starts on the main menu, without the starting intro, unless `startingIntro` asks for it.
inline DojoRun runDojoScript(const std::string& script, const std::string& dataDir, const std::string& extraArgs = "",
                             const std::string& shellPrefix = "", const std::string& stderrFile = "/dev/null",
                             bool startingIntro = false) {
    TempDir scratch("dojo-script");
    const auto scriptFile = scratch.path() / "script.txt";
    std::ofstream(scriptFile, std::ios::binary) << script;
    const std::string cmd = shellPrefix + "exec " + std::string(DOJO_BINARY) + " --headless --data-dir '" + dataDir +
                            "' --script '" + scriptFile.string() + "' " + (startingIntro ? "" : "--no-intro ") + extraArgs + " 2>'" + stderrFile + "'";
    DojoRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return run;
    std::string line;
    int c;
    while ((c = std::fgetc(pipe)) != EOF) {
        if (c == '\n') {
            run.lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty()) run.lines.push_back(line);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

} // namespace testing_support
