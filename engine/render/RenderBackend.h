#pragma once
// The seam between the render objects and the pixels. Cameras describe what they draw as one
// pass of draw calls; a backend turns them into pixels (OpenGL) or records them (the null
// backend for tests). The render objects never know which backend is installed (Graphics).
//
// Everything a pass or a draw points to is valid only for the duration of the call. A backend
// keeps its own per-asset resources in the assets' NativeResource slots under its Id().
// Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class Camera;
class Gradient;
class Light;
class Material;
class Mesh;
class Renderer;
class RenderTexture;
class Sprite;
class Texture2D;

struct CameraPass {
    const Camera* camera = nullptr;
    const RenderTexture* target = nullptr;  // nullptr: the screen
    int width = 0;                          // of the target, in pixels
    int height = 0;
    glm::mat4 view{1.f};            // world to camera space (left-handed, +z forward)
    glm::mat4 projection{1.f};      // camera space to clip space, depth -1..1
    Color background;               // the clear colour, unless sky is set
    const Gradient* sky = nullptr;  // the background as a vertical gradient, top (0) to bottom (1)
    std::span<Light* const> lights;
};

struct MeshDraw {
    const Renderer* renderer = nullptr;
    const Mesh* mesh = nullptr;                            // triangles per sub-mesh and uv
    std::span<const Vector3> positions;                    // morphed for a skinned mesh
    std::span<const Vector3> normals;                      // empty when the mesh has none
    std::span<const std::shared_ptr<Material>> materials;  // slot i draws sub-mesh i
    glm::mat4 localToWorld{1.f};
};

// What a backend sent to the GPU since it was made; a frame's figures are the difference of
// two readings (RenderStats::Since). The null backend counts nothing.
struct RenderStats {
    uint64_t drawCalls = 0;
    uint64_t stateChanges = 0;  // program, vertex array, buffer, texture, target, ...
    // Of those, the ones that set what was already set: the GL backend's cache makes none.
    uint64_t redundantStateChanges = 0;
    uint64_t uniformCalls = 0;
    uint64_t uploadedBytes = 0;  // buffer and texture data sent
    uint64_t glCalls = 0;        // every GL call, the above included

    RenderStats Since(const RenderStats& earlier) const {
        return {drawCalls - earlier.drawCalls,
                stateChanges - earlier.stateChanges,
                redundantStateChanges - earlier.redundantStateChanges,
                uniformCalls - earlier.uniformCalls,
                uploadedBytes - earlier.uploadedBytes,
                glCalls - earlier.glCalls};
    }
};

struct SpriteDraw {
    const Renderer* renderer = nullptr;
    const Sprite* sprite = nullptr;
    Color color;
    glm::mat4 localToWorld{1.f};
};

class RenderBackend {
public:
    RenderBackend();
    virtual ~RenderBackend() = default;
    RenderBackend(const RenderBackend&) = delete;
    RenderBackend& operator=(const RenderBackend&) = delete;

    // Unique in the process: the key of this backend's data in NativeResource slots.
    uint64_t Id() const { return id_; }

    // One camera pass: BeginPass, the draws, EndPass.
    virtual void BeginPass(const CameraPass& pass) = 0;
    virtual void DrawMesh(const MeshDraw& draw) = 0;
    virtual void DrawSprite(const SpriteDraw& draw) = 0;
    virtual void EndPass() = 0;

    // Copies the rectangle (x, y, width, height) of source (nullptr: the screen) as RGBA8,
    // bottom row first, into dest: row r starts at dest[r * destRowBytes]. The caller has
    // checked the rectangle against the source's size.
    virtual void ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                            std::span<uint8_t> dest, size_t destRowBytes) = 0;
    // The CPU pixels of texture changed (Texture2D::Apply).
    virtual void UploadTexture(const Texture2D& texture) = 0;
    // A scene was built and woken: make now what its first frames would otherwise make
    // (GPU copies of its meshes and textures, decoded sprites, glyphs).
    virtual void PrepareScene() {}
    // A render texture was made (with the scene, normally): a backend may make what it keeps
    // for it now rather than in the first pass, which may be a play frame.
    virtual void PrepareTarget(const RenderTexture& /*target*/) {}

    const RenderStats& Stats() const { return stats_; }

protected:
    RenderStats stats_;

private:
    uint64_t id_;
};

}  // namespace engine
