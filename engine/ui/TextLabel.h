#pragma once
// A text label: its text, font asset, size, alignment and colour, and the runs its inline
// <sprite=N> tags split it into (see SpriteTagParser). Glyph layout is the renderer's work;
// the label hands it the text and its rectangle.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontAsset.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextRun.h"
#include "engine/ui/UiSprite.h"

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

class TextLabel : public Graphic {
public:
    static constexpr size_t kReservedRuns = 4;  // a label's first texts parse in this room
    TextLabel() { runs_.reserve(kReservedRuns); }

    const std::string& Text() const { return text_; }
    // Reuses the label's buffers: setting texts of similar length allocates nothing.
    void SetText(std::string_view text);

    const FontRef& Font() const { return font_; }
    void SetFont(FontRef font);
    float FontSize() const { return fontSize_; }
    // Throws std::invalid_argument unless the size is finite and positive.
    void SetFontSize(float size);
    // The fit rule: a text that does not fit the label's rectangle at FontSize (a word split
    // inside, or lines taller than the rectangle) is drawn smaller, as large as fits but not
    // below this size. 0, the default, or a size at or above FontSize: it never shrinks, and
    // what does not fit overflows. Throws std::invalid_argument unless finite and not negative.
    float MinFontSize() const { return minFontSize_; }
    void SetMinFontSize(float size);
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment);
    // Where the sprites of <sprite=N> tags come from.
    const SpriteAssetRef& SpriteAsset() const { return spriteAsset_; }
    void SetSpriteAsset(SpriteAssetRef asset);

    const std::vector<TextRun>& Runs() const { return runs_; }
    // The characters of a text run, or an empty view for a sprite run.
    std::string_view RunText(const TextRun& run) const;
    // The sprite of a sprite run, or nullptr when the asset has none at that index.
    const UiSprite* RunSprite(const TextRun& run) const;

    void AppendDrawItems(const RectTransform& rect, std::vector<UiDrawItem>& out) const override;

    // Changes whenever the text, font, sizes, alignment or sprite asset is set; unique in the
    // process, so a renderer that cached a label's layout can tell when it is out of date.
    uint64_t Revision() const { return revision_; }

private:
    static uint64_t NextRevision();
    void Changed() { revision_ = NextRevision(); }

    uint64_t revision_ = NextRevision();
    std::string text_;
    std::vector<TextRun> runs_;
    FontRef font_;
    float fontSize_ = 36.f;
    float minFontSize_ = 0.f;
    TextAlignment alignment_ = TextAlignment::TopLeft;
    SpriteAssetRef spriteAsset_;
};

}  // namespace engine
