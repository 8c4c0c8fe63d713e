#include "engine/render/gl/GlSky.h"

#include "engine/math/Gradient.h"
#include "engine/render/Rgba8.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {

GlSky::GlSky(std::weak_ptr<const void> context)
    : program_("Sky", GlShaderSources::SkyVertex, GlShaderSources::SkyFragment, context),
      skyLocation_(program_.Uniform("uSky")),
      texture_(GlKind::Texture, context) {
    glBindTexture(GL_TEXTURE_2D, texture_.Get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlSky::Draw(const Gradient& gradient) {
    std::array<uint8_t, kRows * 4> rows;
    for (int row = 0; row < kRows; ++row) {
        const std::array<uint8_t, 4> pixel = PackRgba8(SkyGradient::RowColor(gradient, row, kRows));
        std::copy(pixel.begin(), pixel.end(), rows.begin() + row * 4);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_.Get());
    if (!uploaded_ || rows != rows_) {
        rows_ = rows;
        uploaded_ = true;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, kRows, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rows_.data());
    }
    program_.Use();
    glUniform1i(skyLocation_, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
