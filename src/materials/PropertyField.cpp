/*
 * Keeps one scene object's materials as a list per pattern and puts the selected pattern's list on
 * a renderer. Writing goes through ReadArray, which grows the store on demand, while applying is
 * const and treats a pattern beyond the stored lists as an error. CheckIndex turns negative
 * indexes away before they are cast to size_t.
 */
#include "src/materials/PropertyField.h"

#include <stdexcept>
#include <string>

#include "engine/log/Debug.h"
#include "engine/render/Renderer.h"
#include "src/materials/MaterialSelector.h"

namespace MatEditor {

namespace {

std::vector<MaterialRef> Copy(std::span<const MaterialRef> materials) {
    return {materials.begin(), materials.end()};
}

}  // namespace

PropertyField::PropertyField(std::string lable, int initialIndex,
                             std::span<const MaterialRef> loadMaterials)
    : _objectFullName(std::move(lable)) {
    CheckIndex(initialIndex, "PropertyField");
    // Fills the places before the initial one with empty lists, so that the append below lands at
    // initialIndex: for 2, lists 0 and 1 are empty and the copy becomes list 2.
    UpdateWithMax(initialIndex);
    _materialsScheme.emplace_back(Copy(loadMaterials));
}

PropertyField::PropertyField(std::string lable, std::vector<MaterialsArray> schemes)
    : _objectFullName(std::move(lable)), _materialsScheme(schemes.begin(), schemes.end()) {}

bool PropertyField::IsNullOrEmpty(const PropertyField* field) {
    return !field || field->_objectFullName.empty();
}

MaterialsArray& PropertyField::ReadArray(int customIndex) {
    CheckIndex(customIndex, "PropertyField.ReadArray");
    UpdateWithMax(customIndex + 1);
    return _materialsScheme[static_cast<size_t>(customIndex)];
}

void PropertyField::UpdateWithMax(int max) {
    while (SupportSchemes() < max) {
        _materialsScheme.emplace_back();
    }
}

void PropertyField::WriteArray(std::span<const MaterialRef> array, int index) {
    // Checked ahead of ReadArray's own check, so that the exception names WriteArray.
    CheckIndex(index, "PropertyField.WriteArray");
    // The right side is evaluated first: the copy exists before the list is replaced, so array may
    // view that same list.
    ReadArray(index) = MaterialsArray(Copy(array));
}

void PropertyField::AssignedAllMaterialsTo(engine::Renderer& tgComponent) const {
    try {
        const int pattern = MaterialSelector::SelectedIndex();
        if (pattern < 0 || pattern >= SupportSchemes()) {
            throw std::out_of_range("PropertyField " + _objectFullName + " has no material list " +
                                    "for pattern " + std::to_string(pattern) + " (it has " +
                                    std::to_string(SupportSchemes()) + ")");
        }
        const std::vector<MaterialRef>& materials =
            _materialsScheme[static_cast<size_t>(pattern)].Materials();
        // With 2 slots and a list of 3 the whole set is replaced; equal counts are written slot by
        // slot.
        if (tgComponent.MaterialCount() != static_cast<int>(materials.size())) {
            tgComponent.SetMaterials(materials);
            return;
        }
        for (size_t slot = 0; slot < materials.size(); ++slot) {  // in place: no allocation
            tgComponent.SetMaterial(static_cast<int>(slot), materials[slot]);
        }
    } catch (...) {
        engine::Debug::LogCurrentException(&tgComponent, "PropertyField.AssignedAllMaterialsTo");
    }
}

void PropertyField::CheckIndex(int index, const char* operation) {
    if (index < 0) {
        throw std::out_of_range(std::string(operation) + ": index " + std::to_string(index) +
                                " is negative");
    }
}

}  // namespace MatEditor
