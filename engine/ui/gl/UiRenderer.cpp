/*
 * Draws the UI as batches of textured triangles from one vertex buffer, and rebuilds them only
 * when the draw list, the screen size or the glyph atlas has changed. Draw records every item in
 * drawn_ while comparing it with the last frame's, turns the records into vertices and batches if
 * something differs, uploads the span that changed and issues the batches. Rebuild reads those
 * records, so SameAsDrawn has to run before it. PrepareScene walks the world ahead of play,
 * samples textures, warms glyphs and does one trial layout.
 */
#include "engine/ui/gl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSceneTexts.h"
#include "engine/ui/gl/Utf8.h"

namespace engine {
namespace {

// The literal opens directly with #version, which GLSL ES requires on the very first line. Pixels
// map to clip space from the bottom-left: on a screen 1280 wide, x = 0 gives -1, 640 gives 0 and
// 1280 gives 1.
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

// Glyphs take their colour from the vertex and only their opacity from the texture; other quads
// multiply the texel by the vertex colour.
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

// Pixels per canvas unit of a label drawn over `corners`, from its own rectangle, so scaled
// labels scale text; 0 when the box has no area.
float PixelScale(const std::array<Vector2, 4>& corners, const TextLabel& label) {
    const float boxHeight = glm::length(corners[1] - corners[0]);
    if (glm::length(corners[3] - corners[0]) <= 0.f || boxHeight <= 0.f) {
        return 0.f;
    }
    const RectTransform* rect = label.GetRectTransform();
    const float localHeight = rect ? rect->LocalRect().height : 0.f;
    // A box 200 pixels tall over a local height of 100 gives 2. A label without a rectangle or
    // with no height of its own counts as unscaled.
    return localHeight > 0.f ? boxHeight / localHeight : 1.f;
}

// Pixels per canvas unit of the root canvas above the label: glyphs are rasterised at that
// scale, so a label a tween scales or pulses scales its glyphs instead of making new ones.
float RasterScale(const TextLabel& label) {
    const Canvas* canvas = label.GetCanvas();
    while (canvas && !canvas->IsRootCanvas()) {
        const Transform* parent = canvas->GetTransform().Parent();
        // Searches from the canvas's parent, so that each turn climbs and a nested canvas is not
        // found again.
        canvas = parent ? parent->GetGameObject().GetComponentInParent<Canvas>() : nullptr;
    }
    return canvas ? canvas->ScaleFactor() : 1.f;
}

// Compares floats exactly, so the smallest move of a corner or change of colour counts as a
// difference.
bool SameItem(const UiDrawItem& a, const UiDrawItem& b) {
    return a.kind == b.kind && a.graphic == b.graphic && a.corners == b.corners &&
           a.uv.x == b.uv.x && a.uv.y == b.uv.y && a.uv.width == b.uv.width &&
           a.uv.height == b.uv.height && a.color == b.color && a.sprite == b.sprite;
}

}  // namespace

// The item alone is not enough: a label keeps its address when its text changes, which the
// revision shows, and a sprite may come to resolve to another GL texture.
bool UiRenderer::DrawnItem::operator==(const DrawnItem& other) const {
    return SameItem(item, other.item) && texture == other.texture && revision == other.revision &&
           pixelScale == other.pixelScale && rasterScale == other.rasterScale;
}

UiRenderer::UiRenderer(GlRenderBackend& backend, std::filesystem::path resourcesRoot)
    : backend_(backend),
      state_(backend.State()),
      fonts_(resourcesRoot),
      atlas_(backend.Context().lock()),
      layout_(fonts_, atlas_),
      textures_(std::move(resourcesRoot)),
      program_("UI", kVertexSource, kFragmentSource, backend.Context(), &backend.Programs()),
      screenSize_(program_, "uScreenSize"),
      alphaTexture_(program_, "uAlphaTexture"),
      vertexArray_(GlKind::VertexArray, backend.Context()),
      vertexBuffer_(GlKind::Buffer, backend.Context()) {
    state_.UseProgram(program_.Get());
    GlUniform<int>(program_, "uTexture").Set(state_, 0);  // unit 0, the only one in use
    // The vertex array records the buffer bound when each attribute pointer is set, so both are
    // bound before the calls below.
    state_.BindVertexArray(vertexArray_.Get());
    state_.BindArrayBuffer(vertexBuffer_.Get());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));
    // Three enables and three pointers, made directly on GL.
    state_.CountCalls(6);
    // The callback captures this object, so the destructor has to take it back before the renderer
    // goes away.
    backend_.SetScenePreparer([this] { PrepareScene(); });
}

UiRenderer::~UiRenderer() {
    backend_.SetScenePreparer({});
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
    // Comes before the comparison: if the atlas is emptied here, its new generation no longer
    // matches drawnAtlas_ and forces a rebuild.
    atlas_.BeginFrame();
    if (!SameAsDrawn(items, screenWidth, screenHeight)) {
        // A glyph that made the atlas grow moved the ones laid out before it: lay out again.
        do {
            // Taken before the rebuild, so that growth during it shows as a difference. The loop
            // ends because the atlas can double only a limited number of times and is not emptied
            // within a frame.
            drawnAtlas_ = atlas_.Generation();
            Rebuild(items);
        } while (drawnAtlas_ != atlas_.Generation());
        Upload();
    }
    // An unchanged frame comes straight here and draws the batches and buffer contents kept from
    // before.
    DrawBatches();
}

// Does two jobs: it tells whether the frame equals the last one, and it leaves the new frame in
// drawn_ for Rebuild. That is why it does not return at the first difference.
bool UiRenderer::SameAsDrawn(std::span<const UiDrawItem> items, int screenWidth, int screenHeight) {
    bool same = drawnValid_ && items.size() == drawn_.size() && screenWidth == drawnWidth_ &&
                screenHeight == drawnHeight_ && drawnAtlas_ == atlas_.Generation();
    drawn_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        DrawnItem now{items[i]};
        if (items[i].kind == UiDrawItem::Kind::Text) {
            if (const auto* label = dynamic_cast<const TextLabel*>(items[i].graphic)) {
                now.revision = label->Revision();
                now.pixelScale = PixelScale(items[i].corners, *label);
                now.rasterScale = RasterScale(*label);
            }
        } else {
            const UiSprite* sprite = items[i].sprite;
            // Looked up on each call, so a different GL texture behind an unchanged sprite is
            // noticed.
            now.texture =
                backend_.SampleTexture(sprite ? textures_.Find(sprite->textureName) : nullptr);
        }
        same = same && now == drawn_[i];
        drawn_[i] = now;
    }
    drawnValid_ = true;
    drawnWidth_ = screenWidth;
    drawnHeight_ = screenHeight;
    return same;
}

// Starts from empty lists on each call, which lets Draw repeat it after the atlas has grown.
void UiRenderer::Rebuild(std::span<const UiDrawItem> items) {
    vertices_.clear();
    batches_.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawnItem& drawn = drawn_[i];
        if (drawn.item.kind == UiDrawItem::Kind::Text) {
            if (const auto* label = dynamic_cast<const TextLabel*>(drawn.item.graphic)) {
                AddText(drawn.item, *label, drawn.pixelScale, drawn.rasterScale);
            }
            continue;
        }
        AddQuad(drawn.item.corners, drawn.item.uv, drawn.item.color, drawn.texture, false);
    }
}

void UiRenderer::AddQuad(const std::array<Vector2, 4>& corners, const Rect& uv, Color color,
                         GLuint texture, bool alphaTexture) {
    const GLint first = static_cast<GLint>(vertices_.size());
    // Only neighbours in the list share a batch, because merging across others would change what
    // lies on top: textures A, B, A make three batches.
    if (batches_.empty() || batches_.back().texture != texture ||
        batches_.back().alphaTexture != alphaTexture) {
        batches_.push_back({first, 0, texture, alphaTexture});
    }
    batches_.back().count += 6;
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
    // Two triangles that share the diagonal from bottom-left to top-right.
    for (int corner : {0, 1, 2, 0, 2, 3}) {
        vertices_.push_back(quad[corner]);
    }
}

void UiRenderer::AddText(const UiDrawItem& item, const TextLabel& label, float pixelScale,
                         float rasterScale) {
    // PixelScale gives 0 when either side of the box has no length, so this also guards the
    // divisions by box.x and box.y below.
    if (pixelScale <= 0.f || rasterScale <= 0.f) {
        return;
    }
    const std::array<Vector2, 4>& corners = item.corners;
    const Vector2 alongX = corners[3] - corners[0];
    const Vector2 alongY = corners[1] - corners[0];
    const Vector2 box(glm::length(alongX), glm::length(alongY));
    // Laid out at the raster scale, then stretched to the label's own.
    float stretch = pixelScale / rasterScale;
    if (std::abs(stretch - 1.f) < 1e-4f) {
        stretch = 1.f;  // rounding, not a scaled label
    }
    // One layout pixel along the box's own edge, so rotated labels need no special case.
    const Vector2 unitX = alongX / box.x * stretch;
    const Vector2 unitY = alongY / box.y * stretch;

    // With a canvas scale of 2 and a label tweened to 1.5, the pixel scale is 3 and the stretch
    // 1.5: a box 300 pixels wide is laid out as 200, and a quad at x = 100 lands at 150.
    layout_.Layout(label, box / stretch, rasterScale, quads_);
    // Sprites inside a text keep their own colours but fade with the label.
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

void UiRenderer::Upload() {
    state_.BindArrayBuffer(vertexBuffer_.Get());
    if (vertices_.size() > bufferCapacity_) {
        // Counted in vertices. At least doubling keeps reallocations rare: from 600, a need of 700
        // gives 1200, while a need of 2000 gives 2000.
        bufferCapacity_ = std::max(vertices_.size(), bufferCapacity_ * 2);
        state_.BufferData(GL_ARRAY_BUFFER, bufferCapacity_ * sizeof(Vertex), nullptr,
                          GL_DYNAMIC_DRAW);
        gpuVertices_.clear();  // the buffer holds nothing now
    }
    // Only the span that differs from what the buffer holds.
    const size_t count = vertices_.size();
    // Only this many vertices can be compared. With 12 held and 12 new ones that differ just at
    // index 5, `first` stops at 5 and `end` at 6, so one vertex is sent.
    const size_t kept = std::min(count, gpuVertices_.size());
    size_t first = 0;
    while (first < kept && vertices_[first] == gpuVertices_[first]) {
        ++first;
    }
    size_t end = count;
    // When there are more vertices than before, `end` starts beyond `kept` and is not moved back:
    // the new tail has never been sent.
    while (end > first && end <= kept && vertices_[end - 1] == gpuVertices_[end - 1]) {
        --end;
    }
    if (first < end) {
        state_.BufferSubData(GL_ARRAY_BUFFER, first * sizeof(Vertex),
                             (end - first) * sizeof(Vertex), vertices_.data() + first);
    }
    // Has to mirror the buffer after each upload, since the next one trusts it to decide what may
    // be skipped.
    gpuVertices_.assign(vertices_.begin(), vertices_.end());
}

void UiRenderer::DrawBatches() {
    if (batches_.empty()) {
        return;
    }
    state_.UseProgram(program_.Get());
    screenSize_.Set(state_,
                    glm::vec2(static_cast<float>(drawnWidth_), static_cast<float>(drawnHeight_)));
    state_.BindVertexArray(vertexArray_.Get());
    // Overlap is decided by the order of the batches alone, so depth must not reject a later item.
    state_.SetDepthTest(false);
    state_.SetBlend(true);
    for (const Batch& batch : batches_) {
        state_.BindTexture(batch.texture);
        alphaTexture_.Set(state_, batch.alphaTexture ? 1 : 0);
        state_.DrawArrays(batch.first, batch.count);
    }
}

namespace {

// Shown by counters and scores whatever the language.
constexpr std::string_view kAlwaysShown = "0123456789+-%.,:/ ";

// Appends duplicates too; PrepareScene removes them once all texts are in. Line breaks are left
// out because they need no glyph.
void AddCodepoints(std::string_view text, std::vector<char32_t>& out) {
    for (size_t offset = 0; offset < text.size();) {
        const char32_t codepoint = NextCodepoint(text, offset);
        if (codepoint != U'\n' && codepoint != U'\r') {
            out.push_back(codepoint);
        }
    }
}

// Visits an object's components before those of its children. The visitor is passed by reference
// so that one instance serves the whole tree.
template <class Visit>
void VisitTree(const GameObject& object, Visit& visit) {
    for (Component* component : object.Components()) {
        visit(*component);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        VisitTree(child->GetGameObject(), visit);
    }
}

}  // namespace

void UiRenderer::PrepareScene() {
    if (!World::HasCurrent()) {
        return;
    }
    std::vector<const TextLabel*> labels;
    std::vector<char32_t> codepoints;
    AddCodepoints(kAlwaysShown, codepoints);
    for (const std::string& text : UiSceneTexts::Texts()) {
        AddCodepoints(text, codepoints);
    }
    auto visit = [&](const Component& component) {
        if (const auto* image = dynamic_cast<const Image*>(&component)) {
            if (const UiSprite* sprite = image->Sprite().get()) {
                backend_.SampleTexture(textures_.Find(sprite->textureName));
            }
        } else if (const auto* label = dynamic_cast<const TextLabel*>(&component)) {
            // Labels are only collected during the walk, since the set of characters is complete
            // only after the last one has been seen.
            labels.push_back(label);
            for (const TextRun& run : label->Runs()) {
                AddCodepoints(label->RunText(run), codepoints);
            }
            if (const UiSpriteAsset* asset = label->SpriteAsset().get()) {
                // Samples every sprite of the asset, not just those the current text shows,
                // because a later text may pick another index.
                for (const SpriteRef& sprite : asset->sprites) {
                    backend_.SampleTexture(textures_.Find(sprite->textureName));
                }
            }
        }
    };
    for (const GameObject* root : World::Current().Roots()) {
        VisitTree(*root, visit);
    }
    // Sorted first because std::unique drops only equal neighbours.
    std::sort(codepoints.begin(), codepoints.end());
    codepoints.erase(std::unique(codepoints.begin(), codepoints.end()), codepoints.end());
    const FontAsset* sceneFont = UiSceneTexts::Font().get();
    for (const TextLabel* label : labels) {
        const float scale = RasterScale(*label);
        // Each label is warmed at its own raster scale, the same one AddText lays out with, so
        // that the glyphs match those drawn later.
        layout_.Warm(*label, nullptr, scale, codepoints);
        if (sceneFont) {
            layout_.Warm(*label, sceneFont, scale, codepoints);
        }
    }
    textures_.LoadAll([this](const Texture& texture) { backend_.SampleTexture(&texture); });
    // Lays the canvases out once, so that the first frame's buffers have grown already.
    Canvas::BuildDrawList(items_);
    // Called for its side effect: it fills drawn_, which Rebuild reads. The result does not matter
    // here.
    SameAsDrawn(items_, drawnWidth_, drawnHeight_);
    Rebuild(items_);
    // Makes the first real frame rebuild: nothing was uploaded here, and the atlas may have grown
    // during this layout and left its coordinates stale.
    drawnValid_ = false;
}

}  // namespace engine
