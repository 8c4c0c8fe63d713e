#pragma once
// A registry in text, for designers checking a file: its patterns (position, identity number,
// name) and every property slot with its material lists, one line per pattern list.

#include <filesystem>
#include <ostream>

#include "src/materials/MaterialInstallerData.h"

void PrintPatterns(std::ostream& out, const MatEditor::MaterialInstallerData& data);

// The command "facesculpt patterns FILE": reads FILE with the material library
// <assetsRoot>/materials/Materials.json and prints it to `out`; returns 0, or 1 after writing
// the error that names the bad data to `err`.
int ListPatterns(const std::filesystem::path& file, const std::filesystem::path& assetsRoot,
                 std::ostream& out, std::ostream& err);
