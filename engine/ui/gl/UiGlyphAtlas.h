#pragma once
// Glyphs rasterised by FreeType into one single-channel GL texture, each once per face, pixel
// size and code point. The atlas starts at 1024 x 1024 texels and doubles its side when a glyph
// does not fit, keeping every glyph (a CPU copy of its texels is kept for that), up to the
// driver's largest texture or 4096: a tall phone's screen warms glyphs of many large sizes.
// Only a full atlas of that largest side makes glyphs that do not fit draw nothing for the rest
// of the frame; it then starts empty at the next BeginFrame. Grey and 1-bit glyphs are drawn
// (GlyphCoverage); a face that renders another pixel mode draws blanks, logged once.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/gl/GlName.h"

typedef struct FT_FaceRec_* FT_Face;

namespace engine {

class GlState;

struct UiGlyph {
    float advance = 0.f;  // pen movement, pixels
    float left = 0.f;     // bitmap's left edge from the pen
    float top = 0.f;      // bitmap's top edge above the baseline
    float width = 0.f;    // bitmap size, pixels; 0 for blanks
    float height = 0.f;
    Rect uv;  // in the atlas; y at the glyph's bottom, height negative
};

class UiGlyphAtlas {
public:
    static constexpr int InitialSize = 1024;
    static constexpr int LargestSize = 4096;

    explicit UiGlyphAtlas(const std::shared_ptr<GlState>& state);

    // Empties the atlas if it overflowed last frame.
    void BeginFrame();
    // The glyph, rasterised on first use; FreeType's missing-glyph box for a code point the
    // face lacks.
    const UiGlyph& Glyph(FT_Face face, int pixelSize, char32_t codepoint);
    // Line metrics of the face at that size, in pixels.
    void Metrics(FT_Face face, int pixelSize, float& ascender, float& descender, float& lineHeight);
    GLuint Texture() const { return texture_.Get(); }
    // The side of the texture, in texels.
    int Size() const { return size_; }
    // Grows each time the atlas starts empty or grows: glyphs placed before have moved.
    uint64_t Generation() const { return generation_; }

private:
    struct Key {
        FT_Face face;
        int pixelSize;
        char32_t codepoint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    void SetSize(FT_Face face, int pixelSize);
    // Reserves a width x height cell, growing the atlas when it must; false when it is full.
    bool Place(int width, int height, int& x, int& y);
    bool PlaceOnShelves(int width, int height, int& x, int& y);
    // Doubles the side, keeping every glyph where it is in texels; false at the largest side.
    bool Grow();
    // Sends the CPU copy of the texels to the texture, at the current side.
    void UploadAll();
    void Clear();

    GlState& state_;
    GlName texture_;
    int size_ = InitialSize;
    int largestSize_ = LargestSize;
    std::vector<uint8_t> texels_;  // size_ x size_, row 0 first as in the texture
    uint64_t generation_ = 0;
    std::unordered_map<Key, UiGlyph, KeyHash> glyphs_;
    std::vector<uint8_t> coverage_;             // the glyph being uploaded, reused
    std::unordered_set<FT_Face> refusedFaces_;  // faces whose pixel mode was reported
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool overflowed_ = false;
};

}  // namespace engine
