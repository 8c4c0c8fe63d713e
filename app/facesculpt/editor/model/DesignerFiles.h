#pragma once
// The designer's JSON files the editor edits: every .json under levels/, installers/ and
// materials/ of an assets folder, each by its path relative to that folder ("levels/Level1.json").

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/facesculpt/editor/model/DesignerJson.h"

namespace app {

// The folders of the assets folder whose JSON files are the designer's.
const std::vector<std::string>& DesignerFolders();

// Relative paths with '/' to their contents.
using DesignerFiles = std::map<std::string, DesignerJson>;

// Reads every designer file under `assetsRoot`. Throws AssetError naming the file that cannot
// be read or is not JSON.
DesignerFiles ReadDesignerFiles(const std::filesystem::path& assetsRoot);

// The file's bytes; throws AssetError naming it when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

}  // namespace app
