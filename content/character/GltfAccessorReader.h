#pragma once
// Reads accessors of a glTF file into plain arrays, checking every offset, count and index
// against the views and buffers they point into. `what` names the accessor's use in errors
// ("POSITION of primitive 2 of mesh 'Face'").

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/character/GltfFile.h"
#include "engine/math/Vector.h"

class GltfAccessorReader {
public:
    // Larger accessors are refused rather than allocated: no character comes near it.
    static constexpr size_t MaxElements = size_t{1} << 18;

    explicit GltfAccessorReader(const GltfFile& file) : file_(file) {}

    // The element count of a valid accessor index.
    size_t Count(int accessor, const std::string& what) const;
    // A float VEC3 accessor, sparse values applied (zeros where it has no data); every value
    // finite.
    std::vector<engine::Vector3> Vectors(int accessor, const std::string& what) const;
    // An unsigned byte, short or int SCALAR accessor.
    std::vector<uint32_t> Indices(int accessor, const std::string& what) const;

private:
    const tinygltf::Accessor& Accessor(int index, const std::string& what) const;
    // The accessor's elements of `elementSize` bytes, tightly packed.
    std::vector<uint8_t> Elements(const tinygltf::Accessor& accessor, size_t elementSize,
                                  const std::string& what) const;
    // `count` elements of `elementSize` bytes `stride` apart, from `offset` in a view.
    const uint8_t* ViewBytes(int view, size_t offset, size_t count, size_t elementSize,
                             size_t stride, const std::string& what) const;
    // Unsigned integers of a glTF component type, tightly packed, widened.
    std::vector<uint32_t> Integers(const uint8_t* bytes, size_t count, int componentType) const;
    [[noreturn]] void Fail(const tinygltf::Accessor& accessor, const std::string& what,
                           const std::string& problem) const;

    const GltfFile& file_;
};
