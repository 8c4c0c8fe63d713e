#pragma once
// The OpenGL ES 3.0 backend: draws camera passes into render textures and into the screen.
//
// The screen is a framebuffer of the backend's own, as large as the pass asks for; the host
// copies it into its window (PresentScreen) and reads screenshots from it at any time, since
// presenting does not consume it.
//
// How materials look (slot i of a renderer draws sub-mesh i; slots beyond the last sub-mesh
// draw the last one again, so an outline can be an extra slot; empty slots draw nothing):
// - "_Color" (white when absent) tints the surface, times "_MainTex" when it has one. A
//   colour whose alpha is below 1 is blended, drawn after the opaque draws of the pass from
//   far to near, without writing depth.
// - "_OutlineColor" adds a ring around the sub-mesh's silhouette (meshes with normals only),
//   "_OutlineWidth" thick as a fraction of the view's height (default 0.006): the sub-mesh
//   marks its silhouette in the stencil, then draws again, grown along its normals on the
//   screen, where nothing is marked. The ring never covers its sub-mesh, and shows through
//   what was drawn before it (no depth test), so that a part sunk in a surface keeps its ring.
//   Targets without a depth buffer have no stencil and draw no ring. Shader "Outline", or a
//   material with an outline colour but neither "_Color" nor "_MainTex", draws the ring alone.
// - Shader "Unlit" is not lit; shader "SpriteMask" draws nothing (a mask writes no colour).
// - The lit surface takes the pass's first four directional lights (colour times intensity)
//   over an ambient of 0.35; without a directional light a lit surface shows its flat colour.
// Sprite renderers draw their sprite as a quad centred on the object, sprite size divided by
// pixels per unit, blended and unlit. Nothing is culled by winding.
//
// The screen may be multisampled (the constructor's sample count, at most what the driver
// offers); it is resolved when read or presented. Render textures are not.
//
// State changes go through a cache (GlState), uniforms are sent only when their value
// changed, every mesh draws from a vertex array of its own, and Stats() counts what went to
// the GPU.
//
// Needs a current GLES 3.0 context on the calling thread for its whole life, and the context
// must outlive it. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlProgramCache.h"
#include "engine/render/gl/GlRenderTarget.h"
#include "engine/render/gl/GlSky.h"
#include "engine/render/gl/GlState.h"
#include "engine/render/gl/GlTextureStore.h"

namespace engine {

class Texture;

class GlRenderBackend final : public RenderBackend {
public:
    // `screenSamples` above 1 multisamples the screen (clamped to the driver's maximum).
    // Programs come from `programs`, GlProgramCache::ForCurrentDriver() when not given.
    // Throws std::runtime_error when a built-in program fails to build (a driver fault).
    explicit GlRenderBackend(int screenSamples = 0);
    GlRenderBackend(int screenSamples, GlProgramCache programs);
    ~GlRenderBackend() override;

    // Throw std::logic_error for a pass inside a pass, or a draw or EndPass outside one.
    void BeginPass(const CameraPass& pass) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void EndPass() override;
    // A target never drawn reads as transparent black, and so does a rectangle that leaves
    // the screen's last drawn size.
    void ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                    std::span<uint8_t> dest, size_t destRowBytes) override;
    void UploadTexture(const Texture2D& texture) override;
    // Makes the GPU copies of what the cameras would draw now (their passes, without
    // pixels), then runs the preparer the UI renderer set. Does nothing unless this is the
    // installed backend, which the cameras draw into.
    void PrepareScene() override;
    // Makes the target's framebuffer now, so that a first pass into it in play makes nothing.
    void PrepareTarget(const RenderTexture& target) override;

    // For drawing over the frame (the UI): binds the screen at this size, with the viewport
    // over all of it. When no camera drew into the screen this frame, it is cleared to opaque
    // black first.
    void BindScreen(int width, int height);
    // The GL texture that shows `texture` (white for nullptr).
    GLuint SampleTexture(const Texture* texture) { return textures_.Sample(texture); }
    // Copies the screen into the default framebuffer of the current surface, scaled to fill
    // drawableWidth x drawableHeight.
    void PresentScreen(int drawableWidth, int drawableHeight);
    // What else PrepareScene does (the UI's glyphs and sprites); empty to remove.
    void SetScenePreparer(std::function<void()> prepare) { prepareScene_ = std::move(prepare); }

    GlState& State() { return *state_; }
    // Where every program drawn through this backend is kept between runs.
    const GlProgramCache& Programs() const { return programs_; }
    // Expires when the backend is destroyed; GL objects made for it check it (GlName).
    std::weak_ptr<GlState> Context() const { return state_; }
    int ScreenSamples() const { return screenSamples_; }
    uint64_t VertexUploadCount() const { return meshes_.VertexUploadCount(); }

private:
    struct MeshProgram;
    struct Look;
    struct Drawable;
    struct Blended;
    struct PassUniforms;

    Look LookOf(const Material& material) const;
    void BindTarget(const RenderTexture* target, int width, int height);
    // Uses the program and brings its per-pass uniforms up to date.
    MeshProgram& UseProgram(MeshProgram& program);
    void DrawSurface(const Drawable& drawable, const Look& look, const glm::mat4& model,
                     const glm::vec4& uvRect);
    void DrawOutline(const Drawable& drawable, const Look& look, const glm::mat4& model);
    void Queue(const Drawable& drawable, Look look, const glm::mat4& model,
               const glm::vec4& uvRect);
    void DrawBlended();
    void RequirePass(const char* call) const;

    std::shared_ptr<GlState> state_;  // first: every other member may check it
    GlProgramCache programs_;         // before the programs
    GlTextureStore textures_;
    GlMeshCache meshes_;
    GlSky sky_;
    std::unique_ptr<MeshProgram> surface_;
    std::unique_ptr<MeshProgram> outline_;
    GlName quadVertexArray_;  // sprites: a unit quad
    GlName quadVertices_;     // positions
    GlName quadUv_;
    GlName quadIndices_;
    GlRenderTarget screen_;
    int screenSamples_ = 0;
    int64_t screenFrame_ = -1;  // the frame a camera last drew into the screen
    std::function<void()> prepareScene_;

    bool inPass_ = false;
    bool preparing_ = false;    // in PrepareScene: passes make resources and draw nothing
    bool passSkipped_ = false;  // a view without pixels draws nothing
    bool targetHasStencil_ = false;
    glm::mat4 view_{1.f};
    std::unique_ptr<PassUniforms> pass_;
    std::vector<Blended> blended_;  // kept across passes
};

}  // namespace engine
