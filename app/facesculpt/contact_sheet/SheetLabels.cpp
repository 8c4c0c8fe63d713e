/*
 * Rasterises text one glyph at a time with FreeType and blends each glyph's coverage into the
 * image. The constructor sets the pixel size on the shared face, and Draw relies on it for the
 * ascender and the bitmaps. Loading a character overwrites the face's one glyph slot, so each
 * glyph is blended before the next is loaded.
 */
#include "app/facesculpt/contact_sheet/SheetLabels.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "engine/render/Texture2D.h"
#include "engine/ui/FontFile.h"

namespace app {

SheetLabels::SheetLabels(const std::filesystem::path& resourcesRoot, int pixelSize)
    : fonts_(resourcesRoot), face_(fonts_.Face(nullptr)) {
    if (!face_ || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        throw std::runtime_error("the default font does not load: " +
                                 std::string(engine::FontFiles::DefaultPath));
    }
}

void SheetLabels::Draw(engine::Texture2D& image, std::string_view text, int left, int top,
                       engine::Color color) {
    // FreeType gives these metrics in 64ths of a pixel: an ascender of 1088 becomes 17 pixels.
    const int baseline = top + static_cast<int>(face_->size->metrics.ascender >> 6);
    int pen = left;
    for (const char c : text) {
        if (FT_Load_Char(face_, static_cast<unsigned char>(c), FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot glyph = face_->glyph;
        for (int row = 0; row < static_cast<int>(glyph->bitmap.rows); ++row) {
            // Glyph rows count downwards and image rows upwards: with height 300, baseline 20 and
            // bitmap_top 13, row 0 lands on y = 292.
            const int y = image.Height() - 1 - (baseline - glyph->bitmap_top + row);
            for (int column = 0; column < static_cast<int>(glyph->bitmap.width); ++column) {
                const int x = pen + glyph->bitmap_left + column;
                const float cover =
                    glyph->bitmap.buffer[row * glyph->bitmap.pitch + column] / 255.f;
                if (cover <= 0.f || x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) {
                    continue;
                }
                const engine::Color under = image.GetPixel(x, y);
                image.SetPixel(x, y, engine::Color::Lerp(under, color, cover));
            }
        }
        pen += static_cast<int>(glyph->advance.x >> 6);
    }
}

}  // namespace app
