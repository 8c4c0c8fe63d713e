/*
 * Keeps the text and its parsed runs in step and takes a new revision on each accepted change.
 * Runs hold byte offsets and sprite indices, resolved on request by RunText and RunSprite, so a
 * new sprite asset needs no reparse.
 */
#include "engine/ui/TextLabel.h"

#include <cmath>
#include <stdexcept>

#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteTagParser.h"

namespace engine {
uint64_t TextLabel::NextRevision() {
    static uint64_t next = 0;
    return ++next;
}

void TextLabel::SetText(std::string_view text) {
    // An equal text keeps its revision, so a cached layout stays valid; the other setters take a
    // new one even for an equal value.
    if (text == text_) {
        return;
    }
    text_.assign(text);
    SpriteTagParser::Parse(text_, runs_);
    Changed();
}

void TextLabel::SetFont(FontRef font) {
    font_ = std::move(font);
    Changed();
}

void TextLabel::SetAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    Changed();
}

void TextLabel::SetSpriteAsset(SpriteAssetRef asset) {
    spriteAsset_ = std::move(asset);
    Changed();
}

void TextLabel::SetFontSize(float size) {
    // NaN fails every comparison, so the sign test alone would let it through.
    if (!std::isfinite(size) || size <= 0.f) {
        throw std::invalid_argument("TextLabel font size must be positive, got " +
                                    std::to_string(size));
    }
    fontSize_ = size;
    Changed();
}

void TextLabel::SetMinFontSize(float size) {
    if (!std::isfinite(size) || size < 0.f) {
        throw std::invalid_argument("TextLabel minimum font size must be 0 or more, got " +
                                    std::to_string(size));
    }
    minFontSize_ = size;
    Changed();
}

std::string_view TextLabel::RunText(const TextRun& run) const {
    if (run.kind != TextRun::Kind::Text) {
        return {};
    }
    // The view points into text_ and must not be kept past the next SetText.
    return std::string_view(text_).substr(run.start, run.length);
}

const UiSprite* TextLabel::RunSprite(const TextRun& run) const {
    if (run.kind != TextRun::Kind::Sprite || !spriteAsset_) {
        return nullptr;
    }
    return spriteAsset_->Find(run.spriteIndex);
}

void TextLabel::AppendDrawItems(const RectTransform& rect, std::vector<UiDrawItem>& out) const {
    // Tests the text, not the runs' kinds, so a label holding only sprite tags is still listed.
    if (!text_.empty()) {
        out.push_back(MakeDrawItem(UiDrawItem::Kind::Text, rect, rect.LocalRect()));
    }
}

}  // namespace engine
