#pragma once
// A capsule mesh: what the ragdoll character's bones look like. It lies along `axis` (unit),
// centred on `center`.

#include <memory>

#include "engine/render/Mesh.h"

std::shared_ptr<engine::Mesh> MakeCapsuleMesh(float radius, float height, engine::Vector3 center,
                                              engine::Vector3 axis);
