#include "engine/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine {
namespace {

constexpr int kMaxLights = 4;
constexpr float kAmbient = 0.35f;
constexpr float kDefaultOutlineWidth = 0.006f;
constexpr int kScreenDepthBits = 24;
constexpr glm::vec4 kWholeUv{0.f, 0.f, 1.f, 1.f};

enum Attribute : GLuint { kPosition = 0, kNormal = 1, kUv = 2 };

int64_t CurrentFrame() {
    return World::HasCurrent() ? Time::FrameCount() : 0;
}

void ZeroRows(std::span<uint8_t> dest, int width, int height, size_t rowBytes) {
    for (int row = 0; row < height; ++row) {
        std::memset(dest.data() + static_cast<size_t>(row) * rowBytes, 0,
                    static_cast<size_t>(width) * 4);
    }
}

void SetColor(GLint location, Color color) {
    glUniform4f(location, color.r, color.g, color.b, color.a);
}

}  // namespace

// The uniforms of a program built on the mesh vertex shader.
struct GlRenderBackend::MeshProgram {
    MeshProgram(std::string name, const char* fragment, std::weak_ptr<const void> context)
        : program(std::move(name), GlShaderSources::MeshVertex, fragment, std::move(context)),
          model(program.Uniform("uModel")),
          normalMatrix(program.Uniform("uNormalMatrix")),
          viewProjection(program.Uniform("uViewProjection")),
          uvRect(program.Uniform("uUvRect")),
          outline(program.Uniform("uOutline")),
          aspect(program.Uniform("uAspect")),
          cameraPosition(program.Uniform("uCameraPosition")),
          cameraForward(program.Uniform("uCameraForward")),
          orthographic(program.Uniform("uOrthographic")),
          color(program.Uniform("uColor")),
          mainTex(program.Uniform("uMainTex")),
          lit(program.Uniform("uLit")),
          lightCount(program.Uniform("uLightCount")),
          lightDirection(program.Uniform("uLightDirection")),
          lightColor(program.Uniform("uLightColor")),
          ambient(program.Uniform("uAmbient")),
          outlineColor(program.Uniform("uOutlineColor")) {}

    GlProgram program;
    GLint model, normalMatrix, viewProjection, uvRect, outline, aspect;
    GLint cameraPosition, cameraForward, orthographic;
    GLint color, mainTex, lit, lightCount, lightDirection, lightColor, ambient;
    GLint outlineColor;
};

// What a material asks for, read once per draw.
struct GlRenderBackend::Look {
    bool surface = true;
    bool outline = false;
    bool lit = true;
    bool blended = false;
    Color color = Color::White();
    std::shared_ptr<Texture> texture;
    Color outlineColor;
    float outlineWidth = kDefaultOutlineWidth;
};

// One sub-mesh in GPU buffers.
struct GlRenderBackend::Drawable {
    GLuint positions = 0;
    GLuint normals = 0;
    GLuint uv = 0;
    GLuint indices = 0;
    GlSubMesh range;
};

struct GlRenderBackend::Blended {
    Drawable drawable;
    Look look;
    glm::mat4 model;
    glm::vec4 uvRect;
    float depth;   // camera-space z of the origin: far ones draw first
    size_t order;  // ties keep the order of the draws
};

GlRenderBackend::GlRenderBackend()
    : life_(std::make_shared<int>(0)),
      textures_(Id(), life_),
      meshes_(Id(), life_),
      sky_(life_),
      surface_(std::make_unique<MeshProgram>("Surface", GlShaderSources::SurfaceFragment, life_)),
      outline_(std::make_unique<MeshProgram>("Outline", GlShaderSources::OutlineFragment, life_)),
      vertexArray_(GlKind::VertexArray, life_),
      quadVertices_(GlKind::Buffer, life_),
      quadIndices_(GlKind::Buffer, life_) {
    // Four corners (x, y, z), then their uv.
    const float quad[] = {-0.5f, -0.5f, 0.f, -0.5f, 0.5f, 0.f, 0.5f, 0.5f, 0.f, 0.5f,
                          -0.5f, 0.f,   0.f, 0.f,   0.f,  1.f, 1.f,  1.f,  1.f, 0.f};
    const uint32_t corners[] = {0, 1, 2, 0, 2, 3};
    glBindVertexArray(vertexArray_.Get());
    glBindBuffer(GL_ARRAY_BUFFER, quadVertices_.Get());
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
}

GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::RequirePass(const char* call) const {
    if (!inPass_) {
        throw std::logic_error(std::string("GlRenderBackend: ") + call + " outside a pass");
    }
}

GlRenderBackend::Look GlRenderBackend::LookOf(const Material& material) const {
    Look look;
    if (material.ShaderName() == "SpriteMask") {
        look.surface = false;
        return look;
    }
    const bool hasColor = material.HasProperty("_Color");
    const bool hasTexture = material.HasProperty("_MainTex");
    if (hasColor) {
        look.color = material.GetColor("_Color");
    }
    if (hasTexture) {
        look.texture = material.GetTexture("_MainTex");
    }
    look.outline = material.HasProperty("_OutlineColor");
    if (look.outline) {
        look.outlineColor = material.GetColor("_OutlineColor");
        if (material.HasProperty("_OutlineWidth")) {
            look.outlineWidth = material.GetFloat("_OutlineWidth");
        }
        look.surface = hasColor || hasTexture;
    }
    look.lit = material.ShaderName() != "Unlit";
    look.blended = look.color.a < 1.f;
    return look;
}

void GlRenderBackend::BindTarget(const RenderTexture* target, int width, int height) {
    if (target) {
        glBindFramebuffer(GL_FRAMEBUFFER, textures_.Target(*target).Framebuffer());
    } else {
        screen_.Resize(width, height, kScreenDepthBits, life_, "the screen");
        glBindFramebuffer(GL_FRAMEBUFFER, screen_.Framebuffer());
    }
    glViewport(0, 0, width, height);
}

int GlRenderBackend::SetPassUniforms(const MeshProgram& program, const CameraPass& pass) const {
    const glm::mat4 cameraToWorld = glm::inverse(pass.view);
    const glm::vec3 position(cameraToWorld[3]);
    const glm::vec3 forward = glm::normalize(glm::vec3(cameraToWorld[2]));
    program.program.Use();
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glUniform1f(program.aspect, aspect_);
    glUniform3fv(program.cameraPosition, 1, glm::value_ptr(position));
    glUniform3fv(program.cameraForward, 1, glm::value_ptr(forward));
    // An orthographic projection keeps w at 1.
    glUniform1i(program.orthographic, pass.projection[3][3] == 1.f ? 1 : 0);
    glUniform1i(program.mainTex, 0);

    std::array<glm::vec3, kMaxLights> directions{};
    std::array<glm::vec3, kMaxLights> colors{};
    int count = 0;
    for (const Light* light : pass.lights) {
        if (count == kMaxLights) {
            break;
        }
        if (light->Type() != LightType::Directional) {
            continue;
        }
        directions[count] = light->GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f);
        const Color color = light->Color();
        colors[count] = glm::vec3(color.r, color.g, color.b) * light->Intensity();
        ++count;
    }
    glUniform1i(program.lightCount, count);
    glUniform3fv(program.lightDirection, kMaxLights, glm::value_ptr(directions[0]));
    glUniform3fv(program.lightColor, kMaxLights, glm::value_ptr(colors[0]));
    glUniform3f(program.ambient, kAmbient, kAmbient, kAmbient);
    return count;
}

void GlRenderBackend::BeginPass(const CameraPass& pass) {
    if (inPass_) {
        throw std::logic_error("GlRenderBackend: BeginPass inside a pass");
    }
    inPass_ = true;
    passSkipped_ = pass.width <= 0 || pass.height <= 0;
    if (passSkipped_) {
        return;
    }
    BindTarget(pass.target, pass.width, pass.height);
    if (!pass.target) {
        screenFrame_ = CurrentFrame();
    }
    view_ = pass.view;
    viewProjection_ = pass.projection * pass.view;
    aspect_ = static_cast<float>(pass.width) / static_cast<float>(pass.height);

    glDepthMask(GL_TRUE);
    const Color clear = pass.background;
    // The screen is opaque: what shows through it would be the desktop.
    glClearColor(clear.r, clear.g, clear.b, pass.target ? clear.a : 1.f);
    glClearDepthf(1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (pass.sky) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, pass.target ? GL_TRUE : GL_FALSE);
        sky_.Draw(*pass.sky);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }

    passLights_ = SetPassUniforms(*surface_, pass);
    SetPassUniforms(*outline_, pass);
    glBindVertexArray(vertexArray_.Get());
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlRenderBackend::DrawMesh(const MeshDraw& draw) {
    RequirePass("DrawMesh");
    if (passSkipped_ || draw.positions.empty() || draw.materials.empty()) {
        return;
    }
    const GlGeometry geometry = meshes_.Prepare(draw);
    if (geometry.subMeshes.empty()) {
        return;
    }
    for (size_t slot = 0; slot < draw.materials.size(); ++slot) {
        const Material* material = draw.materials[slot].get();
        if (!material) {
            continue;
        }
        const size_t subMesh = std::min(slot, geometry.subMeshes.size() - 1);
        const Drawable drawable{geometry.positions, geometry.normals, geometry.uv, geometry.indices,
                                geometry.subMeshes[subMesh]};
        if (drawable.range.count == 0) {
            continue;
        }
        Look look = LookOf(*material);
        if (look.outline && drawable.normals) {
            DrawOutline(drawable, look, draw.localToWorld);
        }
        if (!look.surface) {
            continue;
        }
        if (look.blended) {
            Queue(drawable, std::move(look), draw.localToWorld, kWholeUv);
        } else {
            DrawSurface(drawable, look, draw.localToWorld, kWholeUv);
        }
    }
}

void GlRenderBackend::DrawSprite(const SpriteDraw& draw) {
    RequirePass("DrawSprite");
    if (passSkipped_ || !draw.sprite) {
        return;
    }
    const Sprite& sprite = *draw.sprite;
    const Vector2 size = sprite.Size() / sprite.PixelsPerUnit();
    const glm::mat4 model = glm::scale(draw.localToWorld, glm::vec3(size, 1.f));
    glm::vec4 uvRect = kWholeUv;
    if (const Texture* texture = sprite.GetTexture().get()) {
        const Rect rect = sprite.TextureRect();
        const float width = static_cast<float>(texture->Width());
        const float height = static_cast<float>(texture->Height());
        uvRect = {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
    }
    Look look;
    look.lit = false;
    look.color = draw.color;
    look.texture = sprite.GetTexture();
    const GLuint quad = quadVertices_.Get();
    Queue({quad, 0, quad, quadIndices_.Get(), {0, 6}}, std::move(look), model, uvRect);
}

void GlRenderBackend::EndPass() {
    RequirePass("EndPass");
    if (!passSkipped_) {
        DrawBlended();
    }
    meshes_.EndPass();
    inPass_ = false;
}

namespace {

// Points the attributes at a drawable's buffers; a sprite quad keeps its uv after the
// positions of its four corners in the same buffer.
void BindAttributes(GLuint positions, GLuint normals, GLuint uv, GLuint indices) {
    glBindBuffer(GL_ARRAY_BUFFER, positions);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    if (normals) {
        glBindBuffer(GL_ARRAY_BUFFER, normals);
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    } else {
        glDisableVertexAttribArray(kNormal);
        glVertexAttrib3f(kNormal, 0.f, 0.f, 0.f);
    }
    if (uv) {
        glBindBuffer(GL_ARRAY_BUFFER, uv);
        glEnableVertexAttribArray(kUv);
        const auto* offset =
            uv == positions ? reinterpret_cast<const void*>(12 * sizeof(float)) : nullptr;
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, 0, offset);
    } else {
        glDisableVertexAttribArray(kUv);
        glVertexAttrib2f(kUv, 0.f, 0.f);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void DrawRange(const GlSubMesh& range) {
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(range.offset));
}

}  // namespace

void GlRenderBackend::DrawSurface(const Drawable& drawable, const Look& look,
                                  const glm::mat4& model, const glm::vec4& uvRect) {
    const MeshProgram& program = *surface_;
    program.program.Use();
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(program.uvRect, 1, glm::value_ptr(uvRect));
    glUniform1f(program.outline, 0.f);
    SetColor(program.color, look.color);
    glUniform1i(program.lit, look.lit && passLights_ > 0 ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textures_.Sample(look.texture.get()));
    BindAttributes(drawable.positions, drawable.normals, drawable.uv, drawable.indices);
    DrawRange(drawable.range);
}

void GlRenderBackend::DrawOutline(const Drawable& drawable, const Look& look,
                                  const glm::mat4& model) const {
    const MeshProgram& program = *outline_;
    program.program.Use();
    glUniformMatrix4fv(program.model, 1, GL_FALSE, glm::value_ptr(model));
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(program.uvRect, 1, glm::value_ptr(kWholeUv));
    glUniform1f(program.outline, std::max(look.outlineWidth, 0.f));
    SetColor(program.outlineColor, look.outlineColor);
    BindAttributes(drawable.positions, drawable.normals, drawable.uv, drawable.indices);
    DrawRange(drawable.range);
}

void GlRenderBackend::Queue(const Drawable& drawable, Look look, const glm::mat4& model,
                            const glm::vec4& uvRect) {
    const float depth = (view_ * model[3]).z;
    blended_.push_back({drawable, std::move(look), model, uvRect, depth, blended_.size()});
}

void GlRenderBackend::DrawBlended() {
    if (blended_.empty()) {
        return;
    }
    std::sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const Blended& draw : blended_) {
        DrawSurface(draw.drawable, draw.look, draw.model, draw.uvRect);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    blended_.clear();
}

void GlRenderBackend::ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                                 std::span<uint8_t> dest, size_t destRowBytes) {
    GLuint framebuffer = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
    if (source) {
        const GlRenderTarget& target = textures_.Target(*source);
        framebuffer = target.Framebuffer();
        sourceWidth = target.Width();
        sourceHeight = target.Height();
    } else if (screen_.Framebuffer()) {
        framebuffer = screen_.Framebuffer();
        sourceWidth = screen_.Width();
        sourceHeight = screen_.Height();
    }
    if (!framebuffer || x + width > sourceWidth || y + height > sourceHeight) {
        ZeroRows(dest, width, height, destRowBytes);
        return;
    }
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(destRowBytes / 4));
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, dest.data());
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void GlRenderBackend::UploadTexture(const Texture2D& texture) {
    textures_.Upload(texture);
}

void GlRenderBackend::BindScreen(int width, int height) {
    BindTarget(nullptr, width, height);
    if (screenFrame_ != CurrentFrame()) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void GlRenderBackend::PresentScreen(int drawableWidth, int drawableHeight) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (!screen_.Framebuffer()) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.Framebuffer());
    const bool sameSize = drawableWidth == screen_.Width() && drawableHeight == screen_.Height();
    glBlitFramebuffer(0, 0, screen_.Width(), screen_.Height(), 0, 0, drawableWidth, drawableHeight,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

}  // namespace engine
