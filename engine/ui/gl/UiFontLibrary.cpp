/*
 * Opens font files through FreeType on first request and keeps the result under the font's path,
 * failures included. A request whose own file failed is answered with the default font's face. The
 * library owns the faces it hands out, and they live until it is destroyed.
 */
#include "engine/ui/gl/UiFontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/ui/FontFile.h"

namespace engine {

UiFontLibrary::UiFontLibrary(std::filesystem::path resourcesRoot)
    : resourcesRoot_(std::move(resourcesRoot)) {
    if (FT_Init_FreeType(&library_) != 0) {
        throw std::runtime_error("FreeType does not start");
    }
}

UiFontLibrary::~UiFontLibrary() {
    // Faces go before the library they were opened from; failed loads are stored as null and
    // skipped.
    for (auto& [path, face] : faces_) {
        if (face) {
            FT_Done_Face(face);
        }
    }
    FT_Done_FreeType(library_);
}

FT_Face UiFontLibrary::Face(const FontAsset* font) {
    static const std::string defaultPath;  // the key of the default font
    const std::string& path = font && !font->path.empty() ? font->path : defaultPath;
    auto found = faces_.find(path);
    if (found == faces_.end()) {
        // A null result is stored too, so a broken file is tried and logged once.
        found = faces_.emplace(path, Load(path, font ? font->name : "")).first;
    }
    if (found->second || path.empty()) {
        return found->second;
    }
    // Recursion goes one level deep: the second call has the empty path and returns above, even
    // with null.
    return Face(nullptr);
}

FT_Face UiFontLibrary::Load(const std::string& path, const std::string& fontName) {
    const std::filesystem::path file =
        FontFiles::Resolve(resourcesRoot_, path.empty() ? FontFiles::DefaultPath : path);
    FT_Face face = nullptr;
    if (FT_New_Face(library_, file.c_str(), 0, &face) != 0) {
        Debug::LogError(path.empty() ? "The default font '" + file.string() +
                                           "' does not load: labels draw no text"
                                     : "Font '" + fontName + "': '" + file.string() +
                                           "' does not load; the default font stands in");
        return nullptr;
    }
    return face;
}

}  // namespace engine
