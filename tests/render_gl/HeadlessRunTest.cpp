// The facesculpt executable run headless: screenshots, the fall-back without GL, and the
// command line's refusals.

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/render_gl/GlFixture.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

// An exit code of -1 means the command did not end normally; no test expects it.
struct RunResult {
    int exitCode = -1;
    std::string errors;  // what it wrote to stderr
};

// Building on GlFixture skips these tests where no GL context can be made. The program under test
// is a separate process and shares nothing with the fixture's own backend.
class HeadlessRun : public GlFixture {
protected:
    void SetUp() override {
        // A skip or failure in there returns only from that function, so the folder is made even
        // then, and TearDown removes it.
        GlFixture::SetUp();
        folder_ = temp_.Path() / "run";
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        GlFixture::TearDown();
    }

    std::string InFolder(const std::string& name) const { return (folder_ / name).string(); }

    // Runs the program through the shell and waits for it to end, so stderr.txt is complete when
    // read. Each call overwrites that file, so a test that starts several runs sees only the
    // latest one's errors. The environment text stands before the program as a shell assignment
    // and holds for that run alone.
    RunResult Start(const std::string& arguments, const std::string& environment = "") const {
        const std::string errors = InFolder("stderr.txt");
        const std::string command = environment + " " FACESCULPT_BIN_DIR "/facesculpt " +
                                    arguments + " > /dev/null 2> " + errors;
        const int status = std::system(command.c_str());
        RunResult run;
        // WEXITSTATUS has a meaning only after a normal exit, hence the test before it.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ostringstream text;
        text << std::ifstream(errors).rdbuf();
        run.errors = text.str();
        return run;
    }

    engine::testing::TempDir temp_;
    std::filesystem::path folder_;
};

// The number of different pixels in a PNG file: a drawn frame has many, a cleared one one.
size_t DistinctColors(const std::string& path) {
    png_image image{};
    // libpng checks the version before it reads, so it must be set first.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        // Zero makes an unreadable file fail the caller's lower bound.
        return 0;
    }
    // Four bytes a pixel, so each fits one uint32_t; byte order does not matter, as values are
    // only compared with each other.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint32_t> pixels(image.width * image.height);
    // A stride of 0 means rows without padding, which is how the vector is sized. This call also
    // releases what the begin call allocated.
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    return std::set<uint32_t>(pixels.begin(), pixels.end()).size();
}

TEST_F(HeadlessRun, WritesTheLastFrameAsAPngOfTheScreensSize) {
    const std::string shot = InFolder("shot.png");
    // Width and height differ, so swapping them would show in the size check.
    const RunResult run = Start("--headless --frames 3 --size 90x160 --screenshot " + shot);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("wrote screenshot " + shot), std::string::npos) << run.errors;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(ReadPngSize(shot, width, height));
    EXPECT_EQ(width, 90);
    EXPECT_EQ(height, 160);
    EXPECT_GT(DistinctColors(shot), 50u) << "the frame looks empty";
}

TEST_F(HeadlessRun, TakesTheScreenshotAtTheFrameAsked) {
    const std::string shot = InFolder("early.png");
    EXPECT_EQ(Start("--headless --frames 4 --size 16x16 --screenshot-frame 2 --screenshot " + shot)
                  .exitCode,
              0);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(HeadlessRun, WithoutGlRunsOnTheNullBackendAndSaysSo) {
    const std::string shot = InFolder("null.png");
    // The EGL library path does not exist, so the child cannot load GL, while this process keeps
    // its context. The run must still succeed and write an image of the size asked.
    const RunResult run = Start("--headless --frames 2 --size 32x48 --screenshot " + shot,
                                "SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("the null backend stands in"), std::string::npos) << run.errors;
    int width = 0;
    int height = 0;
    ASSERT_TRUE(ReadPngSize(shot, width, height));
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 48);
}

TEST_F(HeadlessRun, RefusesBadArgumentsNamingThem) {
    // "0x10" is a width of 0 and a height of 10, not a hexadecimal number. The last case is
    // refused because frame 5 never comes in a run of 3.
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--size 0x10", "--size needs WIDTHxHEIGHT"},
        {"--size 720", "--size needs WIDTHxHEIGHT"},
        {"--screenshot-frame 2", "--screenshot-frame needs --screenshot FILE"},
        {"--screenshot-frame 0 --screenshot a.png", "--screenshot-frame needs a whole number >= 1"},
        {"--frames 3 --screenshot-frame 5 --screenshot a.png", "is after the last frame (3)"},
    };
    for (const auto& c : cases) {
        const RunResult run = Start(c.arguments);
        // Code 2 marks a refused command line; a run that starts and then fails gives 1, as the
        // next test shows.
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.errors.find(c.message), std::string::npos)
            << c.arguments << ": " << run.errors;
    }
}

TEST_F(HeadlessRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // The folders none/dir are never made, so the file cannot be opened.
    const RunResult run =
        Start("--headless --frames 2 --size 16x16 --screenshot-frame 2 --screenshot " +
              InFolder("none/dir/shot.png"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("is not written"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace engine::testing
