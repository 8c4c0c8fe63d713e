// Every example's executable: its usage under its own name, and a short headless run that
// leaves its screenshot.

#include "tests/examples/ExampleTest.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/PngFile.h"
#include "tests/support/TempDir.h"

namespace {

// Starts each listed example as a separate process, where the other example tests step a scene
// inside their own. An entry's name picks the binary, the expected usage line and the test's
// suffix. The table holds addresses, so it does not depend on the order in which other files'
// examples are initialised.
const examples::Example* const kExamples[] = {
    &TimersExample,  &TweensExample,    &PersistedExample, &LocalizationExample, &MenusExample,
    &SwipeExample,   &TouchExample,     &AimExample,       &PhysicsExample,      &BotsExample,
    &ConsoleExample, &MaterialsExample, &EffectsExample};

class ExampleExecutableTest : public ::testing::TestWithParam<const examples::Example*> {
protected:
    static std::string Executable() {
        return std::string(FACESCULPT_BIN_DIR) + "/example_" + GetParam()->name;
    }
};

TEST_P(ExampleExecutableTest, PrintsItsOwnUsageAndRunsHeadlessToAScreenshot) {
    const auto help = engine::testing::RunCapturingStdout(Executable() + " --help");
    EXPECT_EQ(help.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start; the trailing space
    // rejects a longer name with the same beginning.
    EXPECT_EQ(help.out.rfind(std::string("usage: example_") + GetParam()->name + " ", 0), 0u)
        << help.out;

    const engine::testing::TempDir temp;
    const std::string shot = temp.File("shot.png");
    const auto run = engine::testing::RunCapturingStdout(
        Executable() + " --headless --frames 20 --size 90x160 --no-analytics --prefs " +
        temp.File("example.prefs") + " --screenshot " + shot);
    EXPECT_EQ(run.exitCode, 0);
    // The exit code alone would not show that the picture was written at the requested 90 by 160.
    const engine::testing::PngPixels image = engine::testing::ReadPngFile(shot);
    EXPECT_EQ(image.width, 90);
    EXPECT_EQ(image.height, 160);
}

// GoogleTest needs these suffixes unique, with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleExecutableTest, ::testing::ValuesIn(kExamples),
                         [](const auto& param) { return std::string(param.param->name); });

}  // namespace
