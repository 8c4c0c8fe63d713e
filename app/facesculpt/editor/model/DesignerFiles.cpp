/*
 * Loads the designer's folders into one map, parsing each JSON file as it is met, so the first
 * unreadable or malformed one ends the whole load with an AssetError.
 */
#include "app/facesculpt/editor/model/DesignerFiles.h"

#include <fstream>
#include <sstream>

#include "src/data/AssetError.h"

namespace app {

const std::vector<std::string>& DesignerFolders() {
    static const std::vector<std::string> folders{"levels", "installers", "materials"};
    return folders;
}

std::string ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it comes back as an empty string.
    if (!in) {
        throw AssetError(file.string() + ": cannot be read");
    }
    return text.str();
}

DesignerFiles ReadDesignerFiles(const std::filesystem::path& assetsRoot) {
    DesignerFiles files;
    for (const std::string& folder : DesignerFolders()) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(assetsRoot / folder, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                files.emplace(folder + "/" + entry.path().filename().string(),
                              ParseDesignerJson(ReadWholeFile(entry.path()), entry.path()));
            }
        }
        // A folder that cannot be opened gives an empty range and sets `error`, so the loop is
        // skipped and the failure surfaces here.
        if (error) {
            throw AssetError((assetsRoot / folder).string() +
                             ": cannot be listed: " + error.message());
        }
    }
    return files;
}

}  // namespace app
