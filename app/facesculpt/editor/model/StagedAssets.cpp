/*
 * Builds a temporary folder of links to the real assets and then replaces single links with
 * written files. The constructor creates the folder and fills it through Mirror, Write swaps files
 * in it, and Unstaged turns its path back into the real one in texts. The folder belongs to this
 * object, whose destructor deletes it.
 */
#include "app/facesculpt/editor/model/StagedAssets.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace app {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "facesculpt-edit-XXXXXX").string();
    // mkdtemp overwrites the six X characters in the buffer it is given, so the string must be
    // modifiable and afterwards holds the real folder name.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("the editor cannot make a temporary folder from " + pattern);
    }
    return pattern;
}

bool IsDesignerFolder(const std::filesystem::path& name) {
    const std::vector<std::string>& folders = DesignerFolders();
    return std::find(folders.begin(), folders.end(), name.string()) != folders.end();
}

// Mirrors `from` into `to` with links; the designer folders are real folders of links, so their
// files can be replaced one by one.
void Mirror(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const std::filesystem::path target = to / entry.path().filename();
        if (entry.is_directory() && IsDesignerFolder(entry.path().filename())) {
            std::filesystem::create_directory(target);
            for (const auto& file : std::filesystem::directory_iterator(entry.path())) {
                std::filesystem::create_symlink(file.path(), target / file.path().filename());
            }
        } else {
            std::filesystem::create_symlink(entry.path(), target);
        }
    }
}

}  // namespace

StagedAssets::StagedAssets(const std::filesystem::path& assetsRoot)
    : source_(std::filesystem::absolute(assetsRoot)), root_(MakeTemporaryFolder()) {
    try {
        Mirror(source_, root_);
    } catch (const std::filesystem::filesystem_error& error) {
        // The destructor does not run for an object whose constructor throws, so the half-filled
        // folder is removed here. Removing a link leaves its target alone.
        std::filesystem::remove_all(root_);
        throw std::runtime_error("the editor cannot mirror " + source_.string() + ": " +
                                 error.what());
    }
}

StagedAssets::~StagedAssets() {
    std::error_code ignored;  // a folder left in the temporary folder is no harm
    std::filesystem::remove_all(root_, ignored);
}

// The path should lie directly in a designer folder, since those are real folders here; other
// folders are links that lead into the source assets.
void StagedAssets::Write(const std::string& relativePath, const std::string& text) {
    const std::filesystem::path file = root_ / relativePath;
    std::filesystem::remove(file);  // a link to the real file must not be written through
    if (text.empty()) {
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing brings out a failed write, such as a full disk, while it can still be reported; the
    // stream's destructor would swallow it.
    if (!out.flush()) {
        throw std::runtime_error("the editor cannot write " + file.string());
    }
}

std::string StagedAssets::Unstaged(std::string text) const {
    const std::string staged = root_.string();
    const std::string real = source_.string();
    for (size_t at = text.find(staged); at != std::string::npos;
         at = text.find(staged, at + real.size())) {
        // The search goes on behind the inserted path, so the loop ends even if the real path
        // contains the staged one.
        text.replace(at, staged.size(), real);
    }
    return text;
}

}  // namespace app
