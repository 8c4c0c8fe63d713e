#pragma once
// A backend without pixels, for tests and logic runs: it records the recent camera passes and
// their draws, and remembers what each target was cleared to, so a read-back gives the
// background (the clear colour, or the sky gradient row by row) of the last pass into that
// target, and transparent black for a target never rendered.
//
// The records are a bounded window: at least the last `keptPasses` passes (and at most twice
// that), so a long run's memory stays flat while a test reads a level's worth of history.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct RenderCall {
    Ref<const Camera> camera;
    const RenderTexture* target = nullptr;  // identity only; nullptr: the screen
    int width = 0;
    int height = 0;
    Color background;
    bool sky = false;  // cleared to a sky gradient
    int meshDraws = 0;
    int spriteDraws = 0;
    int64_t frame = 0;  // Time::FrameCount() of the pass
};

struct DrawRecord {
    size_t call = 0;  // index into Calls()
    Ref<const Renderer> renderer;
    int vertexCount = 0;  // 0 for sprites
    int materialCount = 0;
    bool sprite = false;
};

class NullRenderBackend : public RenderBackend {
public:
    static constexpr size_t kDefaultKeptPasses = 4096;
    // Room for the draws of a few frames of a level, whose records a host clears each frame.
    static constexpr size_t kReservedDraws = 256;

    explicit NullRenderBackend(size_t keptPasses = kDefaultKeptPasses);

    // Oldest first; DrawRecord::call indexes this span.
    std::span<const RenderCall> Calls() const { return calls_; }
    std::span<const DrawRecord> Draws() const { return draws_; }
    int UploadCount() const { return uploads_; }
    void ClearRecords();

    // Throws std::logic_error for a pass inside a pass, or a draw or EndPass outside one.
    void BeginPass(const CameraPass& pass) override;
    void DrawMesh(const MeshDraw& draw) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void EndPass() override;
    void ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                    std::span<uint8_t> dest, size_t destRowBytes) override;
    void UploadTexture(const Texture2D& texture) override;
    void PrepareTarget(const RenderTexture& target) override { ContentsOf(&target); }

private:
    struct Contents {
        bool rendered = false;
        int height = 0;
        Color background;
        bool hasSky = false;
        Gradient sky;
    };
    Contents& ContentsOf(const RenderTexture* target);
    void RequirePass(const char* call) const;
    void DropOldestPasses();

    size_t keptPasses_;
    std::vector<RenderCall> calls_;
    std::vector<DrawRecord> draws_;
    Contents screen_;
    bool inPass_ = false;
    int uploads_ = 0;
};

}  // namespace engine
