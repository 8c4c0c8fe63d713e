#pragma once
// One pattern's materials for one object: the materials of its renderer's slots, in slot
// order. Entries may hold no material (nullptr). Materials are the engine's shared assets;
// the list holds references and never copies a material.

#include <memory>
#include <vector>

#include "engine/render/Material.h"

namespace MatEditor {

using MaterialRef = std::shared_ptr<engine::Material>;

class MaterialsArray {
public:
    MaterialsArray() = default;
    explicit MaterialsArray(std::vector<MaterialRef> materials)
        : _assignedMaterials(std::move(materials)) {}

    int Size() const { return static_cast<int>(_assignedMaterials.size()); }
    const std::vector<MaterialRef>& Materials() const { return _assignedMaterials; }

    // The first element equal to `from` becomes `to`; later equal ones stay.
    void Replace(const MaterialRef& from, MaterialRef to);
    // Element `index` becomes `to`; std::out_of_range naming the operation when `index` is
    // outside the list.
    void Replace(int index, MaterialRef to);
    // Keeps the first min(Size, newSize) materials; new elements hold none.
    // std::out_of_range naming the operation for a negative size.
    void ChangeArraySize(int newSize);

    auto begin() const { return _assignedMaterials.begin(); }
    auto end() const { return _assignedMaterials.end(); }

private:
    std::vector<MaterialRef> _assignedMaterials;  // "Materials list"
};

}  // namespace MatEditor
