#pragma once
// The GPU side of textures, kept in each texture's NativeResource slot: a Texture2D's pixels
// (uploaded by Apply, or when first drawn) and the framebuffers of render textures.

#include <cstdint>
#include <memory>

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlRenderTarget.h"

namespace engine {

class GlState;
class RenderTexture;
class Texture;
class Texture2D;

class GlTextureStore {
public:
    GlTextureStore(uint64_t backendId, const std::shared_ptr<GlState>& state);

    // The texture to sample for `texture`: a Texture2D's pixels, a render texture's image,
    // and one white pixel for nullptr.
    GLuint Sample(const Texture* texture);
    void Upload(const Texture2D& texture);
    // A render texture's framebuffer, made on first use (transparent black) and again when
    // its depth changed.
    GlRenderTarget& Target(const RenderTexture& texture);

private:
    uint64_t backendId_;
    GlState& state_;
    std::weak_ptr<GlState> context_;
    GlName white_;
};

}  // namespace engine
