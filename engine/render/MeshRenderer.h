#pragma once
// Draws the mesh of the MeshFilter on the same object; draws nothing without one.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
private:
    void Submit(RenderBackend& backend) override;
};

}  // namespace engine
