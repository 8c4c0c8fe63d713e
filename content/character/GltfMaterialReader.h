#pragma once
// The materials of a glTF file as engine materials: "_Color" from the base colour factor, the
// shader named by extras.shader ("Standard" without one), and every colour of extras.colors
// (e.g. {"_OutlineColor": [1, 0.85, 0.2, 1]}) as a property of that name.

#include <memory>
#include <vector>

#include "content/character/GltfFile.h"
#include "engine/render/Material.h"

class GltfMaterialReader {
public:
    explicit GltfMaterialReader(const GltfFile& file) : file_(file) {}

    // One per material of the file, in file order.
    std::vector<std::shared_ptr<engine::Material>> ReadAll() const;

private:
    std::shared_ptr<engine::Material> Read(size_t index) const;
    // [r, g, b] or [r, g, b, a], each within float range.
    engine::Color ColorOf(const std::vector<double>& channels, const std::string& what) const;

    const GltfFile& file_;
};
