/*
 * Sorts each distinct character of a text into one of four outcomes: no glyph, a rendering error,
 * a pixel mode that GlyphCoverage refuses, or fine. Errors and refused modes get a fault each, in
 * the order the characters first appear, while the missing ones are gathered and reported together
 * as the last fault. A library or face that does not open ends the probe at once with that single
 * reason. The helpers before the probe turn codes into words and release the FreeType handles.
 */
#include "engine/ui/gl/FontProbe.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <set>

#include "engine/ui/gl/GlyphCoverage.h"
#include "engine/ui/gl/Utf8.h"

namespace engine {
namespace {

constexpr int kPixelSize = 32;  // a label's size; bitmap fonts take their nearest strike

struct FreeTypeError {
    int code;
    const char* text;
};

// FreeType's error texts, built from its error list as its documentation shows (Debian builds
// it without the texts of FT_Error_String).
#undef FTERRORS_H_
#define FT_ERRORDEF(e, v, s) {e, s},
#define FT_ERROR_START_LIST
// The closing entry has a null text, which is why Reason tests the text before it compares codes.
#define FT_ERROR_END_LIST \
    { 0, nullptr }
constexpr FreeTypeError kErrors[] = {
#include FT_ERRORS_H
};

std::string Reason(FT_Error error) {
    for (const FreeTypeError& known : kErrors) {
        if (known.text && known.code == error) {
            return known.text;
        }
    }
    return "FreeType error " + std::to_string(error);
}

std::string Character(char32_t codepoint) {
    char code[16];
    // Pads to at least four hex digits: '!' gives U+0021, while a code point above U+FFFF takes
    // five or six.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(codepoint));
    return code;
}

// "has no glyph for 3 characters: U+0416 U+044F U+0021", the first few listed.
std::string Missing(const std::vector<char32_t>& codepoints) {
    constexpr size_t kListed = 8;
    std::string text = "has no glyph for " + std::to_string(codepoints.size()) +
                       (codepoints.size() == 1 ? " character:" : " characters:");
    for (size_t i = 0; i < std::min(codepoints.size(), kListed); ++i) {
        text += " " + Character(codepoints[i]);
    }
    // The count covers all of them even when the list is cut: nine missing characters read "9
    // characters:", eight codes and " ...".
    return codepoints.size() > kListed ? text + " ..." : text;
}

struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDone {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

}  // namespace

std::vector<std::string> ProbeFont(const std::filesystem::path& file, std::string_view text) {
    FT_Library rawLibrary = nullptr;
    if (const FT_Error error = FT_Init_FreeType(&rawLibrary)) {
        return {"FreeType does not start: " + Reason(error)};
    }
    const std::unique_ptr<FT_LibraryRec_, LibraryDone> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (const FT_Error error = FT_New_Face(library.get(), file.c_str(), 0, &rawFace)) {
        return {"does not load as a font: " + Reason(error)};
    }
    // Declared after the library so that it is destroyed first: FT_Done_FreeType also frees the
    // faces still open, and FT_Done_Face would then work on freed memory.
    const std::unique_ptr<FT_FaceRec_, FaceDone> face(rawFace);
    if (FT_IS_SCALABLE(face.get())) {
        FT_Set_Pixel_Sizes(face.get(), 0, kPixelSize);
    } else if (face->num_fixed_sizes > 0) {
        FT_Select_Size(face.get(), 0);
    }
    std::vector<std::string> faults;
    std::vector<uint8_t> coverage;
    std::set<char32_t> seen;
    std::vector<char32_t> missing;
    // The loop has no step of its own; NextCodepoint moves the offset past what it decodes.
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codepoint = NextCodepoint(text, offset);
        if (!seen.insert(codepoint).second) {
            continue;
        }
        // Asked before loading, because FT_Load_Char succeeds for an unmapped character by
        // rendering the missing-glyph box.
        if (FT_Get_Char_Index(face.get(), codepoint) == 0) {
            missing.push_back(codepoint);
        } else if (const FT_Error error = FT_Load_Char(face.get(), codepoint, FT_LOAD_RENDER)) {
            faults.push_back("cannot render " + Character(codepoint) + ": " + Reason(error));
        } else if (!GlyphCoverage(face->glyph->bitmap, coverage)) {
            faults.push_back("renders " + Character(codepoint) + " as " +
                             PixelModeName(face->glyph->bitmap) +
                             " pixels, which text cannot show");
        }
    }
    if (!missing.empty()) {
        faults.push_back(Missing(missing));
    }
    return faults;
}

}  // namespace engine
