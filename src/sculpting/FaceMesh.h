#pragma once
// Blend-shape look-ups on a face renderer's mesh that fail loudly: a face whose mesh lacks a
// shape the game drives is a content fault, reported as an index error naming the shape.

#include <string>
#include <string_view>

namespace engine {
class Mesh;
class SkinnedMeshRenderer;
}  // namespace engine

class FaceMesh {
public:
    FaceMesh() = delete;

    // The renderer's mesh; std::invalid_argument naming the object when it has none.
    static const engine::Mesh& Of(const engine::SkinnedMeshRenderer& renderer);
    // The first blend shape of that name; std::out_of_range when the mesh has none.
    static int IndexOf(const engine::SkinnedMeshRenderer& renderer, std::string_view name);
    static int BlendShapeCount(const engine::SkinnedMeshRenderer& renderer);
    // The name at `index`; std::out_of_range outside the mesh's shapes.
    static const std::string& NameAt(const engine::SkinnedMeshRenderer& renderer, int index);
};
