#pragma once
// Draws the canvases of the current world over the screen through the GL backend, after the
// cameras: images (their sprite's texture, or plain colour), and text labels through
// FreeType with their inline sprites. Quads that share a texture go to the GPU together.
//
// The vertices are made again only when what the canvases draw changed (an element's place,
// colour, sprite or fill; a label's text, font or size; the screen), and then only the span
// of vertices that differs goes to the GPU: a static screen uploads nothing and draws what it
// drew last frame. (A texture inside text, an inline sprite, is read when the text changes.)
//
// Its buffers are kept, so a steady frame allocates nothing. Main thread only, with the
// backend's context current; the backend must outlive it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlUniform.h"
#include "engine/ui/UiDrawItem.h"
#include "engine/ui/gl/UiFontLibrary.h"
#include "engine/ui/gl/UiGlyphAtlas.h"
#include "engine/ui/gl/UiTextLayout.h"
#include "engine/ui/gl/UiTextureLibrary.h"

namespace engine {

class GlRenderBackend;
class GlState;
class TextLabel;

class UiRenderer {
public:
    // Fonts and sprite textures with relative paths come from `resourcesRoot`. Throws
    // std::runtime_error when FreeType or the program does not start. Sets the backend's
    // scene preparer to PrepareScene until it is destroyed.
    UiRenderer(GlRenderBackend& backend, std::filesystem::path resourcesRoot);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // The current world's canvases (Canvas::BuildDrawList) over a screen of this size.
    void DrawCanvases(int screenWidth, int screenHeight);
    // These items, in order, over a screen of this size.
    void Draw(std::span<const UiDrawItem> items, int screenWidth, int screenHeight);
    // For the current world's scene, just built: reads every sprite file of the resources and
    // uploads the textures its images and labels name, rasterises the glyphs of its labels'
    // texts and of UiSceneTexts at the sizes its labels use, and lays its canvases out once,
    // so that its frames make none of these.
    void PrepareScene();

private:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
        bool operator==(const Vertex&) const = default;
    };
    // What an item drew with, beyond the item itself.
    struct DrawnItem {
        UiDrawItem item;
        GLuint texture = 0;       // quads
        uint64_t revision = 0;    // text: the label's
        float pixelScale = 0.f;   // text: pixels per canvas unit
        float rasterScale = 0.f;  // text: the same for the glyphs
        bool operator==(const DrawnItem& other) const;
    };
    struct Batch {
        GLint first = 0;
        GLsizei count = 0;
        GLuint texture = 0;
        bool alphaTexture = false;
    };

    // True when these items draw exactly what the vertices hold; remembers them if not.
    bool SameAsDrawn(std::span<const UiDrawItem> items, int screenWidth, int screenHeight);
    void Rebuild(std::span<const UiDrawItem> items);
    void AddQuad(const std::array<Vector2, 4>& corners, const Rect& uv, Color color, GLuint texture,
                 bool alphaTexture);
    void AddText(const UiDrawItem& item, const TextLabel& label, float pixelScale,
                 float rasterScale);
    void Upload();
    void DrawBatches();

    GlRenderBackend& backend_;
    GlState& state_;
    UiFontLibrary fonts_;
    UiGlyphAtlas atlas_;
    UiTextLayout layout_;
    UiTextureLibrary textures_;
    GlProgram program_;
    GlUniform<glm::vec2> screenSize_;
    GlUniform<int> alphaTexture_;
    GlName vertexArray_;
    GlName vertexBuffer_;
    size_t bufferCapacity_ = 0;  // vertices

    std::vector<UiDrawItem> items_;
    std::vector<DrawnItem> drawn_;  // what the vertices were made from
    bool drawnValid_ = false;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    uint64_t drawnAtlas_ = 0;
    std::vector<UiTextQuad> quads_;
    std::vector<Vertex> vertices_;     // in batch order
    std::vector<Vertex> gpuVertices_;  // what the buffer holds
    std::vector<Batch> batches_;
};

}  // namespace engine
