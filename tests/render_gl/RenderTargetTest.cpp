// Render textures as framebuffers: read back, written as PNG, the camera's background.

#include <filesystem>
#include <fstream>

#include "tests/render_gl/GlFixture.h"
#include "tests/support/TempDir.h"

namespace engine::testing {
namespace {

class RenderTarget : public GlFixture {};

TEST_F(RenderTarget, ReadBackWrittenAsPngKeepsTheRequestedSize) {
    const engine::testing::TempDir temp;
    const std::filesystem::path folder = temp.Path() / "rt";
    std::filesystem::create_directories(folder);
    const Color background{0.2f, 0.4f, 0.6f, 1.f};
    // Two of the sizes are not square, so swapped sides would fail, and the widths are distinct
    // because the file name is built from the width.
    const struct {
        int width;
        int height;
    } sizes[] = {{1, 1}, {37, 23}, {300, 7}};
    for (const auto& size : sizes) {
        Camera& camera = MakeCamera(size.width, size.height, background);
        camera.Render();
        Texture2D image(size.width, size.height);
        image.ReadPixels(camera.TargetTexture().get(), 0, 0, size.width, size.height);
        // EXPECT_EQ compares floats exactly, so the expected blue takes the same trip through a
        // byte: 0.6 becomes 153, then 153 / 255.
        EXPECT_EQ(image.GetPixel(size.width - 1, size.height - 1).b,
                  PackRgba8(background)[2] / 255.f);

        const std::string path = (folder / ("rt_" + std::to_string(size.width) + ".png")).string();
        const std::vector<uint8_t> png = image.EncodeToPng();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadPngSize opens it.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        int width = 0;
        int height = 0;
        ASSERT_TRUE(ReadPngSize(path, width, height)) << path;
        EXPECT_EQ(width, size.width);
        EXPECT_EQ(height, size.height);
        Object::Destroy(&camera.GetGameObject());
        world.Step(1.f / 60.f);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(RenderTarget, SkyGradientRunsFromTheTopOfTheViewToItsBottom) {
    constexpr int height = 64;
    Camera& camera = MakeCamera(8, height);
    const Gradient gradient({{Color::Red(), 0.f}, {Color::Blue(), 1.f}}, {});
    camera.GetGameObject().AddComponent<SkyGradient>().SetGradient(gradient);
    const Pixels image = Capture(camera);
    // Rows 0, 21 and 63: a flipped gradient would fail at the ends, a wrong curve between them at
    // row 21.
    for (int row : {0, height / 3, height - 1}) {
        EXPECT_TRUE(PixelNear(image, 4, row, SkyGradient::RowColor(gradient, row, height)))
            << "row " << row;
    }
}

TEST_F(RenderTarget, ATextureNeverDrawnReadsTransparentBlack) {
    RenderTexture target(4, 4, 0, "Unused");
    const Pixels image = Read(&target, 4, 4);
    EXPECT_TRUE(PixelNear(image, 3, 3, Color::Clear(), 0));
}

TEST_F(RenderTarget, TheScreenIsOpaqueAndReadsWhatTheCameraDrew) {
    world.GetInput().SetScreen(32, 16, 0.f);
    world.Step(1.f / 60.f);
    // The camera starts with a 1x1 target and a background of alpha 0. Pixel (31, 15) can match
    // only if dropping the target makes the camera fill the 32x16 screen, and opaque green only if
    // the screen's alpha reads as 1.
    Camera& camera = MakeCamera(1, 1, {0.f, 1.f, 0.f, 0.f});
    camera.SetTargetTexture(nullptr);
    camera.Render();
    EXPECT_TRUE(PixelNear(Read(nullptr, 32, 16), 31, 15, Color::Green(), 0));
}

}  // namespace
}  // namespace engine::testing
