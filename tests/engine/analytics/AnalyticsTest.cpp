// The local analytics sink: where its file lives, one line per start, off, and a file that
// cannot be written.

#include "engine/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Sets an environment variable for the scope (nullptr unsets it), then puts it back.
class ScopedEnv {
public:
    // The name is kept as a pointer and must outlive the scope, which string literals do. The old
    // value is copied, because setenv may invalidate what getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again instead of
    // being left behind. Nested scopes for one variable unwind in reverse order, which brings back
    // the outermost value last.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// A file that cannot be opened yields no lines, so callers check the count before they index.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Analytics, DefaultFileFollowsTheStateFolder) {
    Application::SetName("mygame");  // the file's folder is named after the application
    {
        ScopedEnv state("XDG_STATE_HOME", "/tmp/state");
        EXPECT_EQ(Analytics::DefaultFile(), "/tmp/state/mygame/analytics.jsonl");
    }
    ScopedEnv home("HOME", "/home/player");
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // compile. A relative state folder is passed over in favor of HOME, just like an unset one.
    for (const char* state : {static_cast<const char*>(nullptr), "relative/state", ""}) {
        ScopedEnv unusable("XDG_STATE_HOME", state);
        EXPECT_EQ(Analytics::DefaultFile(), "/home/player/.local/state/mygame/analytics.jsonl")
            << (state ? state : "unset");
    }
    ScopedEnv noState("XDG_STATE_HOME", nullptr);
    ScopedEnv noHome("HOME", nullptr);
    // With neither variable there is no place for the file, which is reported as an empty path.
    EXPECT_TRUE(Analytics::DefaultFile().empty());
}

TEST(Analytics, EachConfiguredRunRecordsOneStart) {
    testing::TempDir dir;
    // The default file now lies inside the temporary folder, so the test writes nothing to the
    // user's real state folder.
    ScopedEnv state("XDG_STATE_HOME", dir.Path().c_str());
    ScopedEnv language("LC_ALL", "de_DE.UTF-8");
    Application::SetName("mygame");
    Analytics::Configure({Analytics::DefaultFile(), "1.2.3"});
    EXPECT_TRUE(Analytics::Start());
    EXPECT_FALSE(Analytics::Start());  // the next scene load of the same run
    EXPECT_TRUE(Analytics::Started());
    // Configure opens a new run, so the next Start records again. It appends to the same file,
    // which therefore ends up with two lines.
    Analytics::Configure({Analytics::DefaultFile(), "1.2.3"});  // the next run
    EXPECT_TRUE(Analytics::Start());

    const auto lines = Lines(dir.Path() / "mygame" / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    const auto record = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(record["event"], "start");
    EXPECT_EQ(record["version"], "1.2.3");
    EXPECT_EQ(record["platform"], "Linux");
    EXPECT_EQ(record["language"], "de_DE.UTF-8");
    const std::string time = record["time"];
    // Ten characters for the date, a T, eight for the time and the closing Z make 20.
    EXPECT_EQ(time.size(), 20u);  // 2026-12-24T03:40:00Z
    EXPECT_EQ(time.back(), 'Z');
}

TEST(Analytics, OffRecordsNothing) {
    testing::TempDir dir;
    // Without a file path recording is off, and Start reports that by returning false.
    Analytics::Configure({{}, "1.2.3"});
    EXPECT_FALSE(Analytics::Start());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(Analytics, AFileThatCannotBeWrittenIsOneWarning) {
    testing::TempDir dir;
    // The temporary stream closes at the end of this statement, so the plain file exists before it
    // is used as a folder. That makes writing fail even for root, whom permission bits would not
    // stop.
    std::ofstream(dir.Path() / "plain-file") << "x";
    const auto file = dir.Path() / "plain-file" / "analytics.jsonl";  // a file as folder
    testing::LogCapture log;
    Analytics::Configure({file, "1.2.3"});
    EXPECT_FALSE(Analytics::Start());
    // The second attempt fails as well but must stay silent, so that repeated scene loads do not
    // flood the log.
    EXPECT_FALSE(Analytics::Start());
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    // Only the text up to the colon is compared, because the reason after it depends on the
    // system.
    EXPECT_TRUE(
        log.Contains(LogType::Warning, "Analytics file '" + file.string() + "' is not written: "));
}

}  // namespace
}  // namespace engine
