/*
 * Compares DefaultPrefsPath() with a literal path for five settings of XDG_DATA_HOME and HOME.
 * Both variables belong to the whole process, so each case overrides them for its test body only
 * and puts the earlier values back.
 */
#include "engine/prefs/DefaultPrefsPath.h"

#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// Sets (or with nullptr unsets) a variable for the scope, then restores it.
class EnvOverride {
public:
    EnvOverride(const char* name, const char* value) : name_(name) {
        // The text is copied before the variable changes, because setenv or unsetenv may
        // invalidate getenv's pointer. An unset variable leaves old_ without a value, which
        // differs from one set to an empty string.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvOverride() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
    EnvOverride(const EnvOverride&) = delete;
    EnvOverride& operator=(const EnvOverride&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct PathCase {
    const char* name;
    // nullptr unsets the variable and "" sets it to empty; both are expected to fall back to the
    // folder under HOME.
    const char* dataHome;
    const char* home;
    std::string expected;
};

class DefaultPrefsPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(DefaultPrefsPathTest, FollowsTheDataFolderRules) {
    const EnvOverride dataHome("XDG_DATA_HOME", GetParam().dataHome);
    const EnvOverride home("HOME", GetParam().home);
    Application::SetName("mygame");  // the store's folder is named after the application
    EXPECT_EQ(DefaultPrefsPath(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, DefaultPrefsPathTest,
    ::testing::Values(
        PathCase{"DataHome", "/data", "/home/u", "/data/mygame/prefs"},
        PathCase{"NoDataHome", nullptr, "/home/u", "/home/u/.local/share/mygame/prefs"},
        PathCase{"EmptyDataHome", "", "/home/u", "/home/u/.local/share/mygame/prefs"},
        PathCase{"RelativeDataHome", "data", "/home/u", "/home/u/.local/share/mygame/prefs"},
        PathCase{"Neither", nullptr, nullptr, "mygame/prefs"}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace engine
