#pragma once
// Runs a real game executable (facesculpt, coinrun) as a child process, with stdout and stderr
// captured, so tests see what a user or a shell sees: the output, the messages and the exit
// code.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace app_testing {

struct ExecutableResult {
    std::string out;
    std::string err;
    int exitCode = -1;  // -1: ended by a signal
};

inline std::string ReadAndRemove(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    ::unlink(path);
    return text.str();
}

// `executable`: its name in the build's bin folder. `environment`: variables to set (an
// empty value unsets one). `whileRunning` gets the child's pid once it started.
inline ExecutableResult RunExecutable(const std::string& executable,
                                      const std::vector<std::string>& args,
                                      const std::map<std::string, std::string>& environment = {},
                                      const std::function<void(pid_t)>& whileRunning = {}) {
    char outPath[] = "/tmp/facesculpt-stdout-XXXXXX";
    char errPath[] = "/tmp/facesculpt-stderr-XXXXXX";
    const int outFile = ::mkstemp(outPath);
    const int errFile = ::mkstemp(errPath);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(outFile, STDOUT_FILENO);
        ::dup2(errFile, STDERR_FILENO);
        for (const auto& [name, value] : environment) {
            value.empty() ? ::unsetenv(name.c_str()) : ::setenv(name.c_str(), value.c_str(), 1);
        }
        const std::string program = std::string(FACESCULPT_BIN_DIR) + "/" + executable;
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    if (whileRunning) {
        whileRunning(child);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(outFile);
    ::close(errFile);
    ExecutableResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadAndRemove(outPath);
    result.err = ReadAndRemove(errPath);
    return result;
}

inline ExecutableResult RunFacesculpt(const std::vector<std::string>& args,
                                      const std::map<std::string, std::string>& environment = {},
                                      const std::function<void(pid_t)>& whileRunning = {}) {
    return RunExecutable("facesculpt", args, environment, whileRunning);
}

// Waits until the process handles `signal` (its handler is installed), at most `limit`.
inline bool WaitUntilCatching(pid_t pid, int signal,
                              std::chrono::seconds limit = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("SigCgt:", 0) == 0 &&
                (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0) {
                return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace app_testing
