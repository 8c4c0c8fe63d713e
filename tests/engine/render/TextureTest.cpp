/*
 * Checks PNG encoding, reading pixels back from render targets, and the limits on texture sizes
 * and rectangles. In the rendering tests a camera draws into a RenderTexture, ReadPixels copies a
 * rectangle of it into a Texture2D, and single pixels are compared there. Texture rows count from
 * the bottom up while a PNG stores its top row first, so row numbers flip between the two.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"

namespace engine {
namespace {

// PNG bytes back to RGBA rows, top row first as the file stores them.
std::vector<uint8_t> DecodeTopDown(const std::vector<uint8_t>& png, int& width, int& height) {
    png_image image{};
    // libpng checks this field when reading begins, so it must be set before the call below.
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size())) << image.message;
    // Set after the header is read, because that step fills in the file's own format.
    // PNG_IMAGE_SIZE depends on this value, so the buffer is sized after it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which the offset arithmetic in the tests relies
    // on.
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

class TextureTest : public ::testing::Test {
protected:
    World world;
    NullRenderBackend& backend = Graphics::InstallBackend<NullRenderBackend>();
};

TEST_F(TextureTest, PngKeepsThePixelsWithTheBottomRowLast) {
    Texture2D image(2, 3);
    image.SetPixel(0, 0, Color::Red());            // bottom left
    image.SetPixel(1, 2, Color::Blue());           // top right
    image.SetPixel(1, 1, {0.5f, 2.f, -1.f, 1.f});  // clamped channels
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rows = DecodeTopDown(image.EncodeToPng(), width, height);
    ASSERT_EQ(width, 2);
    ASSERT_EQ(height, 3);
    auto at = [&](int x, int rowFromTop) {
        // Four bytes per pixel: x = 1 in row 2 of a picture 2 wide starts at (2 * 2 + 1) * 4 = 20.
        const uint8_t* p = &rows[static_cast<size_t>((rowFromTop * width + x) * 4)];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    // Texture row 0 of 3 is row 2 from the top.
    EXPECT_EQ(at(0, 2), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(at(1, 0), (std::vector<int>{0, 0, 255, 255}));
    // 0.5 * 255 = 127.5 is rounded up to 128; 2 and -1 are clamped to 255 and 0.
    EXPECT_EQ(at(1, 1), (std::vector<int>{128, 255, 0, 255}));
    // A pixel that was never set comes out as transparent black.
    EXPECT_EQ(at(0, 0), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(TextureTest, EncodePngRefusesASizeThatDoesNotFitThePixels) {
    // 16 bytes hold four RGBA pixels, while 2 x 3 needs 6 * 4 = 24.
    std::vector<uint8_t> pixels(4 * 4);
    EXPECT_THROW(EncodePng(0, 4, pixels), std::invalid_argument);
    try {
        EncodePng(2, 3, pixels);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "EncodePng: 16 bytes of pixels for 2 x 3 (needs 24)");
    }
}

TEST_F(TextureTest, ReadBackGivesWhatTheLastPassClearedTheTargetTo) {
    auto target = std::make_shared<RenderTexture>(4, 4);
    Texture2D image(4, 4);
    image.ReadPixels(target.get(), 0, 0, 4, 4);
    EXPECT_EQ(image.GetPixel(2, 2), Color{});  // never rendered

    Camera& camera = GameObject::Create("Preview").AddComponent<Camera>();
    camera.SetTargetTexture(target);
    camera.SetBackgroundColor(Color::Red());
    camera.Render();
    // Copies the source square at (0, 0) to (2, 2), covering pixels 2..3 each way. Pixel (1, 1)
    // keeps what the first read gave it, so the copy must not touch its surroundings.
    image.ReadPixels(target.get(), 0, 0, 2, 2, 2, 2);  // into the upper right quarter only
    EXPECT_EQ(image.GetPixel(3, 3), Color::Red());
    EXPECT_EQ(image.GetPixel(1, 1), Color{});
}

TEST_F(TextureTest, SkyGradientBackgroundRunsFromTopToBottom) {
    auto target = std::make_shared<RenderTexture>(1, 2);
    GameObject& object = GameObject::Create("Sky");
    Camera& camera = object.AddComponent<Camera>();
    camera.SetTargetTexture(target);
    object.AddComponent<SkyGradient>().SetGradient(
        Gradient({{Color::White(), 0.f}, {Color::Black(), 1.f}}, {{1.f, 0.f}}));
    camera.Render();
    EXPECT_TRUE(backend.Calls().back().sky);
    Texture2D image(1, 2);
    image.ReadPixels(target.get(), 0, 0, 1, 2);
    // Row centres sit at 1/4 and 3/4 of the way down.
    EXPECT_EQ(image.RawPixels()[0], 64);   // bottom row, t = 0.75
    // Byte 4 starts the second pixel, which is the upper row. White fades to black, so t = 0.25
    // leaves 0.75 * 255 = 191.25, and the lower row has 63.75, rounded to 64.
    EXPECT_EQ(image.RawPixels()[4], 191);  // top row, t = 0.25
}

TEST_F(TextureTest, RectanglesOutsideEitherTextureAreIndexErrors) {
    auto target = std::make_shared<RenderTexture>(8, 8);
    Texture2D image(4, 4, "Preview");
    // 6 + 4 = 10 runs past the source width of 8.
    EXPECT_THROW(image.ReadPixels(target.get(), 6, 0, 4, 4), std::out_of_range);
    EXPECT_THROW(image.ReadPixels(target.get(), -1, 0, 4, 4), std::out_of_range);
    // The source rectangle fits, but in the destination 1 + 4 = 5 exceeds the width of 4.
    EXPECT_THROW(image.ReadPixels(target.get(), 0, 0, 4, 4, 1, 0), std::out_of_range);
    EXPECT_THROW(image.GetPixel(4, 0), std::out_of_range);
    EXPECT_THROW(image.SetPixel(0, -1, Color::Red()), std::out_of_range);
}

TEST_F(TextureTest, SizesAreCheckedAndTemporariesReused) {
    EXPECT_THROW(RenderTexture(0, 8), std::invalid_argument);
    EXPECT_THROW(Texture2D(8, Texture::MaxSize + 1), std::invalid_argument);
    // The size is fine here; the depth of 8 is what gets refused.
    EXPECT_THROW(RenderTexture(8, 8, 8), std::invalid_argument);
    try {
        RenderTexture(-3, 8, 24, "Units");
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Texture 'Units': size -3 x 8 is outside 1..16384 per side");
    }

    auto first = RenderTexture::GetTemporary(64, 32, 24);
    // The first texture is still in use, so an equal request must get another one.
    auto other = RenderTexture::GetTemporary(64, 32, 24);
    EXPECT_NE(first, other);
    RenderTexture::ReleaseTemporary(first);
    // If the second release counted, the same texture could later be handed to two users at once.
    RenderTexture::ReleaseTemporary(first);  // twice: ignored
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32, 24), first);
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 0), first);  // another depth
    EXPECT_EQ(first->Depth(), 24);
}

}  // namespace
}  // namespace engine
