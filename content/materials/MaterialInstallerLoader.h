#pragma once
// Reads a material pattern registry (MaterialInstallerData) from its JSON asset, fields in
// the registry's order and nesting:
//   {"listName": [{"index": 0, "name": "Day"}, ...],
//    "allProps": [null,
//                 {"_objectFullName": "Floor::MeshRenderer",
//                  "_materialsScheme": [{"_assignedMaterials": ["FloorDay", null]}, ...]}]}
// null is an empty property slot or a material slot without a material; materials are named
// from the material library.

#include <filesystem>
#include <memory>

#include "content/materials/MaterialLibrary.h"
#include "src/materials/MaterialInstallerData.h"

// Throws AssetError naming the file, the field and the value of bad data; a material the
// library lacks is named with the library's file. With `faults`, every fault is kept there and
// the registry holds what could be read (a bad pattern keeps its place, a bad material slot is
// empty); a name the library lacks is a fault only when the library could list its materials.
// Then nullptr when the list of patterns cannot be read, as no pattern index can be checked.
std::shared_ptr<MatEditor::MaterialInstallerData> LoadMaterialInstaller(
    const std::filesystem::path& file, const MaterialLibrary& library,
    AssetFaults* faults = nullptr);
