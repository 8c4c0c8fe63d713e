#pragma once
// Draws a camera's sky gradient over the whole view. The gradient is sampled into a column
// texture, uploaded again only when the gradient's colours changed.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"

namespace engine {

class Gradient;
class GlProgramCache;
class GlState;

class GlSky {
public:
    GlSky(const std::shared_ptr<GlState>& state, const GlProgramCache& programs);

    // Into the bound framebuffer, over the whole viewport; leaves depth untouched (the depth
    // test ends up off).
    void Draw(const Gradient& gradient);

private:
    static constexpr int kRows = 256;

    GlState& state_;
    GlProgram program_;
    GlName texture_;
    std::array<uint8_t, kRows * 4> rows_{};
    bool uploaded_ = false;
};

}  // namespace engine
