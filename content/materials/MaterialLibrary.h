#pragma once
// The shared materials that designer data names (assets/materials/Materials.json):
//   {"materials": [{"name": "ShirtDay", "shader": "Standard",
//                   "colors": [{"name": "_Color", "value": [0.3, 0.6, 0.9]}],
//                   "floats": [{"name": "_Glossiness", "value": 0.2}]}]}
// "shader" defaults to "Standard"; "colors" and "floats" may be left out. Every name is
// unique. Renderers share these materials; nothing copies them.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "src/data/JsonAsset.h"

class MaterialLibrary {
public:
    // Throws AssetError naming the file, the field and the value of bad data. With `faults`,
    // every fault is kept there and the library holds each material whose name could be read,
    // with the fields that could be read.
    static MaterialLibrary Load(const std::filesystem::path& file, AssetFaults* faults = nullptr);

    // The material of that name, or nullptr.
    std::shared_ptr<engine::Material> Find(std::string_view name) const;
    // False when the list of materials itself could not be read: a name the library lacks is
    // then no fault of the file that names it.
    bool Listed() const { return listed_; }
    const std::string& File() const { return file_; }

private:
    std::string file_;
    std::vector<std::shared_ptr<engine::Material>> materials_;
    bool listed_ = true;
};
