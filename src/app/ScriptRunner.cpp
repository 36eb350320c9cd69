#include "app/ScriptRunner.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "app/Driver.hpp"
#include "app/Game.hpp"
#include "app/ScriptLine.hpp"
#include "platform/engine/KeyValueStore.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/Settings.hpp"

namespace app {
namespace {

// One running game process and the two pipes to it.
class Child {
public:
    bool start(const RunnerOptions& options, std::string& error) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            error = std::string("cannot make pipes: ") + std::strerror(errno);
            return false;
        }
        std::vector<std::string> argv{options.executable, "--headless", "--serve"};
        argv.insert(argv.end(), options.childArgs.begin(), options.childArgs.end());
        const pid_t runner = getpid();
        pid_ = fork();
        if (pid_ < 0) {
            error = std::string("cannot start the game: ") + std::strerror(errno);
            return false;
        }
        if (pid_ == 0) {
            // A game left behind by a killed runner would spin on in its advance and hold the
            // store's lock against the next start. The check covers a runner that died before
            // the signal was asked for.
            if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != runner) _exit(126);
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            close(toChild[0]);
            close(toChild[1]);
            close(fromChild[0]);
            close(fromChild[1]);
            std::vector<char*> cargs;
            for (auto& a : argv) cargs.push_back(a.data());
            cargs.push_back(nullptr);
            execv(cargs[0], cargs.data());
            std::fprintf(stderr, "dojo: cannot run %s: %s\n", cargs[0], std::strerror(errno));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(toChild[1], "w");
        out_ = fdopen(fromChild[0], "r");
        std::string line;
        if (!readLine(line) || line != kFrameReady) {
            kill();
            error = "the game did not start (see its message above)";
            return false;
        }
        return true;
    }

    // Sends a command and collects the answer: its lines, or the error it failed with. False when
    // the child died meanwhile or its answer is not in frames.
    bool ask(const std::string& command, std::vector<std::string>& answer, std::string& failure) {
        answer.clear();
        failure.clear();
        if (std::fwrite(command.data(), 1, command.size(), in_) != command.size() || std::fputc('\n', in_) < 0 ||
            std::fflush(in_) != 0)
            return false;
        std::string header;
        while (readLine(header)) {
            if (header == kFrameEnd) return true;
            const bool isFailure = header.starts_with(kFrameFailure);
            std::size_t length = 0;
            if (!parseFrameLength(header, isFailure ? kFrameFailure : kFrameLine, length)) return false;
            std::string text(length, '\0');
            if (std::fread(text.data(), 1, length, out_) != length) return false;
            if (isFailure) failure = std::move(text);
            else answer.push_back(std::move(text));
        }
        return false;
    }

    void quit() {
        std::vector<std::string> ignored;
        std::string alsoIgnored;
        ask(kQuitCommand, ignored, alsoIgnored);
        waitExit();
    }

    // Returns the wait status, as waitExit does; a child that already ended keeps its own.
    int kill() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        return waitExit();
    }

    // Reaps the child; returns its wait status.
    int waitExit() {
        if (in_) std::fclose(in_);
        if (out_) std::fclose(out_);
        in_ = out_ = nullptr;
        int status = 0;
        if (pid_ > 0) {
            while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
        }
        pid_ = -1;
        return status;
    }

    bool running() const { return pid_ > 0; }

private:
    static bool parseFrameLength(const std::string& header, std::string_view prefix, std::size_t& length) {
        if (!header.starts_with(prefix)) return false;
        const char* first = header.data() + prefix.size();
        const char* last = header.data() + header.size();
        const auto [end, ec] = std::from_chars(first, last, length);
        // An answer line is a label or a value; gigabytes mean the frames are out of step.
        return ec == std::errc() && end == last && end != first && length <= (std::size_t{1} << 30);
    }

    bool readLine(std::string& line) {
        line.clear();
        int c;
        while ((c = std::fgetc(out_)) != EOF) {
            if (c == '\n') return true;
            line += static_cast<char>(c);
        }
        return !line.empty();
    }

    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

} // namespace

int runScript(std::istream& script, std::ostream& out, const RunnerOptions& options) {
    signal(SIGPIPE, SIG_IGN);
    Child child;
    std::string error;
    if (!child.start(options, error)) {
        out << "error: 0: " << error << std::endl;
        return 1;
    }
    bool failed = false;
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        if (isCommentOrBlank(line)) continue;
        // Refused here too: the child reads a line, and a NUL would cut it on the way there.
        if (const std::string problem = controlByteProblem(line); !problem.empty()) {
            out << "error: " << number << ": " << problem << std::endl;
            failed = true;
            continue;
        }
        std::vector<std::string> words;
        try {
            words = splitWords(line);
        } catch (const ScriptSyntaxError& e) {
            out << "error: " << number << ": " << e.what() << std::endl;
            failed = true;
            continue;
        }
        const std::string& command = words.front();
        if (command == "restart" || command == "kill") {
            if (words.size() != 1) {
                out << "error: " << number << ": usage: " << command << std::endl;
                failed = true;
                continue;
            }
            if (command == "restart") child.quit();
            else child.kill();
            if (!child.start(options, error)) {
                out << "error: " << number << ": " << error << std::endl;
                return 1;
            }
            out << "ok" << std::endl;
            continue;
        }
        std::vector<std::string> answer;
        std::string failure;
        if (!child.ask(line, answer, failure)) {
            // Killed first: a child whose frames went out of step may still be running.
            const int status = child.kill();
            out << "error: " << number << ": the game process ended ("
                << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                        : "status " + std::to_string(WEXITSTATUS(status)))
                << "); starting a new one" << std::endl;
            failed = true;
            if (!child.start(options, error)) {
                out << "error: " << number << ": " << error << std::endl;
                return 1;
            }
            continue;
        }
        for (const auto& a : answer) out << a << '\n';
        if (!failure.empty()) {
            out << "error: " << number << ": " << failure << '\n';
            failed = true;
        }
        out.flush();
    }
    child.quit();
    return failed ? 1 : 0;
}

int serveCommands(const GameOptions& options) {
    std::unique_ptr<Game> game;
    try {
        game = std::make_unique<Game>(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dojo: %s\n", e.what());
        return 2;
    }
    game->start();
    Driver driver(game->engine());
    std::cout << kFrameReady << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == kQuitCommand) {
            game->quit();
            std::cout << kFrameEnd << std::endl;
            return 0;
        }
        try {
            for (const auto& out : driver.run(line)) std::cout << kFrameLine << out.size() << '\n' << out;
        } catch (const DriverError& e) {
            const std::string message = e.what();
            std::cout << kFrameFailure << message.size() << '\n' << message;
        }
        std::cout << kFrameEnd << std::endl;
    }
    // The runner went away without a word: quit as the application would.
    game->quit();
    return 0;
}

} // namespace app
