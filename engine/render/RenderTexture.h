#pragma once
// A texture that cameras render into (colour plus an optional depth buffer). The pixels live
// in the render backend; read them back with Texture2D::ReadPixels.
//
// Temporary render textures come from the current world's pool: GetTemporary hands out a
// released one of the same size and depth when there is one, ReleaseTemporary gives it back.
// The pool goes with its world.

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    // depthBits: 0, 16, 24 or 32; anything else, or a side outside 1..MaxSize, is an
    // std::invalid_argument naming the texture.
    RenderTexture(int width, int height, int depthBits = 24, std::string name = {});

    int Depth() const { return depth_; }
    void SetDepth(int depthBits);  // same rule as the constructor

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 0);
    // Null, or a texture that is not a checked-out temporary, is ignored.
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

private:
    static int CheckedDepth(int depthBits, const std::string& name);

    int depth_;
};

}  // namespace engine
