#pragma once
// Material slots of the face meshes that can hold a face part's outline, by face part.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Material;
}

class FacePartSlots {
public:
    FacePartSlots() = delete;

    static constexpr int FacePartCount = 8;
    using Table = std::array<int, FacePartCount>;

    // The slot of face part `index`; std::invalid_argument("No face part material") outside
    // 0..7.
    static int SlotOf(const Table& table, int index);
    // std::out_of_range naming the owner when `materials` has no slot `slot`.
    static void CheckSlot(std::span<const std::shared_ptr<engine::Material>> materials, int slot,
                          const std::string& owner);
};
