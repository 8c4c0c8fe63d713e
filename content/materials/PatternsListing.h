#pragma once
// A registry in text, for designers checking a file: its patterns (position, identity number,
// name) and every property slot with its material lists, one line per pattern list.

#include <ostream>

#include "src/materials/MaterialInstallerData.h"

void PrintPatterns(std::ostream& out, const MatEditor::MaterialInstallerData& data);
