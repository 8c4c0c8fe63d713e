#pragma once
// The showcase's plain shapes: boxes and single-colour materials.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
}

// A box of `size` centred on `center`, with flat normals per face.
std::shared_ptr<engine::Mesh> MakeBoxMesh(engine::Vector3 size,
                                          engine::Vector3 center = engine::Vector3(0.f));
std::shared_ptr<engine::Material> SolidMaterial(std::string name, engine::Color color);
// A mesh filter and renderer on `object`.
void AddShape(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
              std::shared_ptr<engine::Material> material);
