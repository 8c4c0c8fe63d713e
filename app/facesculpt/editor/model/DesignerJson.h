#pragma once
// The one text format of the designer's JSON files: two-space indent, keys in the order the
// file gives them, a newline at the end. Every shipped file is in it, so a file the editor
// reads and writes back unchanged is the same bytes.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

using DesignerJson = nlohmann::ordered_json;

std::string FormatDesignerJson(const DesignerJson& value);

// Throws AssetError naming `file` when the text is not JSON.
DesignerJson ParseDesignerJson(const std::string& text, const std::filesystem::path& file);

}  // namespace app
