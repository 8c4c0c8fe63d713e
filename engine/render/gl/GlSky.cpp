/*
 * Paints a vertical gradient behind a scene by sampling it into a texture one pixel wide and
 * stretching that over the view. The constructor sets up the program and sampler once; each Draw
 * rebuilds the colours on the CPU, compares them with the last upload and sends them only if they
 * differ.
 */
#include "engine/render/gl/GlSky.h"

#include "engine/math/Gradient.h"
#include "engine/render/Rgba8.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlState.h"

namespace engine {

GlSky::GlSky(const std::shared_ptr<GlState>& state, const GlProgramCache& programs)
    : state_(*state),
      program_("Sky", GlShaderSources::SkyVertex, GlShaderSources::SkyFragment, state, &programs),
      texture_(GlKind::Texture, state) {
    state_.BindTexture(texture_.Get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The sampler reads unit 0, the only one in use, for the program's life.
    state_.UseProgram(program_.Get());
    glUniform1i(program_.Uniform("uSky"), 0);
    state_.CountCalls(6);
}

void GlSky::Draw(const Gradient& gradient) {
    std::array<uint8_t, kRows * 4> rows;
    for (int row = 0; row < kRows; ++row) {
        const std::array<uint8_t, 4> pixel = PackRgba8(SkyGradient::RowColor(gradient, row, kRows));
        std::copy(pixel.begin(), pixel.end(), rows.begin() + row * 4);
    }
    state_.BindTexture(texture_.Get());
    // rows_ starts as zeros, so without uploaded_ a first gradient of transparent black would
    // compare equal and the texture would never get storage.
    if (!uploaded_ || rows != rows_) {
        rows_ = rows;
        uploaded_ = true;
        state_.SetUnpackAlignment(4);
        state_.TexImage2D(GL_RGBA8, 1, kRows, GL_RGBA, rows_.data(), 4);
    }
    state_.UseProgram(program_.Get());
    // With the depth test off GL writes no depth either, whatever the depth mask says.
    state_.SetDepthTest(false);
    state_.SetBlend(false);
    state_.DrawArrays(0, 3);
}

}  // namespace engine
