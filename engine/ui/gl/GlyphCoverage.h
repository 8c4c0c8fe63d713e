#pragma once
// A glyph bitmap rendered by FreeType as the atlas stores it: one byte of coverage a pixel,
// rows top first and packed. Grey bitmaps are copied as they are; 1-bit ones (bitmap fonts,
// monochrome rendering) are expanded to 0 and 255. The other pixel modes (LCD, colour, 2- and
// 4-bit grey) cannot be held by a single-channel atlas and are refused.

#include <cstdint>
#include <string>
#include <vector>

typedef struct FT_Bitmap_ FT_Bitmap;

namespace engine {

// Fills `out` (resized; its memory is reused between calls) and returns true, or returns false
// for a pixel mode it cannot convert.
bool GlyphCoverage(const FT_Bitmap& bitmap, std::vector<uint8_t>& out);

// "1-bit", "grey", "LCD", ... for messages about a bitmap's pixel mode.
std::string PixelModeName(const FT_Bitmap& bitmap);

}  // namespace engine
