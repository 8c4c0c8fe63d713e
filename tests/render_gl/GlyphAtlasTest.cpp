// The glyph atlas grows instead of filling up: a tall phone's screen warms glyphs of many large
// sizes, more than the first 1024 x 1024 texels hold.

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/gl/UiFontLibrary.h"
#include "engine/ui/gl/UiGlyphAtlas.h"
#include "tests/render_gl/GlFixture.h"
#include "tests/support/LogCapture.h"

namespace engine::testing {
namespace {

// Fills a glyph atlas until it grows, then checks that an early glyph kept its texels. The test
// notes one glyph's place and texels, requests letters at rising sizes until the atlas changes
// size, and looks the glyph up again. Texture coordinates are fractions of the side, so they must
// halve when the side doubles, while the texel position stays the same. Texels reads the texture
// through a temporary framebuffer, as OpenGL ES has no call to read a texture directly.
class GlyphAtlas : public GlFixture {
protected:
    // The atlas's texels in a rectangle, read through a framebuffer (red channel only).
    static std::vector<uint8_t> Texels(const UiGlyphAtlas& atlas, int x, int y, int width,
                                       int height) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas.Texture(),
                               0);
        std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        std::vector<uint8_t> red;
        for (size_t i = 0; i < rgba.size(); i += 4) {
            red.push_back(rgba[i]);
        }
        return red;
    }
};

TEST_F(GlyphAtlas, GrowsKeepingEveryGlyphWhereItWasInsteadOfFillingUp) {
    UiFontLibrary fonts(FACESCULPT_SOURCE_DIR "/assets/Resources");
    FT_Face face = fonts.Face(nullptr);
    ASSERT_NE(face, nullptr);
    UiGlyphAtlas atlas(Backend().Context().lock());
    LogCapture log;

    const UiGlyph& first = atlas.Glyph(face, 120, U'W');
    // A copy, to compare with the coordinates after growth. Texel 100 of 1024 is about 0.0977, and
    // of 2048 about 0.0488.
    const Rect uvBefore = first.uv;
    const float side = static_cast<float>(atlas.Size());
    // Adding a half rounds to the nearest texel, where the cast alone could drop to the one
    // before.
    const int x = static_cast<int>(uvBefore.x * side + 0.5f);
    const int y = static_cast<int>((uvBefore.y + uvBefore.height) * side + 0.5f);
    const int width = static_cast<int>(first.width);
    const int height = static_cast<int>(first.height);
    const std::vector<uint8_t> texelsBefore = Texels(atlas, x, y, width, height);
    const uint64_t generation = atlas.Generation();

    // The bound ends the loop even if the atlas never grows: at most 38 sizes of 26 letters. Size
    // 120 is not among them (116, then 124).
    for (int size = 100; size < 400 && atlas.Size() == UiGlyphAtlas::InitialSize; size += 8) {
        for (char32_t codepoint = U'A'; codepoint <= U'Z'; ++codepoint) {
            atlas.Glyph(face, size, codepoint);
        }
    }

    EXPECT_EQ(atlas.Size(), 2 * UiGlyphAtlas::InitialSize);
    EXPECT_GT(atlas.Generation(), generation) << "laid-out text must learn that glyphs moved";
    EXPECT_FALSE(log.Contains(LogType::Warning, "glyph atlas is full"));
    const UiGlyph& again = atlas.Glyph(face, 120, U'W');
    EXPECT_FLOAT_EQ(again.uv.x, uvBefore.x / 2.f);
    EXPECT_FLOAT_EQ(again.uv.y, uvBefore.y / 2.f);
    EXPECT_FLOAT_EQ(again.uv.width, uvBefore.width / 2.f);
    EXPECT_FLOAT_EQ(again.uv.height, uvBefore.height / 2.f);
    // The old position is read in the larger texture, so the texels must have been copied to the
    // same place.
    EXPECT_EQ(Texels(atlas, x, y, width, height), texelsBefore);
}

}  // namespace
}  // namespace engine::testing
