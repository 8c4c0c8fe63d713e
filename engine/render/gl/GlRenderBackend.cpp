/*
 * Draws camera passes with OpenGL ES into textures or into an offscreen screen target that is
 * later copied to the window. A pass runs from BeginPass, which fills the uniforms shared by its
 * draws, through DrawMesh and DrawSprite to EndPass; opaque surfaces and outlines are drawn at
 * once, while blended ones are queued and drawn far to near by EndPass. PresentScreen then
 * resolves the screen and blits it to framebuffer 0. GL state is changed mostly through the shared
 * GlState, and the same pass code, run with `preparing_` set, loads resources without drawing.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlShaderSources.h"
#include "engine/render/gl/GlUniform.h"

namespace engine {
namespace {

constexpr int kMaxLights = 4;
constexpr float kAmbient = 0.35f;
constexpr float kDefaultOutlineWidth = 0.006f;
constexpr int kScreenDepthBits = 24;
constexpr glm::vec4 kWholeUv{0.f, 0.f, 1.f, 1.f};

int64_t CurrentFrame() {
    return World::HasCurrent() ? Time::FrameCount() : 0;
}

// Clears the pixels of each row and leaves its padding alone: at width 3 and 16 bytes a row, 12
// bytes are zeroed and 4 keep their value.
void ZeroRows(std::span<uint8_t> dest, int width, int height, size_t rowBytes) {
    for (int row = 0; row < height; ++row) {
        std::memset(dest.data() + static_cast<size_t>(row) * rowBytes, 0,
                    static_cast<size_t>(width) * 4);
    }
}

}  // namespace

// The uniforms of a program built on the mesh vertex shader.
struct GlRenderBackend::MeshProgram {
    MeshProgram(std::string name, const char* fragment, const std::shared_ptr<GlState>& state,
                const GlProgramCache& cache)
        : program(std::move(name), GlShaderSources::MeshVertex, fragment, state, &cache),
          model(program, "uModel"),
          viewProjection(program, "uViewProjection"),
          uvRect(program, "uUvRect"),
          outline(program, "uOutline"),
          aspect(program, "uAspect"),
          cameraPosition(program, "uCameraPosition"),
          cameraForward(program, "uCameraForward"),
          orthographic(program, "uOrthographic"),
          color(program, "uColor"),
          lit(program, "uLit"),
          lightCount(program, "uLightCount"),
          lightDirection(program, "uLightDirection"),
          lightColor(program, "uLightColor"),
          outlineColor(program, "uOutlineColor") {
        // Fixed for the program's life: the sampler reads unit 0, the only one in use.
        state->UseProgram(program.Get());
        GlUniform<int>(program, "uMainTex").Set(*state, 0);
        GlUniform<glm::vec3>(program, "uAmbient").Set(*state, glm::vec3(kAmbient));
    }

    // Declared ahead of the uniforms, since members are built in declaration order and each
    // uniform takes the finished program.
    GlProgram program;
    GlUniform<glm::mat4> model, viewProjection;
    GlUniform<glm::vec4> uvRect;
    GlUniform<float> outline, aspect;
    GlUniform<glm::vec3> cameraPosition, cameraForward;
    GlUniform<int> orthographic;
    GlUniform<Color> color;
    GlUniform<int> lit, lightCount;
    GlUniform<std::array<glm::vec3, kMaxLights>> lightDirection, lightColor;
    GlUniform<Color> outlineColor;
};

// What a camera pass gives every program.
struct GlRenderBackend::PassUniforms {
    glm::mat4 viewProjection{1.f};
    float aspect = 1.f;
    glm::vec3 cameraPosition{0.f};
    glm::vec3 cameraForward{0.f, 0.f, 1.f};
    int orthographic = 0;
    int lightCount = 0;
    std::array<glm::vec3, kMaxLights> lightDirections{};
    std::array<glm::vec3, kMaxLights> lightColors{};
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
    GLuint vertexArray = 0;
    GlSubMesh range;
};

// A draw put off until EndPass. It holds its own Look, whose shared_ptr keeps the texture alive
// until then.
struct GlRenderBackend::Blended {
    Drawable drawable;
    Look look;
    glm::mat4 model;
    glm::vec4 uvRect;
    float depth;   // camera-space z of the origin: far ones draw first
    size_t order;  // ties keep the order of the draws
};

namespace {

// Returns 0 for no multisampling, and never 1. With a driver limit of 4, a wish for 8 gives 4, and
// a wish for 1 gives 0 without asking the driver.
int SupportedSamples(int wanted, GlState& state) {
    if (wanted <= 1) {
        return 0;
    }
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    state.CountCalls();
    const int samples = std::min(wanted, static_cast<int>(most));
    return samples > 1 ? samples : 0;
}

}  // namespace

GlRenderBackend::GlRenderBackend(int screenSamples)
    : GlRenderBackend(screenSamples, GlProgramCache::ForCurrentDriver()) {}

GlRenderBackend::GlRenderBackend(int screenSamples, GlProgramCache programs)
    : state_(std::make_shared<GlState>(stats_)),
      programs_(std::move(programs)),
      textures_(Id(), state_),
      meshes_(Id(), state_),
      sky_(state_, programs_),
      surface_(std::make_unique<MeshProgram>("Surface", GlShaderSources::SurfaceFragment, state_,
                                             programs_)),
      outline_(std::make_unique<MeshProgram>("Outline", GlShaderSources::OutlineFragment, state_,
                                             programs_)),
      quadVertexArray_(GlKind::VertexArray, state_),
      quadVertices_(GlKind::Buffer, state_),
      quadUv_(GlKind::Buffer, state_),
      quadIndices_(GlKind::Buffer, state_),
      screenSamples_(SupportedSamples(screenSamples, *state_)),
      pass_(std::make_unique<PassUniforms>()) {
    // The quad's four corners (x, y, z) and their uv, laid out as every mesh is (GlGeometry),
    // so that it draws through the same compiled vertex stage.
    const float corners[] = {-0.5f, -0.5f, 0.f, -0.5f, 0.5f,  0.f,
                             0.5f,  0.5f,  0.f, 0.5f,  -0.5f, 0.f};
    const float uv[] = {0.f, 0.f, 0.f, 1.f, 1.f, 1.f, 1.f, 0.f};
    const uint32_t indices[] = {0, 1, 2, 0, 2, 3};
    const GLuint zeros = meshes_.Zeros(4);
    // The element buffer binding is part of a vertex array's state, so the indices are filled
    // before the quad's array is bound and attached to it at the end.
    state_->BindElementBuffer(quadIndices_.Get());
    state_->BufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(indices), indices, GL_STATIC_DRAW);
    state_->BindVertexArray(quadVertexArray_.Get());
    const std::array<std::pair<GLuint, GLint>, 3> attributes{
        {{quadVertices_.Get(), 3}, {zeros, 3}, {quadUv_.Get(), 2}}};
    state_->BindArrayBuffer(quadVertices_.Get());
    state_->BufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    state_->BindArrayBuffer(quadUv_.Get());
    state_->BufferData(GL_ARRAY_BUFFER, sizeof(uv), uv, GL_STATIC_DRAW);
    for (GLuint attribute = 0; attribute < attributes.size(); ++attribute) {
        // glVertexAttribPointer records the buffer bound at the time of the call, so each
        // attribute needs its own bind first. Stride 0 means tightly packed.
        state_->BindArrayBuffer(attributes[attribute].first);
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, attributes[attribute].second, GL_FLOAT, GL_FALSE, 0,
                              nullptr);
        state_->CountCalls(2);
    }
    state_->SetVertexArrayIndices(quadIndices_.Get());
    blended_.reserve(64);  // grows in the first pass with more blended draws, then stays
}

GlRenderBackend::~GlRenderBackend() = default;

void GlRenderBackend::RequirePass(const char* call) const {
    if (!inPass_) {
        throw std::logic_error(std::string("GlRenderBackend: ") + call + " outside a pass");
    }
}

// Reads the shader name and properties into the choices DrawMesh acts on. With only
// `_OutlineColor` a material gets a ring and no surface; with `_Color` or `_MainTex` as well it
// gets both, unless its shader is "Outline". "SpriteMask" draws nothing.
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
        look.surface = (hasColor || hasTexture) && material.ShaderName() != "Outline";
    }
    look.lit = material.ShaderName() != "Unlit";
    // The colour's alpha alone decides: 0.5 is queued, 1 is drawn at once, and the texture's own
    // alpha is not looked at.
    look.blended = look.color.a < 1.f;
    return look;
}

// Sends drawing to the texture or, for null, to the offscreen screen target, resized to the given
// size. `targetHasStencil_` is noted here for DrawOutline, which needs a stencil buffer.
void GlRenderBackend::BindTarget(const RenderTexture* target, int width, int height) {
    if (target) {
        GlRenderTarget& texture = textures_.Target(*target);
        state_->BindFramebuffer(texture.Framebuffer());
        targetHasStencil_ = texture.HasDepth();
    } else {
        targetHasStencil_ = true;
        screen_.Resize(width, height, kScreenDepthBits, screenSamples_, *state_, state_,
                       "the screen");
        state_->BindFramebuffer(screen_.Framebuffer());
        screen_.MarkDrawn();
    }
    state_->Viewport(width, height);
}

// Uniform values belong to a program and go to the one in use, so the program is made current
// before the first Set. DrawSurface and DrawOutline both come through here, which is how each
// program gets the values of the current pass.
GlRenderBackend::MeshProgram& GlRenderBackend::UseProgram(MeshProgram& program) {
    GlState& state = *state_;
    state.UseProgram(program.program.Get());
    const PassUniforms& pass = *pass_;
    program.viewProjection.Set(state, pass.viewProjection);
    program.aspect.Set(state, pass.aspect);
    program.cameraPosition.Set(state, pass.cameraPosition);
    program.cameraForward.Set(state, pass.cameraForward);
    program.orthographic.Set(state, pass.orthographic);
    program.lightCount.Set(state, pass.lightCount);
    program.lightDirection.Set(state, pass.lightDirections);
    program.lightColor.Set(state, pass.lightColors);
    return program;
}

void GlRenderBackend::BeginPass(const CameraPass& pass) {
    if (inPass_) {
        throw std::logic_error("GlRenderBackend: BeginPass inside a pass");
    }
    // Set ahead of the early returns, so that draws and EndPass are accepted in a skipped or
    // preparing pass as well.
    inPass_ = true;
    passSkipped_ = pass.width <= 0 || pass.height <= 0;
    if (passSkipped_) {
        return;
    }
    if (preparing_) {
        if (pass.target) {
            textures_.Target(*pass.target);
        }
        return;
    }
    BindTarget(pass.target, pass.width, pass.height);
    if (!pass.target) {
        screenFrame_ = CurrentFrame();
    }
    GlState& state = *state_;
    view_ = pass.view;
    PassUniforms& uniforms = *pass_;
    uniforms.viewProjection = pass.projection * pass.view;
    uniforms.aspect = static_cast<float>(pass.width) / static_cast<float>(pass.height);
    // The inverse view carries the camera's world axes and origin in its columns: column 3 is the
    // position, column 2 the forward z axis, normalized so that scale drops out.
    const glm::mat4 cameraToWorld = glm::inverse(pass.view);
    uniforms.cameraPosition = glm::vec3(cameraToWorld[3]);
    uniforms.cameraForward = glm::normalize(glm::vec3(cameraToWorld[2]));
    // An orthographic projection keeps w at 1.
    uniforms.orthographic = pass.projection[3][3] == 1.f ? 1 : 0;
    // Cleared so that slots past this pass's lights hold zeros and not the lights of the pass
    // before.
    uniforms.lightDirections = {};
    uniforms.lightColors = {};
    int count = 0;
    for (const Light* light : pass.lights) {
        // Only directional lights use up slots: of two point lights followed by five directional
        // ones, the first four directional lights are kept.
        if (count == kMaxLights) {
            break;
        }
        if (light->Type() != LightType::Directional) {
            continue;
        }
        uniforms.lightDirections[count] =
            light->GetTransform().Rotation() * glm::vec3(0.f, 0.f, 1.f);
        const Color color = light->Color();
        uniforms.lightColors[count] = glm::vec3(color.r, color.g, color.b) * light->Intensity();
        ++count;
    }
    uniforms.lightCount = count;

    // glClear obeys the depth mask, and DrawBlended leaves depth writes off, so without this the
    // depth buffer could keep the previous pass's values.
    state.SetDepthWrite(true);
    const Color clear = pass.background;
    // The screen is opaque: what shows through it would be the desktop.
    state.SetClearColor({clear.r, clear.g, clear.b, pass.target ? clear.a : 1.f});
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    state.CountCalls();
    if (pass.sky) {
        // On the screen the sky leaves alpha alone, so the 1 just cleared stays; a texture takes
        // the sky's alpha too.
        state.SetColorWrites(pass.target ? GlState::ColorWrites::All : GlState::ColorWrites::Rgb);
        sky_.Draw(*pass.sky);
        state.SetColorWrites(GlState::ColorWrites::All);
    }
    state.SetDepthTest(true);
    state.SetBlend(false);
}

// Draws one sub-mesh per material slot, ring first and surface after it. An empty mesh or material
// list, a null material and an empty sub-mesh are passed over without error.
void GlRenderBackend::DrawMesh(const MeshDraw& draw) {
    RequirePass("DrawMesh");
    if (passSkipped_ || draw.positions.empty() || draw.materials.empty()) {
        return;
    }
    const GlGeometry geometry = meshes_.Prepare(draw);
    if (geometry.subMeshes.empty()) {
        return;
    }
    if (preparing_) {
        for (const std::shared_ptr<Material>& material : draw.materials) {
            if (material) {
                textures_.Sample(LookOf(*material).texture.get());
            }
        }
        return;
    }
    for (size_t slot = 0; slot < draw.materials.size(); ++slot) {
        const Material* material = draw.materials[slot].get();
        if (!material) {
            continue;
        }
        // Materials beyond the last sub-mesh draw it again: three materials on two sub-meshes use
        // 0, 1 and 1. The list is not empty here, so the subtraction cannot wrap.
        const size_t subMesh = std::min(slot, geometry.subMeshes.size() - 1);
        const Drawable drawable{geometry.vertexArray, geometry.subMeshes[subMesh]};
        if (drawable.range.count == 0) {
            continue;
        }
        Look look = LookOf(*material);
        if (look.outline && geometry.hasNormals) {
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
    if (preparing_) {
        textures_.Sample(sprite.GetTexture().get());
        return;
    }
    // The quad is one unit wide and high, so scaling gives the world size: 200 by 100 pixels at
    // 100 per unit make 2 by 1 units.
    const Vector2 size = sprite.Size() / sprite.PixelsPerUnit();
    const glm::mat4 model = glm::scale(draw.localToWorld, glm::vec3(size, 1.f));
    glm::vec4 uvRect = kWholeUv;
    if (const Texture* texture = sprite.GetTexture().get()) {
        const Rect rect = sprite.TextureRect();
        const float width = static_cast<float>(texture->Width());
        const float height = static_cast<float>(texture->Height());
        // Pixels to fractions of the texture: a rect at (32, 0) of 32 by 32 in a 128 by 64 texture
        // gives (0.25, 0, 0.25, 0.5).
        uvRect = {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
    }
    Look look;
    look.lit = false;
    look.color = draw.color;
    look.texture = sprite.GetTexture();
    // A sprite is queued whatever its alpha, so it draws with blending after the opaque surfaces.
    // The range is the quad's six indices.
    Queue({quadVertexArray_.Get(), {0, 6}}, std::move(look), model, uvRect);
}

// Flushes the queue before the pass closes. The mesh store is told of the end of skipped and
// preparing passes too, although those queue no draws.
void GlRenderBackend::EndPass() {
    RequirePass("EndPass");
    if (!passSkipped_) {
        DrawBlended();
    }
    meshes_.EndPass();
    inPass_ = false;
}

void GlRenderBackend::DrawSurface(const Drawable& drawable, const Look& look,
                                  const glm::mat4& model, const glm::vec4& uvRect) {
    GlState& state = *state_;
    MeshProgram& program = UseProgram(*surface_);
    program.model.Set(state, model);
    program.uvRect.Set(state, uvRect);
    program.outline.Set(state, 0.f);
    program.color.Set(state, look.color);
    // Lighting needs both a lit look and at least one directional light; with none, the surface is
    // drawn as unlit.
    program.lit.Set(state, look.lit && pass_->lightCount > 0 ? 1 : 0);
    state.BindTexture(textures_.Sample(look.texture.get()));
    state.BindVertexArray(drawable.vertexArray);
    state.DrawElements(drawable.range.count, drawable.range.offset);
}

void GlRenderBackend::DrawOutline(const Drawable& drawable, const Look& look,
                                  const glm::mat4& model) {
    if (!targetHasStencil_) {
        return;  // without its mask the ring would cover the sub-mesh
    }
    GlState& state = *state_;
    MeshProgram& program = UseProgram(*outline_);
    program.model.Set(state, model);
    program.uvRect.Set(state, kWholeUv);
    program.outlineColor.Set(state, look.outlineColor);
    state.BindVertexArray(drawable.vertexArray);
    // Neither pass tests depth: a part half sunk in the skin (an eyeball) has its silhouette
    // under the skin, and its ring must show all the same.
    state.SetDepthTest(false);
    state.SetDepthWrite(false);
    // The sub-mesh's own silhouette into the stencil, then the sub-mesh grown on the screen
    // wherever it is not: a ring that never covers what it rings.
    state.SetColorWrites(GlState::ColorWrites::None);
    state.SetStencil(GlState::Stencil::Mark);
    program.outline.Set(state, 0.f);
    state.DrawElements(drawable.range.count, drawable.range.offset);
    state.SetColorWrites(GlState::ColorWrites::All);
    state.SetStencil(GlState::Stencil::Unmarked);
    // A negative width counts as 0, which draws the sub-mesh at its own size.
    program.outline.Set(state, std::max(look.outlineWidth, 0.f));
    state.DrawElements(drawable.range.count, drawable.range.offset);
    // Back to what BeginPass set up: DrawSurface does not set these itself and relies on them.
    state.SetStencil(GlState::Stencil::Off);
    state.SetDepthTest(true);
    state.SetDepthWrite(true);
}

void GlRenderBackend::Queue(const Drawable& drawable, Look look, const glm::mat4& model,
                            const glm::vec4& uvRect) {
    // Column 3 of the model is the object's origin, so sorting goes by that one point and not by
    // the geometry.
    const float depth = (view_ * model[3]).z;
    blended_.push_back({drawable, std::move(look), model, uvRect, depth, blended_.size()});
}

void GlRenderBackend::DrawBlended() {
    if (blended_.empty()) {
        return;
    }
    // std::sort is not stable, so `order` settles equal depths: depths 5, 9, 5 draw as the second,
    // the first, then the third.
    std::sort(blended_.begin(), blended_.end(), [](const Blended& a, const Blended& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    state_->SetBlend(true);
    // Depth is still tested, so opaque surfaces hide what is behind them, but blended ones do not
    // block each other.
    state_->SetDepthWrite(false);
    for (const Blended& draw : blended_) {
        DrawSurface(draw.drawable, draw.look, draw.model, draw.uvRect);
    }
    blended_.clear();
}

void GlRenderBackend::ReadPixels(const RenderTexture* source, int x, int y, int width, int height,
                                 std::span<uint8_t> dest, size_t destRowBytes) {
    GlState& state = *state_;
    GlRenderTarget* target = nullptr;
    if (source) {
        target = &textures_.Target(*source);
    } else if (screen_.Framebuffer()) {
        target = &screen_;
    }
    // A rectangle that goes past the right or top edge yields zeros throughout, not a part of the
    // picture.
    if (!target || x + width > target->Width() || y + height > target->Height()) {
        ZeroRows(dest, width, height, destRowBytes);
        return;
    }
    // glReadPixels cannot read a multisampled framebuffer, so the samples are resolved first and
    // the resolved one is read.
    target->Resolve(state);
    const GlState::Framebuffers previous = state.BoundFramebuffers();
    state.BindReadFramebuffer(target->ResolvedFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL counts the row length in pixels: 1024 bytes a row are 256. `destRowBytes` therefore has
    // to be a multiple of 4.
    glPixelStorei(GL_PACK_ROW_LENGTH, static_cast<GLint>(destRowBytes / 4));
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, dest.data());
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    state.CountCalls(4);
    state.RestoreFramebuffers(previous);
}

void GlRenderBackend::UploadTexture(const Texture2D& texture) {
    textures_.Upload(texture);
}

void GlRenderBackend::PrepareTarget(const RenderTexture& target) {
    textures_.Target(target);
}

void GlRenderBackend::PrepareScene() {
    // The cameras' passes with nothing drawn: their meshes and textures go to the GPU.
    // (Cameras draw into the installed backend.)
    if (&Graphics::Backend() != this) {
        return;
    }
    // While set, the pass methods load what they would draw and issue no draw calls.
    preparing_ = true;
    try {
        Graphics::RenderFrame();
    } catch (...) {
        preparing_ = false;
        // The exception may have left a pass open; without this the next BeginPass would throw.
        inPass_ = false;
        throw;
    }
    preparing_ = false;
    if (prepareScene_) {
        prepareScene_();
    }
}

void GlRenderBackend::BindScreen(int width, int height) {
    BindTarget(nullptr, width, height);
    // No camera drew to the screen in this frame, so black replaces the picture of an earlier one;
    // otherwise the caller draws over the cameras' picture.
    if (screenFrame_ != CurrentFrame()) {
        state_->SetClearColor({0.f, 0.f, 0.f, 1.f});
        glClear(GL_COLOR_BUFFER_BIT);
        state_->CountCalls();
    }
}

void GlRenderBackend::PresentScreen(int drawableWidth, int drawableHeight) {
    GlState& state = *state_;
    if (!screen_.Framebuffer()) {
        state.BindFramebuffer(0);
        state.SetClearColor({0.f, 0.f, 0.f, 1.f});
        glClear(GL_COLOR_BUFFER_BIT);
        state.CountCalls();
        return;
    }
    // ES does not scale while resolving samples, so they are resolved first and the single-sampled
    // result is blitted.
    screen_.Resolve(state);
    state.BindDrawFramebuffer(0);
    state.BindReadFramebuffer(screen_.ResolvedFramebuffer());
    // Equal sizes copy pixel for pixel; otherwise, such as 1280 by 720 onto 2560 by 1440, linear
    // filtering smooths the scaling.
    const bool sameSize = drawableWidth == screen_.Width() && drawableHeight == screen_.Height();
    glBlitFramebuffer(0, 0, screen_.Width(), screen_.Height(), 0, 0, drawableWidth, drawableHeight,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    state.CountCalls();
    state.BindReadFramebuffer(0);
}

}  // namespace engine
