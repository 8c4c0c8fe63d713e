#pragma once
// Marks an object's static geometry for the navigation mesh: its BoxCollider, or else the
// mesh of its MeshFilter. Walkable geometry is where agents go; the rest only blocks them.
// The mesh is built when the scene is built (or by NavMesh::Build), so a change later shows
// in the next build only.

#include "engine/core/Component.h"

namespace engine {

class NavMeshStatic : public Component {
public:
    NavMeshStatic();  // makes sure the world builds a navigation mesh with its scene

    bool Walkable() const { return walkable_; }
    void SetWalkable(bool walkable) { walkable_ = walkable; }

private:
    bool walkable_ = true;
};

}  // namespace engine
