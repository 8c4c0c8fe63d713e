/*
 * Logs passes and draws, and works out pixels only when they are read back. BeginPass appends a
 * RenderCall, the draws up to EndPass raise its counters through calls_.back(), and each
 * DrawRecord refers to its pass by index, so trimming calls_ has to renumber draws_. The
 * background of each target is kept apart from the log, in screen_ or in the target's native slot,
 * so trimming or clearing the records does not change what ReadPixels returns.
 */
#include "engine/render/NullRenderBackend.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rgba8.h"
#include "engine/render/SkyGradient.h"

namespace engine {

// Zero is raised to 1: with 0 the size test in BeginPass would match only an empty log, which
// would then grow without limit.
NullRenderBackend::NullRenderBackend(size_t keptPasses)
    : keptPasses_(std::max<size_t>(keptPasses, 1)) {
    calls_.reserve(2 * keptPasses_);
    draws_.reserve(kReservedDraws);
}

// Drops half of the window at once, so trimming costs O(1) per pass and allocates nothing.
void NullRenderBackend::DropOldestPasses() {
    // With keptPasses_ 4 this runs at 8 calls: 4 are dropped, calls 4 to 7 become 0 to 3, and a
    // draw of call 5 becomes one of call 1.
    const size_t dropped = calls_.size() - keptPasses_;
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(dropped));
    // Draws are appended with the index of the newest pass, so they are sorted by call and the
    // first one kept ends the range to erase.
    const auto firstKept = std::find_if(
        draws_.begin(), draws_.end(), [dropped](const DrawRecord& d) { return d.call >= dropped; });
    draws_.erase(draws_.begin(), firstKept);
    for (DrawRecord& draw : draws_) {
        draw.call -= dropped;
    }
}

void NullRenderBackend::ClearRecords() {
    calls_.clear();
    draws_.clear();
    uploads_ = 0;
}

NullRenderBackend::Contents& NullRenderBackend::ContentsOf(const RenderTexture* target) {
    if (!target) {
        return screen_;
    }
    auto* contents = static_cast<Contents*>(target->Native().Get(Id()));
    if (!contents) {
        auto made = std::make_shared<Contents>();
        // Taken before the move below, which leaves made empty; from then on the slot owns the
        // Contents.
        contents = made.get();
        target->Native().Set(Id(), std::move(made));
    }
    return *contents;
}

void NullRenderBackend::RequirePass(const char* call) const {
    if (!inPass_) {
        throw std::logic_error(std::string("NullRenderBackend: ") + call + " outside a pass");
    }
}

void NullRenderBackend::BeginPass(const CameraPass& pass) {
    if (inPass_) {
        throw std::logic_error("NullRenderBackend: BeginPass inside a pass");
    }
    inPass_ = true;
    // Trimming comes before the push, so the new pass is the last record and the draws' index,
    // size - 1, points at it.
    if (calls_.size() == 2 * keptPasses_) {
        DropOldestPasses();
    }
    calls_.push_back({Ref<const Camera>(pass.camera), pass.target, pass.width, pass.height,
                      pass.background, pass.sky != nullptr, 0, 0, Time::FrameCount()});
    Contents& contents = ContentsOf(pass.target);
    contents.rendered = true;
    contents.height = pass.height;
    contents.background = pass.background;
    // Without a sky the old gradient stays in contents.sky, so this flag alone decides whether it
    // is read.
    contents.hasSky = pass.sky != nullptr;
    if (pass.sky) {
        contents.sky = *pass.sky;  // reuses the key buffers after the first pass
    }
}

void NullRenderBackend::DrawMesh(const MeshDraw& draw) {
    RequirePass("DrawMesh");
    ++calls_.back().meshDraws;
    draws_.push_back({calls_.size() - 1, Ref<const Renderer>(draw.renderer),
                      static_cast<int>(draw.positions.size()),
                      static_cast<int>(draw.materials.size()), false});
}

void NullRenderBackend::DrawSprite(const SpriteDraw& draw) {
    RequirePass("DrawSprite");
    ++calls_.back().spriteDraws;
    draws_.push_back({calls_.size() - 1, Ref<const Renderer>(draw.renderer), 0, 0, true});
}

void NullRenderBackend::EndPass() {
    RequirePass("EndPass");
    inPass_ = false;
}

// Every column of a row has the row's colour, so x plays no part.
void NullRenderBackend::ReadPixels(const RenderTexture* source, int /*x*/, int y, int width,
                                   int height, std::span<uint8_t> dest, size_t destRowBytes) {
    const Contents& contents = ContentsOf(source);
    for (int row = 0; row < height; ++row) {
        Color color;  // never rendered: transparent black
        if (contents.rendered) {
            // The row is counted in the whole target, not in the rectangle: reading 2 rows from y
            // = 10 of a 100 high pass asks for rows 10 and 11 of 100.
            color = contents.hasSky ? SkyGradient::RowColor(contents.sky, y + row, contents.height)
                                    : contents.background;
        }
        const std::array<uint8_t, 4> pixel = PackRgba8(color);
        // Rows may be further apart than their pixels need: with width 3 and destRowBytes 16, row
        // 2 starts at byte 32 and bytes 12 to 15 of each row are left untouched.
        uint8_t* out = dest.data() + static_cast<size_t>(row) * destRowBytes;
        for (int column = 0; column < width; ++column) {
            std::copy(pixel.begin(), pixel.end(), out + static_cast<size_t>(column) * 4);
        }
    }
}

void NullRenderBackend::UploadTexture(const Texture2D&) {
    ++uploads_;
}

}  // namespace engine
