#pragma once
// One registered scene object of the material registry: its label (the object's path and
// renderer type, see MaterialSetter) and one material list per pattern index. The lists only
// ever grow, at the end, and keep their objects: a MaterialsArray reference stays valid.

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "src/materials/MaterialsArray.h"

namespace engine {
class Renderer;
}

namespace MatEditor {

class PropertyField {
public:
    using MaterialsArray = MatEditor::MaterialsArray;

    // `initialIndex` + 1 lists: list `initialIndex` holds a copy of `loadMaterials`, the ones
    // before it are empty. std::out_of_range for a negative `initialIndex`.
    PropertyField(std::string lable, int initialIndex, std::span<const MaterialRef> loadMaterials);
    // A property as stored in the asset: the lists in pattern order.
    PropertyField(std::string lable, std::vector<MaterialsArray> schemes);

    const std::string& Lable() const { return _objectFullName; }
    int SupportSchemes() const { return static_cast<int>(_materialsScheme.size()); }

    // True for none and for a property without a label.
    static bool IsNullOrEmpty(const PropertyField* field);

    // Grows to `customIndex` + 1 lists when shorter, then returns list `customIndex`.
    // std::out_of_range naming the operation for a negative index.
    MaterialsArray& ReadArray(int customIndex);
    // Grows to `max` lists when shorter; existing lists keep their places.
    void UpdateWithMax(int max);
    // Grows as ReadArray, then list `index` gets a copy of `array`.
    // std::out_of_range naming the operation for a negative index.
    void WriteArray(std::span<const MaterialRef> array, int index);

    // Sets the renderer's materials to the list of the selected pattern
    // (MaterialSelector::SelectedIndex). Any failure (no list for that pattern, no selector) is
    // logged as an exception with the renderer as context; the renderer keeps its materials.
    // Never grows the lists.
    void AssignedAllMaterialsTo(engine::Renderer& tgComponent) const;

    auto begin() const { return _materialsScheme.begin(); }
    auto end() const { return _materialsScheme.end(); }

private:
    static void CheckIndex(int index, const char* operation);

    std::string _objectFullName;
    std::deque<MaterialsArray> _materialsScheme;
};

}  // namespace MatEditor
