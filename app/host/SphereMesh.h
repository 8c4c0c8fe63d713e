#pragma once
// A UV sphere with smooth normals and uv, one sub-mesh: the demo scene's shapes.

#include <memory>
#include <string>

namespace engine {
class Mesh;
}

namespace app {

// rings >= 2 from pole to pole, segments >= 3 around; throws std::invalid_argument otherwise.
std::shared_ptr<engine::Mesh> MakeSphereMesh(std::string name, float radius, int rings = 24,
                                             int segments = 32);

}  // namespace app
