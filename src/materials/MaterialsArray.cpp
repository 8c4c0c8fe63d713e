/*
 * Edits the material list in place; indexes and sizes are checked before anything changes, so a
 * refused call leaves the list as it was.
 */
#include "src/materials/MaterialsArray.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace MatEditor {

void MaterialsArray::Replace(const MaterialRef& from, MaterialRef to) {
    // Compares pointers, not material contents. A null `from` matches the first empty entry; no
    // match changes nothing.
    auto found = std::find(_assignedMaterials.begin(), _assignedMaterials.end(), from);
    if (found != _assignedMaterials.end()) {
        *found = std::move(to);
    }
}

void MaterialsArray::Replace(int index, MaterialRef to) {
    if (index < 0 || index >= Size()) {
        throw std::out_of_range("MaterialsArray.Replace: index " + std::to_string(index) +
                                " is outside the list of " + std::to_string(Size()) + " materials");
    }
    _assignedMaterials[static_cast<size_t>(index)] = std::move(to);
}

void MaterialsArray::ChangeArraySize(int newSize) {
    if (newSize < 0) {
        throw std::out_of_range("MaterialsArray.ChangeArraySize: size " + std::to_string(newSize) +
                                " is negative");
    }
    // Growing from 2 to 4 adds two nullptr entries; shrinking drops references from the end.
    _assignedMaterials.resize(static_cast<size_t>(newSize));
}

}  // namespace MatEditor
