#include "app/ScriptRunner.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
        pid_ = fork();
        if (pid_ < 0) {
            error = std::string("cannot start the game: ") + std::strerror(errno);
            return false;
        }
        if (pid_ == 0) {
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
        if (!readLine(line) || line != kChildReady) {
            waitExit();
            error = "the game did not start (see its message above)";
            return false;
        }
        return true;
    }

    // Sends a command and collects the answer lines; false when the child died meanwhile.
    bool ask(const std::string& command, std::vector<std::string>& answer) {
        answer.clear();
        if (std::fputs(command.c_str(), in_) < 0 || std::fputc('\n', in_) < 0 || std::fflush(in_) != 0) return false;
        std::string line;
        while (readLine(line)) {
            if (line == kAnswerEnd) return true;
            answer.push_back(line);
        }
        return false;
    }

    void quit() {
        std::vector<std::string> ignored;
        ask(kQuitCommand, ignored);
        waitExit();
    }

    void kill() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        waitExit();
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
        if (!child.ask(line, answer)) {
            const int status = child.waitExit();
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
        for (const auto& a : answer) {
            if (a.rfind("error: ", 0) == 0) {
                out << "error: " << number << ": " << a.substr(7) << std::endl;
                failed = true;
            } else {
                out << a << std::endl;
            }
        }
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
    std::cout << kChildReady << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == kQuitCommand) {
            game->quit();
            std::cout << kAnswerEnd << std::endl;
            return 0;
        }
        for (const auto& out : driver.runCaught(line)) std::cout << out << '\n';
        std::cout << kAnswerEnd << std::endl;
    }
    // The runner went away without a word: quit as the application would.
    game->quit();
    return 0;
}

} // namespace app
