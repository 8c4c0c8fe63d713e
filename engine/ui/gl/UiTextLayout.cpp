/*
 * Turns a label's text and sprites into positioned quads in passes over two shared buffers.
 * CollectItems fills items_ with one entry per glyph, sprite or line break, BreakLines gives the
 * items their x and fills lines_ with index ranges into items_, and Layout walks those lines to
 * write the quads. The items must be collected first, since FitLines may break the same items
 * several times at different widths. All measuring happens at one glyph size, and shrinking is
 * applied to the finished quads. Heights grow upward from the box's lower edge, so each next line
 * has a smaller baseline.
 */
#include "engine/ui/gl/UiTextLayout.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "engine/ui/TextLabel.h"
#include "engine/ui/gl/UiFontLibrary.h"
#include "engine/ui/gl/UiGlyphAtlas.h"
#include "engine/ui/gl/Utf8.h"

namespace engine {
namespace {

// A line may break after one of these, and they do not count towards its width at the end of a
// line. 0x3000 is the full-width ideographic space.
bool IsSpace(char32_t codepoint) {
    return codepoint == U' ' || codepoint == U'\t' || codepoint == 0x3000;
}

// Where the block of lines starts (the top of its first line) and how lines sit across.
float BlockTop(TextAlignment alignment, float boxHeight, float blockHeight) {
    // A centred block of 60 in a box of 100 has its top at 80, which leaves 20 above and 20 below.
    // A block taller than the box sticks out equally at both ends. In the default case the block
    // rests on the box's lower edge, so its top is its own height.
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Top:
        case TextAlignment::TopRight:
            return boxHeight;
        case TextAlignment::Left:
        case TextAlignment::Center:
        case TextAlignment::Right:
            return (boxHeight + blockHeight) * 0.5f;
        default:
            return blockHeight;
    }
}

// A line wider than the box gets a negative start in the centred and right cases: a centred line
// of 120 in a box of 100 starts at -10 and sticks out by 10 on each side.
float LineStart(TextAlignment alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
        case TextAlignment::TopLeft:
        case TextAlignment::Left:
        case TextAlignment::BottomLeft:
            return 0.f;
        case TextAlignment::Top:
        case TextAlignment::Center:
        case TextAlignment::Bottom:
            return (boxWidth - lineWidth) * 0.5f;
        default:
            return boxWidth - lineWidth;
    }
}

// Each try of the fit rule draws the text this much smaller than the last.
constexpr float kFitStep = 0.96f;

// Layout and Warm both take the size from here, so a warmed glyph is the one Layout later asks
// for. The floor of 1 keeps a tiny label from asking for size 0.
int PixelSize(const TextLabel& label, float pixelScale) {
    return std::max(1, static_cast<int>(std::lround(label.FontSize() * pixelScale)));
}

}  // namespace

void UiTextLayout::CollectItems(const TextLabel& label, FT_Face face, int pixelSize,
                                float spriteHeight) {
    items_.clear();
    for (const TextRun& run : label.Runs()) {
        if (run.kind == TextRun::Kind::Sprite) {
            const UiSprite* sprite = label.RunSprite(run);
            if (!sprite) {
                continue;  // an index the sprite asset lacks shows nothing
            }
            const Vector2 size = sprite->pixelSize;
            // A sprite without a usable size counts as square. One of 64 by 32 has aspect 2, so at
            // a height of 20 it takes 40 of the line.
            const float aspect = size.x > 0.f && size.y > 0.f ? size.x / size.y : 1.f;
            items_.push_back({0.f, spriteHeight * aspect, nullptr, sprite, false});
            continue;
        }
        const std::string_view text = label.RunText(run);
        for (size_t offset = 0; offset < text.size();) {
            const char32_t codepoint = NextCodepoint(text, offset);
            if (codepoint == U'\n') {
                // An item with neither glyph nor sprite is the line break that BreakLines looks
                // for.
                items_.push_back({});
                continue;
            }
            if (codepoint == U'\r') {
                // Dropped, so that "\r\n" breaks the line once.
                continue;
            }
            const UiGlyph& glyph = atlas_.Glyph(face, pixelSize, codepoint);
            // The item keeps the address of the atlas's glyph, so that glyph must stay in place
            // while later characters are fetched and until Layout has written its quads.
            items_.push_back({0.f, glyph.advance, &glyph, nullptr, IsSpace(codepoint)});
        }
    }
}

// The range keeps its trailing spaces and only the width leaves them out, so alignment goes by
// what is visible. An empty line, or one of spaces alone, has width 0.
void UiTextLayout::CloseLine(size_t begin, size_t end) {
    size_t last = end;
    while (last > begin && items_[last - 1].space) {
        --last;
    }
    const float width = last > begin ? items_[last - 1].x + items_[last - 1].advance : 0.f;
    lines_.push_back({begin, end, width});
}

void UiTextLayout::BreakLines(float boxWidth) {
    lines_.clear();
    splitWord_ = false;
    size_t lineBegin = 0;
    size_t breakAt = 0;  // first item after the line's last space; 0: none yet
    float x = 0.f;
    for (size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (!item.glyph && !item.sprite) {  // '\n'
            CloseLine(lineBegin, i);
            lineBegin = i + 1;
            breakAt = 0;
            x = 0.f;
            continue;
        }
        // A space never starts a new line but may run past the edge. The i > lineBegin test leaves
        // at least one item on each line broken here, so an item wider than the box is still
        // placed.
        if (!item.space && i > lineBegin && x + item.advance > boxWidth) {
            if (breakAt > lineBegin) {
                // The word that began after the last space moves to the next line.
                const float shift = items_[breakAt].x;
                CloseLine(lineBegin, breakAt);
                for (size_t j = breakAt; j < i; ++j) {
                    items_[j].x -= shift;
                }
                x -= shift;
                lineBegin = breakAt;
            } else {
                CloseLine(lineBegin, i);
                lineBegin = i;
                x = 0.f;
                // The line had no space to break at, so the cut falls inside a word. FitLines
                // reads this as a sign that the text is too wide.
                splitWord_ = true;
            }
            breakAt = 0;
        }
        item.x = x;
        x += item.advance;
        if (item.space) {
            breakAt = i + 1;
        }
    }
    // Runs even with nothing left: empty text gives one line of width 0, and text ending in '\n'
    // gets a blank last line.
    CloseLine(lineBegin, items_.size());
}

float UiTextLayout::FitLines(const TextLabel& label, Vector2 box, float lineHeight) {
    BreakLines(box.x);
    const float minScale = label.MinFontSize() / label.FontSize();
    // No minimum, or one not below the label's own size, means no shrinking. The negated form also
    // catches a NaN ratio.
    if (!(minScale > 0.f && minScale < 1.f)) {
        return 1.f;
    }
    // The glyphs stay at the label's size: lines are broken again in a box made larger by
    // as much as the text will be drawn smaller, so no glyph is made at another size.
    float scale = 1.f;
    // With a font size of 40 and a minimum of 30, the scale goes 1, 0.96, 0.9216 and so on. The
    // eighth step would fall below 0.75, so max puts it exactly there and the loop ends, whether
    // the text fits or not.
    while (scale > minScale &&
           (splitWord_ || lineHeight * static_cast<float>(lines_.size()) > box.y / scale)) {
        scale = std::max(minScale, scale * kFitStep);
        BreakLines(box.x / scale);
    }
    return scale;
}

void UiTextLayout::Layout(const TextLabel& label, Vector2 box, float pixelScale,
                          std::vector<UiTextQuad>& out) {
    // Cleared before the face is looked up, so a label without a face leaves no old quads behind.
    out.clear();
    FT_Face face = fonts_.Face(label.Font().get());
    if (!face) {
        return;
    }
    const int pixelSize = PixelSize(label, pixelScale);
    float ascender = 0.f;
    float descender = 0.f;
    float lineHeight = 0.f;
    atlas_.Metrics(face, pixelSize, ascender, descender, lineHeight);
    // The descender is negative below the baseline, so subtracting it adds the two extents: 30 and
    // -10 give 40.
    const float spriteHeight = ascender - descender;

    CollectItems(label, face, pixelSize, spriteHeight);
    const float scale = FitLines(label, box, lineHeight);
    // The box is now in the units the lines were broken in: at scale 0.8 a width of 100 becomes
    // 125. The loop at the end brings the quads back to pixels.
    box /= scale;

    const TextAlignment alignment = label.Alignment();
    const float blockHeight = lineHeight * static_cast<float>(lines_.size());
    float baseline = BlockTop(alignment, box.y, blockHeight) - ascender;
    for (const Line& line : lines_) {
        const float start = LineStart(alignment, box.x, line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            const Item& item = items_[i];
            const float x = start + item.x;
            if (item.sprite) {
                out.push_back({{x, baseline + descender, item.advance, spriteHeight},
                               {0.f, 0.f, 1.f, 1.f},
                               item.sprite});
            } else if (item.glyph && item.glyph->width > 0.f) {
                const UiGlyph& glyph = *item.glyph;
                // glyph.top is the bitmap's upper edge above the baseline, while the rect needs
                // its lower one: top 12 and height 15 put it 3 below the baseline.
                out.push_back({{x + glyph.left, baseline + glyph.top - glyph.height, glyph.width,
                                glyph.height},
                               glyph.uv,
                               nullptr});
            }
        }
        baseline -= lineHeight;
    }
    // The origin is the box's lower-left corner, so scaling positions and sizes alike keeps the
    // text aligned to the real box.
    if (scale != 1.f) {
        for (UiTextQuad& quad : out) {
            quad.rect = {quad.rect.x * scale, quad.rect.y * scale, quad.rect.width * scale,
                         quad.rect.height * scale};
        }
    }
}

void UiTextLayout::Warm(const TextLabel& label, const FontAsset* font, float pixelScale,
                        std::span<const char32_t> codepoints) {
    FT_Face face = fonts_.Face(font ? font : label.Font().get());
    if (!face) {
        return;
    }
    const int pixelSize = PixelSize(label, pixelScale);
    for (const char32_t codepoint : codepoints) {
        // The returned glyph is not needed; the call is made for what it leaves in the atlas.
        atlas_.Glyph(face, pixelSize, codepoint);
    }
}

}  // namespace engine
