// Glyph bitmaps as the atlas stores them: one byte a pixel, rows top first, whatever pixel mode
// and row order FreeType gave.

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <vector>

#include "engine/ui/gl/FontProbe.h"
#include "engine/ui/gl/GlyphCoverage.h"

namespace {

// Adjacent literals are joined at compile time, so FACESCULPT_SOURCE_DIR has to expand to a string
// literal.
constexpr char kOneBitFont[] = FACESCULPT_SOURCE_DIR "/tests/fixtures/fonts/OneBit.bdf";

// The result borrows the storage of bytes, which must outlive it and not be resized meanwhile. The
// buffer points at the first byte whatever the sign of pitch.
FT_Bitmap Bitmap(unsigned char mode, unsigned width, unsigned rows, int pitch,
                 std::vector<uint8_t>& bytes) {
    FT_Bitmap bitmap{};
    bitmap.pixel_mode = mode;
    bitmap.width = width;
    bitmap.rows = rows;
    bitmap.pitch = pitch;
    bitmap.buffer = bytes.data();
    return bitmap;
}

// The 'A' of the 1-bit fixture font (rows 18 24 42 42 7E 42 42 81), as FreeType renders it.
TEST(GlyphCoverage, ExpandsA1BitGlyphOfABitmapFont) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face = nullptr;
    ASSERT_EQ(FT_New_Face(library, kOneBitFont, 0, &face), 0);
    ASSERT_EQ(FT_Load_Char(face, 'A', FT_LOAD_RENDER), 0);
    // This bitmap belongs to the face's glyph slot, so it is valid only until another glyph is
    // loaded or the face is released.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    ASSERT_EQ(bitmap.pixel_mode, FT_PIXEL_MODE_MONO);
    std::vector<uint8_t> coverage;
    ASSERT_TRUE(engine::GlyphCoverage(bitmap, coverage));
    ASSERT_EQ(coverage.size(), 64u);
    const uint8_t rows[8] = {0x18, 0x24, 0x42, 0x42, 0x7E, 0x42, 0x42, 0x81};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The leftmost pixel is the highest bit. For 0x18 in row 0, x = 3 shifts by 4 and
            // leaves a set bit, so 255; x = 2 shifts by 5 and gives 0.
            EXPECT_EQ(coverage[static_cast<size_t>(y * 8 + x)], (rows[y] >> (7 - x)) & 1 ? 255 : 0)
                << x << ", " << y;
        }
    }
    // The face goes first, because closing the library also destroys the faces still open in it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

TEST(GlyphCoverage, PacksGreyRowsAndPutsBottomUpRowsTopFirst) {
    // Two rows of 3 pixels, 4 bytes a row; a negative pitch stores the bottom row first.
    std::vector<uint8_t> bytes = {1, 2, 3, 99, 4, 5, 6, 99};
    std::vector<uint8_t> coverage;
    // The 99s are row padding and must not reach the output.
    ASSERT_TRUE(engine::GlyphCoverage(Bitmap(FT_PIXEL_MODE_GRAY, 3, 2, 4, bytes), coverage));
    EXPECT_EQ(coverage, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    // The same vector is passed again, so the call has to replace the six earlier values, not
    // append to them.
    ASSERT_TRUE(engine::GlyphCoverage(Bitmap(FT_PIXEL_MODE_GRAY, 3, 2, -4, bytes), coverage));
    EXPECT_EQ(coverage, (std::vector<uint8_t>{4, 5, 6, 1, 2, 3}));
}

TEST(GlyphCoverage, RefusesModesASingleChannelCannotHold) {
    // More than the 16 bytes that two rows of pitch 8 span.
    std::vector<uint8_t> bytes(64);
    for (const unsigned char mode : {FT_PIXEL_MODE_LCD, FT_PIXEL_MODE_LCD_V, FT_PIXEL_MODE_BGRA,
                                     FT_PIXEL_MODE_GRAY2, FT_PIXEL_MODE_GRAY4}) {
        std::vector<uint8_t> coverage;
        EXPECT_FALSE(engine::GlyphCoverage(Bitmap(mode, 2, 2, 8, bytes), coverage)) << int{mode};
    }
}

TEST(FontProbe, NamesWhatAFontCannotDo) {
    EXPECT_TRUE(engine::ProbeFont(kOneBitFont, "A A").empty());
    // The repeated b counts once, and both missing characters share a single message.
    EXPECT_EQ(engine::ProbeFont(kOneBitFont, "AbcbA"),
              std::vector<std::string>{"has no glyph for 2 characters: U+0062 U+0063"});
    // A font that fails to load yields just the load error, with no complaint about glyphs after
    // it.
    const std::vector<std::string> missing = engine::ProbeFont("/no/such/font.ttf", "A");
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], "does not load as a font: cannot open resource");
}

}  // namespace
