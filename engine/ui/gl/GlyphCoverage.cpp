/*
 * Turns a FreeType bitmap, whatever its row order and row padding, into packed bytes by finding
 * each output row's place in memory, and puts names to pixel modes for messages.
 */
#include "engine/ui/gl/GlyphCoverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <cstring>

namespace engine {

bool GlyphCoverage(const FT_Bitmap& bitmap, std::vector<uint8_t>& out) {
    const unsigned mode = bitmap.pixel_mode;
    if (mode != FT_PIXEL_MODE_GRAY && mode != FT_PIXEL_MODE_MONO) {
        // Leaves `out` as it was, so after a refusal it still holds the previous glyph.
        return false;
    }
    const size_t width = bitmap.width;
    const size_t rows = bitmap.rows;
    out.resize(width * rows);
    // A negative pitch means the rows go bottom first in memory.
    const size_t stride = static_cast<size_t>(std::abs(bitmap.pitch));
    for (size_t y = 0; y < rows; ++y) {
        const size_t stored = bitmap.pitch < 0 ? rows - 1 - y : y;
        const uint8_t* source = bitmap.buffer + stored * stride;
        uint8_t* row = out.data() + y * width;
        if (mode == FT_PIXEL_MODE_GRAY) {
            // Copies the width and not the stride, which drops the padding at the end of a source
            // row.
            std::memcpy(row, source, width);
            continue;
        }
        for (size_t x = 0; x < width; ++x) {  // most significant bit first
            // Pixel 10, for example, is in byte 1 (10 / 8) and is shifted down by 5 (7 - 10 % 8).
            row[x] = (source[x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
        }
    }
    return true;
}

std::string PixelModeName(const FT_Bitmap& bitmap) {
    switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_MONO:
            return "1-bit";
        case FT_PIXEL_MODE_GRAY:
            return "grey";
        case FT_PIXEL_MODE_GRAY2:
            return "2-bit grey";
        case FT_PIXEL_MODE_GRAY4:
            return "4-bit grey";
        case FT_PIXEL_MODE_LCD:
        case FT_PIXEL_MODE_LCD_V:
            return "LCD";
        case FT_PIXEL_MODE_BGRA:
            return "colour";
        default:
            return "pixel mode " + std::to_string(bitmap.pixel_mode);
    }
}

}  // namespace engine
