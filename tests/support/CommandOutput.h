#pragma once
// Runs a shell command with its stderr thrown away, for tests that read what a program prints.

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace engine::testing {

struct CommandOutput {
    std::string out;
    int exitCode = -1;  // -1: it did not start, or a signal ended it
};

inline CommandOutput RunCapturingStdout(const std::string& command) {
    CommandOutput result;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe) {
        return result;
    }
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        result.out.append(buffer, n);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace engine::testing
