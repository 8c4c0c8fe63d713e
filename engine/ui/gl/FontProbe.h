#pragma once
// A check of a font file before anyone plays with it: FreeType opens it and renders text in it
// as the glyph atlas would (GlyphCoverage), so a damaged file, a bitmap font in a pixel mode
// text cannot show, or a character the font lacks is found by a designer's check rather than
// on a player's screen. Any thread; each call has its own FreeType library.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why the font at `file` does not serve `text` (UTF-8): each character it cannot render, and
// one fault listing those it has no glyph for. Empty when it opens and renders every character.
std::vector<std::string> ProbeFont(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
