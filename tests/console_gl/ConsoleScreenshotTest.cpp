// The console drawn headless through the GL backend, over whatever the frame drew before it:
// a screenshot (left in the build folder for a look) shows its window and coloured entries.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/gui/ImmediateGui.h"
#include "engine/gui/gl/ImGuiGlRenderer.h"
#include "src/console/Console.h"
#include "tests/render_gl/GlFixture.h"

namespace engine::testing {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

class ConsoleScreenshot : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        world.GetInput().SetScreen(kWidth, kHeight, 0.f);
        gui_ = &world.Service<ImmediateGui>();
        renderer_ = std::make_unique<ImGuiGlRenderer>(Backend(), *gui_);
        world.SetRenderCallback([this] {
            Graphics::RenderFrame();
            gui_->Frame(kWidth, kHeight);
            renderer_->Draw(kWidth, kHeight);
        });
    }
    void TearDown() override {
        renderer_.reset();
        GlFixture::TearDown();
    }

    // The screen's pixels, also written as a PNG named `name` into the build's bin folder.
    static Pixels Screenshot(const char* name) {
        Texture2D image(kWidth, kHeight);
        image.ReadPixels(nullptr, 0, 0, kWidth, kHeight);
        const std::vector<uint8_t> png = image.EncodeToPng();
        std::ofstream(std::string(FACESCULPT_BIN_DIR) + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<long>(png.size()));
        const std::span<const uint8_t> raw = image.RawPixels();
        return {kWidth, kHeight, std::vector<uint8_t>(raw.begin(), raw.end())};
    }
    // Pixels inside the box (GUI pixels, origin top left) where `match` holds.
    template <class Match>
    static int Count(const Pixels& pixels, int x0, int y0, int x1, int y1, Match match) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += match(pixels.At(x, kHeight - 1 - y)) ? 1 : 0;
            }
        }
        return count;
    }

    ImmediateGui* gui_ = nullptr;  // the world's
    std::unique_ptr<ImGuiGlRenderer> renderer_;
};

TEST_F(ConsoleScreenshot, WindowWithColouredEntriesOverTheFrame) {
    Console& console = GameObject::Create("Console").AddComponent<Console>();
    console.SetOpenOnStart(true);
    console.SetCollapsed(true);
    Debug::Log("Level 1 loaded");
    Debug::LogWarning("Slow frame: 40 ms");
    Debug::LogError("Missing sprite 'coin'");
    Debug::LogError("Missing sprite 'coin'");
    Debug::LogError("Missing sprite 'coin'");
    for (int frame = 0; frame < 4; ++frame) {
        world.Step(1.f / 60.f);
    }
    const Pixels screen = Screenshot("console_screenshot.png");

    // Outside the window, the margin keeps the frame's black; inside, the window is drawn.
    EXPECT_TRUE(PixelNear(screen, 5, kHeight - 5, Color::Black()));
    EXPECT_TRUE(PixelNear(screen, kWidth - 5, 5, Color::Black()));
    auto lit = [](const uint8_t* p) { return p[0] + p[1] + p[2] > 20; };
    EXPECT_GT(Count(screen, 22, 22, kWidth - 22, kHeight - 22, lit), 1000);
    auto red = [](const uint8_t* p) { return p[0] > 180 && p[1] < 60 && p[2] < 60; };
    auto yellow = [](const uint8_t* p) { return p[0] > 180 && p[1] > 180 && p[2] < 60; };
    auto white = [](const uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
    EXPECT_GT(Count(screen, 20, 40, kWidth - 20, 120, red), 10);
    EXPECT_GT(Count(screen, 20, 40, kWidth - 20, 120, yellow), 10);
    EXPECT_GT(Count(screen, 20, 40, kWidth - 20, 120, white), 10);
}

// The GUI goes through the backend's state cache: hidden, it makes no GL call at all; shown,
// it repeats no state and leaves the scissor test, which the cache does not hold, off.
TEST_F(ConsoleScreenshot, KeepsTheStateCacheTheTruth) {
    Console& console = GameObject::Create("Console").AddComponent<Console>();
    world.Step(1.f / 60.f);
    const RenderStats hidden = Backend().State().Stats();
    renderer_->Draw(kWidth, kHeight);
    EXPECT_EQ(Backend().State().Stats().Since(hidden).glCalls, 0u);

    console.OpenConsoleOnButtonUI();
    world.Step(1.f / 60.f);
    const RenderStats shown = Backend().State().Stats();
    renderer_->Draw(kWidth, kHeight);
    const RenderStats drawn = Backend().State().Stats().Since(shown);
    EXPECT_GT(drawn.drawCalls, 0u);
    EXPECT_EQ(drawn.redundantStateChanges, 0u);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace engine::testing
