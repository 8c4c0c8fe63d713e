#pragma once
// Where the file of a font asset is found, for the text renderer and for checks of designer
// data alike: a relative path is the resources root's, or, when the resources do not hold it,
// the file of the same name in the system's font folder; an absolute path stands as it is.

#include <filesystem>
#include <string>

namespace engine {

struct FontFiles {
    // Debian's fonts-dejavu-core; a font file the resources do not hold is looked up here.
    static constexpr const char* SystemFolder = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    static std::filesystem::path Resolve(const std::filesystem::path& resourcesRoot,
                                         const std::string& path);
};

}  // namespace engine
