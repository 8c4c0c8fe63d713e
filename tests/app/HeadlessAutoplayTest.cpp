// Runs the real executable: its stdout must hold the level lines and nothing else.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>

namespace {

struct ProcessResult {
    std::string out;
    int exitCode = -1;
};

// Runs `command` with stderr thrown away, and returns its stdout and exit code.
ProcessResult RunCommand(const std::string& command) {
    ProcessResult result;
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

TEST(HeadlessAutoplayTest, PrintsExactlyOneLineOfJsonPerLevel) {
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / "facesculpt-headless-autoplay.prefs";
    std::filesystem::remove(store);

    const ProcessResult run = RunCommand(std::string(FACESCULPT_BIN_DIR) +
                                         "/facesculpt --headless --autoplay --levels 3 --seed 2 "
                                         "--prefs " +
                                         store.string());
    std::filesystem::remove(store);

    EXPECT_EQ(run.exitCode, 0);
    const std::regex levelLine(
        R"(\{"event":"level_end","level":\d+,"index":\d+,"percent":[0-9.e+-]+,"frames":\d+\})");
    std::istringstream lines(run.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_TRUE(std::regex_match(line, levelLine)) << "line " << count << ": " << line;
    }
    EXPECT_EQ(count, 3) << run.out;
    EXPECT_EQ(run.out.back(), '\n');
}

}  // namespace
