/*
 * Turns a face part into a material slot through the caller's table, and separately checks that a
 * mesh has a given slot.
 */
#include "src/sculpting/FacePartSlots.h"

#include <stdexcept>

int FacePartSlots::SlotOf(const Table& table, int index) {
    if (index < 0 || index >= FacePartCount) {
        throw std::invalid_argument("No face part material");
    }
    return table[static_cast<size_t>(index)];
}

void FacePartSlots::CheckSlot(std::span<const std::shared_ptr<engine::Material>> materials,
                              int slot, const std::string& owner) {
    // Valid slots end at the size minus one, so a mesh with five materials is rejected for slot 5.
    if (slot < 0 || static_cast<size_t>(slot) >= materials.size()) {
        throw std::out_of_range("The mesh of \"" + owner + "\" has " +
                                std::to_string(materials.size()) + " material slots; slot " +
                                std::to_string(slot) + " is needed");
    }
}
