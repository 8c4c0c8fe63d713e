#include "engine/ui/gl/UiRenderer.h"

#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

const char* const kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;  // screen pixels
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kFragmentSource = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uAlphaTexture;  // glyphs: the red channel is the coverage
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    fragColor = uAlphaTexture ? vec4(vColor.rgb, vColor.a * texel.r) : vColor * texel;
}
)";

// The point at (x, y) pixels from corner 0 of a quad, along its edges.
Vector2 OnQuad(const std::array<Vector2, 4>& corners, Vector2 unitX, Vector2 unitY, float x,
               float y) {
    return corners[0] + unitX * x + unitY * y;
}

}  // namespace

UiRenderer::UiRenderer(GlRenderBackend& backend, std::filesystem::path resourcesRoot)
    : backend_(backend),
      fonts_(resourcesRoot),
      atlas_(backend.Context()),
      layout_(fonts_, atlas_),
      textures_(std::move(resourcesRoot)),
      program_("UI", kVertexSource, kFragmentSource, backend.Context()),
      screenSizeLocation_(program_.Uniform("uScreenSize")),
      textureLocation_(program_.Uniform("uTexture")),
      alphaTextureLocation_(program_.Uniform("uAlphaTexture")),
      vertexArray_(GlKind::VertexArray, backend.Context()),
      vertexBuffer_(GlKind::Buffer, backend.Context()) {
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);
}

void UiRenderer::DrawCanvases(int screenWidth, int screenHeight) {
    Canvas::BuildDrawList(items_);
    Draw(items_, screenWidth, screenHeight);
}

void UiRenderer::Draw(std::span<const UiDrawItem> items, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) {
        return;
    }
    backend_.BindScreen(screenWidth, screenHeight);
    atlas_.BeginFrame();
    program_.Use();
    glUniform2f(screenSizeLocation_, static_cast<float>(screenWidth),
                static_cast<float>(screenHeight));
    glUniform1i(textureLocation_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const UiDrawItem& item : items) {
        if (item.kind == UiDrawItem::Kind::Text) {
            if (const auto* label = dynamic_cast<const TextLabel*>(item.graphic)) {
                AddText(item, *label);
            }
            continue;
        }
        const Texture* texture = item.sprite ? textures_.Find(item.sprite->textureName) : nullptr;
        AddQuad(item.corners, item.uv, item.color, backend_.SampleTexture(texture), false);
    }
    Flush();
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void UiRenderer::AddQuad(const std::array<Vector2, 4>& corners, const Rect& uv, Color color,
                         GLuint texture, bool alphaTexture) {
    if (texture != batchTexture_ || alphaTexture != batchAlphaTexture_) {
        Flush();
        batchTexture_ = texture;
        batchAlphaTexture_ = alphaTexture;
    }
    const float u0 = uv.x;
    const float u1 = uv.x + uv.width;
    const float v0 = uv.y;
    const float v1 = uv.y + uv.height;
    // Corners go bottom-left, top-left, top-right, bottom-right.
    const Vertex quad[4] = {
        {corners[0].x, corners[0].y, u0, v0, color.r, color.g, color.b, color.a},
        {corners[1].x, corners[1].y, u0, v1, color.r, color.g, color.b, color.a},
        {corners[2].x, corners[2].y, u1, v1, color.r, color.g, color.b, color.a},
        {corners[3].x, corners[3].y, u1, v0, color.r, color.g, color.b, color.a},
    };
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back(quad[corner]);
    }
}

void UiRenderer::AddText(const UiDrawItem& item, const TextLabel& label) {
    const std::array<Vector2, 4>& corners = item.corners;
    const Vector2 alongX = corners[3] - corners[0];
    const Vector2 alongY = corners[1] - corners[0];
    const Vector2 box(glm::length(alongX), glm::length(alongY));
    if (box.x <= 0.f || box.y <= 0.f) {
        return;
    }
    const Vector2 unitX = alongX / box.x;
    const Vector2 unitY = alongY / box.y;
    // Pixels per canvas unit, from the label's own rectangle, so scaled labels scale text.
    const RectTransform* rect = label.GetRectTransform();
    const float localHeight = rect ? rect->LocalRect().height : 0.f;
    const float pixelScale = localHeight > 0.f ? box.y / localHeight : 1.f;

    layout_.Layout(label, box, pixelScale, quads_);
    const Color spriteTint{1.f, 1.f, 1.f, item.color.a};
    for (const UiTextQuad& quad : quads_) {
        const Rect& r = quad.rect;
        const std::array<Vector2, 4> placed = {
            OnQuad(corners, unitX, unitY, r.x, r.y),
            OnQuad(corners, unitX, unitY, r.x, r.y + r.height),
            OnQuad(corners, unitX, unitY, r.x + r.width, r.y + r.height),
            OnQuad(corners, unitX, unitY, r.x + r.width, r.y),
        };
        if (quad.sprite) {
            const Texture* texture = textures_.Find(quad.sprite->textureName);
            AddQuad(placed, quad.uv, spriteTint, backend_.SampleTexture(texture), false);
        } else {
            AddQuad(placed, quad.uv, item.color, atlas_.Texture(), true);
        }
    }
}

void UiRenderer::Flush() {
    if (vertices_.empty()) {
        return;
    }
    glBindTexture(GL_TEXTURE_2D, batchTexture_);
    glUniform1i(alphaTextureLocation_, batchAlphaTexture_ ? 1 : 0);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace engine
