#pragma once
// Lays a text label out in its box: glyphs on lines broken at spaces (or inside a word longer
// than the line) and at '\n', inline <sprite=N> sprites as tall as the font's ascender plus
// descender and as wide as their aspect gives, lines aligned as the label says. Text that
// does not fit is drawn smaller down to the label's minimum font size, if it has one (see
// TextLabel::SetMinFontSize), and overflows the box beyond that. The buffers are kept, so
// steady use allocates nothing.

#include <span>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/FontAsset.h"
#include "engine/ui/UiSprite.h"

typedef struct FT_FaceRec_* FT_Face;

namespace engine {

class TextLabel;
class UiFontLibrary;
class UiGlyphAtlas;
struct UiGlyph;

struct UiTextQuad {
    Rect rect;                         // pixels, from the box's lower-left corner
    Rect uv;                           // a glyph's cell in the atlas, or the whole sprite
    const UiSprite* sprite = nullptr;  // nullptr: a glyph
};

class UiTextLayout {
public:
    UiTextLayout(UiFontLibrary& fonts, UiGlyphAtlas& atlas) : fonts_(fonts), atlas_(atlas) {}

    // Replaces `out` with the quads of `label` in a box of `box` pixels, its font size
    // scaled by `pixelScale` (pixels per canvas unit).
    void Layout(const TextLabel& label, Vector2 box, float pixelScale,
                std::vector<UiTextQuad>& out);
    // Rasterises these code points at the size Layout gives `label` at `pixelScale`, in
    // `font` (nullptr: the label's own).
    void Warm(const TextLabel& label, const FontAsset* font, float pixelScale,
              std::span<const char32_t> codepoints);

private:
    struct Item {
        float x = 0.f;  // pen position on its line
        float advance = 0.f;
        const UiGlyph* glyph = nullptr;    // or
        const UiSprite* sprite = nullptr;  // or neither: a line break
        bool space = false;
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.f;  // without trailing spaces
    };

    void CollectItems(const TextLabel& label, FT_Face face, int pixelSize, float spriteHeight);
    // Breaks the lines of the text, drawn smaller as the label's fit rule asks; returns the
    // share of its size the text is drawn at (1: its own size).
    float FitLines(const TextLabel& label, Vector2 box, float lineHeight);
    void BreakLines(float boxWidth);
    void CloseLine(size_t begin, size_t end);

    UiFontLibrary& fonts_;
    UiGlyphAtlas& atlas_;
    std::vector<Item> items_;
    std::vector<Line> lines_;
    bool splitWord_ = false;  // the last BreakLines broke a word too long for its line
};

}  // namespace engine
