#pragma once
// A framebuffer with a colour texture (RGBA8) and an optional depth buffer with an 8-bit
// stencil: the GPU side of a
// render texture, and of the screen (which the host then copies into its window). With
// samples above 1 it draws into multisampled buffers, resolved into the colour texture when
// the image is read (Resolve).

#include <memory>
#include <string>

#include "engine/render/gl/GlName.h"

namespace engine {

class GlState;

class GlRenderTarget {
public:
    // (Re)makes the buffers unless they already have this size, depth (0, 16, 24 or 32 bits)
    // and sample count, cleared to transparent black. Throws std::runtime_error naming
    // `name` when the driver refuses the framebuffer. Leaves the bound framebuffer as it was.
    void Resize(int width, int height, int depthBits, int samples, GlState& state,
                const std::weak_ptr<GlState>& context, const std::string& name);

    // Where draws go.
    GLuint Framebuffer() const { return framebuffer_.Get(); }
    // Holds the colour texture; up to date after Resolve.
    GLuint ResolvedFramebuffer() const { return resolved_ ? resolved_.Get() : framebuffer_.Get(); }
    GLuint ColorTexture() const { return color_.Get(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool HasDepth() const { return depthBits_ > 0; }  // and a stencil
    int Samples() const { return samples_; }

    // Draws went into the framebuffer since the last Resolve.
    void MarkDrawn() { drawn_ = true; }
    // Brings the colour texture up to date with what was drawn (multisampled only).
    void Resolve(GlState& state);

private:
    GlName color_;  // the texture
    GlName colorSamples_;
    GlName depth_;
    GlName framebuffer_;
    GlName resolved_;  // multisampled only: the framebuffer of color_
    int width_ = 0;
    int height_ = 0;
    int depthBits_ = 0;
    int samples_ = 0;
    bool drawn_ = false;
};

}  // namespace engine
