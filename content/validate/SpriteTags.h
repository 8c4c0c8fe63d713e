#pragma once
// <sprite=N> tags of a text against the sprite sheet of the labels that show it.

#include <filesystem>
#include <string>
#include <string_view>

class AssetValidation;

// A fault of `file`'s `field` for each tag past the `sheetSize` sprites of `sheetName`.
void CheckSpriteTags(AssetValidation& run, const std::filesystem::path& file,
                     const std::string& field, std::string_view text, int sheetSize,
                     std::string_view sheetName);
