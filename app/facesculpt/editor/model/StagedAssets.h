#pragma once
// A temporary assets folder that shows the editor's files as edited: the designer files are
// written there, everything else (characters, sprites, sounds, languages) is a link to the
// real assets folder. The game's loaders and checks read it as they read the real one, so the
// editor checks, previews and play-tests what it would save. Removed with the object.

#include <filesystem>
#include <string>

#include "app/facesculpt/editor/model/DesignerFiles.h"

namespace app {

class StagedAssets {
public:
    // Throws std::runtime_error naming what could not be made.
    explicit StagedAssets(const std::filesystem::path& assetsRoot);
    ~StagedAssets();
    StagedAssets(const StagedAssets&) = delete;
    StagedAssets& operator=(const StagedAssets&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    // Writes `text` as the staged `relativePath`; removes it when `text` is empty.
    void Write(const std::string& relativePath, const std::string& text);

    // A path or a message about the staged folder as it reads about the real one.
    std::string Unstaged(std::string text) const;

private:
    std::filesystem::path source_;
    std::filesystem::path root_;
};

}  // namespace app
