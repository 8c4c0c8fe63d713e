/*
 * Turns accessor indices of a parsed glTF model into tightly packed vectors or unsigned integers.
 * Vectors and Indices resolve the index through Accessor, check the element type and let Elements
 * gather the bytes: the dense part first, then the sparse replacements on top. Pointers into a
 * buffer come from ViewBytes, which checks the whole range before anything is read through them. A
 * failed check throws by way of GltfFile::Fail, so the code after it can rely on what was checked.
 * The reader keeps a reference to the file, which has to outlive it.
 */
#include "content/character/GltfAccessorReader.h"

#include <cmath>
#include <cstring>

namespace {

// Bytes of one component of an unsigned integer type, or 0 for any other type.
size_t UnsignedSize(int componentType) {
    // The result serves both as a byte width and as a type test: Elements and Indices refuse an
    // accessor whose integer type gives 0.
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return 4;
        default:
            return 0;
    }
}

// glTF's largest vertex stride.
constexpr size_t MaxStride = 252;

}  // namespace

void GltfAccessorReader::Fail(const tinygltf::Accessor& accessor, const std::string& what,
                              const std::string& problem) const {
    // The index is recovered by pointer subtraction, so `accessor` must refer to an entry of the
    // model's own accessor list; a local copy would give a meaningless number.
    auto index = &accessor - file_.Model().accessors.data();
    file_.Fail("accessor " + std::to_string(index) + " (" + what + ") " + problem);
}

const tinygltf::Accessor& GltfAccessorReader::Accessor(int index, const std::string& what) const {
    const auto& accessors = file_.Model().accessors;
    if (index < 0 || static_cast<size_t>(index) >= accessors.size()) {
        // Reported through the file, because there is no accessor yet whose position the member
        // Fail could work out.
        file_.Fail(what + " names accessor " + std::to_string(index) + ", but the file has " +
                   std::to_string(accessors.size()));
    }
    const tinygltf::Accessor& accessor = accessors[static_cast<size_t>(index)];
    // Checked before anything is allocated. The cap also keeps later size products small: 262144
    // elements of 12 bytes are 3145728 bytes, so count times element size cannot overflow.
    if (accessor.count > MaxElements) {
        Fail(accessor, what,
             "has " + std::to_string(accessor.count) + " elements; at most " +
                 std::to_string(MaxElements) + " are read");
    }
    return accessor;
}

size_t GltfAccessorReader::Count(int accessor, const std::string& what) const {
    return Accessor(accessor, what).count;
}

// Checks from the outside in: the view exists, its buffer exists, the view lies inside the buffer,
// and the elements lie inside the view. The returned pointer borrows from the model's buffer and
// owns nothing.
const uint8_t* GltfAccessorReader::ViewBytes(int view, size_t offset, size_t count,
                                             size_t elementSize, size_t stride,
                                             const std::string& what) const {
    const tinygltf::Model& model = file_.Model();
    if (view < 0 || static_cast<size_t>(view) >= model.bufferViews.size()) {
        file_.Fail(what + " names buffer view " + std::to_string(view) + ", but the file has " +
                   std::to_string(model.bufferViews.size()));
    }
    const tinygltf::BufferView& v = model.bufferViews[static_cast<size_t>(view)];
    if (v.buffer < 0 || static_cast<size_t>(v.buffer) >= model.buffers.size()) {
        file_.Fail("buffer view " + std::to_string(view) + " names buffer " +
                   std::to_string(v.buffer) + ", but the file has " +
                   std::to_string(model.buffers.size()));
    }
    const std::vector<unsigned char>& data = model.buffers[static_cast<size_t>(v.buffer)].data;
    // Written as a subtraction because offset plus length could wrap around. The length is
    // compared first, so the difference cannot go below zero. In a 100-byte buffer a 40-byte view
    // may start at byte 60 but not at 61.
    if (v.byteLength > data.size() || v.byteOffset > data.size() - v.byteLength) {
        file_.Fail("buffer view " + std::to_string(view) + " reaches past the end of buffer " +
                   std::to_string(v.buffer) + " (" + std::to_string(data.size()) + " bytes)");
    }
    // The last element needs its own bytes but no full stride after it: 3 elements of 12 bytes, 16
    // apart, need 2 * 16 + 12 = 44 bytes, not 48. An empty range is handled apart because count -
    // 1 would wrap.
    size_t needed = count == 0 ? 0 : (count - 1) * stride + elementSize;
    if (offset > v.byteLength || needed > v.byteLength - offset) {
        file_.Fail(what + ": " + std::to_string(count) + " elements from byte " +
                   std::to_string(offset) + " do not fit buffer view " + std::to_string(view) +
                   " (" + std::to_string(v.byteLength) + " bytes)");
    }
    // With a count of 0 the offset may equal the view's length, so the pointer can sit at the very
    // end and must not be read through.
    return data.data() + v.byteOffset + offset;
}

std::vector<uint32_t> GltfAccessorReader::Integers(const uint8_t* bytes, size_t count,
                                                   int componentType) const {
    std::vector<uint32_t> values(count);
    for (size_t i = 0; i < count; ++i) {
        // The component type must have been checked by the caller, since the default case treats
        // whatever is left as four bytes wide.
        switch (UnsignedSize(componentType)) {
            case 1:
                values[i] = bytes[i];
                break;
            case 2: {
                uint16_t value;
                // Copied rather than read through a cast pointer, because nothing here guarantees
                // that the bytes are aligned for a 16-bit value.
                std::memcpy(&value, bytes + 2 * i, sizeof value);
                values[i] = value;
                break;
            }
            default:
                std::memcpy(&values[i], bytes + 4 * i, sizeof values[i]);
                break;
        }
    }
    return values;
}

std::vector<uint8_t> GltfAccessorReader::Elements(const tinygltf::Accessor& accessor,
                                                  size_t elementSize,
                                                  const std::string& what) const {
    // The zeros are the values of an accessor without a buffer view; sparse replacements, if there
    // are some, are written over them.
    std::vector<uint8_t> elements(accessor.count * elementSize, 0);
    if (accessor.bufferView >= 0) {
        const auto& views = file_.Model().bufferViews;
        // The view index has not been checked against the list at this point. One past the end
        // gets stride 0 here, which passes as tightly packed, and ViewBytes then reports the bad
        // index.
        size_t stride = static_cast<size_t>(accessor.bufferView) < views.size()
                            ? views[static_cast<size_t>(accessor.bufferView)].byteStride
                            : 0;
        // A stride of 0 in the file means that the elements follow each other without gaps.
        stride = stride == 0 ? elementSize : stride;
        // A stride below the element size would make neighbours overlap. The upper limit also
        // bounds the product of count and stride in ViewBytes.
        if (stride < elementSize || stride > MaxStride) {
            Fail(accessor, what, "has a byte stride of " + std::to_string(stride));
        }
        const uint8_t* bytes = ViewBytes(accessor.bufferView, accessor.byteOffset, accessor.count,
                                         elementSize, stride, what);
        // Drops whatever lies between elements: with 12-byte elements 32 bytes apart, element 2 is
        // read from byte 64 and written to byte 24.
        for (size_t i = 0; i < accessor.count; ++i) {
            std::memcpy(elements.data() + i * elementSize, bytes + i * stride, elementSize);
        }
    }
    if (!accessor.sparse.isSparse) {
        return elements;
    }
    const auto& sparse = accessor.sparse;
    size_t indexSize = UnsignedSize(sparse.indices.componentType);
    // The signs are tested before the casts to size_t below, where a negative number would turn
    // into a huge one. An index size of 0 means the index type is not an unsigned integer.
    if (sparse.count < 1 || static_cast<size_t>(sparse.count) > accessor.count || indexSize == 0 ||
        sparse.indices.byteOffset < 0 || sparse.values.byteOffset < 0) {
        Fail(accessor, what, "has a malformed sparse part");
    }
    auto count = static_cast<size_t>(sparse.count);
    // Both sparse ranges are read as tightly packed: the element size is passed as the stride, and
    // the view's own stride is not consulted.
    std::vector<uint32_t> indices = Integers(
        ViewBytes(sparse.indices.bufferView, static_cast<size_t>(sparse.indices.byteOffset), count,
                  indexSize, indexSize, what),
        count, sparse.indices.componentType);
    const uint8_t* values =
        ViewBytes(sparse.values.bufferView, static_cast<size_t>(sparse.values.byteOffset), count,
                  elementSize, elementSize, what);
    for (size_t i = 0; i < count; ++i) {
        // The index chooses where to write, so it is checked before the copy: with 4 elements, 3
        // is the highest accepted. If an index occurs twice, the later value stays.
        if (indices[i] >= accessor.count) {
            Fail(accessor, what,
                 "has sparse index " + std::to_string(indices[i]) + ", not below its " +
                     std::to_string(accessor.count) + " elements");
        }
        std::memcpy(elements.data() + indices[i] * elementSize, values + i * elementSize,
                    elementSize);
    }
    return elements;
}

std::vector<engine::Vector3> GltfAccessorReader::Vectors(int index, const std::string& what) const {
    const tinygltf::Accessor& accessor = Accessor(index, what);
    if (accessor.type != TINYGLTF_TYPE_VEC3 ||
        accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        Fail(accessor, what, "is not a float VEC3 accessor");
    }
    // The raw bytes are copied straight into the vectors, so engine::Vector3 has to be exactly
    // three consecutive floats, x, y and z.
    std::vector<uint8_t> bytes = Elements(accessor, sizeof(engine::Vector3), what);
    std::vector<engine::Vector3> vectors(accessor.count);
    std::memcpy(vectors.data(), bytes.data(), bytes.size());
    // Runs on the finished array, so sparse replacements are checked too, while a dense value that
    // was replaced no longer matters.
    for (const engine::Vector3& v : vectors) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            Fail(accessor, what, "holds a value that is not a finite number");
        }
    }
    return vectors;
}

std::vector<uint32_t> GltfAccessorReader::Indices(int index, const std::string& what) const {
    const tinygltf::Accessor& accessor = Accessor(index, what);
    size_t size = UnsignedSize(accessor.componentType);
    // Refusing size 0 here is what lets Integers treat its default case as four bytes.
    if (accessor.type != TINYGLTF_TYPE_SCALAR || size == 0) {
        Fail(accessor, what, "is not an unsigned integer SCALAR accessor");
    }
    std::vector<uint8_t> bytes = Elements(accessor, size, what);
    return Integers(bytes.data(), accessor.count, accessor.componentType);
}
