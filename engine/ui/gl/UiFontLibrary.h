#pragma once
// The FreeType faces of the fonts labels use, loaded once per font path, from the file
// FontFiles names; a label without a font, or with one that does not load (logged once, naming
// the font and the file), uses the default font, DejaVu Sans of Debian's fonts-dejavu-core.

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/ui/FontAsset.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace engine {

class UiFontLibrary {
public:
    // Throws std::runtime_error when FreeType does not start.
    explicit UiFontLibrary(std::filesystem::path resourcesRoot);
    ~UiFontLibrary();
    UiFontLibrary(const UiFontLibrary&) = delete;
    UiFontLibrary& operator=(const UiFontLibrary&) = delete;

    // The face of `font` (nullptr: the default font); nullptr only when the default font
    // itself is missing.
    FT_Face Face(const FontAsset* font);

private:
    FT_Face Load(const std::string& path, const std::string& fontName);

    std::filesystem::path resourcesRoot_;
    FT_Library library_ = nullptr;
    std::unordered_map<std::string, FT_Face> faces_;  // by the asset's path; nullptr: failed
};

}  // namespace engine
