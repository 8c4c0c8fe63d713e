/*
 * Caches rasterised glyphs in a texture packed as horizontal shelves, each filled from left to
 * right. A glyph not yet cached is rendered, converted to coverage, given a cell, and written both
 * to the texture and to the CPU copy that growing relies on. When no shelf has room the side
 * doubles; at the largest side the glyph is stored blank and the next BeginFrame empties the
 * atlas. Growing and emptying both raise the generation, which tells a caller that texture
 * coordinates taken earlier are stale.
 */
#include "engine/ui/gl/UiGlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "engine/render/gl/GlState.h"
#include "engine/ui/gl/GlyphCoverage.h"

namespace engine {
namespace {

constexpr int kPadding = 1;  // empty texels between glyphs, so filtering never bleeds

// FreeType gives these lengths in 64ths of a pixel: 832 is 13 pixels.
float FromFixed(FT_Pos value) {
    return static_cast<float>(value) / 64.f;
}

}  // namespace

size_t UiGlyphAtlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.face);
    hash = hash * 31 + static_cast<size_t>(key.pixelSize);
    return hash * 1000003 + static_cast<size_t>(key.codepoint);
}

UiGlyphAtlas::UiGlyphAtlas(const std::shared_ptr<GlState>& state)
    : state_(*state), texture_(GlKind::Texture, state) {
    state_.BindTexture(texture_.Get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    // The four parameters and the query above went straight to GL, so they are counted by hand.
    state_.CountCalls(5);
    // A driver limit of 16384 is cut to 4096; one of 2048 stays and leaves room for a single
    // doubling.
    largestSize_ = std::clamp(static_cast<int>(largest), InitialSize, LargestSize);
    Clear();
}

void UiGlyphAtlas::UploadAll() {
    state_.BindTexture(texture_.Get());
    state_.SetUnpackAlignment(1);
    state_.TexImage2D(GL_R8, size_, size_, GL_RED, texels_.data(), 1);
}

// Keeps the side the atlas has grown to. References that Glyph returned earlier dangle once the
// map is cleared.
void UiGlyphAtlas::Clear() {
    texels_.assign(static_cast<size_t>(size_) * size_, 0);
    UploadAll();
    glyphs_.clear();
    ++generation_;
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    overflowed_ = false;
}

void UiGlyphAtlas::BeginFrame() {
    // Waits for the start of a frame because quads laid out during the last one still pointed at
    // the old cells.
    if (overflowed_) {
        Clear();
    }
}

// A face is shared by all its sizes and holds one at a time, so this runs before metrics are read
// or a glyph is loaded.
void UiGlyphAtlas::SetSize(FT_Face face, int pixelSize) {
    if (face->size->metrics.y_ppem != pixelSize) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    }
}

void UiGlyphAtlas::Metrics(FT_Face face, int pixelSize, float& ascender, float& descender,
                           float& lineHeight) {
    SetSize(face, pixelSize);
    ascender = FromFixed(face->size->metrics.ascender);
    descender = FromFixed(face->size->metrics.descender);
    lineHeight = FromFixed(face->size->metrics.height);
}

bool UiGlyphAtlas::Grow() {
    // Refuses before anything is changed, so a failed call leaves the atlas usable.
    if (size_ * 2 > largestSize_) {
        return false;
    }
    const int old = size_;
    size_ *= 2;
    std::vector<uint8_t> grown(static_cast<size_t>(size_) * size_, 0);
    // Goes row by row because the row length changes: from side 1024 to 2048, row 1 moves from
    // byte 1024 to byte 2048.
    for (int row = 0; row < old; ++row) {
        std::memcpy(&grown[static_cast<size_t>(row) * size_],
                    &texels_[static_cast<size_t>(row) * old], static_cast<size_t>(old));
    }
    texels_ = std::move(grown);
    UploadAll();
    // Texel positions stay; the texture coordinates halve.
    for (auto& [key, glyph] : glyphs_) {
        // A glyph at texel 256 had u = 0.25 at side 1024 and has 0.125 at side 2048.
        glyph.uv = {glyph.uv.x / 2.f, glyph.uv.y / 2.f, glyph.uv.width / 2.f,
                    glyph.uv.height / 2.f};
    }
    // The shelves span the old side: the new space is a fresh shelf over all of them.
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
    ++generation_;
    return true;
}

bool UiGlyphAtlas::Place(int width, int height, int& x, int& y) {
    // Ends because a round either places the cell or doubles the side, and the side is bounded. A
    // glyph 1500 texels wide fails at 1024 and fits an atlas that can reach 2048.
    while (!PlaceOnShelves(width, height, x, y)) {
        if (!Grow()) {
            return false;
        }
    }
    return true;
}

bool UiGlyphAtlas::PlaceOnShelves(int width, int height, int& x, int& y) {
    if (width + kPadding > size_ || height + kPadding > size_) {
        return false;
    }
    // At side 1024 with 1000 texels used, a glyph 30 wide needs 1031, so the shelf is closed and a
    // new one starts below its tallest cell.
    if (shelfX_ + width + kPadding > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > size_) {
        return false;
    }
    x = shelfX_ + kPadding;
    y = shelfY_ + kPadding;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height + kPadding);
    return true;
}

const UiGlyph& UiGlyphAtlas::Glyph(FT_Face face, int pixelSize, char32_t codepoint) {
    const Key key{face, pixelSize, codepoint};
    if (auto found = glyphs_.find(key); found != glyphs_.end()) {
        return found->second;
    }
    UiGlyph glyph;
    SetSize(face, pixelSize);
    if (FT_Load_Char(face, codepoint, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = FromFixed(slot->advance.x);
        glyph.left = static_cast<float>(slot->bitmap_left);
        glyph.top = static_cast<float>(slot->bitmap_top);
        int x = 0;
        int y = 0;
        const int width = static_cast<int>(bitmap.width);
        const int height = static_cast<int>(bitmap.rows);
        // A glyph without pixels, such as a space, fails all three branches and keeps just its
        // advance. The conversion runs inside this condition, so coverage_ is filled by the time a
        // cell is placed.
        if (width > 0 && height > 0 && !GlyphCoverage(bitmap, coverage_)) {
            if (refusedFaces_.insert(face).second) {
                Debug::LogError("Font '" + std::string(face->family_name ? face->family_name : "") +
                                "' renders " + PixelModeName(bitmap) +
                                " glyphs, which text cannot show; they are left blank");
            }
        } else if (width > 0 && height > 0 && Place(width, height, x, y)) {
            state_.BindTexture(texture_.Get());
            // Coverage rows are packed; with GL's default alignment of 4, a glyph 13 texels wide
            // would be read as rows of 16 bytes.
            state_.SetUnpackAlignment(1);
            // Rows go top first: the glyph's top sits at the cell's lower v.
            state_.TexSubImage2D(x, y, width, height, GL_RED, coverage_.data(), 1);
            for (int row = 0; row < height; ++row) {
                std::memcpy(&texels_[static_cast<size_t>(y + row) * size_ + x],
                            &coverage_[static_cast<size_t>(row) * width],
                            static_cast<size_t>(width));
            }
            glyph.width = static_cast<float>(width);
            glyph.height = static_cast<float>(height);
            // Read after Place, which may have doubled the side.
            const float size = static_cast<float>(size_);
            glyph.uv = {static_cast<float>(x) / size, static_cast<float>(y + height) / size,
                        glyph.width / size, -glyph.height / size};
        } else if (width > 0 && height > 0) {
            if (!overflowed_) {
                Debug::LogWarning("The glyph atlas is full; it starts again next frame");
            }
            overflowed_ = true;  // the glyph stays blank until the clear
        }
    }
    // Blank results are stored too, so a glyph that failed is not rendered again until the atlas
    // is emptied. The map's references survive later insertions.
    return glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
